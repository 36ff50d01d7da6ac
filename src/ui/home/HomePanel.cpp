#include "ui/home/HomePanel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/LevelRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/display/RollAndFly.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "game/guide/GuideManager.h"
#include "game/guide/LessonPacer.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/facilities/FloorManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/story/StoryManager.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/OfflineReward.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "game/world/input/HandRest.h"
#include "minigames/market/MarketPanel.h"
#include "minigames/street/panels/MonopolyMapPanel.h"
#include "minigames/street/panels/StreetBuffViews.h"
#include "ui/commission/CommissionPanel.h"
#include "ui/food/FoodStoryPanel.h"
#include "ui/food/MenuPanel.h"
#include "ui/food/ResearchPanel.h"
#include "ui/gifts/FuncBtnManager.h"
#include "ui/gifts/FuncGiftManager.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/growth/talents/TalentPanel.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/home/LevelPanels.h"
#include "ui/home/SceneLoadingPanel.h"
#include "ui/home/SettingPanel.h"
#include "ui/hud/FloorChangeUI.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TipsHudItem.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/goods/ShopGoodsPanels.h"
#include "ui/story/StorySkipPanel.h"
#include "ui/tasks/BreakingTaskPanel.h"

namespace {

constexpr int kMinuteText = 9020;
constexpr int kSecondFloor = static_cast<int>(RestaurantRegion::SecondFloor);

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }

// A toast tells what opens a locked feature.
bool MayEnter(FunctionOpenId feature) { return FunctionMgr::Instance().GetFunctionOpenState(feature, true); }

void LookAt(engine::Vec3 position, float seconds) {
  CameraController::Instance().CurrentVirtualCamera()->LookMoveAt(position, {}, seconds);
}

}  // namespace

void HomePanel::Describe(engine::Type<HomePanel>& type) {
  type.Base<BaseUI>()
      .Required("uGoldText", &HomePanel::uGoldText)
      .Required("happyRoll", &HomePanel::happyRoll)
      .Required("floorChangeUI", &HomePanel::floorChangeUI)
      .Required("interactiveTipsPoint", &HomePanel::interactiveTipsPoint)
      .Field("arrowRoll", &HomePanel::arrowRoll)
      .Required("bagRoll", &HomePanel::bagRoll)
      .Field("arrowOpen", &HomePanel::arrowOpen)
      .Field("breakingNode", &HomePanel::breakingNode)
      .Field("buffList", &HomePanel::buffList)
      .Field("gmBtn", &HomePanel::gmBtn)
      .Action("OnFacility", &HomePanel::OnFacility)
      .Action("OnIncome", &HomePanel::OnIncome)
      .Action("OnMenu", &HomePanel::OnMenu)
      .Action("OnResearch", &HomePanel::OnResearch)
      .Action("OnMarket", &HomePanel::OnMarket)
      .Action("OnFoodStoryPanel", &HomePanel::OnFoodStoryPanel)
      .Action("OnStaff", &HomePanel::OnStaff)
      .Action("OnRecruit", &HomePanel::OnRecruit)
      .Action("OnSetting", &HomePanel::OnSetting)
      .Action("OnTask", &HomePanel::OnTask)
      .Action("onBag", &HomePanel::onBag)
      .Action("OnHandbook", &HomePanel::OnHandbook)
      .Action("OnPraise", &HomePanel::OnPraise)
      .Action("OnCommission", &HomePanel::OnCommission)
      .Action("OnTalent", &HomePanel::OnTalent)
      .Action("OnBonds", &HomePanel::OnBonds)
      .Action("OnStreet", &HomePanel::OnStreet)
      .Action("OnSign", &HomePanel::OnSign)
      .Action("onShop", &HomePanel::onShop)
      .Action("OnShopDiamondPanel", &HomePanel::OnShopDiamondPanel)
      .Action("OnShopTiliPanel", &HomePanel::OnShopTiliPanel)
      .Action("OnShopMoneyPanel", &HomePanel::OnShopMoneyPanel)
      .Action("OnOpenMailPanel", &HomePanel::OnOpenMailPanel)
      .Action("OnGM", &HomePanel::OnGM)
      .Action("OnSwitchRegion", &HomePanel::OnSwitchRegion);
}

bool HomePanel::IsFocus() {
  const auto home = Korvel::UIManager::Find() ? Panels().FindUI<HomePanel>() : nullptr;
  return home && home->isFocus;
}

void HomePanel::Awake() {
  BaseUI::Awake();
  interactiveTipsHud = HudManager::Instance().AddHud<TipsHudItem>(interactiveTipsPoint, /*follow=*/false,
                                                                  /*dontActive=*/true);
  interactiveTipsHud->GetNode().SetActive(false);
}

