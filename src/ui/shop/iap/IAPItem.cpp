/*
 * Draws the shop's packs and passes taps on to IAPManagerEx. IAPItem is the button of one pack;
 * ShopPurchaseItem is a cell set up by its template, either a pack obtained through
 * IAPManagerEx::Buy or a free claim with a cool-down. IAPNormalList picks the limited offers and
 * fills an IAPNormalCell for each, which in turn drives a pack button through `cost`. What is left
 * or ready is worked out from counts and times in the save, so a cell has to be redrawn after a
 * purchase; the limited cells do so on PayHelpBuyEvent.
 */
#include "ui/shop/iap/IAPItem.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ShopRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/IapSections.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/util/TimeTool.h"
#include "framework/util/widgets/EngineEx.h"
#include "framework/util/widgets/GraphicEx.h"
#include "game/progress/items/PropsManager.h"
#include "online/GameTime.h"
#include "ui/items/ItemGridCell.h"
#include "ui/shop/ShopTexts.h"
#include "ui/shop/iap/IAPManagerEx.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::ConfigMgr;
using Korvel::LocalizationManager;

namespace {

constexpr int kLimitedPackList = 3;  // GiftConfig.type of a list of limited packs

void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

int64_t NowMs() { return GameTime::GetCurrentTime(); }

// The calendar date of the game-local clock at that Unix ms.
engine::DateTime DateOf(int64_t ms) { return GameTime::GetDateTime(ms).Date(); }

// How many more times a limited pack can be had: one that renews daily counts today's takes, any other its lifetime
// takes, which the day change leaves alone.
int PacksLeft(const Korvel::PurchaseConfig& pack, int limit, int daily) {
  const int taken = daily > 0 ? GameData::Instance().GetShopItemBuyCount(pack.iapId)
                              : GameData::IapData()->GetHistoryBuyCount(pack.iapId);
  // With a limit of 3 and 2 taken, 1 is left. Should the count exceed the limit, say 3 taken of 2,
  // the result is 0 and not -1.
  return std::max(0, limit - taken);
}

}  // namespace

// --- The pack button ---

void IAPItem::Describe(engine::Type<IAPItem>& type) {
  // Only the button is required, so it is used unchecked below; the bonus mark and the price label
  // may be absent and are tested.
  type.Field("iapId", &IAPItem::iapId)
      .Required("btnIap", &IAPItem::btnIap)
      .Field("objBonus", &IAPItem::objBonus)
      .Field("priceText", &IAPItem::priceText)
      .Action("OnBuy", &IAPItem::OnBuy);
}

void IAPItem::Awake() {
  // Drops listeners the button already has, so that a tap does not run OnBuy twice.
  btnIap->onClick.Clear();
  btnIap->onClick.Add({this, &IAPItem::OnBuy});
  // The caption has to be saved before the first ShowLimit, which may overwrite the label and
  // later restores it from here.
  if (priceText) priceCaption = priceText->Text();
  awake_ = true;
  // Draws whatever tip was set before the button awoke.
  ShowLimit();
}

void IAPItem::SetLimitBuyTip(std::string text) {
  limitBuyTip = std::move(text);
  ShowLimit();
}

void IAPItem::ClearLimitBuy() {
  limitBuyTip.reset();
  ShowLimit();
}

void IAPItem::ShowLimit() {
  // The setters may run before Awake, when the caption is not saved yet. They then only store
  // their state, and Awake draws it.
  if (!awake_) return;
  GraphicEx::SetGrayTree(btnIap->GetNode(), limitBuyTip.has_value());
  if (!priceText) return;
  // No money changes hands in this build, so the button says so where a price would stand.
  if (limitBuyTip) {
    priceText->SetText(LocalizationManager::GetString(ShopText::kClaimed));
  } else if (!engine::PurchaseService::Current().SellsForMoney()) {
    priceText->SetText(LocalizationManager::GetString(ShopText::kFree));
  } else {
    priceText->SetText(priceCaption);
  }
}

