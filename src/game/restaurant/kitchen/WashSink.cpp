#include "game/restaurant/kitchen/WashSink.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/ProgressHudItems.h"

void WashSink::Describe(engine::Type<WashSink>& type) {
  type.Base<Component>()
      .Required("hudFollow", &WashSink::hudFollow)
      .Required("effectTrans", &WashSink::effectTrans)
      .Field("floorType", &WashSink::floorType);
}

// Not in Start, which a model that comes back from the pool does not get, nor in OnEnable, which comes before the model
// is put in its slot.
void WashSink::Update() {
  if (std::exchange(isAnnounced_, true)) return;
  if (const auto slot = GetComponentInParent<FacilityInstance>())
    game::event().Send(MsgType::FacilityInstanceChange, slot);
  ShowWashHudItem();
}

void WashSink::ShowWashHudItem() {
  if (!hud) {
    hud = HudManager::Instance().AddHud<WashHudItem>(hudFollow);
    hud->Init(floorType);
  }
  hud->GetNode().SetActive(true);
}

void WashSink::HideWashHudItem() { HudManager::RemoveAndClear(hud); }

void WashSink::AddOrderSlider(float orderTime, engine::Ref<IHudAddProgress> work, ProgressKind type) {
  bar = SliderHudItem::ShowOver(GetNode(), orderTime, work, type);
  barWork = work;
}

void WashSink::OnTap() {
  // A bar goes back to the pool once full, and may be lent to a table after: it is the wash's while it hurries it.
  if (bar && barWork && bar->GetNode().IsActiveInHierarchy() && bar->hudAddProgress() == barWork) return bar->Hurry();
  if (!hud || !hud->GetNode().IsActiveInHierarchy()) return;
  // A full sink washes; one that is filling says what comes at ten, and who washes up then.
  hud->OnWashing();
  hud->SayWhoWashes();
}
