/*
 * Brings the game up in a fixed order and then keeps its clock. Init works out the absence, starts
 * the managers, and only then sets isInit, which lets Update, the return from a pause and region
 * unlocks do their work. From there Update drives DayTimeCheck, which stores the time last seen
 * online and samples the income once a minute, and looks for a new day on every call. Paid orders
 * reach the income through events: they add to unitGold, which the next sample takes. The sparkle
 * of a tap is followed separately, even before the start is complete.
 */
#include "game/world/GameWorld.h"

#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/RegionRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/GameDataManager.h"
#include "data/save/sections/SmallSections.h"
#include "engine/core/Time.h"
#include "engine/render/IsoObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotDataManager.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/facilities/SuitManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/challenges/BreakingTaskMgr.h"
#include "game/progress/features/FuncManager.h"
#include "game/progress/items/TipsItemMoveManager.h"
#include "game/progress/tasks/StoryTaskManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/world/InitEx.h"
#include "game/world/InteractiveChecker.h"
#include "game/world/OfflineReward.h"
#include "game/world/camera/CameraController.h"
#include "game/world/effects/DepthSorting.h"
#include "game/world/effects/EffectHelp.h"
#include "minigames/market/MarketGameController.h"
#include "minigames/slots/FruitSlots.h"
#include "minigames/street/MonopolyDiceMgr.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "minigames/street/StreetBuffMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "online/GameTime.h"
#include "online/ads/ADMgr.h"
#include "online/analytics/Analytics.h"
#include "ui/gifts/AutoPopupManager.h"
#include "ui/gifts/FuncGiftManager.h"
#include "ui/gifts/offers/AdGiftFuncManager.h"
#include "ui/shop/iap/IAPHandler.h"

namespace {

constexpr double kMinute = 60;
constexpr int kIncomeWindow = 10;  // samples
constexpr int kSignInDays = 7;
constexpr float kClickEffectSeconds = 1;

void ResetSavedDay(GameData& save) {
  save.SetPraiseGetRewardCount(0);
  save.SetMaxPraiseRewardGetCount(0);
  save.ResetDailyShopFruitSlotsPlayCount();
  save.ResetIsSignDaily();
  save.ResetHaveLoginInDay();
  save.ResetDailyData();
  save.RestAllRandomEventRewardMap();
  save.ResetAllShopItemBuyCount();
  save.SetCommissionRefreshCount(0);
  save.SetCommissionFreeRefreshCount(0);
  save.OnDailyResetData();
  save.ResetWeekTaskPoint();
  save.ResetWeekTaskRewardRecord();
}

}  // namespace

void BGMOption::Describe(engine::Type<BGMOption>& type) {
  type.Required("optionText", &BGMOption::optionText).Required("audioClip", &BGMOption::audioClip);
}

void GameWorld::Describe(engine::Type<GameWorld>& type) {
  type.Base<Component>()
      .Field("isoWorld", &GameWorld::isoWorld)
      .Field("offlineReward", &GameWorld::offlineReward)
      .Field("bgmOptions", &GameWorld::bgmOptions);
}

// Each listener is registered under this object, so that OnDisable can drop them together.
void GameWorld::OnEnable() {
  game::event().Add(this, MsgType::RegionUnlock, {this, &GameWorld::OnRegionUnlock});
  game::event().Add(this, MsgType::TaskEvent, {this, &GameWorld::OnTaskEvent});
  game::event().Add(this, MsgType::AddOrderGold, {this, &GameWorld::OnOrderGold});
}

void GameWorld::OnDisable() { game::event().RemoveAll(this); }

// --- The start ---

void GameWorld::Init() {
  // Set ahead of all the work, so HasBegun is already true while the managers start, whereas
  // isInit stays false until they are done.
  hasBegun_ = true;
  // Has to come first: InitGame pays out the OfflineTime that this works out, and DayTimeCheck
  // later overwrites the stored time that it is measured from.
  LoginCheck();
  InitGame();
  // Until the first minute of this run has been sampled, the rate is the one that the player saw last time.
  unitIncome = GameData::Any()->GetInt(Core::Data::AnyDataDefine::LastIncome);
  // DayTimeCheck returns at once without this. Region unlocks that came in during InitGame were
  // passed over, and the CheckGameStart below makes up for them.
  isInit = true;
  CheckGameStart();
  DayTimeCheck();
}

// Runs at the start and again on each return from a pause, so a return counts as a login too. Both
// callers hand OfflineTime to UpdateReward afterwards.
void GameWorld::LoginCheck() {
  GameData& save = GameData::Instance();
  // A stored time below 1 means that none was ever stored. The absence is then 0, as there is
  // nothing to measure it from.
  const bool isFirstStart = save.GetLastOnlineTime() < 1;
  save.OfflineTime = isFirstStart ? 0 : GameData::NormalData()->OfflineSeconds(GameTime::CurrentTimeToSeconds());
  if (isFirstStart) Korvel::LocalizationManager::Instance().OnStart();
  Analytics::Instance().LoginUserProperty();
  save.SetLoginCount();
}

