/*
 * Keeps a time stamp for the last kitchen, service and event activity, and builds tips about work
 * that waits in the restaurant. ActiveInteractive renews the stamps and IsInteractiveOutTime
 * compares them with the clock. The Check methods don't look at the stamps: they read the kitchen
 * and the tables as they are now, so a caller that wants a tip only after idle time has to ask for
 * both. A tip is a snapshot, and IsAlive tells later whether its reason still holds.
 */
#include "game/world/InteractiveChecker.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/RegionRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/services/Format.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/tables/Table.h"
#include "online/GameTime.h"

using Korvel::LocalizationManager;
using MsgKind = InteractiveChecker::InteractiveMsgType;

namespace {

constexpr int kIdleSeconds = 30;
constexpr int kDishMadeText = 9018;
constexpr int kDishwashingText = 9019;

// A state in which a table waits for the player. The text takes the region's name.
struct TableTip {
  OrderState state;
  MsgKind kind;
  int text;
};
// Each state stands here once, so a table matches one row at most. A state without a row gives no
// tip.
constexpr TableTip kTableTips[] = {
    {OrderState::AwaitOrder, MsgKind::AwaitOrder, 9014},
    {OrderState::AwaitCheckout, MsgKind::AwaitCheckout, 9015},
    {OrderState::CheckedOut, MsgKind::CheckedOut, 9016},
    {OrderState::CheckpointSettle, MsgKind::CheckpointSettle, 9017},
};

// A dish that is already on its way to the guest no longer counts as ready.
bool IsAnyOrderReady() {
  return KitchenManager::Instance().OrderList().Any(
      [](const auto& order) { return order->Food_CookRecord()->IsCooked() && !order->Food_CookRecord()->IsServing(); });
}

engine::Shared<InteractiveMsg> KitchenTip(int text, FacilityArea area, MsgKind kind) {
  return engine::MakeShared<InteractiveMsg>(InteractiveMsg{.tipStr = LocalizationManager::GetString(text),
                                                           .region = RestaurantRegion::Kitchen,
                                                           .area = area,
                                                           .msgType = kind});
}

engine::Shared<InteractiveMsg> TipFor(const Table& table, const TableTip& tip) {
  const auto region = GameDataHelp::Instance().GetRegionConfigById(static_cast<int>(table.Region()));
  return engine::MakeShared<InteractiveMsg>(InteractiveMsg{
      engine::Format(LocalizationManager::GetString(tip.text), LocalizationManager::GetString(region->localization)),
      table.Region(), table.Category(), table.FacilityTag(), tip.kind, table.Order()});
}

}  // namespace

// Kitchen tips ask the kitchen again, so a DishMade tip lives on as long as some dish is ready,
// even if it is another one. Table tips ask the order that they were made for, not the table, so a
// new order at the same table doesn't keep an old tip alive.
bool InteractiveMsg::IsAlive() const {
  switch (msgType) {
    case MsgKind::DishMade: return IsAnyOrderReady();
    // As when it was given: a wash under way keeps the count full to its end, and the call to wash up is over.
    case MsgKind::Dishwashing:
      return KitchenManager::Instance().IsDirtyHaveDishMax() && !KitchenManager::Instance().IsWashing();
    case MsgKind::AwaitOrder: return order->State() == OrderState::AwaitOrder;
    case MsgKind::AwaitCheckout: return order->State() == OrderState::AwaitCheckout;
    case MsgKind::CheckedOut: return order->State() == OrderState::CheckedOut;
    // CheckpointSettle and Event have no check of their own, and stay alive until their holder
    // drops them.
    default: return true;
  }
}

void InteractiveChecker::OnInitialize() {
  // Starting from now rather than from 0 keeps the player from counting as idle right after the
  // start.
  lastInteractiveOfKitchen = lastInteractiveOfGroup = lastInteractiveOfEvent = GameTime::CurrentTimeToSeconds();
  groupCanCheck = false;
}

void InteractiveChecker::ActiveInteractive(InteractiveType type) {
  using enum InteractiveType;
  const int now = GameTime::CurrentTimeToSeconds();
  if (type == Any || type == KitchenInteract) lastInteractiveOfKitchen = now;
  if (type == Any || type == ServeCustomer) lastInteractiveOfGroup = now;
  if (type == Event) lastInteractiveOfEvent = now;
  // Opens the table tips for good, until the next initialization. `Any` renews the service stamp
  // but doesn't open them.
  if (type == ServeCustomer) groupCanCheck = true;
}

bool InteractiveChecker::IsInteractiveOutTime(InteractiveType type) const {
  using enum InteractiveType;
  const auto isStale = [=](InteractiveType kind, int stamp) {
    // A stamp of 100 is stale from 130 on. A question about `Any` is answered with true as soon as
    // one of the three stamps is stale.
    return (type == Any || type == kind) && GameTime::CurrentTimeToSeconds() - stamp >= kIdleSeconds;
  };
  return isStale(KitchenInteract, lastInteractiveOfKitchen) || isStale(ServeCustomer, lastInteractiveOfGroup) ||
         isStale(Event, lastInteractiveOfEvent);
}

engine::Shared<InteractiveMsg> InteractiveChecker::CheckAnyInteractive() const {
  // The kitchen goes first; a table is pointed at only when the kitchen has nothing.
  const engine::Shared<InteractiveMsg> tip = CheckInteractiveOfKitchen();
  return tip ? tip : CheckInteractiveOfGroup();
}

engine::Shared<InteractiveMsg> InteractiveChecker::CheckInteractiveOfKitchen(FacilityArea area) const {
  // Asking for the sink leaves out ready dishes, and asking for the serving table leaves out the
  // washing. Any other area considers both, and a ready dish wins.
  if (area != FacilityArea::WashSink && IsAnyOrderReady()) {
    return KitchenTip(kDishMadeText, FacilityArea::ServingTable, MsgKind::DishMade);
  }
  KitchenManager& kitchen = KitchenManager::Instance();
  if (area == FacilityArea::ServingTable || !kitchen.IsDirtyHaveDishMax() || kitchen.IsWashing()) return nullptr;
  return KitchenTip(kDishwashingText, FacilityArea::WashSink, MsgKind::Dishwashing);
}

engine::Shared<InteractiveMsg> InteractiveChecker::CheckInteractiveOfGroup(RestaurantRegion region,
                                                                           OrderState orderState) const {
  // Before the player's first service there are no table tips, however many tables wait.
  if (!groupCanCheck) return nullptr;
  FacilityInstanceManager& slots = FacilityInstanceManager::Instance();
  for (const auto& table : region == RestaurantRegion::None ? slots.GetAllTables() : slots.GetTablesByArea(region)) {
    // With a state given, only tables in that state are looked at. The first table that also has a
    // row in kTableTips decides; the others are passed over.
    if (orderState != OrderState::None && table->GetOrderState() != orderState) continue;
    for (const TableTip& tip : kTableTips) {
      if (tip.state == table->GetOrderState()) return TipFor(*table, tip);
    }
  }
  return nullptr;
}
