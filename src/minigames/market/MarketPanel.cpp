/*
 * Builds the market screen from templates and keeps its counters, bars and flying icons in step
 * with the save. OnShow spawns the board and side widgets and draws the counters; after that,
 * events and Update drive the screen, and OnHide ends whatever is still moving. A reward is
 * granted first and flown afterwards, so a counter that has a flight under way is left alone until
 * the flight lands. During a one-key compound the flights are collected and sent off together by
 * OnEndCompound. The gift sequence takes the board's input through the controller's IsMove and
 * must give it back.
 */
#include "minigames/market/MarketPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiFigure.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/Game.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/TimeTool.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/items/TipsItemMoveManager.h"
#include "game/world/effects/SkeletonAnimationTool.h"
#include "minigames/market/MarketBoxMgr.h"
#include "minigames/market/MarketCellData.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/market/MarketGridBoard.h"
#include "minigames/market/MarketGridBuilder.h"
#include "minigames/market/MarketUICell.h"
#include "minigames/market/panels/MarketBoxUI.h"
#include "minigames/market/panels/OnekeyPanelUI.h"
#include "online/ads/ADMgr.h"
#include "ui/ads/ADButton.h"
#include "ui/food/ResearchPanel.h"
#include "ui/rewards/FlyCell.h"
#include "ui/shop/goods/ShopGoodsPanels.h"
#include "ui/widgets/PropItemUI.h"

#include <fmt/format.h>

namespace {

// The replenish bar falls back to this item when the level's row names none in Refresh.
constexpr int kReplenishItem = 35;
constexpr int kLevelText = 2150001;
constexpr int kResearchesReadyText = 2147008;  // Researches ready: {0}
constexpr float kSliderTime = 0.1f;            // a counter's bar catches up with what flew to it

// An item without a config row gives an empty icon name instead of failing.
std::string ItemIcon(int item) {
  const auto row = GameDataHelp::Instance().GetItemConfigById(item);
  return row ? row->res : std::string();
}

// A null cell gives the zero vector, so a flight without a cell starts at the world's origin.
engine::Vec3 WorldOf(const engine::Ref<MarketUICell>& cell) {
  return cell ? cell->GetNode().Position() : engine::Vec3();
}

// The research item is the first entry of the configured list, with a fixed id when that list is
// empty. Bars, counter and flights ask here, so they agree on the item.
int ResearchItem() {
  const auto& items = MarketGameGlobal::Instance().Items;
  return items.empty() ? 10008 : items[0];
}

}  // namespace

// Members bound with Field may be missing from a layout, so the code tests them before use or
// reaches them behind such a test. Those bound with Required are mostly used untested; loosening
// one to Field means adding null checks where it is used.
void MarketPanel::Describe(engine::Type<MarketPanel>& type) {
  type.Base<BaseUI>()
      .Required("mapHolder", &MarketPanel::mapHolder)
      .Field("initMapPath", &MarketPanel::initMapPath)
      .Field("refreshBtn", &MarketPanel::refreshBtn)
      .Required("marketLevelText", &MarketPanel::marketLevelText)
      .Required("expSlider", &MarketPanel::expSlider)
      .Field("expText", &MarketPanel::expText)
      .Required("shopItemBtn", &MarketPanel::shopItemBtn)
      .Required("shopItemText", &MarketPanel::shopItemText)
      .Required("refreshTime", &MarketPanel::refreshTime)
      .Required("refreshTimeGroup", &MarketPanel::refreshTimeGroup)
      .Required("researchBtn", &MarketPanel::researchBtn)
      .Required("researchSlider", &MarketPanel::researchSlider)
      .Required("researchText", &MarketPanel::researchText)
      .Field("researchReadyText", &MarketPanel::researchReadyText)
      .Field("researchHeldText", &MarketPanel::researchHeldText)
      .Field("bagBtn", &MarketPanel::bagBtn)
      .Field("goldCounter", &MarketPanel::goldCounter)
      .Field("howToNode", &MarketPanel::howToNode)
      .Required("flyCell", &MarketPanel::flyCell)
      .Field("compoundCell", &MarketPanel::compoundCell)
      .Field("compoundMask", &MarketPanel::compoundMask)
      .Field("specialFlyCell", &MarketPanel::specialFlyCell)
      .Field("expFlyCell", &MarketPanel::expFlyCell)
      .Required("replenishmentSlider", &MarketPanel::replenishmentSlider)
      .Required("replenishmentSliderText", &MarketPanel::replenishmentSliderText)
      .Field("costItem", &MarketPanel::costItem)
      .Field("adButton", &MarketPanel::adButton)
      .Field("giftIcon", &MarketPanel::giftIcon)
      .Field("giftFlyer", &MarketPanel::giftFlyer)
      .Field("skeletonGraphic", &MarketPanel::skeletonGraphic)
      .Field("compoundBtn", &MarketPanel::compoundBtn)
      .Field("boxSlot", &MarketPanel::boxSlot)
      .Field("boxRewardSlot", &MarketPanel::boxRewardSlot)
      .Field("boxUIFlyIcon", &MarketPanel::boxUIFlyIcon)
      .Field("boxFlyTime", &MarketPanel::boxFlyTime)
      .Field("onekeySlot", &MarketPanel::onekeySlot)
      .Field("giftIconMoveTime", &MarketPanel::giftIconMoveTime)
      .Action("OnOpenBag", &MarketPanel::OnOpenBag)
      .Action("OnOpenMarketLevelPanel", &MarketPanel::OnOpenMarketLevelPanel)
      .Action("OnShopTiliPanel", &MarketPanel::OnShopTiliPanel)
      .Action("OnCompoundAllItem", &MarketPanel::OnCompoundAllItem)
      .Action("OnAdvertisement", &MarketPanel::OnAdvertisement)
      .Action("OnGMRefresh", &MarketPanel::OnGMRefresh)
      .Action("OnBack", &MarketPanel::OnBack);
}

