#include "data/config/ConfigTables.h"
#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/scene/Node.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"
#include "ui/growth/bonds/BondsPanel.h"
#include "ui/growth/bonds/BondsRules.h"
#include "ui/growth/bonds/BondsStaffDetailPanel.h"
#include "ui/growth/bonds/BondsTexts.h"

namespace {

// Her first words come after their step's delay of a second, by themselves: a tap anywhere goes on past them once they
// have been there long enough to be found.
constexpr float kFound = 1.0f + static_cast<float>(ArrivalGrace::kFindSeconds) + 0.1f;

using BondsRules::Kind;

constexpr int kFirstCrew = 1;  // three members; levels at 1, 3 and 5 stars
constexpr int kOldHands = 7;   // every level brings tips
constexpr int kTipType = 23;

class BondsTest : public GameTest {
 protected:
  static int Gold() { return GameData::Instance().GetGold(); }
  static const Korvel::BondsConfig& Bond(int id) { return *game::cfg().BondsConfig()[id]; }
  static StaffData& Hire(int staffId) { return *StaffManager::Instance().AddOneStaffData(staffId); }
  static void RaiseTo(StaffData& staff, int stars) {
    while (staff.Star() < stars) {
      PropsManager::Instance().AddProps(staff.StaffStarCfg()->cost[0], staff.StaffStarCfg()->cost[1]);
      staff.UpStar();
    }
  }
  static void HireAll(const Korvel::BondsConfig& bond, int stars) {
    for (const int member : bond.staff) RaiseTo(Hire(member), stars);
  }
  static bool Shows(engine::Ref<engine::Node> node) { return node && node->IsActiveInHierarchy(); }
};

// The walk over a collection's steps, as the page shows it.
TEST(BondsStepsTest, TheOwnedCountReachesTheStepsUpToTheFirstThatItFallsShortOf) {
  Korvel::BondsAttrConfig three, five, ten;
  three.target = 3;
  five.target = 5;
  ten.target = 10;
  const Korvel::RowList<Korvel::BondsAttrConfig> steps{&three, &five, &ten};

  struct Case {
    int owned, reached;
    const Korvel::BondsAttrConfig* next;
  };
  for (const Case& c : {Case{0, 0, &three}, Case{3, 1, &five}, Case{4, 1, &five}, Case{9, 2, &ten},
                        Case{10, 3, nullptr}, Case{12, 3, nullptr}}) {
    const BondsRules::StepProgress progress = BondsRules::Walk(steps, c.owned);
    EXPECT_EQ(progress.reached, c.reached) << c.owned;
    EXPECT_EQ(progress.next.Get(), c.next) << c.owned;
    EXPECT_EQ(progress.lastTarget, 10);
  }
  EXPECT_EQ(BondsRules::Walk({}, 4).lastTarget, 0);
}

TEST_F(BondsTest, TheCollectionsListEveryDishAndTheFacilitiesThatCountButNoSkin) {
  const auto facilities = BondsRules::FacilityEntries();
  EXPECT_FALSE(facilities.empty());
  EXPECT_TRUE(std::ranges::none_of(facilities, [](const auto& row) { return row->bonds <= 0; }));
  EXPECT_FALSE(facilities.Any([](const auto& row) { return row->id == 2018; }));  // a skin
  EXPECT_EQ(BondsRules::FoodEntries().Count(), GameDataHelp::Instance().GetAllFoodConfig().Count());
  // By the level that opens them, then by id.
  for (int i = 1; i < facilities.Count(); ++i) {
    const int before = facilities[i - 1]->lv.empty() ? 0 : facilities[i - 1]->lv[0];
    const int after = facilities[i]->lv.empty() ? 0 : facilities[i]->lv[0];
    EXPECT_TRUE(before < after || (before == after && facilities[i - 1]->id < facilities[i]->id));
  }
}

// The reward of an entry is paid once, and only for an entry that the player owns.
TEST_F(BondsTest, AnEntrysRewardIsPaidOnceAndOnlyWhenOwned) {
  const int dish = GameDataHelp::Instance().GetAllFoodConfig().back()->id;
  ASSERT_FALSE(FoodManager::Instance().GetFoodData(dish));
  const int gold = Gold();
  EXPECT_FALSE(BondsRules::ClaimEntry(Kind::Food, dish));
  EXPECT_FALSE(BondsRules::IsEntryClaimed(Kind::Food, dish));
  EXPECT_EQ(Gold(), gold);

  FoodManager::Instance().UnlockFood(dish);
  EXPECT_TRUE(BondsRules::ClaimEntry(Kind::Food, dish));
  EXPECT_EQ(Gold(), gold + BondsRules::kEntryRewardAmount);
  EXPECT_FALSE(BondsRules::ClaimEntry(Kind::Food, dish));
  EXPECT_EQ(Gold(), gold + BondsRules::kEntryRewardAmount);

  // The claim is kept with the save.
  Restart();
  EXPECT_TRUE(BondsRules::IsEntryClaimed(Kind::Food, dish));
  EXPECT_FALSE(BondsRules::ClaimEntry(Kind::Food, dish));
}

TEST_F(BondsTest, TheFacilityPageShowsTheRewardOfAnOwnedEntryUntilItIsTapped) {
  FacilityManager::Instance().UnlockRegion(1);
  const auto owned = BondsRules::FacilityEntries().Where(
      [](const auto& row) { return FacilityManager::Instance().IsUnlockFacility(row->id); });
  ASSERT_FALSE(owned.empty());
  const int kSign = owned[0]->id;
  const int gold = Gold();
  Korvel::UIManager::Instance().Show("BondsPanel");
  RunFor(0.5f);
  const auto reward = [kSign] {
    const auto panel = Korvel::UIManager::Instance().FindUI("BondsPanel");
    return panel->GetNode().FindDeep("entry" + std::to_string(kSign))->FindDeep("reward");
  };
  ASSERT_TRUE(Shows(reward()));
  Tap("entry" + std::to_string(kSign));
  RunFor(0.5f);
  EXPECT_FALSE(Shows(reward()));
  EXPECT_EQ(Gold(), gold + BondsRules::kEntryRewardAmount);
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("GetEverythingPanel")) << "a few coins fly; no card to close";

