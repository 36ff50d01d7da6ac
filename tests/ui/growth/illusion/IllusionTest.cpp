/*
 * Exercises facility skins and the sets that group them, from the managers and the save up to the
 * panels that show them. Owning and wearing are separate states: unlocking a skin's id makes it
 * owned, while the worn id is saved per suitTag, with 0 for none. Set bonuses follow from what is
 * owned, so those checks never put a skin on. The panel tests open a page, let the game run
 * briefly, then find nodes by name and act on them.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/illusion/IllusionMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "support/GameTest.h"
#include "ui/growth/illusion/IllusionPanel.h"
#include "ui/growth/store/StoreDetailPanel.h"
#include "ui/growth/store/StorePanel.h"

namespace {

using ::testing::StartsWith;

constexpr int kPicnicSet = 1;  // a table, a till and a fountain; bonuses at 2 and 3 owned
constexpr int kPicnicTable = 2018, kPicnicTill = 2098, kPicnicFountain = 1058;
constexpr int kLanternTable = 2019;
constexpr int kPicnicTableItem = 70001;
constexpr int kFirstTable = 2011;
constexpr int kDiningRoom = 2;

class IllusionTest : public GameTest {
 protected:
  static FacilityManager& Facilities() { return FacilityManager::Instance(); }
  static const Korvel::FacilityConfig& Row(int id) { return *GameDataHelp::Instance().GetFacilityConfigById(id); }
  // The answer belongs to the whole group, not to the id passed in: with 2019 worn, asking for
  // 2018 gives 2019, since both tables share a suitTag.
  static int Worn(int id) { return GameData::Instance().GetWearIllusionId(Row(id).suitTag); }
  static void Own(int id) { Facilities().UnlockItemFacility(id); }
  static float Tips() { return IllusionMgr::Instance().CompAttribute().Sum(IndivAttributeType::Tip); }
  // Finds the place by region, area and tag, so another facility of the same place serves as well:
  // 2091 leads to the till even while skin 2098 is worn there.
  static engine::Ref<FacilityInstance> SlotOf(int facilityId) {
    const FacilityData facility(facilityId);
    return FacilityInstanceManager::Instance().GetFacilityInstance(facility.Region(), facility.Area(), facility.Tag());
  }
  // The panel must already be open, because the result of FindUI is dereferenced without a check.
  static engine::Ref<engine::Node> Shown(const std::string& panel, const std::string& name) {
    return Korvel::UIManager::Instance().FindUI(panel)->GetNode().FindDeep(name);
  }
};

TEST_F(IllusionTest, ASetCountsItsOwnedSkinsAndGrantsTheStepsThatTheyReach) {
  const auto set = GameDataHelp::Instance().GetIllusionConfigById(kPicnicSet);
  ASSERT_EQ(set->facilityId.Count(), 3);
  // Despite its name, this counts the owned skins: 0 here, then 1 after the first unlock below.
  EXPECT_EQ(IllusionMgr::Instance().GetIllusionLockCount(kPicnicSet), 0);
  EXPECT_EQ(Tips(), 0);

  Own(kPicnicTable);
  EXPECT_EQ(IllusionMgr::Instance().GetIllusionLockCount(kPicnicSet), 1);
  EXPECT_EQ(Tips(), 0);  // the first step needs two
  Own(kPicnicTill);
  const float twoOwned = Tips();
  EXPECT_GT(twoOwned, 0);
  EXPECT_EQ(Tips(), twoOwned);  // rebuilt on each read, never added to
  // Read before the third skin is owned, as the step at three is checked by the growth of this
  // attribute rather than of tips.
  const float arrivalsBefore = IllusionMgr::Instance().CompAttribute().Sum(IndivAttributeType::CustomerArrivalSpeed);
  Own(kPicnicFountain);
  EXPECT_GT(IllusionMgr::Instance().CompAttribute().Sum(IndivAttributeType::CustomerArrivalSpeed), arrivalsBefore);
  EXPECT_EQ(IllusionMgr::Instance().GetIllusionLockCount(999), 0);

  // The restaurant's own sum carries the set bonus.
  Facilities().UnlockRegion(kDiningRoom);
  // Brings the restaurant's sum up to date with the skins unlocked above. The check below is "at
  // least", which leaves room for bonuses from elsewhere.
  Restaurant::Instance().UpdateAttributes();
  EXPECT_GE(Restaurant::Instance().GetCompAttribute(FloorType::FirstFloor).CheckoutEarningsBonus(), Tips());
}

TEST_F(IllusionTest, AWonSkinIsOwnedWithoutTakingTheSlotOrMovingTheLevel) {
  Facilities().UnlockRegion(kDiningRoom);
  // Taken after the region opens, so that only the won skin could move the score from here on.
  const int decor = LevelManager::Instance().GetLevelScore(ScoreType::Decor);
  PropsManager::Instance().ShowGetEverythingPanel(PropsManager::Pairs{kPicnicTableItem, 1}, /*isShowPanel=*/false);
  EXPECT_TRUE(Facilities().IsUnlockFacility(kPicnicTable));
  EXPECT_TRUE(Facilities().GetFacilityData(kFirstTable)->IsUsing());
  EXPECT_EQ(LevelManager::Instance().GetLevelScore(ScoreType::Decor), decor);
  EXPECT_EQ(Worn(kPicnicTable), 0);
}

