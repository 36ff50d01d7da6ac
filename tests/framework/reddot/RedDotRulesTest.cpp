#include <cmath>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/CommissionRows.h"
#include "data/config/rows/PraiseRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/MailData.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/reddot/RedDotChecker.h"
#include "framework/reddot/RedDotDataManager.h"
#include "framework/reddot/RedDotItem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/commissions/CommissionMgr.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/PraiseManager.h"
#include "minigames/market/MarketGameGlobal.h"
#include "minigames/street/MonopolyGlobal.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "online/GameTime.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/food/ResearchPanel.h"
#include "ui/home/TaskRedDot.h"

namespace {

using engine::Clock;
using engine::TimeSpan;
using Id = RedDotFuncId;
using Type = RedDotChecker::RedDotType;

constexpr int kKnifeTalent = 1, kKnifeCard = 60001;
constexpr int kWaiterPass = 2;
constexpr int kWaiter = 101, kOtherWaiter = 102, kWaiterPost = 1, kSecondWaiterPost = 7;

int Red(Id id) { return game::red().GetRedInfo(id).count; }
PropsManager& Props() { return PropsManager::Instance(); }
GameData& Save() { return GameData::Instance(); }
void Send(Core::EventKey<> event) { game::event().Send(event); }
// Gives or takes an item so that exactly `count` are held.
void Hold(int itemId, int count) { Props().AddProps(itemId, count - Props().GetPropsCount(itemId)); }

class RedDotRulesTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::VipConfig>("id,level,exp,reward,daily\n1,0,100,2|20,14|5\n2,1,300,2|40,14|10\n");
    ProvideTable<Korvel::PassportConfig>("id,conditionType\n1,1\n2,2\n3,3\n");
    ProvideTable<Korvel::PassportRewardConfig>(
        "id,passport,target,rewardn,rewarda\n11,1,1,2|5,\n21,2,10,2|5,2|10\n22,2,500000,2|5,2|10\n31,3,1,2|5,2|10\n");
  }
  static StaffManager::StaffPtr Hire(int staffId) { return StaffManager::Instance().AddOneStaffData(staffId); }
};

// The shop's two counters: the button needs both, so it stays dark while the shop is shut.
TEST_F(RedDotRulesTest, TheShopButtonWantsTheShopOpenAndItsDailyRewardUntaken) {
  Core::RedDotEntity badge;
  badge.Init();
  badge.SetData(Id::ShopFuncOpen, {Id::RandomShopDailyRewardObtain}, /*isAnyShow=*/false);
  EXPECT_EQ(Red(Id::ShopFuncOpen), 0);
  EXPECT_EQ(Red(Id::RandomShopDailyRewardObtain), 1);
  EXPECT_FALSE(badge.isActive);

  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_EQ(Red(Id::ShopFuncOpen), 1);
  EXPECT_TRUE(badge.isActive);
  Save().shop().store.SetObtainDailyReward();
  EXPECT_EQ(Red(Id::RandomShopDailyRewardObtain), 0);
  EXPECT_FALSE(badge.isActive);

  // The day's reset gives the reward back.
  Clock::Advance(TimeSpan::FromDays(1));
  RunFor(1);
  EXPECT_EQ(Red(Id::RandomShopDailyRewardObtain), 1);
  EXPECT_TRUE(badge.isActive);
  badge.Release();
}

TEST_F(RedDotRulesTest, VipDailyAndLevelRewardsLightUntilTakenAndTheDayGivesTheDailyOneBack) {
  ShopVipData& vip = Save().shop().vip;
  EXPECT_EQ(Red(Id::VipDailyRewardObtain), 1);
  EXPECT_EQ(Red(Id::VipLevelRewardObtain), 1);  // the row of level 0 counts as reached

  vip.SetObtainDailyReward();
  EXPECT_EQ(Red(Id::VipDailyRewardObtain), 0);
  vip.ObtainRewards(1);
  Send(MsgType::VipObtainReward);
  EXPECT_EQ(Red(Id::VipLevelRewardObtain), 0);
  vip.SetVipLevel(1);
  Send(MsgType::VipLevelChange);
  EXPECT_EQ(Red(Id::VipLevelRewardObtain), 1);
  vip.ObtainRewards(2);
  Send(MsgType::VipObtainReward);
  EXPECT_EQ(Red(Id::VipLevelRewardObtain), 0);

  Clock::Advance(TimeSpan::FromDays(1));
  RunFor(1);
  EXPECT_EQ(Red(Id::VipDailyRewardObtain), 1);
  EXPECT_EQ(Red(Id::VipLevelRewardObtain), 0);
}

