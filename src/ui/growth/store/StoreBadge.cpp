#include "ui/growth/store/StoreBadge.h"

#include "engine/core/Time.h"
#include "ui/growth/store/StoreGuide.h"

void StoreBadge::Describe(engine::Type<StoreBadge>& type) {
  type.Base<engine::Component>().Required("badge", &StoreBadge::badge);
}

void StoreBadge::Update() {
  untilCheck_ -= engine::Time::DeltaTime();
  if (untilCheck_ > 0) return;
  untilCheck_ = kCheckSeconds;
  badge->SetActive(StoreGuide::HasSomethingToBuyAnywhere());
}