void GameWorld::InitGame() {
  _canGM = GameDebug::Instance().canGM;
  game::Init();
  CheckRegionInit();
  CheckNewGame();
  StaffManager::Instance().Init();
  Restaurant::Instance().Init();
  Restaurant::Instance().Begin();
  IAPHandlerRegister::Register();

  IsoWorldHelp::Instance().Initialize();
  GameDataManager::Instance().Initialize();
  FacilityInstanceManager::Instance().Initialize();
  PraiseManager::Instance().Initialize();
  TravellingMerchantShop::Instance().Initialize();
  FruitSlots::SettleUnfinishedDraw();
  InteractiveChecker::Instance().Initialize();

  FuncGiftManager::Instance().Init();
  FuncManager::Instance().Init();
  AdGiftFuncManager::Instance().Init();
  MonopolyDiceMgr::Instance().Init();
  // The saved street tasks are read, so that what comes in for them, and a contest that ended while the game was
  // closed, are heard from the start; new tasks begin with the street's own screen.
  MonopolyTaskMgr::Instance().TaskMap();
  RedDotDataManager::Instance().Init();
  StoryTaskManager::Instance().Init();
  InitEx::Init();
  game::event().Send(Core::Event::EventId::OnEnterGame);
  BranchStoreMgr::Instance().Init();

  // The world may have no offline reward, and this return then ends the method, so a manager that
  // must always start belongs above it.
  if (!offlineReward) return;
  // Loads the saved earnings and the cap, to which UpdateReward then adds the absence; the other
  // way round, the load would replace what was just added.
  offlineReward->Initialize();
  offlineReward->UpdateReward(GameData::Instance().OfflineTime, /*isAppPause=*/false);
}

// The flag is kept in the save for each region, so a region that joins the config later still gets
// its suit at the next start, while the others keep what the player has placed.
void GameWorld::CheckRegionInit() {
  GameData& save = GameData::Instance();
  for (const auto region : GameDataHelp::Instance().GetAllRegionConfig()) {
    if (save.GetRegionIsInit(region->id)) continue;
    SuitManager::Instance().ApplySuit(region->initialSuit);
    save.SetRegionInitFlag(region->id);
  }
}

void GameWorld::CheckNewGame() {
  if (GameData::Instance().IsFirstLogin()) GameData::Instance().AddGold(GameConstant::InitGold);
}

// May run many times: at the start and after each unlocked region. With the lobby unlocked but not
// the kitchen, the restaurant stays closed until a later RegionUnlock brings the control back
// here. Once it has left the closed state, further unlocks change nothing.
void GameWorld::CheckGameStart() {
  game::SetInitialized(true);
  GameDebug::Instance().OnGameStart();
  const FacilityManager& facilities = FacilityManager::Instance();
  if (Restaurant::Instance().CurrentState() == RestaurantState::RestaurantClosedState &&
      facilities.IsUnlockRegion(RestaurantRegion::Lobby) && facilities.IsUnlockRegion(RestaurantRegion::Kitchen)) {
    GameStart();
  }
}

void GameWorld::GameStart() { Restaurant::Instance().Open(); }

void GameWorld::OnRegionUnlock() {
  if (isInit) CheckGameStart();
}

// --- The clock ---

void GameWorld::Update() {
  // Stands before the isInit check, because a tap can start a sparkle while the game is not up
  // yet.
  EndClickEffOnDone();
  if (!isInit) return;
  DayTimeCheck();
  StreetBuffMgr::Instance().Update(engine::Time::DeltaTime());
  TipsItemMoveManager::Instance().Update(engine::Time::DeltaTime());
  StoryTaskManager::Instance().OnUpdate(engine::Time::DeltaTime());
}

void GameWorld::OnAppPause(bool paused) {
  // Going away does nothing here; only coming back counts, and it is treated like a fresh login.
  if (paused || !isInit) return;
  LoginCheck();
  // Or leaving again before the next tick would pay the same absence twice.
  OnSecondEvent();
  if (offlineReward) offlineReward->UpdateReward(GameData::Instance().OfflineTime, /*isAppPause=*/true);
}

// Both deadlines begin at 0, so the first check with a clock above 0 finds them due. After that
// each moves on by a minute: a check at 100 sets 160, and the first check later than 160 is the
// next to act.
void GameWorld::DayTimeCheck() {
  if (!isInit) return;
  const double now = engine::Time::Now();
  if (lastTime < now) {
    lastTime = now + kMinute;
    OnSecondEvent();
  }
  if (goldT < now) {
    goldT = now + kMinute;
    SampleIncome();
  }
  // Not held to the minute, so a new day is noticed at the next check.
  CheckNextDay();
}

void GameWorld::OnSecondEvent() { GameData::NormalData()->SetLastOnlineTime(GameTime::CurrentTimeToSeconds()); }

