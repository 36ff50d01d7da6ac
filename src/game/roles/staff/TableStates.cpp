/*
 * Runs three jobs at a table, taking an order, settling a bill and cleaning, on one shared course.
 * DidEnter calls SetOff, which walks to the table or begins from afar. Update waits for arrival,
 * calls Begin once unless the work has already begun, and then calls Work on each update until
 * Work goes idle. Leaving the state takes the order from the staff member.
 */
#include "game/roles/staff/TableStates.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "engine/anim/Tweens.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/staff/StaffData.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/guests/CustomerGroup.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/Table.h"
#include "game/restaurant/tables/TableConfiguration.h"
#include "game/roles/staff/StaffSkill.h"
#include "game/world/effects/EffectHelp.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/StaffHudItems.h"
#include "ui/rewards/FlyCell.h"

using engine::Ref;
namespace Tweens = engine::Tweens;

namespace {

constexpr const char* kFlyLineEffect = "P_Effect_Fly_Line";
constexpr float kFlyLineSeconds = 0.2f;
constexpr int kGoldItemId = 1;
constexpr int kFlyingCoins = 10;

// A room's own efficiency replaces the general one and is not added to it. Regions other than the
// three rooms get the general value.
float CheckoutEfficiency(const CompAttribute& bonus, RestaurantRegion region) {
  switch (region) {
    case RestaurantRegion::Room1: return bonus.Room1CheckoutEfficiency();
    case RestaurantRegion::Room2: return bonus.Room2CheckoutEfficiency();
    case RestaurantRegion::Room3: return bonus.Room3CheckoutEfficiency();
    default: return bonus.CheckoutEfficiency();
  }
}

}  // namespace

void StaffTableState::DidEnter(State*) {
  hasBegun = false;
  AiPathStop(/*clearDesNodes=*/true);
  if (!staff->Order()) return GoIdle();
  SetOff(*staff->Order()->GetTable());
}

void StaffTableState::Update(float dt) {
  StaffStateBase::Update(dt);
  const engine::Shared<OrderForm> order = staff->Order();
  // The order's state is compared only until work begins, because it differs during the work:
  // StaffStateOrder waits for AwaitOrder but works while the state is Ordering.
  if (!order || (!hasBegun && order->State() != awaited_)) return GoIdle();
  if (!HasArrived()) return;

  Table& table = *order->GetTable();
  if (!hasBegun) {
    if (IsGoToStandRegion()) return GoIdle();
    hasBegun = true;
    Begin(table);
  }
  Work(table, dt);
}

// --- Order ---

void StaffStateOrder::SetOff(Table& table) {
  hasBegun = _isUseSkill = staff->GetStaffData()->GetUsePrepare(StaffSkill::SkillType::RemoteOrder);
  if (hasBegun) {
    AskGuests(table);
  } else {
    WalkTo(*table.GetTableConfiguration()->orderPoint, table);
  }
}

void StaffStateOrder::Begin(Table& table) {
  AskGuests(table);
  staff->Order()->AddStaffScore(staff->GetStaffData());
}

void StaffStateOrder::AskGuests(Table& table) {
  staff->Order()->GetCustomerGroup()->OnOrder(staff);
  table.SetStaffOrderTime(staff);
}

void StaffStateOrder::Work(Table& table, float) {
  if (staff->Order()->State() == OrderState::Ordering) {
    staff->SetPlayAnimation("order");
    // The flag is used up here, so the line flies once. AskGuests has already set the table's
    // order time, which PlayFlyLine reads.
    if (std::exchange(_isUseSkill, false)) PlayFlyLine(table);
    return;
  }
  if (const Ref<engine::Node> line = std::exchange(_effect, nullptr).Get()) {
    // The tween is killed first, or it could go on moving a node that has been given back to
    // EffectHelp.
    Tweens::Kill(*line);
    EffectHelp::Instance().Recycle(line);
  }
  GoIdle();
}

void StaffStateOrder::PlayFlyLine(const Table& table) {
  // With an order time of 3 seconds, the particles live for 3.2 and the effect is requested for
  // 3.4, while the move to the table takes 0.2.
  const float seconds = table.StaffOrderTime() + kFlyLineSeconds;
  const Ref<engine::Node> line =
      EffectHelp::Instance().PlayEffect(kFlyLineEffect, staff->GetNode().Position(), seconds + kFlyLineSeconds);
  if (!line) return;
  _effect = line;
  const auto particles = line->GetComponentInChildren<engine::ParticleSystem>();
  particles->startLifetime = engine::Vec2(seconds);
  particles->Play();
  Tweens::Move(*line, table.GetNode().Position(), kFlyLineSeconds);
}