  Korvel::UIManager::Instance().Hide("BondsPanel");
  RunFor(0.5f);
  Korvel::UIManager::Instance().Show("BondsPanel");
  RunFor(0.5f);
  EXPECT_FALSE(Shows(reward()));
}

// A collection's coins are taken by quick taps one after another: no card, flight or pause stands between two.
TEST_F(BondsTest, OwnedEntriesPayOnQuickTapsOneAfterAnother) {
  FacilityManager::Instance().UnlockRegion(1);
  const auto owned = BondsRules::FacilityEntries().Where(
      [](const auto& row) { return FacilityManager::Instance().IsUnlockFacility(row->id); });
  ASSERT_GE(owned.Count(), 3);
  Korvel::UIManager::Instance().Show("BondsPanel");
  RunFor(0.5f);
  const int gold = Gold();
  for (int i = 0; i < 3; ++i) Click("entry" + std::to_string(owned[i]->id));
  EXPECT_EQ(Gold(), gold + 3 * BondsRules::kEntryRewardAmount);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(BondsRules::IsEntryClaimed(Kind::Facility, owned[i]->id)) << i;
}

// Rosa's first word on the bonds asks for a tap on a picture with a coin: she points at one, and that tap collects
// its coins and takes her on to her next line, rather than only turning her page.
class BondsGuideTest : public BondsTest {
 protected:
  BondsGuideTest() { closesGuides = false; }
};

