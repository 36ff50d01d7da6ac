/*
 * Runs the random store tab, its cells and their widgets. The save holds the current roll and how
 * often each good was bought; `list` holds the matching config rows, and FillCell hands them to
 * cells by index. Show builds the view once until the built flag is cleared. A tap on a price goes
 * from BuyItemUI through ShopBuyItem::OnTap to ShopStore::OnBuy, which takes the price, gives the
 * good, records it and redraws that cell.
 */
#include "ui/shop/ShopStore.h"

#include "data/config/ConfigHelpers.h"
#include "data/config/ConfigMgr.h"
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/display/CountingTexts.h"
#include "framework/util/RandomTool.h"
#include "framework/util/TimeUtil.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "online/GameTime.h"
#include "ui/shop/ShopTexts.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::ConfigMgr;
using Korvel::ShopConfig;

namespace {

constexpr int kStoreGood = 1;  // ShopConfig.type of the random store
constexpr int kSecondsPerDay = 86400;
constexpr int kCountdownFallback = 50;  // seconds, should the clock read past midnight

ShopStoreData& Store() { return GameData::Instance().shop().store; }

// A missing row gives an empty list, so callers check the count and not a pointer.
engine::List<int> GlobalList(Korvel::EnumGlobal row) {
  const auto config = ConfigMgr::Get<Korvel::GlobalConfig>(row);
  return config ? config->list : engine::List<int>{};
}

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// --- The widgets of a good ---

void BuyItemUI::Describe(engine::Type<BuyItemUI>& type) {
  using Self = BuyItemUI;
  type.Field("txtName", &Self::txtName)
      .Field("txtNum", &Self::txtNum)
      .Field("txtDiscount", &Self::txtDiscount)
      .Field("txtCost", &Self::txtCost)
      .Field("txtBonus", &Self::txtBonus)
      .Field("imgIcon", &Self::imgIcon)
      .Field("imgCostIcon", &Self::imgCostIcon)
      .Field("quality", &Self::quality)
      .Field("btnCost", &Self::btnCost)
      .Field("objBonus", &Self::objBonus)
      .Field("objBought", &Self::objBought)
      .Field("objDiscountNode", &Self::objDiscountNode);
}

void BuyItemUI::SetCost(int amount) {
  if (txtCost) txtCost->SetText(std::to_string(amount));
}

void BuyItemUI::SetCostIcon(int currencyId) {
  if (imgCostIcon) ConfigEx::SetItemIcon(*imgCostIcon, currencyId);
}

void BuyItemUI::SetNum(int count) { SetNum("x" + std::to_string(count)); }

void BuyItemUI::SetNum(const std::string& text) {
  if (txtNum) txtNum->SetText(text);
}

void BuyItemUI::SetDiscount(int discount) {
  // A discount of 30 reads "-30%". At 0 the text is still written, but its node is hidden.
  if (txtDiscount) txtDiscount->SetText(fmt::format("-{}%", discount));
  SetShown(objDiscountNode, discount > 0);
}

void BuyItemUI::SetBonus(const std::string& text) {
  if (txtBonus) txtBonus->SetText(text);
}

void BuyItemUI::ActiveBonus(bool shown) { SetShown(objBonus, shown); }
void BuyItemUI::ActiveBought(bool shown) { SetShown(objBought, shown); }

void BuyItemUI::ActiveCost(bool shown) {
  if (btnCost) btnCost->GetNode().SetActive(shown);
}

void BuyItemUI::SetName(const std::string& text) {
  if (txtName) txtName->SetText(text);
}

void BuyItemUI::SetName(int itemId) {
  if (txtName) ConfigEx::SetItemName(*txtName, itemId);
}

void BuyItemUI::SetIcon(const std::string& sprite) { EngineEx::SetSprite(imgIcon, sprite); }

void BuyItemUI::SetIcon(int itemId) {
  if (imgIcon) ConfigEx::SetItemIcon(*imgIcon, itemId);
  if (quality) ConfigEx::SetItemQuality(*quality, itemId);
}

void BuyItemUI::AddClick(engine::Callback action) {
  if (!btnCost) return;
  // Clearing first leaves a single handler, so setting the action again cannot make one tap run it
  // twice.
  btnCost->onClick.Clear();
  btnCost->onClick.Add(std::move(action));
}

// --- A good ---

void ShopBuyItem::Describe(engine::Type<ShopBuyItem>& type) {
  type.Field("buyMax", &ShopBuyItem::buyMax).Field("ui", &ShopBuyItem::ui);
}

void ShopBuyItem::Awake() {
  // A reference set in the template wins; otherwise the widgets are looked up on this component.
  // The other methods use `ui` without a check.
  if (!ui) ui = GetComponent<BuyItemUI>();
}

void ShopBuyItem::Start() { ui->AddClick({this, &ShopBuyItem::OnTap}); }

void ShopBuyItem::SetData(engine::Ptr<const ShopConfig> row, Tapped onTap) {
  cfg = row;
  tapped_ = std::move(onTap);
  // The item is a pair, id then count: {1001, 5} shows item 1001 with "x5". A shorter list gives 0
  // for both, and OnBuy refuses such a row.
  itemId = row->item.Count() >= 2 ? row->item[0] : 0;
  itemCount = row->item.Count() >= 2 ? row->item[1] : 0;
  OnItemRender();
}

void ShopBuyItem::OnItemRender() {
  if (!cfg) return;
  ui->SetName(itemId);
  ui->SetIcon(itemId);
  ui->SetNum(itemCount);
  ui->SetDiscount(cfg->discount);
  if (cfg->cost.Count() >= 2) {
    ui->SetCostIcon(cfg->cost[0]);
    ui->SetCost(cfg->cost[1]);
  }
  // The count comes from the save, so the cell itself keeps no bought state. With buyMax at 1, a
  // count of 0 shows the price and a count of 1 shows the bought mark in its place.
  const bool soldOut = Store().GetGoodsBuyCount(cfg->id) >= buyMax;
  ui->ActiveBought(soldOut);
  ui->ActiveCost(!soldOut);
}

void ShopBuyItem::OnTap() {
  // The cell passes itself along so that OnBuy can read its row and redraw it.
  if (tapped_) tapped_(engine::Ref<ShopBuyItem>(this));
}

// --- The tab ---

void ShopStore::Describe(engine::Type<ShopStore>& type) {
  using Self = ShopStore;
  type.Base<UIBind>()
      .Required("btnClaim", &Self::btnClaim)
      .Required("gridListView", &Self::gridListView)
      .Required("btnRefresh", &Self::btnRefresh)
      .Required("imgIcon", &Self::imgIcon)
      .Required("txtCost", &Self::txtCost)
      .Required("objObtain", &Self::objObtain)
      .Required("dailyReward", &Self::dailyReward)
      .Field("timeCountDown", &Self::timeCountDown)
      .Field("redot", &Self::redot)
      .Action("OnRefresh", &Self::OnRefresh)
      .Action("OnClaim", &Self::OnClaim);
}

void ShopStore::Awake() {
  btnRefresh->onClick.Clear();
  btnRefresh->onClick.Add({this, &ShopStore::OnRefresh});
  btnClaim->onClick.Clear();
  btnClaim->onClick.Add({this, &ShopStore::OnClaim});
}

void ShopStore::Show() {
  // The page's clock stops whenever the page is hidden, as when the tabs are laid out as the shop opens: shown again,
  // it counts on from the time that is left.
  if (isInitData) return UpdateCountDownTime();
  Build();
  isInitData = true;
}

void ShopStore::Build() {
  UpdateDailyReward();
  UpdateListData();
  UpdateRefreshBtn();
  UpdateCountDownTime();
}

void ShopStore::UpdateListData() {
  const ShopStoreData& store = Store();
  // A saved roll is shown again as it is, so reopening the shop does not change the goods; only an
  // empty save leads to a roll here.
  if (store.goodsInfo.empty()) {
    DoRefreshStoreData();
  } else {
    list.clear();
    for (const int id : store.goodsInfo.Keys()) {
      // A saved id whose row is no longer in the config is skipped, so `list` may be shorter than
      // the saved roll.
      if (const auto row = ConfigMgr::Get<ShopConfig>(id)) list.push_back(row);
    }
  }
  gridListView->Init(list.Count(), {this, &ShopStore::FillCell});
}

// Rolls new goods into `list` and saves them. The pool is the random store's rows that the
// player's level has unlocked, and RandomTool draws from it. The list view is not touched, so the
// caller must Init it afterwards.
void ShopStore::DoRefreshStoreData() {
  list.clear();
  randomList.clear();
  const int level = LevelManager::Instance().PlayerLevel();
  randomList = ConfigMgr::GetAll<ShopConfig>().Where(
      [level](auto row) { return row->type == kStoreGood && row->unlock <= level; });
  RandomTool::Random(randomList, list, kGoodsPerRoll, RandomType::Takeout);
  Store().ResetGoodsInfo(list);
}

// The price ladder is a flat list of currency and amount pairs, one per roll, and the last pair
// holds for all later rolls. With {1, 10, 1, 20, 1, 50} there are three pairs: a refresh count of
// 0 costs 10, 1 costs 20, and 5 is capped to k = 2, which costs 50. A negative count is taken as
// 0.
void ShopStore::UpdateRefreshBtn() {
  const engine::List<int> ladder = GlobalList(Korvel::EnumGlobal::RandomShopRefreshCost);
  const int pairs = ladder.Count() / 2;
  if (pairs == 0) return;
  const int count = Store().refreshCount;
  const int k = count < 0 ? 0 : std::min(count, pairs - 1);
  refreshCostId = ladder[2 * k];
  refreshCostNum = ladder[2 * k + 1];
  ConfigEx::SetItemIcon(*imgIcon, refreshCostId);
  txtCost->SetText(std::to_string(refreshCostNum));
}

void ShopStore::OnRefresh() {
  PropsManager& props = PropsManager::Instance();
  // Nothing is rolled or paid unless the player can afford the price that UpdateRefreshBtn last
  // set.
  if (!props.CheckRewardNum(refreshCostId, refreshCostNum, /*isShowTips=*/true)) return;
  props.CostProps(refreshCostId, refreshCostNum);
  DoRefreshStoreData();
  // The view must be filled again, as its cells still hold rows of the previous roll.
  gridListView->Init(list.Count(), {this, &ShopStore::FillCell});
  // Comes after the roll is saved and the old price paid, because it overwrites the price fields
  // with those of the next roll.
  UpdateRefreshBtn();
}

void ShopStore::OnBuy(engine::Ref<ShopBuyItem> cell) {
  const auto row = cell->Row();
  // A row without a full pair for both good and price is ignored before anything is paid.
  if (!row || row->item.Count() < 2 || row->cost.Count() < 2) return;
  PropsManager& props = PropsManager::Instance();
  if (!props.CheckRewardNum(row->cost, /*isShowTips=*/true)) return;
  // Only the first price is paid: it is the one the cell shows.
  props.CostProps(row->cost[0], row->cost[1]);
  // Only payments in Cash are booked as purchases; other currencies are just deducted.
  if (row->cost[0] == PropsManager::ItemId::Cash)
    GameData::Instance().BookPurchase(fmt::format("good {}", row->id), row->cost[1]);
  props.GetReward(row->item[0], row->item[1]);
  props.ShowGetEverythingPanel(row->item[0], row->item[1]);
  // Must come before the redraw, which reads this count from the save to tell whether the good is
  // sold out.
  Store().BuyGoods(row->id, 1);
  cell->OnItemRender();
}

void ShopStore::FillCell(const engine::ListCell& entry) {
  const auto cell = entry.Get<ShopBuyItem>();
  // The index is checked against `list` because the view, not this class, supplies it.
  if (!cell || entry.index < 0 || entry.index >= list.Count()) return;
  ListItemCell::Of(entry);
  cell->SetData(list[entry.index], {this, &ShopStore::OnBuy});
}

void ShopStore::UpdateDailyReward() {
  // One saved flag drives the button, the obtained mark and the marker, so they cannot disagree.
  const bool taken = Store().isObtainDailyReward;
  btnClaim->GetNode().SetActive(!taken);
  objObtain->SetActive(taken);
  dailyReward->SetData(GlobalList(Korvel::EnumGlobal::RandomShopDayGift));
  SetShown(redot, !taken);
}

void ShopStore::OnClaim() {
  PropsManager::Instance().ShowGetEverythingPanel(GlobalList(Korvel::EnumGlobal::RandomShopDayGift),
                                                  /*isShowPanel=*/true,
                                                  /*isAddReward=*/true);
  // Saved before the update below, which reads the flag back to hide the button.
  Store().SetObtainDailyReward();
  UpdateDailyReward();
}

void ShopStore::UpdateCountDownTime() {
  if (!timeCountDown) return;
  // The day's length less the seconds already gone: 82800 gone leaves 3600, an hour on the clock.
  int seconds = kSecondsPerDay - TimeUtil::GetSecondsToDay(GameTime::Now());
  if (seconds < 0) seconds = kCountdownFallback;
  timeCountDown->SetFormatStr(Korvel::LocalizationManager::GetString(ShopText::kAutoRefreshIn));
  timeCountDown->Play(seconds, 0, {}, {this, &ShopStore::OnCountDownEnd});
}

void ShopStore::OnCountDownEnd() {
  // With the flag cleared, Show goes through Build instead of merely restarting the clock. Build
  // rolls again only if the saved goods are empty by then, and it starts the next countdown as its
  // last step.
  isInitData = false;
  Show();
}