void IAPItem::SetData(int id) {
  iapId = id;
  cfg = {};
  // A reused button would otherwise keep the tip of its previous pack. For the same reason a
  // caller must set a new tip after SetData, not before.
  ClearLimitBuy();
  UpdateUI();
}

void IAPItem::Init() {
  // Loads the row for an id that came from the template; after a successful SetData there is
  // nothing left to do.
  if (!cfg) UpdateUI();
}

void IAPItem::UpdateUI() {
  cfg = ConfigMgr::Get<Korvel::PurchaseConfig>(iapId);
  // An unknown id leaves the bonus mark as it was.
  if (!cfg) return;
  SetShown(objBonus, IAPManagerEx::CanGetBonus(*cfg));
}

void IAPItem::OnBuy() {
  // A button at its limit still answers a tap, with the reason instead of a purchase.
  if (limitBuyTip) return Toast::Show(*limitBuyTip);
  if (iapId <= 0) return;
  IAPManagerEx::Buy(iapId);
}

// --- The pack cell of a shop panel ---

void ShopPurchaseItem::Describe(engine::Type<ShopPurchaseItem>& type) {
  using Self = ShopPurchaseItem;
  type.Required("configId", &Self::configId)
      .Field("isIAP", &Self::isIAP)
      .Field("onceDaily", &Self::onceDaily)
      .Field("autoHide", &Self::autoHide)
      .Field("isLimitedTime", &Self::isLimitedTime)
      .Field("limitedTime", &Self::limitedTime)
      .Field("intervalTime", &Self::intervalTime)
      .Field("items", &Self::items)
      .Field("numText", &Self::numText)
      .Field("numText2", &Self::numText2)
      .Field("bonusTrans", &Self::bonusTrans)
      .Field("normalTrans", &Self::normalTrans)
      .Field("iapBtn", &Self::iapBtn)
      .Field("limitTrans", &Self::limitTrans)
      .Field("countdownTrans", &Self::countdownTrans)
      .Field("countdownText", &Self::countdownText)
      .Field("outTimeTrans", &Self::outTimeTrans)
      .Field("getBtn", &Self::getBtn)
      .Field("nextText", &Self::nextText)
      .Action("OnBuy", &Self::OnBuy)
      .Action("OnOpenItemDetailPanel", &Self::OnOpenItemDetailPanel);
}

void ShopPurchaseItem::Start() {
  purchaseConfig = GameDataHelp::Instance().GetPurchaseConfigById(configId);
  configIdString = std::to_string(configId);
  // Set even when the row is missing; RefreshUI tests for both, so a call before Start or without
  // a row does nothing.
  started_ = true;
  if (!purchaseConfig) return;
  const auto& cfg = *purchaseConfig;
  // A pack cell needs a row with a store id and a free cell one without, so equal values mean a
  // mismatch. It is only logged, and the cell goes on by `isIAP`.
  if (isIAP == cfg.iapId.empty()) engine::Log::Error("PurchaseConfig 和预制配置不一致 ==> {}", cfg.id);
  for (int i = 0; i < items.Count(); ++i) {
    if (!items[i]) continue;
    const bool filled = i < cfg.iapItemId.Count();
    // Slots beyond the pack's contents are hidden: with four slots and two items, the last two go.
    items[i]->GetNode().SetActive(filled);
    if (!filled) continue;
    const auto item = ConfigMgr::Get<Korvel::PurchaseItemConfig>(cfg.iapItemId[i]);
    items[i]->UpdateData(item ? item->itemId : 0, i < cfg.num.Count() ? cfg.num[i] : 0);
  }
  // A pack without a bonus counts its missing first bonus as 0.
  const int first = cfg.num.empty() ? 0 : cfg.num[0];
  const int firstBonus = cfg.bonusNum.empty() ? 0 : cfg.bonusNum[0];
  if (numText) numText->SetText(std::to_string(first));
  // The first label shows the plain count, the second the count with bonus: 100 and a bonus of 50
  // read 100 and 150.
  if (numText2) numText2->SetText(std::to_string(first + firstBonus));
  RefreshUI();
}

