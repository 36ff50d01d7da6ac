#include "ui/growth/store/StoreBadge.h"

#include "engine/core/Time.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "ui/growth/store/StoreGuide.h"

void StoreBadge::Describe(engine::Type<StoreBadge>& type) {
  type.Base<engine::Component>().Required("badge", &StoreBadge::badge);
}

void StoreBadge::OnEnable() {
  stale_ = true;
  Core::Event::EventManager& events = game::event();
  const auto listen = [&](auto event) { events.Add(this, event, {this, [this] { stale_ = true; }}); };
  listen(MsgType::ItemNumChange);  // gold, diamonds and every other item that a price may name
  listen(MsgType::PlayerLevelChange);
  listen(MsgType::FacilityUnlock);
  listen(MsgType::FacilityDataChange);
  listen(MsgType::AreaUnlock);
  listen(MsgType::RegionUnlock);
}

void StoreBadge::OnDisable() { game::event().RemoveAll(this); }

void StoreBadge::Update() {
  const float dt = engine::Time::DeltaTime();
  untilCheck_ -= dt;
  untilRecheck_ -= dt;
  if (untilCheck_ > 0 || (!stale_ && untilRecheck_ > 0)) return;
  stale_ = false;
  untilCheck_ = kCheckSeconds;
  untilRecheck_ = kRecheckSeconds;
  badge->SetActive(StoreGuide::HasSomethingToBuyAnywhere());
}
