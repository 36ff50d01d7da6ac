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
// Out of plates the kitchen has stopped for certain, and only a tap at the sink starts it again: the tag says so
// within a few seconds, and bills that the last meals out still pay do not put it off.
constexpr float kNoPlatesSeconds = 3;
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
  // The kitchen first: out of plates nothing more is cooked, whoever bills, until the sink is washed.
  if (const auto sink = KitchenManager::Instance().FullSinkInView())
    return {.isKitchen = true, .count = 1, .place = engine::Ref<engine::Node>(&sink->GetNode())};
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
  return found;
}

std::string IncomeWatch::WordsFor(const HoldUp& holdUp) {
  if (holdUp.isKitchen) return Korvel::LocalizationManager::GetString(kNoPlatesText);
  // With a cashier at work the gold does come in, one table at a time: the tag says who bills, so that a queue of
  // bills reads as the till's pace and not as a restaurant that has stopped.
  const auto cashiers = StaffManager::Instance().GetWorkStaffList(StaffJobType::Cashier);
  if (cashiers.empty()) return engine::Format(Korvel::LocalizationManager::GetString(kBillsWaitText), holdUp.count);
  return engine::Format(Korvel::LocalizationManager::GetString(kBillsQueueText), holdUp.count,
                        cashiers.front()->Name());
}

void IncomeWatch::Update() {
  const int bills = GameWorld::Instance().BillsPaid();
  const HoldUp holdUp = FindHoldUp();
  const bool paid = bills != std::exchange(billsSeen_, bills);
  // Nothing left to wait on, or a bill paid before the tag had anything to say, and the gold comes in again. Once the
  // tag speaks it stays while anything still waits: a table still wanting to pay after another has paid is still a
  // bill waiting, and the tag counts it.
  const float speaksAfter = holdUp.isKitchen ? kNoPlatesSeconds : kStallSeconds;
  if (!holdUp.place || (paid && !holdUp.isKitchen && stalled_ < speaksAfter)) {
    stalled_ = 0;
  } else {
    stalled_ += engine::Time::DeltaTime();
  }
  const bool stalled = stalled_ >= speaksAfter;
  place_ = stalled ? holdUp.place : nullptr;
  // The words change only with what holds the gold up, or when they are first said.
  const std::pair<bool, int> said{holdUp.isKitchen, holdUp.count};
  if (stalled && (!tag->IsActiveSelf() || said != said_)) tagText->SetText(WordsFor(holdUp));
  said_ = said;
  tag->SetActive(stalled);
  pill->GetOrAddComponent<engine::CanvasGroup>()->effect =
      stalled ? engine::DrawEffect::Grey : engine::DrawEffect::None;
}

void IncomeWatch::OnTapTag() {
  if (!place_ || !CameraController::Find()) return;
  if (const auto camera = CameraController::Instance().CurrentVirtualCamera())
    camera->LookFloorMoveAt(place_->Position());
}