void ShopPurchaseItem::RefreshUI() {
  if (!started_ || !purchaseConfig) return;
  const bool outOfTime = isIAP && onceDaily && IAPManagerEx::IsOutLimitTimeByPack();
  if (outOfTime && autoHide) {
    // Hides the whole cell; RefreshUI does not switch it on again.
    GetNode().SetActive(false);
    return;
  }
  if (!isIAP) return RefreshFree();
  // The two nodes are alternatives, exactly one of them shown; a template without the bonus node
  // keeps its normal one untouched.
  if (bonusTrans) {
    const bool bonus = IAPManagerEx::CanGetBonus(*purchaseConfig);
    SetShown(bonusTrans, bonus);
    SetShown(normalTrans, !bonus);
  }
  if (onceDaily) return RefreshOnceDaily();
  SetShown(iapBtn, true);
}

void ShopPurchaseItem::RefreshFree() {
  // Free claims are stamped under the config id as a string, in milliseconds, while the interval
  // is in seconds: 7200 adds 7,200,000, so a claim at 10:00 is ready again at 12:00.
  const int64_t next = GameData::Instance().GetShopItemBuyTimeTs(configIdString) + int64_t(intervalTime * 1000);
  const int64_t leftMs = next - NowMs();
  const bool cooling = leftMs > 0;
  if (getBtn) getBtn->GetNode().SetActive(!cooling);
  if (!nextText) return;
  // Rounds up, so the text does not reach zero while the button is still hidden: 1 ms left reads
  // as 1 second, 1500 ms as 2.
  const int leftSeconds = static_cast<int>((leftMs + 999) / 1000);
  nextText->SetText(cooling ? engine::Format(LocalizationManager::GetString(ShopText::kNextClaimIn),
                                             TimeTool::FormatTimeStr(leftSeconds))
                            : std::string{});
}

void ShopPurchaseItem::RefreshOnceDaily() {
  const int64_t seconds = IAPManagerEx::GetCountdownByPack();
  // A negative countdown means the window is closed; 0 still counts as open.
  const bool windowOpen = seconds >= 0;
  const bool today = DailyCanBuy();
  // Two separate states: a pack already taken today loses its button to the limit mark, while a
  // closed window leaves the button visible but not pressable.
  SetShown(iapBtn, today);
  if (iapBtn) {
    if (auto button = iapBtn->GetComponent<engine::Button>()) button->SetInteractable(windowOpen);
  }
  SetShown(limitTrans, !today);
  if (countdownText) countdownText->SetText(TimeTool::FormatTimeStr(static_cast<int>(std::max<int64_t>(seconds, 0))));
  SetShown(countdownTrans, windowOpen);
  // With `autoHide`, RefreshUI hides the whole cell when time is out, so this mark serves the
  // cells that stay.
  if (!autoHide) SetShown(outTimeTrans, !windowOpen);
}

bool ShopPurchaseItem::DailyCanBuy() const {
  if (!isIAP || !onceDaily || !purchaseConfig) return true;
  // Compares calendar dates, not a span of 24 hours: a pack taken at 23:50 is available again at
  // midnight of the game-local clock.
  return DateOf(GameData::Instance().GetShopItemBuyTimeTs(purchaseConfig->iapId)) != DateOf(NowMs());
}

bool ShopPurchaseItem::CanTakeNow() const {
  if (isIAP) return false;
  // Builds the key afresh because `configIdString` is filled only in Start, so this also works
  // earlier. The moment the interval ends counts as ready, in step with RefreshFree.
  return GameData::Instance().GetShopItemBuyTimeTs(std::to_string(configId)) + int64_t(intervalTime * 1000) <= NowMs();
}

void ShopPurchaseItem::OnBuy() {
  if (!purchaseConfig) return;
  if (!isIAP) return BuyFree();
  if (DailyCanBuy()) BuyIAP();
}