void GameWorld::SampleIncome() {
  // A minute without profit is no sample, so idle time doesn't pull the rate down. The window
  // therefore covers minutes with income, not minutes in a row.
  if (unitGold < 1) return;
  gold += std::exchange(unitGold, 0);
  // The count is raised before the division, so it is at least 1. Samples of 100 and then 300 give
  // 100 / 1 = 100 and then 400 / 2 = 200.
  unitIncome = engine::ClampToInt(gold / ++goldCount);
  GameData::Any()->SetInt(Core::Data::AnyDataDefine::LastIncome, unitIncome);
  // After the tenth sample the sums start over, but unitIncome keeps its value until the next
  // sample, which then sets the rate alone.
  if (goldCount >= kIncomeWindow) gold = goldCount = 0;
}

void GameWorld::CheckNextDay() {
  GameData& save = GameData::Instance();
  // Asked before SetLastLoginTime moves the stored login time, so that the answer still refers to
  // the previous login. It is acted on last, after the resets of the day.
  const bool isNextWeek = save.IsNextWeek();
  if (save.IsNextDay()) {
    // The login time moves on before the resets run; this check comes round on every update, and
    // the same new day must not be reset again.
    save.SetLastLoginTime();
    save.NoteDailyReset();
    OnEverydayEvent();
  } else if (save.IsOtherDay()) {
    // The clock went back, or came back to a day that was reset before: the days go on from here.
    save.SetLastLoginTime();
  }
  if (isNextWeek) OnEveryweekEvent();
}

void GameWorld::OnEverydayEvent() {
  GameData& save = GameData::Instance();
  TaskManager::Instance().FormatDailyTask();
  // The market keeps its own caps only once it has started.
  if (save.GetMarketLevel() > 0) MarketGameController::Instance().RestCraftMap();
  MonopolyTaskMgr::Instance().RestGetRewardCount();
  BreakingTaskMgr::Instance().RestBreakingTaskCount();
  ADMgr::Instance().RestData();
  // Comes before the ad gifts, the popups and the red dots are set up again, so that they start
  // from the cleared counts.
  ResetSavedDay(save);
  AdGiftFuncManager::Instance().Init();
  AutoPopupManager::Init();
  RedDotDataManager::Instance().RefreshAll();
  // A full round of seven starts over only when the next day comes. A count of 7 is reset here,
  // while a count of 6 goes on.
  if (save.GetSignDayCount() >= kSignInDays) save.ResetSignDayCount();
  // Sent last, so that listeners find the new day's state already in place.
  game::event().Send(MsgType::EverydayEvent);
}

void GameWorld::OnEveryweekEvent() { GameData::Instance().ResetTravelMerchantDayCount(); }

// --- Services ---

void GameWorld::OnTaskEvent(TaskType type, std::string param, int value) {
  TaskManager::Instance().AddTaskData(type, param, value);
}

// Only gathers; SampleIncome turns the sum into a rate. The bill is counted whatever its profit.
void GameWorld::OnOrderGold(int profit) {
  unitGold += profit;
  ++billsPaid_;
}

// Without a restaurant, or with no effect path set on it, the tap gets neither the sparkle nor the
// click sound.
void GameWorld::PlayClickEff(engine::Vec2 screenPoint) {
  const engine::Ref<Restaurant> restaurant = Restaurant::Find();
  if (!restaurant || restaurant->clickEffPath.empty()) return;

  engine::Node& layer = Korvel::UIManager::Instance().GetLayer(Korvel::PanelLayer::kTop)->GetNode();
  const engine::Vec2 point = CameraController::Instance().ScreenToWorldPoint(CameraType::UI, screenPoint);
  clickEff_ = EffectHelp::Instance().PlayEffect(restaurant->clickEffPath, {point, layer.Position().z}, layer,
                                                kClickEffectSeconds);
  const engine::Ref<engine::Node> hit = engine::EventSystem::TapReceiver(engine::EventSystem::LastPressHit());
  // Stays null when the tap landed on nothing or on something other than a button. The sparkle
  // then plays to its end without being followed.
  clickedButton_ = hit ? hit->GetComponent<engine::Button>() : nullptr;
  clickEffEnds_ = engine::Time::Now() + kClickEffectSeconds;
  // The button may already be off by now, and the sparkle then ends without waiting for the next
  // Update. The end time has to be set before this call, which compares against it.
  EndClickEffOnDone();
  Core::PlayUISound("s_click_normal");
}

void GameWorld::EndClickEffOnDone() {
  // Lets go of the sparkle without recycling it. Once its second is over, the node goes back to
  // the pool by itself, and may already serve another tap.
  if (!clickEff_ || !clickedButton_ || engine::Time::Now() >= clickEffEnds_) {
    clickEff_ = nullptr;
    clickedButton_ = nullptr;
    return;
  }
  if (clickedButton_->IsInteractable() && clickedButton_->GetNode().IsActiveInHierarchy()) return;
  // The sparkle is still within its second here, so it has to be handed back explicitly to vanish
  // early.
  EffectHelp::Instance().Recycle(clickEff_);
  clickEff_ = nullptr;
  clickedButton_ = nullptr;
}

engine::Vec3 GameWorld::WorldPositionToIsoPosition(engine::Vec3 position, float height) {
  return engine::IsoWorld::ScreenToIso(position, height);
}

const BGMOption& GameWorld::CurrentBgmOption() const { return bgmOptions[GameData::Instance().GetBgmIndex()]; }