// Day 1 on the day of payment, day 2 on the next calendar day.
TEST_F(RedDotRulesTest, TheNewbieGiftAsksForTheDaySinceItWasPaid) {
  GiftNewbieData& gift = Save().giftNewbie();
  EXPECT_EQ(Red(Id::GiftNewDayRewardObtain), 0);
  gift.SetPayed();
  EXPECT_EQ(Red(Id::GiftNewDayRewardObtain), 1);
  gift.ObtainReward(1);
  EXPECT_EQ(Red(Id::GiftNewDayRewardObtain), 0);

  Clock::Advance(TimeSpan::FromDays(1));
  RunFor(1);
  EXPECT_EQ(Red(Id::GiftNewDayRewardObtain), 1);
  gift.ObtainReward(2);
  EXPECT_EQ(Red(Id::GiftNewDayRewardObtain), 0);
}

TEST_F(RedDotRulesTest, APassLightsForAReachedRowAndItsAdvancedRewardOnlyOncePaid) {
  // Without a record of the pass its counter is left as it is.
  game::red().SetRed(Id::PassportWorkerRewardObtain, 7);
  RedDotDataManager::Instance().RefreshAll();
  EXPECT_EQ(Red(Id::PassportWorkerRewardObtain), 7);

  PassportData& passes = Save().passportData();
  passes.SetCondition(kWaiterPass, 10);  // exactly the first row's target
  Send(MsgType::PassportChange);
  EXPECT_EQ(Red(Id::PassportWorkerRewardObtain), 1);
  passes.ObtainReward(kWaiterPass, 21, EPassportRewardType::Normal);
  EXPECT_EQ(Red(Id::PassportWorkerRewardObtain), 0);  // unpaid: the advanced reward is not due
  passes.SetPayed(kWaiterPass);
  Send(MsgType::PassportChange);
  EXPECT_EQ(Red(Id::PassportWorkerRewardObtain), 1);
  passes.ObtainReward(kWaiterPass, 21, EPassportRewardType::Advance);
  EXPECT_EQ(Red(Id::PassportWorkerRewardObtain), 0);

  // The level pass goes by the level now; the street pass by the squares owned now or its stored count, if higher.
  passes.GetOrAdd(1);
  passes.GetOrAdd(3);
  Send(MsgType::PassportChange);
  EXPECT_EQ(Red(Id::PassportStoreRewardObtain), 1);
  EXPECT_EQ(Red(Id::PassportStreetRewardObtain), 0);
  passes.ObtainReward(1, 11, EPassportRewardType::Normal);
  EXPECT_EQ(Red(Id::PassportStoreRewardObtain), 0);
  passes.SetCondition(3, 1);
  game::event().Send(MsgType::MonopolyGridOwnershipChange, 0);
  EXPECT_EQ(Red(Id::PassportStreetRewardObtain), 1);
}

TEST_F(RedDotRulesTest, CommissionsStaffPostsAndTalentsLightAndGoOut) {
  EXPECT_EQ(Red(Id::CommissionTaskFuncOpen), 0);
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_EQ(Red(Id::CommissionTaskFuncOpen), 1);

  CommissionMgr& commissions = CommissionMgr::Instance();
  const auto commission = CommissionMgr::NewCommissionData(Korvel::ConfigMgr::GetAll<Korvel::ContractsConfig>()[0]->id);
  commission->taskState = CommissionState::Completed;
  commissions.CommissionDatas().push_back(commission);
  Send(MsgType::GetCommissionTaskReward);
  EXPECT_EQ(Red(Id::CommissionTaskRewardObtain), 1);
  commission->taskState = CommissionState::NotDispatched;
  Send(MsgType::GetCommissionTaskReward);
  EXPECT_EQ(Red(Id::CommissionTaskRewardObtain), 0);

  // A post that is open and empty, with a waiter idle; then the waiter takes it.
  StaffManager& roster = StaffManager::Instance();
  const auto waiter = Hire(kWaiter);
  EXPECT_EQ(Red(Id::StaffWorkNone), 0);
  Save().UnlockWorkId(kWaiterPost);
  EXPECT_EQ(Red(Id::StaffWorkNone), 1);
  roster.SetStaffToWork(waiter, kWaiterPost, /*isAuto=*/true);
  EXPECT_EQ(Red(Id::StaffWorkNone), 0);

  // A talent with the cards for its next level; none at its highest level.
  TalentMgr& talents = TalentMgr::Instance();
  TalentData& knife = *talents.TalentDatas().At(kKnifeTalent);
  knife.OnUpLevel();
  Hold(kKnifeCard, knife.NeedCardNum());
  Send(MsgType::TalentPropChange);
  EXPECT_EQ(Red(Id::TalentCanUpgrade), 1);
  Hold(kKnifeCard, knife.NeedCardNum() - 1);
  Send(MsgType::TalentPropChange);
  EXPECT_EQ(Red(Id::TalentCanUpgrade), 0);
  while (knife.HasNextLevel()) knife.OnUpLevel();
  ASSERT_EQ(knife.NeedCardNum(), 0);
  Send(MsgType::TalentPropChange);
  EXPECT_EQ(Red(Id::TalentCanUpgrade), 0);
}