void ShopPurchaseItem::BuyIAP() {
  // The end time is checked at the tap, so a cell left open past the end of its offer shows the
  // toast instead of buying.
  if (isLimitedTime && GameTime::GetDateTime(limitedTime) < GameTime::Now()) return Toast::Show(ShopText::kOfferEnded);
  IAPManagerEx::Buy(purchaseConfig->id);
}

void ShopPurchaseItem::BuyFree() {
  IAPManagerEx::GetReward(*purchaseConfig);
  // Stamped under the key that RefreshFree and CanTakeNow read, and before the redraw, which would
  // otherwise still offer the claim.
  GameData::Instance().SetShopItemBuyTimeTs(configIdString, NowMs());
  RefreshUI();
}

void ShopPurchaseItem::OnOpenItemDetailPanel() {
  if (!bonusTrans || !purchaseConfig) return;
  const int first = purchaseConfig->num.empty() ? 0 : purchaseConfig->num[0];
  // The tip follows what the cell shows: a first count of 60 opens it with 120 while the bonus
  // mark is visible, otherwise with 60.
  const bool doubled = bonusTrans->IsActiveInHierarchy();
  PropsManager::Instance().OnOpenTipsPanel(PropsManager::ItemId::Diamond, doubled ? 2 * first : first, ItemSource::Shop,
                                           /*isShowWay=*/true, PropsManager::kPanelLayer);
}

// --- A cell of a list of limited packs ---

void IAPNormalCell::Describe(engine::Type<IAPNormalCell>& type) {
  using Self = IAPNormalCell;
  type.Field("iapId", &Self::iapId)
      .Field("titleId", &Self::titleId)
      .Field("themeIconName", &Self::themeIconName)
      .Field("limitCount", &Self::limitCount)
      .Field("dailyReset", &Self::dailyReset)
      .Field("isAutoUpdate", &Self::isAutoUpdate)
      .Field("txtTitle", &Self::txtTitle)
      .Required("listView", &Self::listView)
      .Required("cost", &Self::cost)
      .Field("txtTimes", &Self::txtTimes)
      .Field("txtDiscount", &Self::txtDiscount)
      .Field("objDiscount", &Self::objDiscount)
      .Field("imgTheme", &Self::imgTheme);
}

void IAPNormalCell::OnEnable() {
  // Heard only while the cell is enabled. A purchase made in between shows up at the next
  // UpdateView, from here or from SetData.
  game::event().Add(this, MsgType::PayHelpBuyEvent, {this, &IAPNormalCell::OnPayHelpBuy});
  if (isAutoUpdate) UpdateView();
}

void IAPNormalCell::OnDisable() { game::event().RemoveAll(this); }

void IAPNormalCell::OnPayHelpBuy(engine::Ptr<const Korvel::PurchaseConfig> row) {
  // The event comes for packs of every kind, so the cell picks out its own by row id.
  if (row && row->id == iapId) UpdateView();
}

void IAPNormalCell::SetData(int id, int title, std::string themeIcon, int limit, int daily) {
  iapId = id;
  titleId = title;
  themeIconName = std::move(themeIcon);
  limitCount = limit;
  dailyReset = daily;
  UpdateView();
}

void IAPNormalCell::SetDiscount(int discount) {
  if (txtDiscount) txtDiscount->SetText(fmt::format("-{}%", discount));
  // At 0 the label still receives its text, but the badge around it is hidden.
  SetShown(objDiscount, discount > 0);
}