void HomePanel::Start() {
  FuncBtnLoadData::LoadAll(/*isInit=*/true);
  if (GameData::Instance().GetRegionUnlock(kSecondFloor)) FloorManager::Instance().CreateFloorObject(kSecondFloor);
}

void HomePanel::OnDestroy() {
  HudManager::RemoveAndClear(interactiveTipsHud);
  BaseUI::OnDestroy();
}

void HomePanel::OnEnable() {
  game::event().Add(this, MsgType::PlayerScoreChange, {this, &HomePanel::OnScoreChange});
  game::event().Add(this, MsgType::HappyChange, {this, &HomePanel::OnHappyChange});
  game::event().Add(this, MsgType::HomeChangeSwitchRegion, {this, &HomePanel::OnChangeSwitchRegion});
  game::event().Add(this, MsgType::HomeArrowOpen, {this, &HomePanel::OnArrowOpen});
  game::event().Add(this, MsgType::HomeShowCustomerEventIcon, {this, &HomePanel::OnCustomerEventIcon});
  game::event().Add(this, MsgType::StoryTaskItemAdd, {this, &HomePanel::OnStoryTaskItemAdd});
}

void HomePanel::OnDisable() { game::event().RemoveAll(this); }

void HomePanel::OnShow(const std::any&) {
  game::update().Add(this);
  floorChangeUI->OnUpdate(_region);
  if (gmBtn) gmBtn->SetActive(GameWorld::Instance().CanGM());
  game::audio()->Music()->Play("BGM_Home");
  FoodManager::Instance();  // making it sets the recipe score
  OnScoreChange();
  if (_isUpLevel) _isAutoOpenLevelPanel = true;
  FacilityManager::Instance().CheckRegionLockTipsHud();
  if (buffList) buffList->UpdateData();
}

void HomePanel::OnHide() { game::update().Remove(this); }

void HomePanel::OnFocus() { game::event().Send(MsgType::HomePanelShow); }

void HomePanel::OnLostFocus() { game::event().Send(MsgType::HomePanelHide); }

void HomePanel::OnUpdate() {
  if (!GetNode().IsActiveInHierarchy()) return;
  LessonPacer::Watch();
  FollowCutScene();
  uGoldText->SetText(fmt::format("{}/{}", UtilTool::GetGoldStr(GameWorld::Instance().UnitIncome()),
                                 Korvel::LocalizationManager::GetString(kMinuteText)));
  CommissionMgr::Instance().CheckTaskState();
  CheckTaskAddEvent();
  CheckIdleTip();
  if (breakingNode && BreakingTaskMgr::Instance().IsShowBreakTaskData()) breakingNode->OnShow();

  if (ShowLevelReachedByExperience()) return;
  if (Panels().GetLayerCount(engine::Ref<BaseUI>(this)) != 1) return;
  // A walkthrough between two of its panels keeps the screen: a story or a level-up would cover what it points at.
  if (const auto walkthrough = GuideManager::Find(); walkthrough && walkthrough->IsRunning()) return;
  FuncGiftManager::Instance().CheckPopViews();
  if (!CameraController::Instance().IsFacilityUnlockOver()) return;
  // A level-up or Rosa's words at a task's end wait for the player's hand to rest, so as not to take a tap.
  if (_isUpLevel && !HandRest::MayBeat()) return;
  if (std::exchange(_isUpLevel, false)) return LevelUp();
  // A dish that a story handed over shows its card now, where nothing else is in use.
  if (ResearchNoticePanel::HasHeld() && HandRest::MayBeat() && ResearchNoticePanel::ShowHeld()) return;
  if (!StoryTaskManager::Instance().guideRole) return;
  TaskManager& tasks = TaskManager::Instance();
  // Only words that wait for a calm moment ask after it: asking tells the hand that a beat is due.
  if (tasks.EndStoryAwaitsCalm() && (!LessonPacer::MayTellStory() || !HandRest::MayTalk())) return;
  tasks.IsEndStoryDue() ? tasks.StoryTaskEnd() : tasks.GoGetStoryTask();
}

// A level that experience raised has its card at its moment, before the lessons of what it opens: over the home
// screen, or over a panel of the restaurant that the player has open, such as the store where the purchase was made.
// It waits for stories, guides, other cards and the side games.
bool HomePanel::ShowLevelReachedByExperience() {
  static constexpr std::array<std::string_view, 14> kCoverable{
      "HomePanel",  "HudPanel",         "HudsPanel",     "Toast",          "PlayerLevelDetailPanel",
      "StorePanel", "PlayerLevelPanel", "StaffPanel",    "StaffWorkPanel", "StaffDetailPanel",
      "MenuPanel",  "FoodDetailPanel",  "ResearchPanel", "TaskPanel"};
  LevelManager& levels = LevelManager::Instance();
  const auto from = levels.LevelReachedByExperience();
  if (!from || !LessonPacer::IsQuiet() || !LessonPacer::OnlyUp(kCoverable) || !HandRest::MayBeat()) return false;
  levels.ForgetLevelReachedByExperience();
  Panels().Show<PlayerLevelupPanel>({.param = PlayerLevelupPanel::Reached{*from}});
  return true;
}

