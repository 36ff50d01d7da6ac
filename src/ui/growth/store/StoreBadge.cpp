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
  listen(MsgType::StreetMapUnlock);
}

void StoreBadge::OnDisable() { game::event().RemoveAll(this); }

void StoreBadge::Update() {
  if (!stale_ || engine::Time::Now() < nextCheck_) return;
  stale_ = false;
  nextCheck_ = engine::Time::Now() + kCheckSeconds;
  badge->SetActive(StoreGuide::HasSomethingToBuyAnywhere());
}