// Subscriptions follow the enabled state of the panel, not OnShow and OnHide. They are registered
// under `this`, which is what lets OnDisable drop them in one call.
void MarketPanel::OnEnable() {
  auto& events = game::event();
  events.Add(this, MsgType::MarketShopGoodChange, {this, &MarketPanel::OnMarketShopGoodChange});
  events.Add(this, MsgType::ResearchItemAdd, {this, &MarketPanel::OnResearchItemAdd});
  events.Add(this, MsgType::MarketLevelUp, {this, &MarketPanel::MarketLevelUp});
  events.Add(this, MsgType::MarketCheckMatch, {this, &MarketPanel::OnRefreshGoodItem});
  events.Add(this, MsgType::ItemFlyOver, {this, &MarketPanel::OnItemFlyOver});
  events.Add(this, MsgType::ItemNumChange, {this, &MarketPanel::OnItemNumChange});
  events.Add(this, MsgType::MarketFruitSlotsEnd, {this, &MarketPanel::OnMarketFruitSlotsEnd});
  events.Add(this, MsgType::MarketMatch, {this, &MarketPanel::OnMarketMatch});
  events.Add(this, MsgType::MarketAddReward, {this, &MarketPanel::OnMarketAddReward});
  events.Add(this, MsgType::MarketSpecialRewardFly, {this, &MarketPanel::OnMarketSpecialRewardFly});
  events.Add(this, MsgType::MarketAddGridFly, {this, &MarketPanel::OnMarketAddGridFly});
  events.Add(this, MsgType::MarketCompoundFly, {this, &MarketPanel::OnMarketCompoundFly});
  events.Add(this, MsgType::MarketItemRemove, {this, &MarketPanel::OnItemRemove});
  events.Add(this, MsgType::FlyEffectOver, {this, &MarketPanel::OnFlyEffectOver});
  events.Add(this, MsgType::MarketRefreshGoodChange, {this, &MarketPanel::RefreshItemNum});
  events.Add(this, MsgType::MarketCompound, {this, &MarketPanel::OnMarketCompound});
}

void MarketPanel::OnDisable() { game::event().RemoveAll(this); }

// State left from an earlier showing is reset before anything is drawn. The order matters further
// down: OnCheckReward may start the gift sequence, which locks the board, and the box can be drawn
// once its widgets exist.
void MarketPanel::OnShow(const std::any&) {
  if (refreshBtn) refreshBtn->SetActive(GameDebug::Instance().canGM);
  marketItemRemoveComplete = false;
  marketUpLevel = false;
  giftPlaying = false;
  SpawnMap(initMapPath);
  // Must come before OnCheckReward: a full bar starts the gift there, and setting IsMove
  // afterwards would unlock the board under the running gift.
  MarketGameController::Instance().IsMove = true;
  // The full length of one power interval, which CheckAddGoods and OnUpdateGood compare the
  // countdown with.
  tolTime = MarketGameGlobal::Instance().ShoppingCouponTime;
  RefreshLevel();
  RefreshGoodItem();
  RefreshItemNum();
  UpdateExp();
  ShowResearchItemNum();
  RefreshResearch();
  OnCheckReward();
  if (adButton) adButton->Init({this, &MarketPanel::AdBackCell}, true);
  SpawnWidget("MarketBoxUI", boxSlot);
  SpawnWidget("MarketBoxRewardUI", boxRewardSlot);
  // Needs boxUI and boxRewardUI from the two spawns above. Passing false shows a box that already
  // waits in its place, without a flight.
  OnRefreshBoxUI(false, {});
  InitCompound();
}