void HomePanel::FollowCutScene() {
  const bool inCutScene = StoryManager::Instance().isOpen();
  if (std::exchange(_isHiddenForCutScene, inCutScene) == inCutScene) return;
  // The home screen's buttons stay in sight but dim and take no tap while the scene plays, as the scene holds every
  // tap; its Skip comes with its first frame. Its words cover the home screen as any story does.
  if (inCutScene) StorySkipPanel::Open();
  constexpr float kFadeSeconds = 0.2f;
  constexpr float kCutSceneAlpha = 0.45f;
  engine::CanvasGroup& group = *GetNode().GetOrAddComponent<engine::CanvasGroup>();
  group.blocksTaps = !inCutScene;
  engine::Tweens::Kill(group);
  engine::Tweens::Fade(group, inCutScene ? kCutSceneAlpha : 1.0f, kFadeSeconds);
}

void HomePanel::CheckTaskAddEvent() {
  if (_checkTaskAddEventTime < 0) return;
  _checkTaskAddEventTime -= engine::Time::DeltaTime();
  if (_checkTaskAddEventTime < 0) TaskManager::Instance().CheckTaskAddEvent();
}

// After a while without the player's hand the bubble points at what waits; it goes once nothing does.
void HomePanel::CheckIdleTip() {
  if (!interactiveTipsHud || interactiveTipsHud->IsHide()) return;
  const InteractiveChecker& checker = InteractiveChecker::Instance();
  const bool isIdle = checker.IsInteractiveOutTime(InteractiveChecker::InteractiveType::Any);
  const engine::Shared<InteractiveMsg> message = checker.CheckAnyInteractive();
  engine::Node& bubble = interactiveTipsHud->GetNode();
  if (message && isIdle && !bubble.IsActiveSelf()) {
    bubble.SetPosition(interactiveTipsPoint->Position());
    bubble.SetActive(true);
    interactiveTipsHud->Init(message);
  } else if (isIdle && (message || _isHomeShowCustomerEventIcon)) {
    return;
  } else if (!interactiveTipsHud->IsHudSwitch()) {
    bubble.SetActive(false);
  }
}

// A level whose marks were met before the home screen showed comes at once, and its card follows, as for a level that
// experience raised: no level comes without its card.
void HomePanel::LevelUp() {
  if (!std::exchange(_isAutoOpenLevelPanel, false)) {
    Panels().Show<PlayerLevelupPanel>();
    return;
  }
  LevelManager& levels = LevelManager::Instance();
  const int from = levels.PlayerLevel();
  levels.SetPlayerUpLevel(1);
  if (levels.PlayerLevel() > from) Panels().Show<PlayerLevelupPanel>({.param = PlayerLevelupPanel::Reached{from}});
}

// A level that is no longer due, raised from its card wherever that was shown, leaves no level-up owed to the next.
void HomePanel::OnScoreChange() {
  _isUpLevel = LevelManager::Instance().IsCheckUpLevel();
  if (!_isUpLevel) _isAutoOpenLevelPanel = false;
}

void HomePanel::OnHappyChange(engine::Vec3 position, int amount) {
  happyRoll->Play(amount, UtilTool::GetScreenToUIPos(position, GetNode()), "ui_common_likeability_a");
}

void HomePanel::OnArrowOpen() {
  if (!arrowRoll || !arrowRoll->GetNode().IsActiveSelf()) return;
  if (arrowOpen) arrowOpen->SetActive(true);
  arrowRoll->GetNode().SetActive(false);
}

void HomePanel::OnCustomerEventIcon(bool isShow) {
  InteractiveChecker::Instance().ActiveInteractive(InteractiveChecker::InteractiveType::Event);
  _isHomeShowCustomerEventIcon = isShow;
}

void HomePanel::OnStoryTaskItemAdd(engine::Vec3 position, int itemId, int count) {
  const auto item = GameDataHelp::Instance().GetItemConfigById(itemId);
  const engine::Vec3 from = UtilTool::GetScreenToUIPos(position, GetNode());
  if (!item || UtilTool::IsScenePos(from)) return;  // a place off the screen has nothing to fly from
  RollAndFly& counter = arrowRoll ? *arrowRoll : *bagRoll;
  counter.Play(count, from, item->res);
}

void HomePanel::OnFacility() { Panels().Show<StorePanel>(); }

