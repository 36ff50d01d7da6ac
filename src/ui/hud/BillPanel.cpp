/*
 * Shows one table's receipt and lets the player settle it. OnShow marks the order as checking out,
 * recalculates the bill and writes every figure from it; the list then asks FillLine for each
 * dish. Both ways out end in Hide: OnBill pays first, while OnClose leaves the order as it is and
 * OnHide puts it back to waiting. The order is held only from OnShow to OnHide, and presses made
 * too early are ignored by both buttons.
 */
#include "ui/hud/BillPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/facilities/FacilityData.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffData.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/tables/Table.h"
#include "game/roles/staff/Staff.h"
#include "online/GameTime.h"

using Korvel::LocalizationManager;

namespace {

// The region's name, then the table's.
constexpr int kPlaceText = 2030001;
// Why the receipt asks: a cashier may still take the bill, or none serves the table.
constexpr int kCashierMayTakeText = 2030019, kNoCashierText = 2030020;

}  // namespace

void BillPanel::Describe(engine::Type<BillPanel>& type) {
  type.Base<BaseUI>()
      .Required("tableText", &BillPanel::tableText)
      .Required("pNumText", &BillPanel::pNumText)
      .Field("platesNote", &BillPanel::platesNote)
      .Field("sharedNote", &BillPanel::sharedNote)
      .Required("billNumText", &BillPanel::billNumText)
      .Required("billDateText", &BillPanel::billDateText)
      .Required("dishList", &BillPanel::dishList)
      .Required("costText", &BillPanel::costText)
      .Required("totalPriceText", &BillPanel::totalPriceText)
      .Required("gratuityText", &BillPanel::gratuityText)
      .Field("bonusLine", &BillPanel::bonusLine)
      .Field("bonusText", &BillPanel::bonusText)
      .Required("ingredientsText", &BillPanel::ingredientsText)
      .Required("earnText", &BillPanel::earnText)
      .Field("payText", &BillPanel::payText)
      .Field("whyText", &BillPanel::whyText)
      .Action("OnBill", &BillPanel::OnBill)
      .Action("OnClose", &BillPanel::OnClose);
}

void BillPanel::OnShow(const std::any& arg) {
  // The argument must hold exactly an engine::Shared<OrderForm>; any other type makes any_cast
  // throw.
  order = std::any_cast<engine::Shared<OrderForm>>(arg);
  // Kept on the real-time clock, the same one that OnBill and OnClose use to work out when a press
  // began.
  shownAt_ = engine::Time::RealNow();
  ArrivalGrace::HoldPresses();
  order->SetState(OrderState::CheckingOut);
  // Has to come before the labels are written, since the prices, tips, cost and profit below are
  // read from the order it updates.
  order->UpdateBill();

  WriteHeading();
  // Fixes which dish each line stands for, so it is filled before Init hands FillLine to the list.
  dataIds = order->FoodDatas().Keys();
  dishList->Init(dataIds.Count(), {this, &BillPanel::FillLine});
  costText->SetText(std::to_string(order->TotalPrice()));
  totalPriceText->SetText(std::to_string(order->TotalPrice()));
  gratuityText->SetText(std::to_string(order->FoodPraise()));
  // The line disappears when there is no bonus, instead of showing a 0.
  if (bonusLine) bonusLine->SetActive(order->Gratuity() != 0);
  if (bonusText) bonusText->SetText(std::to_string(order->Gratuity()));
  // The gold that a payment brings is the profit, so the receipt says where the rest goes.
  ingredientsText->SetText(order->TotalCost() > 0 ? "-" + std::to_string(order->TotalCost()) : "0");
  earnText->SetText(std::to_string(order->Profit()));
  if (payText) payText->SetText(earnText->Text());
  if (whyText && order->GetTable()) {
    whyText->SetText(
        LocalizationManager::GetString(HasCashierFor(*order->GetTable()) ? kCashierMayTakeText : kNoCashierText));
  }
}

// Goes by what staff can do and not by job title: in each of the listed jobs it looks for someone
// who has the bill state and covers the table's region. The first match is enough, and empty staff
// entries are skipped.
bool BillPanel::HasCashierFor(const Table& table) const {
  for (const StaffJobType job : {StaffJobType::Waiter, StaffJobType::Cashier, StaffJobType::Greeter,
                                 StaffJobType::Washer, StaffJobType::KitchenHelper, StaffJobType::Chef}) {
    for (const engine::Ref<Staff>& staff : Restaurant::Instance().GetStaffListByJob(job)) {
      if (staff && staff->IsContainsState(StaffState::StaffStateBill) && staff->ContainRegion(table.Region())) {
        return true;
      }
    }
  }
  return false;
}