// --- Bill ---

void StaffStateBill::DidEnter(State* previousState) {
  // Subscribed before the base call, because that may start the coins through SetOff, or go idle
  // at once and so lead to WillExit.
  game::event().Add(MsgType::ItemFlyOver, {this, &StaffStateBill::OnItemFlyOver});
  StaffTableState::DidEnter(previousState);
}

void StaffStateBill::WillExit(State* nextState, bool disposed) {
  // The handler reads the order's price, so it must be removed before the base call takes the
  // order away.
  game::event().Remove(MsgType::ItemFlyOver, {this, &StaffStateBill::OnItemFlyOver});
  HudManager::RemoveAndClear(_staffBillHud);
  StaffTableState::WillExit(nextState, disposed);
}

void StaffStateBill::Abandon() {
  if (hasBegun) staff->Bill();
}

void StaffStateBill::SetOff(Table& table) {
  // The time is fixed when setting off but counted down only in Work, so the walk uses none of it.
  // OpenBill needs t to be set by then.
  StartTimer(BillTime(table));
  hasBegun = _isUseSkill = staff->GetStaffData()->GetUsePrepare(StaffSkill::SkillType::RemoteCheckout);
  if (!hasBegun) return WalkTo(*table.GetTableConfiguration()->cashPoint, table);
  OpenBill(table);
  PlayGoldAnim();
}

float StaffStateBill::BillTime(const Table& table) const {
  const CompAttribute& bonus = Restaurant::Instance().GetCompAttribute(KitchenManager::GetFloor(table.Region()));
  const float own = staff->GetStaffAttributeValue(IndivAttributeType::CheckoutTime);
  const float base = own > 0 ? own : staff->Order()->GetCustomerGroup()->BillTime();
  // With a base of 10, a bonus of 2, a room efficiency of 0.25 and a personal one of 0.75, this
  // gives (10 - 2) / 2 = 4 seconds. At 0 or less, RunTimer returns false on the first Work and the
  // bill is settled at once.
  return (base - bonus.BillTime()) / (CheckoutEfficiency(bonus, table.Region()) + 1 +
                                      staff->GetStaffAttributeValue(IndivAttributeType::CheckoutEfficiency));
}

void StaffStateBill::Begin(Table& table) {
  OpenBill(table);
  staff->Order()->AddStaffScore(staff->GetStaffData());
}

void StaffStateBill::OpenBill(Table& table) {
  table.AddOrderSlider(t, this, ProgressKind::Bill);
  table.OnBilling(staff);
}

void StaffStateBill::Work(Table&, float dt) {
  // RunTimer still returns true on the update that uses up the time: with 1 second left and a dt
  // of 0.5, two updates pass and the third settles the bill.
  if (RunTimer(dt)) {
    if (!_isUseSkill) staff->SetPlayAnimation("bill");
    return;
  }
  staff->Bill();
  GoIdle();
}

void StaffStateBill::PlayGoldAnim() {
  if (!staff->FlyGoldCell()) return OnImgMoveEnd();
  const std::string& coin = GameDataHelp::Instance().GetItemConfigById(kGoldItemId)->res;
  staff->FlyGoldCell()->Play(staff->GetNode(), staff->Order()->GetTable()->GetNode().Position(), coin, kFlyingCoins);
}

void StaffStateBill::OnItemFlyOver(FlyType flyType, Ref<FlyCell> cell) {
  // The cell is compared too, so that coins flying for another cashier do not show a sum here.
  if (flyType == FlyType::StaffCheckout && cell == staff->FlyGoldCell()) OnImgMoveEnd();
}

void StaffStateBill::OnImgMoveEnd() {
  // Coins of the last bill may land during this one.
  if (!_staffBillHud) _staffBillHud = HudManager::Instance().AddHud<StaffBillHudItem>(staff->GetNode());
  _staffBillHud->OnUpdate(kGoldItemId, staff->Order()->TotalPrice());
}

// --- Clean ---

void StaffStateClean::SetOff(Table& table) { WalkTo(*table.GetTableConfiguration()->cleanPoint, table); }

void StaffStateClean::Begin(Table& table) {
  // Clean returns the duration, so it has to come before the slider, which is given t.
  StartTimer(table.Clean(staff, this));
  table.AddOrderSlider(t, this, ProgressKind::Clean);
}

void StaffStateClean::Work(Table& table, float dt) {
  if (RunTimer(dt)) return staff->SetPlayAnimation("clean");
  table.OnCleanEnd();
  GoIdle();
}