TEST_F(BondsGuideTest, TheTapThatRosaAsksForOnAPictureCollectsItsCoins) {
  FacilityManager::Instance().UnlockRegion(1);
  const auto owned = BondsRules::FacilityEntries().Where(
      [](const auto& row) { return FacilityManager::Instance().IsUnlockFacility(row->id); });
  ASSERT_FALSE(owned.empty());
  const std::string first = "entry" + std::to_string(owned[0]->id);
  const int gold = Gold();
  Korvel::UIManager::Instance().Show("BondsPanel");
  Core::GuideManager& guides = Core::GuideManager::Instance();
  const auto atStep = [&](int id) {
    return playthrough.WaitUntil([&] { return guides.isOpen() && guides.Step().id == id && guides.IsGuideViewOpen(); },
                                 10);
  };
  ASSERT_TRUE(atStep(6001));
  RunFor(kFound);            // her words, after the step's delay, found
  Tap("GuidePanel/screen");  // anywhere, to go on
  ASSERT_TRUE(atStep(6002)) << guides.Step().id << " " << guides.IsGuideViewOpen();
  EXPECT_FALSE(BondsRules::IsEntryClaimed(Kind::Facility, owned[0]->id));
  RunFor(2);
  Tap(first);
  EXPECT_TRUE(atStep(6003)) << "her next line follows the tap";
  EXPECT_TRUE(BondsRules::IsEntryClaimed(Kind::Facility, owned[0]->id));
  EXPECT_EQ(Gold(), gold + BondsRules::kEntryRewardAmount);
}

// Her word on the coins asks for a tap on a picture that has one: where every coin of the page has been collected, she
// goes on at a tap anywhere, as her other lines do, rather than wait behind her mask for a picture that never comes;
// where the first coin lies further down the list than the page shows, the list brings it into view and she points
// at it there.
TEST_F(BondsGuideTest, RosasWordOnTheCoinsFindsTheCoinDownTheListOrGoesOnWithoutOne) {
  FacilityManager& facilities = FacilityManager::Instance();
  facilities.UnlockRegion(1);
  const auto owned = [&] {
    return BondsRules::FacilityEntries().Where([&](const auto& row) { return facilities.IsUnlockFacility(row->id); });
  };
  for (const auto& row : owned()) BondsRules::ClaimEntry(Kind::Facility, row->id);
  Core::GuideManager& guides = Core::GuideManager::Instance();
  const auto atStep = [&](int id) {
    return playthrough.WaitUntil([&] { return guides.isOpen() && guides.Step().id == id && guides.IsGuideViewOpen(); },
                                 10);
  };
  const auto toTheCoins = [&] {
    Korvel::UIManager::Instance().Show("BondsPanel");
    RunFor(0.5f);
    // Heard once already, her guide is told again from its start.
    if (!guides.isOpen()) guides.StartGuide(BondsTexts::kBondsGuide, 6001, /*isInterrupt=*/false);
    EXPECT_TRUE(atStep(6001));
    RunFor(kFound);
    Tap("GuidePanel/screen");
    EXPECT_TRUE(atStep(6002));
    RunFor(2);
  };

  toTheCoins();
  EXPECT_FALSE(Core::GuideTargetManager::Instance().Get(BondsTexts::kCoinGuideTarget)) << "no picture has a coin";
  Tap("GuidePanel/screen");
  EXPECT_TRUE(atStep(6003)) << "she goes on at a tap anywhere";
  guides.OnGuideEnd();
  Korvel::UIManager::Instance().Hide("BondsPanel");
  RunFor(0.5f);

  // The last entry of the list, far below what the page shows at first, is the one with a coin.
  const auto last = BondsRules::FacilityEntries().back();
  facilities.UnlockItemFacility(last->id);
  for (const auto& row : owned()) {
    if (row->id != last->id) BondsRules::ClaimEntry(Kind::Facility, row->id);
  }
  ASSERT_TRUE(BondsRules::IsUnlock(Kind::Facility, last->id));
  ASSERT_FALSE(BondsRules::IsEntryClaimed(Kind::Facility, last->id));
  toTheCoins();
  const int gold = Gold();
  Tap("entry" + std::to_string(last->id));
  EXPECT_TRUE(atStep(6003)) << "her next line follows the tap on the coin";
  EXPECT_TRUE(BondsRules::IsEntryClaimed(Kind::Facility, last->id));
  EXPECT_EQ(Gold(), gold + BondsRules::kEntryRewardAmount);
}