TEST_F(RedDotRulesTest, ADailyPackCanBeBoughtAgainOnTheNextCalendarDay) {
  constexpr const char* kPack = "bistro.daily.pack";
  EXPECT_TRUE(RedDotDataManager::DailyCanBuy(kPack));  // never bought
  Save().SetShopItemBuyTimeTs(std::string(kPack) + "_daily", GameTime::GetCurrentTime());
  EXPECT_FALSE(RedDotDataManager::DailyCanBuy(kPack));
  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(RedDotDataManager::DailyCanBuy(kPack));
}

TEST_F(RedDotRulesTest, TheMonthCardCountersStayDarkWhateverIsSent) {
  Send(MsgType::MouthCardResObtainReward);
  Send(MsgType::MouthCardRightsObtainReward);
  EXPECT_EQ(Red(Id::ShopMouthCardDailyRewardObtain), 0);
  EXPECT_EQ(Red(Id::ShopMouthCardRightDailyRewardObtain), 0);
}

// The checks: each is false with its feature shut, true once its cause is there, false again once it is gone.
class RedDotCheckTest : public GameTest {
 protected:
  static bool Check(Type type, int id = 0) { return RedDotChecker::IsVerify(type, id); }
  static StaffManager::StaffPtr Hire(int staffId) { return StaffManager::Instance().AddOneStaffData(staffId); }
};

TEST_F(RedDotCheckTest, ClosedFeaturesCheckNothing) {
  Hold(PropsManager::ItemId::RecruitTicket, 3);
  Hold(PropsManager::ItemId::Dice, MonopolyGlobal::Instance().DiceMaxNum());
  EXPECT_FALSE(Check(Type::StaffRecruit));
  EXPECT_FALSE(Check(Type::StreetDiceCap));
  EXPECT_FALSE(Check(Type::CanSignIn));
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_TRUE(Check(Type::StaffRecruit));
  EXPECT_TRUE(Check(Type::StreetDiceCap));
  EXPECT_TRUE(Check(Type::CanSignIn));
}

