/*
 * Lists the shop rows of one type as goods with a limit per period, and counts down to the
 * period's end. OnShow and the end of the countdown both lead to UpdateView, which reads the rows,
 * fills the list cells and starts the countdown again. Each cell handles its own purchase, and the
 * counts it checks and raises live in the saved food record that SecondsToPeriodEnd also reads.
 */
#include "ui/shop/goods/ShopFoodPanel.h"

#include <fmt/format.h>

#include <limits>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeUtil.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "online/GameTime.h"
#include "ui/shop/goods/PropBuyButton.h"
#include "ui/shop/goods/ShopGoodsTexts.h"
#include "ui/widgets/PropItemUI.h"

namespace {

using ShopGoodsTexts::Text;

constexpr int kFoodShop = 3;       // a ShopConfig type
constexpr int kNeverRed = 999999;  // the owned count drawn on the button, so that its price never shows red
constexpr int kSecondsPerDay = TimeUtil::SecondOfDay;

ShopFoodData& FoodRecord() { return GameData::Data()->shopFoodData; }

}  // namespace

void ShopFoodItem::Describe(engine::Type<ShopFoodItem>& type) {
  using Self = ShopFoodItem;
  type.Required("txtTitle", &Self::txtTitle)
      .Required("listView", &Self::listView)
      .Required("cost", &Self::cost)
      .Required("grayGroupCost", &Self::grayGroupCost)
      .Required("txtTimes", &Self::txtTimes)
      .Required("txtDes", &Self::txtDes)
      .Required("objEnable", &Self::objEnable)
      .Required("objDisable", &Self::objDisable)
      .Action("OnBuy", &Self::OnBuy);
}

void ShopFoodItem::SetData(engine::Ptr<const Korvel::ShopConfig> row) {
  cfg = row;
  // The button holds one callback, so setting it again when a cell gets another row replaces the
  // old one instead of adding to it.
  cost->SetClickAction({this, &ShopFoodItem::OnBuy});
  UpdateView();
}

// Needs cfg. The result is negative if more was bought than the limit allows, so callers test for
// <= 0 and the label clamps it.
int ShopFoodItem::Left() const { return limitCount - FoodRecord().GetGoodsBuyCount(cfg->id); }

void ShopFoodItem::UpdateView() {
  if (!cfg) return;
  PropsManager& items = PropsManager::Instance();
  // Item and cost are flat lists with an id first and its amount second, so fewer than 2 entries
  // hold no full pair to show.
  if (cfg->item.Count() >= 2) txtTitle->SetText(items.GetItemName(cfg->item[0]));
  if (cfg->cost.Count() >= 2) cost->Show(cfg->cost[0], kNeverRed, cfg->cost[1]);
  // Left() reads limitCount, so this has to come before the gray state and the label.
  limitCount = cfg->limit;
  GetNode().SetName(std::to_string(cfg->id));
  grayGroupCost->SetGray(Left() <= 0);
  txtTimes->SetText(engine::Format(Text(ShopGoodsTexts::kLeftToday), std::max(0, Left())));
  listView->SetData(cfg->item);
  txtDes->SetText(LevelManager::Instance().ShowLevelTipsStr(cfg->unlock));
  const bool unlocked = GameData::Instance().GetPlayerLevel() >= cfg->unlock;
  objEnable->SetActive(unlocked);
  objDisable->SetActive(!unlocked);
}

void ShopFoodItem::OnBuy() {
  if (!cfg || cfg->cost.Count() < 2) return;
  if (Left() <= 0) return Toast::Show(ShopGoodsTexts::kSoldOut);
  PropsManager& items = PropsManager::Instance();
  if (!items.CheckRewardNum(cfg->cost, /*isShowTips=*/true)) return;
  // Only the first pair is the price; the others are checked, as the button shows only the first.
  items.CostProps(cfg->cost[0], cfg->cost[1]);
  if (cfg->cost[0] == PropsManager::ItemId::Cash) {
    GameData::Instance().BookPurchase(fmt::format("gourmet good {}", cfg->id), cfg->cost[1]);
  }
  items.ShowGetEverythingPanel(cfg->item);
  // Recorded before the view is redrawn, so the cell shows the lower number at once and goes gray
  // on the last one: with a limit of 3, the third purchase leaves 0.
  FoodRecord().BuyGoods(cfg->id, 1);
  UpdateView();
  if (onTap) onTap();
}

void ShopFoodPanelUI::Describe(engine::Type<ShopFoodPanelUI>& type) {
  type.Required("list", &ShopFoodPanelUI::list).Required("countDown", &ShopFoodPanelUI::countDown);
}

void ShopFoodPanel::Describe(engine::Type<ShopFoodPanel>& type) {
  type.Base<BaseUI>().Required("ui", &ShopFoodPanel::ui).Action("ClosePanel", &ShopFoodPanel::ClosePanel);
}

void ShopFoodPanel::Open() { Korvel::UIManager::Instance().Show<ShopFoodPanel>(); }

void ShopFoodPanel::OnShow(const std::any&) { UpdateView(); }

void ShopFoodPanel::UpdateView() {
  UpdateListData();
  CountDown();
}

void ShopFoodPanel::UpdateListData() {
  list.clear();
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::ShopConfig>()) {
    if (row->type != kFoodShop) continue;
    list.push_back(row);
    // Whole days: 604800 seconds give 7. The last row with a positive value decides for the whole
    // panel; with none, the previous value stays, at first 1.
    if (row->dailyre > 0) intervalDay = row->dailyre / kSecondsPerDay;
  }
  ui->list->Init(list.Count(), {this, &ShopFoodPanel::FillCell});
}

void ShopFoodPanel::FillCell(const engine::ListCell& cell) {
  if (cell.index < list.Count()) cell.Get<ShopFoodItem>()->SetData(list[cell.index]);
}

// With an interval of 7 days, 2 days since the reset and 3600 from GetSecondsToDay, the result is
// 86400 * 5 - 3600 = 428400. It turns negative once the period is overdue.
int64_t ShopFoodPanel::SecondsToPeriodEnd(int intervalDay) {
  FoodRecord().GetDay();
  // Counted from the days since the period began, which also holds across New Year, to the game's midnight.
  return int64_t{kSecondsPerDay} * (intervalDay - FoodRecord().DaysSinceReset()) -
         TimeUtil::GetSecondsToDay(GameTime::Now());
}

void ShopFoodPanel::CountDown() {
  const int64_t s = SecondsToPeriodEnd(intervalDay);
  // The extra second lets the refresh come after the boundary and not on it, so 428400 plays as
  // 428401. An overdue end, or one too large for an int, plays 2, which leads to another
  // UpdateView shortly.
  const bool inRange = s >= 0 && s < std::numeric_limits<int>::max();
  ui->countDown->Play(inRange ? static_cast<int>(s) + 1 : 2, 0, {}, {this, &ShopFoodPanel::UpdateView});
}