void HomePanel::OnIncome() {
  constexpr int kIncomeText = 2147013, kAwayRateText = 2147051, kStaffAloneText = 2147052, kWindowText = 2147060;
  std::string tip = engine::Format(Korvel::LocalizationManager::GetString(kIncomeText),
                                   UtilTool::GetGoldStr(GameWorld::Instance().UnitIncome()));
  // The figure averages a window of minutes that starts again every ten: the tip says why it can jump.
  tip += "\n" + Korvel::LocalizationManager::GetString(kWindowText);
  // The staff serve as well while the player is on the street as at home, but the player's own taps on bills, dishes
  // and brooms are missed there: the rate earned with them falls back on the way home, and the tip says why.
  if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Street)) {
    tip += "\n" + Korvel::LocalizationManager::GetString(kStaffAloneText);
  }
  // The welcome back pays at a rate of its own: the tip names both, so that neither looks wrong beside the other.
  const auto away = GameWorld::Instance().GetOfflineReward();
  if (away && FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Offline)) {
    tip += "\n" + engine::Format(Korvel::LocalizationManager::GetString(kAwayRateText),
                                 UtilTool::GetGoldStr(away->UnitReward()));
  }
  Toast::Show(tip);
}

void HomePanel::OnStaff() {
  if (MayEnter(FunctionOpenId::Staff)) Panels().Show("StaffPanel");
}

void HomePanel::OnRecruit() {
  if (MayEnter(FunctionOpenId::Recruit)) Panels().Show("StaffRecruitPanel");
}

void HomePanel::OnSetting() { Panels().Show<SettingPanel>(); }

void HomePanel::OnTask() {
  if (MayEnter(FunctionOpenId::Task)) Panels().Show("TaskPanel");
}

void HomePanel::onBag() { Panels().Show("BagPanel"); }

void HomePanel::OnHandbook() { Panels().Show("HandbookPanel"); }

void HomePanel::OnPraise() {
  if (MayEnter(FunctionOpenId::Praise)) Panels().Show("PraisePanel");
}

void HomePanel::OnCommission() {
  if (MayEnter(FunctionOpenId::Commission)) Panels().Show<CommissionPanel>();
}

void HomePanel::OnTalent() {
  if (MayEnter(FunctionOpenId::Card)) Panels().Show<TalentPanel>();
}

void HomePanel::OnBonds() { Panels().Show("BondsPanel"); }

void HomePanel::OnStreet() {
  if (MayEnter(FunctionOpenId::Street)) Panels().Show<MonopolyMapPanel>();
}

void HomePanel::OnSign() {
  if (MayEnter(FunctionOpenId::SignIn)) Panels().Show("SignPanel");
}

void HomePanel::onShop() { ShopPanel::Open(); }

void HomePanel::OnShopDiamondPanel() { ShopGoodsPanels::OpenDiamonds(/*isShowTips=*/true); }

void HomePanel::OnShopTiliPanel() { ShopGoodsPanels::OpenEnergy(/*isShowTips=*/true); }

void HomePanel::OnShopMoneyPanel() { ShopGoodsPanels::OpenMoney(/*isShowTips=*/true); }

void HomePanel::OnOpenMailPanel() { Panels().Show("MailPanel", {.exclusive = false}); }

void HomePanel::OnGM() {
  if (GameWorld::Instance().CanGM()) Panels().Show("GMPanel");
}

void HomePanel::OnAdvertisement() {
  GameData::Instance().AddGold(LevelManager::Instance().PlayerLevelConfig()->ad_money[0]);
}

void HomePanel::OnSwitchRegion(RestaurantRegion region) {
  floorChangeUI->OnClickHide();  // a floor chosen folds the list, whichever it is
  if (region == _region) return;
  if (region != RestaurantRegion::SecondFloor) {
    _region = region;
    SceneLoadingPanel::Open(static_cast<int>(region));
  } else if (MayEnter(FunctionOpenId::SecondFloor)) {
    _region = region;
    FloorManager::Instance().Enter(kSecondFloor);
  }
  floorChangeUI->OnUpdate(_region);
}

void HomePanel::OnChangeSwitchRegion(RestaurantRegion region, engine::Vec3 position) {
  if (region == _region) return LookAt(position, 0.2f);
  OnSwitchRegion(region);
  game::timer().Delay(this, 0.3f, {this, [position] { LookAt(position, 0.1f); }});
}

void HomePanel::OnMenu() { Panels().Show<MenuPanel>(); }

void HomePanel::OnResearch() {
  if (MayEnter(FunctionOpenId::Research)) Panels().Show<ResearchPanel>();
}

void HomePanel::OnMarket() {
  if (MayEnter(FunctionOpenId::Supermarket)) Panels().Show<MarketPanel>();
}

void HomePanel::OnFoodStoryPanel() {
  if (MayEnter(FunctionOpenId::Codex)) Panels().Show<FoodStoryPanel>({.param = FoodStoryPanel::Param{}});
}