TEST_F(RedDotCheckTest, EachCheckHoldsExactlyWhileItsCauseIsThere) {
  FunctionMgr::Instance().OpenAllFunction();
  struct Case {
    const char* name;
    Type type;
    std::function<void()> cause, undo;
    int id = 0;
  };
  const MarketGameGlobal& market = MarketGameGlobal::Instance();
  const auto task = TaskManager::Instance().GetTaskList(TaskCategory::Daily).at(0);
  const Korvel::PraiseConfig& praise = *PraiseManager::Instance().PraiseCfg();
  const std::vector<Case> cases = {
      {"task", Type::TaskRewardClaimable, [&] { task->data.task_count = task->cfg->num; },
       [&] { TaskManager::Instance().GetTaskReward(task); }},
      {"praise reward", Type::PraiseRewardClaimable, [&] { Save().AddPraisePoint(praise.num); },
       [&] { Save().AddPraisePoint(-Save().GetPraisePoint()); }},
      {"market power", Type::SupermarketPowerFull, [&] { Hold(market.ShopItemId, market.ShoppingCouponLimit); },
       [&] { Hold(market.ShopItemId, market.ShoppingCouponLimit - 1); }},
      {"dice", Type::StreetDiceCap, [] { Hold(PropsManager::ItemId::Dice, MonopolyGlobal::Instance().DiceMaxNum()); },
       [] { Hold(PropsManager::ItemId::Dice, MonopolyGlobal::Instance().DiceMaxNum() - 1); }},
      {"recruit ticket", Type::StaffRecruit, [] { Hold(PropsManager::ItemId::RecruitTicket, 1); },
       [] { Hold(PropsManager::ItemId::RecruitTicket, 0); }},
      {"recruit reward", Type::RecruitRewardClaim,
       [] { StaffManager::Instance().AddExp(StaffManager::Instance().RecruitLevelCfg()->exp); },
       [] { StaffManager::Instance().GetRecruitReward(); }},
      {"sign-in", Type::CanSignIn, [] { Save().ResetIsSignDaily(); }, [] { Save().SetIsSignDaily(); }},
      {"mail", Type::UnreadOrUnclaimedMail, [] { GameData::MailData()->GMTestMail(); },
       [] {
         const auto mails = GameData::MailData()->m_playerMails().Keys();
         for (const int id : mails) GameData::MailData()->SetHaveRead(id);
       }},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    item.undo();
    EXPECT_FALSE(Check(item.type, item.id));
    item.cause();
    EXPECT_TRUE(Check(item.type, item.id));
    item.undo();
    EXPECT_FALSE(Check(item.type, item.id));
  }
}

// The reviews' wheel: one level's spin costs diamonds, one a praise item, one nothing.
class PraiseDrawCheckTest : public RedDotCheckTest {
 protected:
  static constexpr int kPaidInDiamonds = 1, kPaidInItems = 2, kFree = 3, kPraiseItem = 14;
  void Prepare() override {
    const std::string lottery = "14|10|10008|10|2|10|8|1|14|30|10008|20|2|50|10001|1,300|250|180|100|80|60|20|10";
    ProvideTable<Korvel::PraiseConfig>(
        "id,level,num,reward,lottery,Weight,cost,limit\n"
        "1,2,10,14|10," +
        lottery +
        ",2|10,2\n"
        "2,2,20,14|10," +
        lottery +
        ",14|10,2\n"
        "3,2,30,14|10," +
        lottery + ",2|0,2\n");
  }
};

// The reviews' spin is lit whenever what it costs is held, whatever it costs: diamonds, a praise item or nothing.
TEST_F(PraiseDrawCheckTest, TheSpinsDotShowsWhileItsCostIsHeld) {
  FunctionMgr::Instance().OpenAllFunction();
  struct Case {
    const char* name;
    int level, item, held;
    bool lit;
  };
  const Case cases[] = {
      {"diamonds held", kPaidInDiamonds, PropsManager::ItemId::Diamond, 500, true},
      {"one diamond short", kPaidInDiamonds, PropsManager::ItemId::Diamond, 9, false},
      {"praise items held", kPaidInItems, kPraiseItem, 10, true},
      {"one praise item short", kPaidInItems, kPraiseItem, 9, false},
      {"free, nothing held", kFree, PropsManager::ItemId::Diamond, 0, true},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    PraiseManager::Instance().SetPraiseCfgId(item.level);
    Hold(item.item, item.held);
    EXPECT_EQ(Check(Type::PraiseCanDraw), item.lit);
  }
}