void MarketPanel::OnHide() {
  // A clear that is still being played ends now, once: its goods go and its shelf is drawn again.
  if (marketGridBoard && marketGridBoard->Builder()) marketGridBoard->Builder()->FinishAllClears();
  MarketGameController& controller = MarketGameController::Instance();
  controller.FinishAllClears();
  // The gift routine may be holding the lock, and once it is stopped below it can't release it.
  controller.IsMove = true;
  // A stopped routine doesn't reach its last lines, so the steps below do that work: they hide the
  // flying icons and drop giftPlaying and boxFlying. A new routine that shows a node or sets a
  // flag needs its counterpart here.
  StopAllRoutines();
  if (flyCell) flyCell->Kill();
  if (compoundCell) compoundCell->Kill();
  if (specialFlyCell) specialFlyCell->Kill();
  if (giftFlyer) giftFlyer->SetActive(false);
  if (skeletonGraphic) skeletonGraphic->SetActive(false);
  giftPlaying = false;
  if (boxUIFlyIcon) boxUIFlyIcon->SetActive(false);
  boxFlying = false;
  // Hiding in the middle of a compound still closes it, so the collected lists are emptied and the
  // mask is gone at the next showing.
  if (isCompound) OnEndCompound();
}

// Replaces the board with a fresh one from the template. mapLoading turns away a call that arrives
// while a board is being made, which would otherwise destroy the one under construction.
void MarketPanel::SpawnMap(const std::string& path) {
  if (mapLoading) return;
  mapLoading = true;
  if (boardNode) boardNode->Destroy();
  boardNode = engine::Templates::Instantiate(path, mapHolder);
  // Cleared before the new node is looked at, so a template that can't be made leaves null here
  // rather than the destroyed board. Users of the board test for that.
  marketGridBoard = nullptr;
  if (boardNode) {
    boardNode->SetLocalScale(engine::Vec3(1, 1, 1));
    boardNode->SetLocalPosition(engine::Vec3());
    boardNode->SetActive(true);
    marketGridBoard = boardNode->GetComponent<MarketGridBoard>();
    // The how-to node is handed over before OnShow, so the board already has it when it lays
    // itself out.
    if (marketGridBoard) marketGridBoard->SetHowTo(howToNode);
    if (marketGridBoard) marketGridBoard->OnShow();
  }
  mapLoading = false;
}

// The side widgets of the market come with their own templates; their places are kept on the screen.
void MarketPanel::SpawnWidget(const std::string& name, engine::Ref<engine::Node> slot) {
  // A missing slot or template skips the widget and leaves its reference null, and the screen
  // works without it.
  if (!slot || !engine::Templates::Exists(name)) return;
  // A slot that has a child was filled at an earlier showing. The widget and the reference to it
  // are kept, so showing the market again doesn't stack copies.
  if (slot->ChildCount() > 0) return;
  if (const auto node = engine::Templates::Instantiate(name, slot)) {
    if (name == "OnekeyPanelUI") onekeyPanelUI = node;
    if (name == "MarketBoxUI") {
      boxUI = node->GetComponent<MarketBoxUI>();
      if (boxUI) boxUI->onOpen = {this, &MarketPanel::OnOpenBox};
    }
    if (name == "MarketBoxRewardUI") {
      boxRewardUI = node->GetComponent<MarketBoxRewardUI>();
      // The reward view stays hidden until the box is tapped and OnOpenBox shows it.
      node->SetActive(false);
    }
  }
}

// Settles per frame what the events only marked: the countdown, the research count, the gold and a
// level gained.
void MarketPanel::Update() {
  CheckAddGoods(engine::Time::DeltaTime());
  // A count that changed while no good flew to it (a box, a research) shows at once; one on its way lands first.
  if (researchDirty && !researchBtn->IsFlying()) {
    // The flag stays up for as long as the flight lasts, so the redraw is delayed and not lost.
    researchDirty = false;
    RefreshResearch();
  }
  // The restaurant goes on paying its bills meanwhile; gold on its way from a shelf lands first.
  if (goldCounter && !goldCounter->IsFlying()) goldCounter->Set(GameData::Instance().GetGold());
  // A level gained is announced once a clear has also reported its goods gone. The level flag
  // waits over as many frames as that takes, while the removal flag lasts until the end of the
  // next Update, so an older removal doesn't count.
  if (marketUpLevel && marketItemRemoveComplete) {
    game::event().Send(MsgType::MarketUIShowOnMatch);
    marketUpLevel = false;
  }
  // Reset whether or not it was used; without this a removal from long ago would let the next
  // level through before its own clear is over.
  marketItemRemoveComplete = false;
}