// A tap whose press came before the receipt could be seen; a key (Esc on the close) is no such tap.
bool BillPanel::IsTooSoon(double pressedAt) const {
  return engine::Input::PointerWentUp() && ArrivalGrace::IsUnseenBy(pressedAt, shownAt_);
}

void BillPanel::OnHide() {
  // Closed without taking payment: the guests still want to pay, and without their bubble nobody could settle them.
  if (order && order->State() == OrderState::CheckingOut && order->GetTable()) {
    // The state goes back first, so that the HUD update finds the order waiting for checkout. An
    // order that is no longer CheckingOut, as after a payment that moved it on, is not touched.
    order->SetState(OrderState::AwaitCheckout);
    order->GetTable()->UpdateHud();
  }
  // Drops the panel's hold on the order; OnBill tests for null and ignores a press that comes
  // after this.
  order = nullptr;
}

// Needs an order with a table, since it reads the region, the area and the guest group through
// them without checks.
void BillPanel::WriteHeading() {
  GameDataHelp& tables = GameDataHelp::Instance();
  const Table& table = *order->GetTable();
  const auto region = tables.GetRegionConfigById(static_cast<int>(table.Region()));
  const auto area = tables.GetFacilityAreaMap(table.GetFacilityData()->Config()->sub_id);
  tableText->SetText(engine::Format(LocalizationManager::GetString(kPlaceText),
                                    LocalizationManager::GetString(region->localization),
                                    LocalizationManager::GetString(area->name)));
  const int guests = order->GetCustomerGroup()->CustomerCount();
  pNumText->SetText(std::to_string(guests));
  int plates = 0;
  // Counts every copy and not the kinds of dish: one dish twice and another once make 3 plates.
  // With 2 guests that shows platesNote, with 4 guests sharedNote, and with 3 guests neither.
  for (const auto& [dish, copies] : order->FoodDatas()) plates += copies.Count();
  if (platesNote) platesNote->SetActive(plates > guests);
  // A group orders its own number of dishes, not one for each guest, so two may share one plate.
  if (sharedNote) sharedNote->SetActive(plates > 0 && plates < guests);
  billNumText->SetText(std::to_string(order->BillNumber()));
  billDateText->SetText(GameTime::PlayerNow().ToString("yyyy-MM-dd HH:mm"));
}

void BillPanel::FillLine(const engine::ListCell& cell) {
  const int dishId = dataIds[cell.index];
  const OrderForm::FoodList& copies = order->FoodDatas().At(dishId);
  // The first copy stands for all copies of the dish on this line, so each list of copies must
  // hold at least one. The price comes from the bill's own details under the same dish id.
  cell.Get<BillDishItem>()->SetFoodData(*copies.front(), order->PriceDetails().At(dishId), copies.Count());
}

void BillPanel::OnBill() {
  // Turns the age of the press into a point in time: released at 20.0 after 0.3 seconds, it began
  // at 19.7, which is then weighed against shownAt_.
  if (!order || IsTooSoon(engine::Time::RealNow() - engine::Input::SecondsSincePress())) return;
  // Payment comes before Hide, because OnHide returns an order still checking out to its table and
  // then lets go of it.
  order->GetTable()->PayTheBill();
  TaskUtil::Send(TaskType::ManualBill);
  Hide();
}

void BillPanel::OnClose() {
  // Closing does not touch the order here; Hide leads to OnHide, which gives the bill back to the
  // table.
  if (IsTooSoon(engine::Time::RealNow() - engine::Input::SecondsSincePress())) return;
  Hide();
}

void BillDishItem::Describe(engine::Type<BillDishItem>& type) {
  type.Base<Component>()
      .Required("iconImage", &BillDishItem::iconImage)
      .Required("nameText", &BillDishItem::nameText)
      .Required("numText", &BillDishItem::numText)
      .Required("priceText", &BillDishItem::priceText);
}

// Writes the price just as it is passed in, without multiplying it by the count, so the caller
// must hand over the amount meant for the whole line.
void BillDishItem::SetFoodData(const FoodData& dish, int price, int count) {
  EngineEx::SetSprite(iconImage, dish.Config()->icon);
  nameText->SetText(LocalizationManager::GetString(dish.Config()->name));
  numText->SetText(std::to_string(count));
  priceText->SetText(std::to_string(price));
}