TEST_F(RedDotCheckTest, StaffChecksLookAtTheirOwnStaffMember) {
  FunctionMgr::Instance().OpenAllFunction();
  // A staff member not yet hired whose recruit items are held can be made whole.
  const Korvel::StaffConfig& unowned = *GameDataHelp::Instance().GetAllStaffConfig().Find(
      [](const auto& row) { return row->recruit.Count() >= 2 && !StaffManager::Instance().GetStaffData(row->id); });
  Hold(unowned.recruit[0], unowned.recruit[1]);
  EXPECT_TRUE(Check(Type::StaffFragmentMergeable, unowned.id));
  Hold(unowned.recruit[0], unowned.recruit[1] - 1);
  EXPECT_FALSE(Check(Type::StaffFragmentMergeable, unowned.id));

  // Level-ups are pointed at for staff at a post who hold the price of five levels; one level's price is not enough.
  Save().UnlockWorkId(kWaiterPost);
  const auto staff = Hire(kWaiter);
  StaffManager::Instance().SetStaffToWork(staff, kWaiterPost, /*isAuto=*/true);
  const IntMap fiveLevels = StaffManager::GetStaffUpLevelCost(*staff->StaffConfig(), staff->Level(), 4);
  const IntMap oneLevel = StaffManager::GetStaffUpLevelCost(*staff->StaffConfig(), staff->Level(), 0);
  for (const auto& [item, amount] : oneLevel) Hold(item, amount);
  EXPECT_FALSE(Check(Type::StaffCanLevelUp, staff->Id()));
  for (const auto& [item, amount] : fiveLevels) Hold(item, amount);
  EXPECT_TRUE(Check(Type::StaffCanLevelUp, staff->Id()));
  EXPECT_TRUE(Check(Type::StaffCanLevelUp));

  // A star-up wants its whole price.
  const auto& price = staff->StaffStarCfg()->cost;
  for (int i = 0; i + 1 < price.Count(); i += 2) Hold(price[i], price[i + 1]);
  EXPECT_TRUE(RedDotChecker::IsStaffUpStar(staff->Id()));
  Hold(price[0], price[1] - 1);
  EXPECT_FALSE(RedDotChecker::IsStaffUpStar(staff->Id()));

  // A post is vacant only for an id, while open, empty and wanted by somebody idle.
  EXPECT_FALSE(Check(Type::StaffPostVacant));
  EXPECT_FALSE(Check(Type::StaffPostVacant, kWaiterPost));
  Save().UnlockWorkId(kSecondWaiterPost);
  EXPECT_FALSE(Check(Type::StaffPostVacant, kSecondWaiterPost));  // nobody idle to take it
  Hire(kOtherWaiter);
  EXPECT_TRUE(Check(Type::StaffPostVacant, kSecondWaiterPost));
}

TEST_F(RedDotCheckTest, AFullBranchStoreMarksTheStreet) {
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_FALSE(Check(Type::StreetEarningsFull));
  MonopolyMapMgr::Instance().GetMonopolyMapData(1)->SetComplete();
  MonopolyMapMgr::Instance().OnSave();
  const auto store = BranchStoreMgr::Instance().GetBranchStoreData(1);
  ASSERT_TRUE(store && store->IsUnlock());
  store->_rewardCount = store->MaxRewardCount();
  EXPECT_TRUE(Check(Type::StreetEarningsFull));
  BranchStoreMgr::Instance().RestReward();
  EXPECT_FALSE(Check(Type::StreetEarningsFull));
}

// The component switches its nodes on the events that can change their checks.
TEST_F(RedDotCheckTest, TheHomeScreensDotsFollowTheirChecks) {
  FunctionMgr::Instance().OpenAllFunction();
  Hold(PropsManager::ItemId::RecruitTicket, 0);
  StaffManager::Instance().GetRecruitReward();
  RunFor(0.5f);
  EXPECT_TRUE(play::FindShown("HomePanel/recruitDot").empty());
  Hold(PropsManager::ItemId::RecruitTicket, 1);
  EXPECT_FALSE(play::FindShown("HomePanel/recruitDot").empty());
  Hold(PropsManager::ItemId::RecruitTicket, 0);
  EXPECT_TRUE(play::FindShown("HomePanel/recruitDot").empty());
}

// Entries switch their nodes as their checks go; one without checks is dark, one without autoCheck is left alone.
TEST_F(RedDotCheckTest, TheComponentSwitchesOnlyItsCheckedEntries) {
  FunctionMgr::Instance().OpenAllFunction();
  Save().SetIsSignDaily();
  engine::Node& root = *engine::Templates::Parse(R"(<Rect>
      <RedDotChecker>
        <items node="#none"/>
        <items typeList="CanSignIn StreetEarningsFull" node="#sign"/>
        <items typeList="CanSignIn" node="#manual" autoCheck="false"/>
      </RedDotChecker>
      <Rect name="none"/><Rect name="sign"/><Rect name="manual"/>
    </Rect>)")
                            ->Clone(Korvel::UIManager::Instance().GetNode());
  Step();
  const auto on = [&](const char* name) { return root.FindDeep(name)->IsActiveSelf(); };
  EXPECT_FALSE(on("none"));
  EXPECT_FALSE(on("sign"));
  EXPECT_TRUE(on("manual"));
  Save().ResetIsSignDaily();
  Send(MsgType::Sign);
  EXPECT_TRUE(on("sign"));
  EXPECT_FALSE(on("none"));
  // The day's reset brings a new sign-in while the screen is up.
  Save().SetIsSignDaily();
  Send(MsgType::Sign);
  EXPECT_FALSE(on("sign"));
  Clock::Advance(TimeSpan::FromDays(1));
  RunFor(1);
  EXPECT_TRUE(on("sign"));
}