// A level of 0 is shown as 1.
void MarketPanel::RefreshLevel() {
  const int level = MarketGameController::Instance().Level();
  marketLevelText->SetText(
      fmt::format(fmt::runtime(Korvel::LocalizationManager::GetString(kLevelText)), std::max(1, level)));
}

// Takes the power's state anew from the controller, which overwrites the local countdown. During a
// flight the counter keeps its number, because the flight brings the new one.
void MarketPanel::RefreshGoodItem() {
  if (!shopItemBtn) return;
  const auto state = MarketGameController::Instance().RefreshGoodItem();
  isAddGoodItem = state.isAddGoodItem;
  nowTime = static_cast<float>(state.nowTime);
  const MarketGameGlobal& global = MarketGameGlobal::Instance();
  shopItemText->SetText(fmt::format("/{}", global.ShoppingCouponLimit));
  if (!shopItemBtn->IsFlying()) shopItemBtn->Set(PropsManager::Instance().GetPropsCount(global.ShopItemId));
  refreshTimeGroup->SetActive(isAddGoodItem);
  refreshTime->SetText(TimeTool::FormatTimeStr(std::max(0, static_cast<int>(nowTime))));
}

// Counts down locally between two readings of the controller. At zero it asks the controller
// again, which may add power, stop the countdown or give a new time.
void MarketPanel::CheckAddGoods(float dt) {
  if (!isAddGoodItem) return;
  nowTime -= dt;
  if (nowTime <= 0) {
    RefreshGoodItem();
    // If the countdown goes on but no time came back, it restarts from a full interval. Otherwise
    // the controller would be asked again in each following frame.
    if (isAddGoodItem && nowTime <= 0) nowTime = static_cast<float>(tolTime);
  }
  // Rounded up, so 59.2 seconds left read as 60, and the last fraction of a second still shows as
  // 1.
  refreshTime->SetText(TimeTool::FormatTimeStr(std::max(0, static_cast<int>(std::ceil(nowTime)))));
}

// Starts the interval when the countdown stands at its full length, and leaves one that is under
// way alone. With an interval of 300, a nowTime of 300 starts it, while 299.9 is cut to 299 and
// does not.
void MarketPanel::OnUpdateGood() {
  if (static_cast<int>(nowTime) == tolTime) MarketGameController::Instance().StartPowerInterval();
  RefreshGoodItem();
}

// A landing on a shelf touches the power when the controller says that moves cost it.
void MarketPanel::OnRefreshGoodItem() {
  if (MarketGameController::Instance().isMoveCost) OnUpdateGood();
}

void MarketPanel::OnItemNumChange(int itemId) {
  RefreshGoodItem();
  if (itemId == kReplenishItem || itemId == ResearchItem()) {
    OnCheckReward();
    ShowResearchItemNum();
  }
  // Marked here and drawn in Update. AddReward adds the item before it starts the flight, so
  // drawing at once could show the new count before the icon has left the shelf.
  if (itemId == ResearchItem()) researchDirty = true;
}

// The cost is a pair of item and amount; a shorter list leaves the display as it is.
void MarketPanel::RefreshItemNum() {
  const engine::List<int>& cost = MarketGameGlobal::Instance().RefreshItem;
  if (costItem && cost.Count() >= 2) costItem->Show(cost[0], cost[1]);
}

void MarketPanel::UpdateExp() {
  MarketGameController& controller = MarketGameController::Instance();
  const auto row = controller.SuperLevelCfg();
  const int need = row ? row->exp : 0;
  // Without a level row the need is 0, and the bar still gets a maximum of 1 so that its range
  // isn't empty.
  expSlider->SetMaxValue(static_cast<float>(std::max(1, need)));
  expSlider->SetValue(static_cast<float>(controller.MarketCurExp()));
  if (expText) expText->SetText(fmt::format("{}/{}", controller.MarketCurExp(), need));
}

// Reads the second entry of the row's pair. A missing row or a short list gives 0, which the
// callers must bear as a divisor or maximum.
int MarketPanel::ResearchNeed() {
  const auto row = MarketGameController::Instance().SuperLevelCfg();
  return row && row->research_need.Count() > 1 ? row->research_need[1] : 0;
}

// The bar's number stands in front of its "/need", as the research's own bar reads: what it holds toward the next
// research, at most full. What more is held shows in the counter above and in the researches ready.
void MarketPanel::ShowResearchHeld(int held) {
  if (researchHeldText) researchHeldText->SetText(std::to_string(std::clamp(held, 0, ResearchNeed())));
}