// Auto wear puts on the first owned skin of the set in each group that wears nothing, and leaves the others alone.
TEST_F(IllusionTest, AutoWearFillsOnlyTheGroupsThatWearNothing) {
  Facilities().UnlockRegion(kDiningRoom);
  Own(kPicnicTable);
  Own(kPicnicTill);
  Own(kLanternTable);
  // Fills the tables' group before the panel opens, while the till's group stays at 0.
  GameData::Instance().SetWearIllusionId(Row(kLanternTable).suitTag, kLanternTable);
  IllusionPanel::Open(kPicnicSet);
  RunFor(0.5f);
  const auto panel = Korvel::UIManager::Instance().FindUI<IllusionPanel>();
  panel->OnAutoWear();
  EXPECT_EQ(Worn(kPicnicTable), kLanternTable);  // the tables' group already wore one
  EXPECT_EQ(Worn(kPicnicTill), kPicnicTill);
  EXPECT_EQ(Worn(kPicnicFountain), 0);  // not owned
  // A second press finds no owned skin left to put on, so the till must keep its own.
  panel->OnAutoWear();
  EXPECT_EQ(Worn(kPicnicTill), kPicnicTill);

  // The worn look shows in the restaurant.
  Step(2);
  EXPECT_THAT(SlotOf(2091)->FacilityGo()->Name(), StartsWith("TillSkinPicnic"));
}

TEST_F(IllusionTest, TheSetPanelFollowsAWearChangeAndShowsItsStepsByWhatIsOwned) {
  Facilities().UnlockRegion(kDiningRoom);
  Own(kPicnicTable);
  Own(kPicnicTill);
  IllusionPanel::Open(kPicnicSet);
  RunFor(0.5f);
  // Looks the node up again on each call, so a list rebuilt after the wear change is still read
  // correctly.
  const auto worn = [] { return Shown("IllusionPanel", "skin" + std::to_string(kPicnicTable))->FindDeep("worn"); };
  EXPECT_FALSE(worn()->IsActiveInHierarchy());
  EXPECT_EQ(Shown("IllusionPanel", "count")->GetComponentInChildren<engine::Label>()->Text(), "2/3");
  const auto stepText = [](int step) {
    return Shown("IllusionPanel", "step" + std::to_string(step))
        ->FindDeep("text")
        ->GetComponent<engine::Label>()
        ->Text();
  };
  // Two skins are owned: the step at 2 is reached and turns green, the step at 3 stays black.
  EXPECT_THAT(stepText(0), StartsWith("<color=#34961F>"));
  EXPECT_THAT(stepText(1), StartsWith("<color=#000000>"));

  // The skin is put on from a second panel while the set panel stays open, so the mark must appear
  // without reopening it.
  StoreDetailPanel::Open(GameDataHelp::Instance().GetFacilityConfigById(kPicnicTable), StoreSource::Illusion);
  RunFor(0.3f);
  Korvel::UIManager::Instance().FindUI<StoreDetailPanel>()->OnMagically();
  RunFor(0.3f);
  EXPECT_TRUE(worn()->IsActiveInHierarchy());
}

TEST_F(IllusionTest, TheStoresSkinTabOpensOnlyWithTheFeature) {
  StorePanel::Open(GameDataHelp::Instance().GetRegionConfigById(kDiningRoom));
  RunFor(0.5f);
  const auto tabs = Shown("StorePanel", "floorTabs")->GetComponent<TabController>();
  tabs->Selected(2);
  RunFor(0.3f);
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_FALSE(Shown("StorePanel", "skinList")->IsActiveInHierarchy());

  // The store stays open while the feature is unlocked, so the same tab must answer to the state
  // at the moment it is selected.
  LevelManager::Instance().SetPlayerLevel(30);
  FunctionMgr::Instance().OpenAllFunction();
  tabs->Selected(2);
  RunFor(0.3f);
  EXPECT_TRUE(Shown("StorePanel", "skinList")->IsActiveInHierarchy());
  EXPECT_TRUE(Shown("StorePanel", "set" + std::to_string(kPicnicSet)));
}

}  // namespace