// The normal tab's ladders are left out of the task check, but the task button points at their claims too.
TEST_F(RedDotCheckTest, TheTaskButtonAlsoPointsAtTheNormalTabsClaims) {
  FunctionMgr::Instance().OpenAllFunction();
  const auto dotShows = [] { return !play::FindShown("HomePanel/taskDot").empty(); };
  Save().SetPlayerLevel(5);  // the ladders start at level 2
  TaskManager::Tasks ladders;
  TaskManager::Instance().GetTaskListByCategory(TaskCategory::Normal, ladders, /*subFilter=*/true);
  ASSERT_FALSE(ladders.empty());
  RunFor(0.5f);
  ASSERT_FALSE(TaskRedDot::IsDue());
  EXPECT_FALSE(dotShows());

  const auto task = ladders.at(0);
  task->data.task_count = task->cfg->num;
  Send(MsgType::TaskChange);
  EXPECT_TRUE(dotShows());
  EXPECT_FALSE(Check(Type::TaskRewardClaimable));
  TaskManager::Instance().GetTaskReward(task);
  EXPECT_FALSE(dotShows());
}

// The dot says how many rewards wait, and beats when one more comes, not when one is claimed: a dot that has been on
// for long still tells of a new claim.
TEST_F(RedDotCheckTest, TheTaskButtonsDotCountsTheClaimsAndBeatsWhenOneMoreComes) {
  FunctionMgr::Instance().OpenAllFunction();
  Save().SetPlayerLevel(5);
  TaskManager::Tasks ladders;
  TaskManager::Instance().GetTaskListByCategory(TaskCategory::Normal, ladders, /*subFilter=*/true);
  ASSERT_GE(ladders.Count(), 2);
  RunFor(0.5f);
  ASSERT_EQ(TaskRedDot::Waiting(), 0);
  const auto dot = [] { return play::FindShown("HomePanel/taskDot"); };
  const auto number = [&] { return dot().at(0)->GetComponentInChildren<engine::Label>()->Text(); };
  const auto beats = [&] { return std::abs(dot().at(0)->LocalScale().x - 1.0f) > 0.02f; };
  const auto ready = [&](int i) {
    ladders.at(i)->data.task_count = ladders.at(i)->cfg->num;
    Send(MsgType::TaskChange);
  };

  ready(0);
  ASSERT_EQ(dot().size(), 1u);
  EXPECT_EQ(number(), "1");
  RunFor(TaskRedDot::kBeatSeconds + 0.2f);
  ASSERT_FALSE(beats());
  ready(1);
  EXPECT_EQ(number(), "2");
  RunFor(0.1f);
  EXPECT_TRUE(beats()) << "one more to claim and the dot stood still";
  RunFor(TaskRedDot::kBeatSeconds + 0.2f);
  EXPECT_FALSE(beats());

  TaskManager::Instance().GetTaskReward(ladders.at(0));
  EXPECT_EQ(number(), "1");
  RunFor(0.1f);
  EXPECT_FALSE(beats()) << "a claim is no news";
}

// The Research button points at a research that the inspiration held pays for, once research is open.
TEST_F(RedDotCheckTest, TheResearchButtonShowsWhileAResearchIsPaidFor) {
  const int item = ResearchPanel::ResearchItemId(), cost = ResearchPanel::CostPerResearch();
  const auto dotShows = [] { return !play::FindShown("HomePanel/researchDot").empty(); };
  Hold(item, cost);
  RunFor(0.5f);
  EXPECT_FALSE(dotShows()) << "research is not open yet";
  FunctionMgr::Instance().OpenAllFunction();
  EXPECT_TRUE(dotShows());
  Hold(item, cost - 1);
  EXPECT_FALSE(dotShows());
  Hold(item, 5 * cost);
  EXPECT_TRUE(dotShows());
  Hold(item, 0);
  EXPECT_FALSE(dotShows());
}

}  // namespace