void MarketPanel::ShowResearchItemNum() {
  const int need = ResearchNeed();
  const int held = PropsManager::Instance().GetPropsCount(ResearchItem());
  researchSlider->SetMaxValue(static_cast<float>(std::max(1, need)));
  // Capped at the bar's end. With a need of 20, 35 held items fill the bar and the number before
  // "/20" stays 20.
  researchSlider->SetValue(static_cast<float>(std::min(held, std::max(1, need))));
  researchText->SetText(fmt::format("/{}", need));
  ShowResearchHeld(held);
  // A bar full to its end is no cap: it says how many researches the held items pay for.
  if (researchReadyText) {
    // Whole researches only: 35 held at a cost of 10 give 3, and the label hides at 0. The cost is
    // raised to at least 1 to keep the division defined.
    const int researches = held / std::max(1, ResearchPanel::CostPerResearch());
    researchReadyText->GetNode().SetActive(researches > 0);
    researchReadyText->SetText(
        engine::Format(Korvel::LocalizationManager::GetString(kResearchesReadyText), researches));
  }
}

// Skipping the redraw during a flight loses nothing, since OnFlyEffectOver marks the counter for
// Update when the flight ends.
void MarketPanel::RefreshResearch() {
  if (!researchBtn->IsFlying()) researchBtn->Set(PropsManager::Instance().GetPropsCount(ResearchItem()));
}

void MarketPanel::OnResearchItemAdd() {
  RefreshResearch();
  ShowResearchItemNum();
}

// The experience, research and replenish bars take their needs from the level's row, so a new
// level redraws all three. The announcement itself waits in marketUpLevel for Update.
void MarketPanel::MarketLevelUp() {
  RefreshLevel();
  UpdateExp();
  ShowResearchItemNum();
  OnCheckReward();
  marketUpLevel = true;
}

// Draws the replenish bar and starts the gift when it is full. The need is at least 1, so an empty
// stock can't trigger it. With 7 held of 5 the text reads "7/5" while the bar stops at 5.
void MarketPanel::OnCheckReward() {
  const auto row = MarketGameController::Instance().SuperLevelCfg();
  int item = kReplenishItem;
  int need = 1;
  if (row && !row->Refresh.empty()) item = row->Refresh[0];
  if (row && row->Refresh.Count() >= 2) need = std::max(1, row->Refresh[1]);
  const int held = PropsManager::Instance().GetPropsCount(item);
  replenishmentSlider->SetMaxValue(static_cast<float>(need));
  replenishmentSlider->SetValue(static_cast<float>(std::min(held, need)));
  replenishmentSliderText->SetText(fmt::format("{}/{}", held, need));
  // giftPlaying keeps the many callers from starting a second gift over the first. The end of the
  // draw calls this method again, so a bar that is still full then starts the next one.
  if (held >= need && !giftPlaying) StartRoutine(GiftIconMove());
}

// The full bar sends its gift to the draw: the icon flies to the grocer, who holds up the hamper, and the draw opens.
// The board takes no pick meanwhile.
engine::Routine MarketPanel::GiftIconMove() {
  // Leaves before the lock is taken. Going on without these nodes would stop the board with
  // nothing to release it.
  if (!skeletonGraphic || !giftIcon) co_return;
  giftPlaying = true;
  // From here on GiftEffEnd or OnHide has to set this back; a new way out of the sequence must do
  // the same.
  MarketGameController::Instance().IsMove = false;
  if (giftFlyer) {
    const engine::Vec3 from = giftIcon->Position();
    const engine::Vec3 to = skeletonGraphic->Position();
    giftFlyer->SetActive(true);
    giftFlyer->SetPosition(from);
    engine::Tweens::Move(*giftFlyer, to, giftIconMoveTime).SetEase(engine::Ease::InSine);
    // Waits exactly as long as the move lasts, so the icon disappears on arrival.
    co_await engine::WaitSeconds(giftIconMoveTime);
    giftFlyer->SetActive(false);
  }
  PlayGiftEff();
}

void MarketPanel::PlayGiftEff() {
  skeletonGraphic->SetActive(true);
  if (const auto clips = skeletonGraphic->GetComponent<engine::ClipPlayer>()) clips->Play("A_MarketGiftIdle");
  const auto figure = skeletonGraphic->GetComponentInChildren<engine::UiFigure>();
  // Without a figure there is no animation end to wait for, so the end runs at once and the board
  // is released.
  if (!figure) return GiftEffEnd();
  figure->Play("idle", /*loop=*/false, /*speed=*/1, SkeletonAnimationTool::kDefaultMix,
               {this, &MarketPanel::GiftEffEnd});
}

