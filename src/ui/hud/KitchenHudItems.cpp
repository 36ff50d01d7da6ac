/*
 * Serves a ready order on a tap, and shows how far the next order has been cooked. A tap informs
 * the kitchen first, then the order itself, and last reports the task. The tip keeps its order, so
 * that a change of language can build the text again.
 */
#include "ui/hud/KitchenHudItems.h"

#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/OrderForm.h"
#include "game/restaurant/kitchen/KitchenManager.h"

namespace {

constexpr int kNextOrderText = 9035;

}  // namespace

void FoodHudItem::Describe(engine::Type<FoodHudItem>& type) {
  type.Base<BaseHudItem>().Action("OnOrder", &FoodHudItem::OnOrder);
}

void FoodHudItem::OnOrder() {
  // Serving removes this item, and may hand it the next order.
  const engine::Shared<OrderForm> ready = order;
  // Taps during or after serving end here, so an order is not served or reported twice.
  if (!ready || ready->Food_CookRecord()->IsServed() || ready->Food_CookRecord()->IsServing()) return;
  KitchenManager::Instance().ServerOrder(ready);
  ready->ServerFood(/*showfood=*/true);
  TaskUtil::Send(TaskType::ManualServerFood);
}

void TextTipsHudItem::Describe(engine::Type<TextTipsHudItem>& type) {
  type.Base<BaseHudItem>().Required("tipsText", &TextTipsHudItem::tipsText);
}

void TextTipsHudItem::Awake() { Korvel::LocalizationManager::Listen({this, &TextTipsHudItem::OnLanguageChange}); }

void TextTipsHudItem::OnDestroy() { Korvel::LocalizationManager::Unlisten({this, &TextTipsHudItem::OnLanguageChange}); }

void TextTipsHudItem::ShowTips(engine::Shared<OrderForm> order) {
  // A change of language before the first order arrives passes null and ends here.
  if (!order) return;
  _order = std::move(order);
  const OrderForm::CookRecord& record = *_order->Food_CookRecord();
  // With 2 of 3 dishes cooked, the text ends in "2/3".
  tipsText->SetText(Korvel::LocalizationManager::GetString(kNextOrderText) +
                    fmt::format("{0}/{1}", record.GetCookCount(), record.CookDatas().Count()));
}
