#include "ui/hud/IncomeWatch.h"

#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "game/restaurant/tables/Table.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TableHudItems.h"
#include "ui/hud/bubbles/BubbleLayout.h"

namespace {

constexpr float kStallSeconds = 10;  // of waiting with no bill paid before the pill owns up
constexpr int kBillsWaitText = 2089009;
constexpr int kBillsQueueText = 2089022;  // with a cashier at work
constexpr int kNoPlatesText = 2089010;

}  // namespace

void IncomeWatch::Describe(engine::Type<IncomeWatch>& type) {
  type.Base<engine::Component>()
      .Required("pill", &IncomeWatch::pill)
      .Required("tag", &IncomeWatch::tag)
      .Required("tagText", &IncomeWatch::tagText)
      .Action("OnTapTag", &IncomeWatch::OnTapTag);
}

void IncomeWatch::OnEnable() {
  stalled_ = 0;
  billsSeen_ = -1;
  tag->SetActive(false);
}

IncomeWatch::HoldUp IncomeWatch::FindHoldUp() {
  HoldUp found;
  const auto manager = HudManager::Find();
  if (!manager) return found;
  manager->ForEachLiveItem([&found](const engine::Ref<BaseHudItem>& item) {
    const engine::Ref<PayBillHudItem> bill = item.As<PayBillHudItem>();
    if (!bill || !bill->table || !item->GetNode().IsActiveInHierarchy()) return;
    if (!BubbleLayout::IsOnFloorInView(bill->table->GetNode())) return;
    if (!found.place) found.place = engine::Ref<engine::Node>(&bill->table->GetNode());
    ++found.count;
  });
  if (found.count > 0) {
    // With a cashier at work the gold does come in, one table at a time: the tag says who bills, so that a queue of
    // bills reads as the till's pace and not as a restaurant that has stopped.
    const auto cashiers = StaffManager::Instance().GetWorkStaffList(StaffJobType::Cashier);
    found.text = cashiers.empty() ? kBillsWaitText : kBillsQueueText;
    if (!cashiers.empty()) found.who = cashiers.front()->Name();
    return found;
  }
  KitchenManager& kitchen = KitchenManager::Instance();
  for (const FloorType floor : {FloorType::FirstFloor, FloorType::SecondFloor}) {
    const auto sink = kitchen.GetWashSink(floor);
    if (!sink || !kitchen.IsDirtyDishMax(floor) || !BubbleLayout::IsOnFloorInView(sink->GetNode())) continue;
    found = {kNoPlatesText, 1, engine::Ref<engine::Node>(&sink->GetNode())};
    return found;
  }
  return found;
}

void IncomeWatch::Update() {
  const int bills = GameWorld::Instance().BillsPaid();
  const HoldUp holdUp = FindHoldUp();
  const bool paid = bills != std::exchange(billsSeen_, bills);
  // Nothing left to wait on, or a bill paid before the tag had anything to say, and the gold comes in again. Once the
  // tag speaks it stays while anything still waits: a table still wanting to pay after another has paid is still a
  // bill waiting, and the tag counts it.
  if (!holdUp.place || (paid && stalled_ < kStallSeconds)) {
    stalled_ = 0;
  } else {
    stalled_ += engine::Time::DeltaTime();
  }
  const bool stalled = stalled_ >= kStallSeconds;
  place_ = stalled ? holdUp.place : nullptr;
  if (stalled) {
    tagText->SetText(engine::Format(Korvel::LocalizationManager::GetString(holdUp.text), holdUp.count, holdUp.who));
  }
  tag->SetActive(stalled);
  pill->GetOrAddComponent<engine::CanvasGroup>()->effect =
      stalled ? engine::DrawEffect::Grey : engine::DrawEffect::None;
}

void IncomeWatch::OnTapTag() {
  if (!place_ || !CameraController::Find()) return;
  if (const auto camera = CameraController::Instance().CurrentVirtualCamera())
    camera->LookFloorMoveAt(place_->Position());
}