void MarketPanel::GiftEffEnd() {
  // The figure's callback can arrive after OnHide has dropped the flag. The draw must not open
  // over a market that was closed meanwhile.
  if (!giftPlaying) return;
  Korvel::UIManager::Instance().Show("MarketSlotsPanel");
  MarketGameController::Instance().IsMove = true;
  skeletonGraphic->SetActive(false);
  giftPlaying = false;
}

// Brings the one-key compound back to rest at each showing and empties what an earlier one
// collected. The button shows only if its window could be made.
void MarketPanel::InitCompound() {
  SpawnWidget("OnekeyPanelUI", onekeySlot);
  if (onekeyPanelUI) onekeyPanelUI->SetActive(false);
  if (compoundBtn) compoundBtn->SetActive(onekeyPanelUI != nullptr);
  if (compoundCell) compoundCell->GetNode().SetActive(false);
  if (compoundMask) compoundMask->SetActive(false);
  isCompound = false;
  specialList.clear();
  compoundItemMap.clear();
}

void MarketPanel::OnOpenBag() { Korvel::UIManager::Instance().Show("MarketBagPanel"); }

void MarketPanel::OnOpenMarketLevelPanel() { Korvel::UIManager::Instance().Show("MarketLevelPanel"); }

// The "+" of the power: the shop's power tab once the shop is open, and until then the ad that fills the power.
void MarketPanel::OnShopTiliPanel() {
  if (ShopGoodsPanels::OpenEnergy()) return;
  ADMgr::Instance().OnRewardAd(ADId::Power, {}, {this, &MarketPanel::OnPowerAd});
}

void MarketPanel::OnPowerAd(bool watched) {
  // An ad that was broken off pays nothing.
  if (!watched) return;
  // The screen pays the refill itself; the ad's own reward would pay it twice.
  ADMgr::Instance().PlayADOver(ADId::Power, /*isGetReward=*/false);
  OnAdvertisement();
}

void MarketPanel::OnCompoundAllItem() {
  // While the gift holds the board the window doesn't open, since a compound would move goods on a
  // locked board.
  if (!MarketGameController::Instance().IsMove || !onekeyPanelUI) return;
  if (const auto window = onekeyPanelUI->GetComponent<OnekeyPanelUI>()) {
    window->OnShow({this, &MarketPanel::OnStartCompound});
  } else {
    onekeyPanelUI->SetActive(true);
  }
}

// The back key closes the box's view or the one-key window first, and then leaves the market.
void MarketPanel::OnBack() {
  if (boxRewardUI && boxRewardUI->IsShown()) return boxRewardUI->Close();
  if (onekeyPanelUI && onekeyPanelUI->IsActiveSelf()) {
    // The window closes through its own Close when it has the component; a bare node is just
    // switched off.
    if (const auto window = onekeyPanelUI->GetComponent<OnekeyPanelUI>()) return window->Close();
    return onekeyPanelUI->SetActive(false);
  }
  Hide();
}

void MarketPanel::OnStartCompound() {
  // Every clear that is still being played ends before the compound takes the board.
  if (marketGridBoard && marketGridBoard->Builder()) marketGridBoard->Builder()->FinishAllClears();
  if (compoundCell) compoundCell->GetNode().SetActive(true);
  if (compoundMask) compoundMask->SetActive(true);
  // Raised after FinishAllClears on purpose: rewards from the clears ended there take the normal
  // way and fly at once, and only what follows is collected.
  isCompound = true;
}

// Closes the compound and sends off what it gathered, all from the compound cell. It runs when the
// merge flight ends, or from OnHide if the market closes first.
void MarketPanel::OnEndCompound() {
  if (compoundCell) compoundCell->GetNode().SetActive(false);
  if (compoundMask) compoundMask->SetActive(false);
  // Must be down before the loops below. OnItemFly would otherwise put the amounts back into
  // compoundItemMap and nothing would fly.
  isCompound = false;
  const engine::Vec3 from = compoundCell ? compoundCell->GetNode().Position() : engine::Vec3();
  for (const auto& [item, at] : specialList) {
    if (specialFlyCell) specialFlyCell->Play(specialFlyCell->GetNode(), from, ItemIcon(item), 1);
  }
  specialList.clear();
  // Moved into a local so that OnItemFly can't change the map being walked. The clear after it is
  // needed because a moved-from map has no guaranteed content.
  const std::map<int, int> collected = std::move(compoundItemMap);
  compoundItemMap.clear();
  // Amounts were summed per item: three rewards of 5 of the same item leave as one flight of 15.
  for (const auto& [item, amount] : collected) OnItemFly(item, amount, from);
  // OnMarketMatch stays silent during a compound, so this one flight stands for its matches. When
  // it lands, the bar is read anew from the controller and catches up in full.
  if (expFlyCell) expFlyCell->Play(MarketGameGlobal::Instance().AddMarketExp, from, {});
  PropsManager::Instance().ShowItemListPanel(true);
  // This event also reaches the panel's own OnItemRemove, so a level gained that still waits is
  // announced at the next Update.
  game::event().Send(MsgType::MarketItemRemove);
  game::event().Send(MsgType::MarketUIShowOnMatch);
}