void IAPNormalCell::UpdateView() {
  cfg = ConfigMgr::Get<Korvel::PurchaseConfig>(iapId);
  if (!cfg) return;
  if (dailyReset == 1) GameData::IapLimitData()->AddIapId(cfg->iapId, 1);
  // Has to precede SetLimitBuyTip below, because SetData clears the tip and would make a used-up
  // pack look available.
  cost->SetData(iapId);
  const int left = PacksLeft(*cfg, limitCount, dailyReset);
  if (txtTimes)
    txtTimes->SetText(engine::Format("{0} {1}/{2}", LocalizationManager::GetString(ShopText::kLeft), left, limitCount));
  if (left <= 0) cost->SetLimitBuyTip(LocalizationManager::GetString(ShopText::kLimitReached));
  // The cell knows only its pack id, so the offer is found again through the packs it lists.
  const auto gift = ConfigMgr::GetAll<Korvel::GiftConfig>().Find(
      [&](auto row) { return row->type == kLimitedPackList && row->recharge.Contains(iapId); });
  // An empty list when no offer matches, so a reused cell does not keep the items of another pack.
  listView->SetData(gift ? gift->reward : engine::List<int>{});
  if (imgTheme && !themeIconName.empty()) EngineEx::SetSprite(imgTheme, themeIconName);
  if (txtTitle && titleId > 0) txtTitle->SetText(LocalizationManager::GetString(titleId));
}

// --- The list of limited packs ---

void IAPNormalList::Describe(engine::Type<IAPNormalList>& type) {
  type.Required("listLoopView", &IAPNormalList::listLoopView).Field("viewType", &IAPNormalList::viewType);
}

// Changes the loaded template rather than single cells, so it has to happen before Show fills the
// list.
void IAPNormalList::Awake() {
  // The list fills its cells itself, so none of them updates on its own when it comes into view.
  if (const auto cellTemplate = engine::Templates::Load(listLoopView->CellTemplate()))
    if (const auto cell = cellTemplate->GetComponentInChildren<IAPNormalCell>(true)) cell->isAutoUpdate = false;
}

void IAPNormalList::InitData() {
  const auto& counts = *GameData::IapData();
  cfgs = ConfigMgr::GetAll<Korvel::GiftConfig>().Where([&](auto row) {
    if (row->type != kLimitedPackList || row->sub != viewType) return false;
    // A daily offer stays listed when used up, with its button at the limit, since it renews; any
    // other offer drops out once its lifetime count reaches the limit.
    if (row->daily > 0) return true;
    const auto pack = row->recharge.empty() ? nullptr : ConfigMgr::Get<Korvel::PurchaseConfig>(row->recharge[0]);
    // An offer whose pack has no row is kept in the list here, whereas AnyLeft does not count it.
    return !pack || counts.GetHistoryBuyCount(pack->iapId) < row->limit;
  });
}

// Works from the tables and the save, not from `cfgs`, so it can be asked before the list was ever
// shown.
bool IAPNormalList::AnyLeft() const {
  return ConfigMgr::GetAll<Korvel::GiftConfig>().Any([&](auto row) {
    if (row->type != kLimitedPackList || row->sub != viewType || row->recharge.empty()) return false;
    const auto pack = ConfigMgr::Get<Korvel::PurchaseConfig>(row->recharge[0]);
    return pack && PacksLeft(*pack, row->limit, row->daily) > 0;
  });
}

void IAPNormalList::Show() {
  // Has to come first: the list takes its length from `cfgs`, and FillCell reads its rows from
  // there.
  InitData();
  listLoopView->Init(cfgs.Count(), {this, &IAPNormalList::FillCell});
}

void IAPNormalList::FillCell(const engine::ListCell& entry) {
  const auto cell = entry.Get<IAPNormalCell>();
  const int index = entry.index;
  // The list asks by index, so one outside the current offers is ignored.
  if (!cell || index < 0 || index >= cfgs.Count()) return;
  ListItemCell::Of(entry);
  const auto& row = *cfgs[index];
  // A cell stands for the first pack of its offer, the same one that InitData and AnyLeft judge
  // by.
  cell->SetData(row.recharge.empty() ? 0 : row.recharge[0], row.name, row.titleimg, row.limit, row.daily);
  // Set apart from SetData, as UpdateView leaves the badge alone and a redraw after a purchase
  // keeps it.
  cell->SetDiscount(row.discount);
}
