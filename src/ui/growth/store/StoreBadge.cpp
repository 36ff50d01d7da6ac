/*
 * Lights the badge while something in the store can be bought. The events only mark it stale
 * through OnChange; Update does the looking, at most once in kCheckSeconds, so a burst of changes
 * costs one look.
 */
#include "ui/growth/store/StoreBadge.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/core/events/MsgType.h"
#include "ui/growth/store/StoreGuide.h"

void StoreBadge::Describe(engine::Type<StoreBadge>& type) {
  type.Base<engine::Component>().Required("badge", &StoreBadge::dot);
}

bool StoreBadge::IsLit() const { return StoreGuide::HasSomethingToBuyAnywhere(); }

void StoreBadge::HearEvents() {
  Hear(MsgType::ItemNumChange);  // gold, diamonds and every other item that a price may name
  Hear(MsgType::PlayerLevelChange);
  Hear(MsgType::FacilityUnlock);
  Hear(MsgType::FacilityDataChange);
  Hear(MsgType::AreaUnlock);
  Hear(MsgType::RegionUnlock);
  Hear(MsgType::StreetMapUnlock);
}

void StoreBadge::Update() {
  if (!stale_ || engine::Time::Now() < nextCheck_) return;
  // Cleared before Look, so a change that comes during it asks for another.
  stale_ = false;
  nextCheck_ = engine::Time::Now() + kCheckSeconds;
  Look();
}