void MarketPanel::OnRefreshBoxUI(bool isNew, engine::Ref<MarketUICell> cell) {
  const auto before = MarketBoxMgr::Box();
  // Read ahead of IsShowBox, so it tells whether a box with time on it was there before this call.
  const bool waited = before && MarketBoxMgr::EndTime(*before) > 0;
  if (!MarketBoxMgr::Instance().IsShowBox(isNew)) {
    if (boxUI) boxUI->GetNode().SetActive(false);
    return;
  }
  if (isNew && waited) return;  // the box that waits stays as it is
  if (isNew && cell && boxUIFlyIcon) {
    // An earlier flight is stopped first, as two routines would move the same icon and both show
    // the box.
    boxFlight.Stop();
    boxFlight = StartRoutine(FlyBoxIcon(WorldOf(cell)));
  } else {
    // Without a cell to start from or an icon to fly, the box appears in its place directly.
    OnShowBoxUI();
  }
  if (!isNew) {
    if (boxRewardUI) boxRewardUI->Close();
    if (boxUIFlyIcon && !boxFlying) boxUIFlyIcon->SetActive(false);
  }
}

// The won box leaves its shelf and settles in its place with a bounce; it opens on its own tap, so a good the
// player drops meanwhile lands on its shelf.
engine::Routine MarketPanel::FlyBoxIcon(engine::Vec3 from) {
  boxFlying = true;
  boxUIFlyIcon->SetActive(true);
  boxUIFlyIcon->SetPosition(from);
  // Without a slot the icon stays where it started, and the routine still runs to its end.
  const engine::Vec3 to = boxSlot ? boxSlot->Position() : from;
  engine::Tweens::Move(*boxUIFlyIcon, to, boxFlyTime).SetEase(engine::Ease::InOutSine);
  co_await engine::WaitSeconds(boxFlyTime);
  boxFlying = false;
  OnShowBoxUI();
  if (boxUI) engine::Tweens::PunchScale(boxUI->GetNode(), engine::Vec3(0.25f, 0.25f, 0), 0.5f, 6);
}

void MarketPanel::OnShowBoxUI() {
  if (boxUIFlyIcon) boxUIFlyIcon->SetActive(false);
  if (boxUI) {
    boxUI->GetNode().SetActive(true);
    boxUI->OnShow();
  }
  // A reward view that is open shows the old box's state, so it is redrawn with the box.
  if (boxRewardUI && boxRewardUI->IsShown()) boxRewardUI->OnRefreshUI();
}

void MarketPanel::OnOpenBox() {
  if (boxRewardUI) boxRewardUI->OnShow();
}

// Hands over the full limit as the amount, whatever is held at the time. OnPowerAd relies on this
// as the one payment for a watched ad.
void MarketPanel::OnAdvertisement() {
  const MarketGameGlobal& global = MarketGameGlobal::Instance();
  PropsManager::Instance().AddProps(global.ShopItemId, global.ShoppingCouponLimit);
  RefreshGoodItem();
}

// The shelves are dealt again just for the shelf refresh ad; another ad on this button changes
// nothing here. The callback's number isn't used.
void MarketPanel::AdBackCell(float) {
  if (adButton && adButton->AdId() == ADId::ShelfRefresh && marketGridBoard) marketGridBoard->OnRefreshAllCell(true);
}

void MarketPanel::OnGMRefresh() {
  if (marketGridBoard) marketGridBoard->OnRefreshAllCell(true);
}

// Grants at once, also during a compound; only the flight may be put off. Granting first matters
// because OnItemFly reads the new total as the number its counter ends on. Without a cell the
// reward is paid with no flight from here.
void MarketPanel::AddReward(int item, int amount, engine::Ref<MarketUICell> cell) {
  PropsManager& props = PropsManager::Instance();
  // Diamonds are kept in GameData and not among the props, so they take their own way in.
  if (item == PropsManager::ItemId::Diamond) {
    GameData::Instance().AddDiamond(amount, WorldOf(cell));
    if (cell) OnItemFly(item, amount, WorldOf(cell));
  } else {
    props.AddProps(item, amount);
    if (cell) OnItemFly(item, amount, WorldOf(cell));
  }
  props.ItemLists().clear();
}