// A level of a staff bond needs every member owned with its stars; until then its button does nothing.
TEST_F(BondsTest, AStaffBondLevelNeedsEveryMemberWithItsStars) {
  const auto& bond = Bond(kFirstCrew);
  EXPECT_FALSE(BondsRules::Activate(bond, 0));

  Hire(bond.staff[0]);
  Hire(bond.staff[1]);
  RaiseTo(*StaffManager::Instance().StaffList().back(), 1);
  EXPECT_FALSE(BondsRules::IsLevelAchieved(bond, 0));  // the third is missing

  HireAll(bond, 1);
  EXPECT_TRUE(BondsRules::IsLevelAchieved(bond, 0));
  EXPECT_FALSE(BondsRules::IsLevelAchieved(bond, 1));
  EXPECT_TRUE(BondsRules::Activate(bond, 0));
  EXPECT_FALSE(BondsRules::Activate(bond, 0));  // once
  EXPECT_FALSE(BondsRules::Activate(bond, 2));
  EXPECT_FALSE(BondsRules::IsLevelActivated(bond, 2));
  EXPECT_EQ(BondsRules::ActivatedCount(bond), 1);
}

TEST_F(BondsTest, TheDetailPanelShowsEachLevelsStateAndActivatesOnlyThoseAchieved) {
  const auto& bond = Bond(kFirstCrew);
  HireAll(bond, 1);
  Korvel::UIManager::Instance().Show<BondsStaffDetailPanel>({.param = kFirstCrew});
  RunFor(0.5f);
  const auto panel = Korvel::UIManager::Instance().FindUI<BondsStaffDetailPanel>();
  const auto cell = [&](int level) {
    return panel->GetNode().FindDeep("level" + std::to_string(level))->GetComponentInChildren<BondsStaffDetailCell>();
  };
  EXPECT_EQ(cell(0)->State(), EActiveUIState::CanActivate);
  EXPECT_EQ(cell(1)->State(), EActiveUIState::NotAchieved);

  cell(1)->OnTapActivate();
  EXPECT_EQ(cell(1)->State(), EActiveUIState::NotAchieved);
  EXPECT_EQ(GameData::BoudsData()->GetClaimValue(4, kFirstCrew), 0);
  cell(0)->OnTapActivate();
  EXPECT_EQ(cell(0)->State(), EActiveUIState::Activated);
  EXPECT_TRUE(BondsRules::IsLevelActivated(bond, 0));
}

// Two activated levels whose attributes are of one type make one line with their sum.
TEST_F(BondsTest, TheStaffPageSumsTheActivatedLevelsByType) {
  const auto& bond = Bond(kOldHands);
  HireAll(bond, 5);
  ASSERT_TRUE(BondsRules::Activate(bond, 0));
  ASSERT_TRUE(BondsRules::Activate(bond, 2));
  const BondsRules::StaffSums sums = BondsRules::SumStaffBonds();
  ASSERT_EQ(sums.types.Count(), 1);
  EXPECT_EQ(sums.types[0], kTipType);
  const auto row = [](int level) {
    return GameDataHelp::Instance().GetAttributeConfigById(BondsRules::LevelAttribute(Bond(kOldHands), level));
  };
  EXPECT_EQ(sums.values.At(kTipType).attribute, row(0)->attribute + row(2)->attribute);
  EXPECT_EQ(sums.values.At(kTipType).id, row(2)->id);
}

}  // namespace