// Moves icons and counters and grants nothing. The first branch that fits the item wins: its own
// counter, a tip on the screen, or the bag. Cash without a gold counter falls through to the bag,
// and with no visible bag there is no flight at all.
void MarketPanel::OnItemFly(int item, int amount, engine::Vec3 from) {
  if (isCompound) {
    compoundItemMap[item] += amount;
    return;
  }
  PropsManager& props = PropsManager::Instance();
  if (item == ResearchItem()) {
    researchBtn->Fly(props.GetPropsCount(item), from, ItemIcon(item));
    TipsItemMoveManager::Instance().AddItem(item, amount, from, &GetNode());
  } else if (item == MarketGameGlobal::Instance().ShopItemId) {
    shopItemBtn->Fly(props.GetPropsCount(item), from, {});
  } else if (item == PropsManager::ItemId::Cash && goldCounter) {
    goldCounter->Fly(GameData::Instance().GetGold(), from, ItemIcon(item));
  } else if (item == PropsManager::ItemId::Diamond) {
    // The market has no diamond counter of its own for them to fly to: where they were paid, they say so.
    TipsItemMoveManager::Instance().AddItem(item, amount, from, &GetNode());
  } else if (bagBtn && bagBtn->GetNode().IsActiveInHierarchy()) {
    bagBtn->Play(amount, from, ItemIcon(item));
  }
}

// The end of a flight drives the next step: the merge's flight closes the compound, and a special
// reward that has landed may have filled the replenish bar.
void MarketPanel::OnItemFlyOver(FlyType type, engine::Ref<FlyCell>) {
  switch (type) {
    case FlyType::SupermarketOneTapMerge: OnEndCompound(); break;
    case FlyType::SupermarketSpecialReward: OnCheckReward(); break;
    default: break;
  }
}

// Shows experience that the controller already holds. Without a flying cell the bar is drawn
// directly, as no landing would do it later.
void MarketPanel::OnMarketMatch(engine::Ref<MarketUICell> cell) {
  if (isCompound) return;
  if (expFlyCell) {
    expFlyCell->Play(MarketGameGlobal::Instance().AddMarketExp, WorldOf(cell), {});
  } else {
    UpdateExp();
  }
}

// The counters settle when what flies to them has arrived.
void MarketPanel::OnFlyEffectOver(engine::Ref<RollAndFly> fly) {
  if (fly == researchBtn) {
    // The landed value was fixed when the flight began. Update then sets the count as it stands
    // now, including what changed on the way.
    researchDirty = true;
    // The running tween is ended first, or two would write the same slider and the bar would
    // jitter.
    researchTween.Kill();
    researchTween = engine::Tweens::Property(*researchSlider, &engine::Slider::Value, &engine::Slider::SetValue,
                                             static_cast<float>(researchBtn->CurValue()), kSliderTime);
    ShowResearchHeld(static_cast<int>(researchBtn->CurValue()));
  }
  if (fly == expFlyCell) {
    MarketGameController& controller = MarketGameController::Instance();
    const auto row = controller.SuperLevelCfg();
    const int need = row ? row->exp : 0;
    expTween.Kill();
    // The maximum is set before the tween starts, since a level gained during the flight may have
    // changed the need.
    expSlider->SetMaxValue(static_cast<float>(std::max(1, need)));
    expTween = engine::Tweens::Property(*expSlider, &engine::Slider::Value, &engine::Slider::SetValue,
                                        static_cast<float>(controller.MarketCurExp()), kSliderTime);
    if (expText) expText->SetText(fmt::format("{}/{}", controller.MarketCurExp(), need));
  }
}

// In a compound the reward is noted for OnEndCompound instead of flying now.
void MarketPanel::OnMarketSpecialRewardFly(int item, engine::Ref<MarketUICell> cell) {
  if (isCompound) {
    specialList.push_back({item, WorldOf(cell)});
    return;
  }
  if (specialFlyCell) specialFlyCell->Play(specialFlyCell->GetNode(), WorldOf(cell), ItemIcon(item), 1);
}

// The good flies from flyCell's place to the shelf's cell, the target being the first argument. An
// unknown id or a missing cell is passed over.
void MarketPanel::OnMarketAddGridFly(int id, engine::Ref<MarketUICell> cell) {
  const auto row = GameDataHelp::Instance().GetCommodityConfigById(id);
  if (!row || !cell) return;
  flyCell->Play(cell->GetNode(), flyCell->GetNode().Position(), row->icon, 1);
}

// The other way round: the good leaves its shelf and flies into the compound cell.
void MarketPanel::OnMarketCompoundFly(int id, engine::Ref<MarketUICell> cell) {
  const auto row = GameDataHelp::Instance().GetCommodityConfigById(id);
  if (!row || !cell || !compoundCell) return;
  compoundCell->Play(compoundCell->GetNode(), WorldOf(cell), row->icon, 1);
}
