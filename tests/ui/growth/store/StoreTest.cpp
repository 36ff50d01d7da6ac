#include <string>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/TapAnswer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/scene/CameraEx.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "play/Purchases.h"
#include "support/GameTest.h"
#include "ui/growth/store/FacilityCells.h"
#include "ui/growth/store/StoreBadge.h"
#include "ui/growth/store/StoreBuyMore.h"
#include "ui/growth/store/StoreDetailPanel.h"
#include "ui/growth/store/StoreGuide.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/growth/store/StoreRules.h"
#include "ui/home/LevelPanels.h"
#include "ui/items/ItemDetailPanel.h"

namespace {

constexpr int kGarden = 1, kDiningRoom = 2, kKitchen = 3, kRoseRoom = 4;
constexpr int kSecondTableArea = 202, kThirdTableArea = 203, kFourthTableArea = 204, kFarDownArea = 218,
              kTenthArea = 210;
constexpr int kLinenTable = 2012, kMarbleTable = 2013;

class StoreTest : public GameTest {
 protected:
  static GameDataHelp& Rows() { return GameDataHelp::Instance(); }
  static int Gold() { return GameData::Instance().GetGold(); }
  static void SetGold(int gold) { GameData::Instance().AddGold(gold - Gold()); }
  template <class Panel>
  static engine::Ref<Panel> Showing() {
    return Korvel::UIManager::Instance().FindUI<Panel>();
  }
  static engine::Ref<engine::Node> Cell(int id) {
    return Showing<StorePanel>()->GetNode().FindDeep(std::to_string(id));
  }

  // The store opens in answer to the player's tap, on the home screen's button or a task's bubble, and so takes the
  // next tap at once.
  template <class Target>
  static void OpenStore(Target target) {
    const engine::TapAnswer::Scope tap;
    StorePanel::Open(target);
  }

  // Past the moment in which a panel just shown lets a tap through to what it covers.
  void Tap(engine::Ref<engine::Node> widget) {
    RunFor(static_cast<float>(ArrivalGrace::kGraceSeconds));
    playthrough.Tap(CameraEx::UIMain()->WorldToScreenPoint(widget->Position()));
  }
  using GameTest::Tap;

  static engine::ListView& AreaList() {
    return *Showing<StorePanel>()->GetNode().FindDeep("areas")->GetComponent<engine::ListView>();
  }
  static bool InView(int area) {
    const auto row = Cell(area)->GetRect()->WorldCorners();
    const auto view = AreaList().GetRect().WorldCorners();
    return row[0].y >= view[0].y - 0.01f && row[1].y <= view[1].y + 0.01f;
  }
  static bool IsReady(int area) { return Cell(area)->FindDeep("offer")->FindDeep("ready")->IsActiveInHierarchy(); }

  // At level 4, with the gold for the second table and the tenth area, the second table bought from its row.
  void BuySecondTableWithGoldForTheTenthArea() {
    FacilityManager::Instance().UnlockRegion(kDiningRoom);
    LevelManager::Instance().SetPlayerLevel(4);
    TaskManager::Instance().RestStoryTask();
    const auto priceOf = [](int area) { return Rows().GetAreaConfigById(area)->facilityConfig[0]->gold[1]; };
    SetGold(priceOf(kSecondTableArea) + priceOf(kTenthArea));
    OpenStore(Rows().GetAreaConfigById(kSecondTableArea));
    Step(2);
    ASSERT_TRUE(Cell(kSecondTableArea));
    Tap(Cell(kSecondTableArea)->FindDeep("unlock"));
  }
};

TEST_F(StoreTest, ARegionNeedsItsLevelAndItsPrice) {
  const auto room = Rows().GetRegionConfigById(kRoseRoom);
  const auto unlockWith = [&](int level, int gold) {
    LevelManager::Instance().SetPlayerLevel(level);
    SetGold(gold);
    OpenStore(room);
    Showing<StorePanel>()->OnUnlockRegion();
    return FacilityManager::Instance().IsUnlockRegion(kRoseRoom);
  };

  EXPECT_FALSE(unlockWith(room->level[0] - 1, room->gold));
  EXPECT_EQ(Gold(), room->gold);
  EXPECT_FALSE(unlockWith(room->level[0], room->gold - 1));
  EXPECT_EQ(Gold(), room->gold - 1);
  // The gold's details open on the shortfall, counting what the player holds rather than the price.
  RunFor(0.3f);
  const auto held = play::FindShown("ItemDetailPanel/owned/count");
  ASSERT_EQ(held.Count(), 1);
  EXPECT_EQ(held[0]->GetComponent<engine::Label>()->Text(), std::to_string(room->gold - 1));
  Korvel::UIManager::Instance().Hide<ItemDetailPanel>();
  EXPECT_TRUE(unlockWith(room->level[0], room->gold + 5));
  EXPECT_EQ(Gold(), 5);
}

// A room comes with its free areas, whose tables are bought with it: the tap that pays for the room closes the store,
// as any purchase does, and the store, put away, is asked for nothing more.
TEST_F(StoreTest, ARoomBoughtWithItsFreeAreasClosesTheStoreAndLeavesItAlone) {
  const auto room = Rows().GetRegionConfigById(kRoseRoom);
  LevelManager::Instance().SetPlayerLevel(room->level[0]);
  SetGold(2 * room->gold);  // and more to spend in the room
  OpenStore(room);
  Step(2);
  const auto unlock = play::FindShown("StorePanel/unlock");
  ASSERT_EQ(unlock.size(), 1u);
  std::vector<std::string> warnings;
  const engine::Signal<engine::LogKind, std::string_view>::Listener listen = [&](engine::LogKind kind,
                                                                                 std::string_view text) {
    if (kind == engine::LogKind::Warning) warnings.emplace_back(text);
  };
  engine::Log::OnMessage().Add(listen);
  Tap(unlock[0]);
  engine::Log::OnMessage().Remove(listen);
  EXPECT_TRUE(FacilityManager::Instance().IsUnlockRegion(kRoseRoom));
  EXPECT_FALSE(Showing<StorePanel>());
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(StoreTest, AnAreaIsPaidForOnceAndClosesTheStore) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  const auto area = Rows().GetAreaConfigById(kSecondTableArea);
  SetGold(area->facilityConfig[0]->gold[1] + 5);
  OpenStore(area);
  Step();

  Tap(Cell(kSecondTableArea)->FindDeep("unlock"));

  EXPECT_TRUE(FacilityManager::Instance().GetFacilityData(area->facilityConfig[0]->id)->IsUsing());
  EXPECT_EQ(Gold(), 5);
  EXPECT_FALSE(Showing<StorePanel>());
}

// What the store sells is booked with its price where it is handed over, and the book survives a restart: the gold
// that left the balance is the gold booked, and the save owns each thing booked. A gift is booked at nothing.
TEST_F(StoreTest, EveryPurchaseIsBookedWithItsPrice) {
  GameData& save = GameData::Instance();
  const auto room = Rows().GetRegionConfigById(kRoseRoom);
  const auto area = Rows().GetAreaConfigById(kSecondTableArea);
  const auto linen = Rows().GetFacilityConfigById(kLinenTable);
  const int roomPrice = room->gold, areaPrice = area->facilityConfig[0]->gold[1], linenPrice = linen->gold[1];
  const std::string areaTable = "facility " + std::to_string(area->facilityConfig[0]->id);
  LevelManager::Instance().SetPlayerLevel(std::max(room->level[0], linen->lv[0]));
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  const int64_t before = save.GetUnaccountedGold();
  SetGold(Gold() + roomPrice + areaPrice + linenPrice);

  OpenStore(room);
  Showing<StorePanel>()->OnUnlockRegion();
  OpenStore(area);
  Step();
  Tap(Cell(kSecondTableArea)->FindDeep("unlock"));
  StoreDetailPanel::Open(linen, StoreSource::Decor);
  Showing<StoreDetailPanel>()->OnUnlock();
  FacilityManager::Instance().UnlockItemFacility(kMarbleTable);
  Restart();

  EXPECT_EQ(save.GetUnaccountedGold(), before);
  EXPECT_THAT(play::UnownedPurchases(), testing::IsEmpty());
  const auto& book = save.GetGoldPaidFor();
  EXPECT_EQ(book.Get("region 4"), roomPrice);
  EXPECT_EQ(book.Get(areaTable), areaPrice);
  EXPECT_EQ(book.Get("facility 2012"), linenPrice);
  EXPECT_FALSE(book.Contains("facility 2013"));

  // A price taken with nothing handed over shows, and so does a thing booked that the save lacks.
  save.AddGold(10);
  save.AddGold(-7);
  EXPECT_EQ(save.GetUnaccountedGold(), before + 7);
  save.BookPurchase("facility 999999", 7);
  EXPECT_EQ(save.GetUnaccountedGold(), before);
  EXPECT_THAT(play::UnownedPurchases(), testing::ElementsAre("facility 999999"));
}

// The target's row stands whole in the list's view, also far down a list of rows of other heights.
TEST_F(StoreTest, ItOpensWithItsTargetInViewAndPointedAt) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  for (const int area : {kSecondTableArea, kFarDownArea}) {
    OpenStore(Rows().GetAreaConfigById(area));
    Step(2);
    EXPECT_TRUE(Cell(area)->FindDeep("tips")->IsActiveInHierarchy());
    const auto row = Cell(area)->GetRect()->WorldCorners();
    const auto view = Showing<StorePanel>()->GetNode().FindDeep("areas")->GetRect()->WorldCorners();
    EXPECT_GE(row[0].y, view[0].y - 0.01f) << area;
    EXPECT_LE(row[1].y, view[1].y + 0.01f) << area;
    Korvel::UIManager::Instance().Hide<StorePanel>();
  }
}

TEST_F(StoreTest, FacilitiesAreBoughtInOrder) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  const auto linen = Rows().GetFacilityConfigById(kLinenTable), marble = Rows().GetFacilityConfigById(kMarbleTable);
  LevelManager::Instance().SetPlayerLevel(marble->lv[0]);
  SetGold(linen->gold[1] + marble->gold[1]);
  const auto buy = [](engine::Ptr<const Korvel::FacilityConfig> facility) {
    StoreDetailPanel::Open(facility, StoreSource::Decor);
    const auto panel = Showing<StoreDetailPanel>();
    panel->OnUnlock();
    panel->Hide();
    return FacilityManager::Instance().IsUnlockFacility(facility->id);
  };

  EXPECT_FALSE(buy(marble));
  EXPECT_TRUE(buy(linen));
  OpenStore(marble);
  Step();
  Tap(Cell(kMarbleTable));
  // The details cover the store whole: its close button, which no tap reaches now, does not peek out beside theirs.
  RunFor(0.5f);
  const auto frameOf = [](const Korvel::BaseUI& panel) {
    return panel.GetNode().Find("frame")->GetComponent<engine::RectTransform>();
  };
  const auto details = frameOf(*Showing<StoreDetailPanel>()), store = frameOf(*Showing<StorePanel>());
  EXPECT_EQ(details->WorldRect(), store->WorldRect());
  EXPECT_EQ(details->GetNode().Find("close")->GetRect()->WorldRect(),
            store->GetNode().Find("close")->GetRect()->WorldRect());
  Tap(Showing<StoreDetailPanel>()->GetNode().FindDeep("buy"));
  EXPECT_TRUE(FacilityManager::Instance().GetFacilityData(kMarbleTable)->IsUsing());
  EXPECT_FALSE(Showing<StorePanel>() || Showing<StoreDetailPanel>());
  EXPECT_EQ(Gold(), 0);
}

TEST_F(StoreTest, ASkinNotOwnedShowsWhereToGetItAndItsJumpClosesTheStore) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  OpenStore(Rows().GetFacilityConfigById(kMarbleTable));
  StoreDetailPanel::Open(Rows().GetFacilityConfigById(kMarbleTable), StoreSource::Illusion);
  const auto panel = Showing<StoreDetailPanel>();
  const auto shows = [&](const std::string& name) { return panel->GetNode().FindDeep(name)->IsActiveInHierarchy(); };
  EXPECT_TRUE(shows("obtain"));
  EXPECT_FALSE(shows("buy") || shows("lock") || shows("wear"));

  panel->OnHidePanel();
  EXPECT_FALSE(Showing<StorePanel>() || Showing<StoreDetailPanel>());
}

// Opened with no place named, the store goes to the task's target, else to what the gold buys, else to the cheapest
// thing for a level that lacks decor; and it marks the regions where something can be bought.
TEST_F(StoreTest, WithoutATargetItOpensAtTheNextStepAndMarksWhereThereIsSomethingToBuy) {
  constexpr int kAreaTask = 1000008;  // unlock the second table
  TaskManager& tasks = TaskManager::Instance();
  LevelManager& levels = LevelManager::Instance();
  for (const int region : {kGarden, kDiningRoom, kKitchen}) FacilityManager::Instance().UnlockRegion(region);
  tasks.RestStoryTask();
  const auto cheapest = FacilityManager::Instance().GetMinGoldFacilityConfig();
  ASSERT_TRUE(cheapest);
  const auto offer = cheapest->preID > 0
                         ? StorePanel::TipsData{TaskType::UnlockFacility, cheapest->id}
                         : StorePanel::TipsData{TaskType::UnlockArea, Rows().GetFacilityAreaMap(cheapest->sub_id)->id};
  const auto pointedAt = [&] {
    Korvel::UIManager::Instance().Hide<StorePanel>();
    Korvel::UIManager::Instance().Show<StorePanel>();
    Step();
    return StorePanel::TipsObj();
  };
  const int decorNeeded = levels.PlayerLevelConfig()->build;

  // What the pointed row costs, and how much decor it brings.
  const auto priceOf = [&](const StorePanel::TipsData& tips) {
    const auto facility = tips.Type == TaskType::UnlockFacility ? Rows().GetFacilityConfigById(tips.Id)
                                                                : Rows().GetAreaConfigById(tips.Id)->facilityConfig[0];
    return facility->gold[1];
  };

  SetGold(cheapest->gold[1]);
  levels.AddLevelScore(ScoreType::Decor, decorNeeded);
  const auto affordable = pointedAt();
  ASSERT_TRUE(affordable) << "affordable";
  EXPECT_EQ(priceOf(*affordable), cheapest->gold[1]) << "nothing dearer than the gold";
  const auto badge = [](const std::string& tab) {
    return Showing<StorePanel>()->GetNode().FindDeep(tab)->FindDeep("canBuy")->IsActiveInHierarchy();
  };
  const char* const tabs[] = {"", "garden", "diningRoom", "kitchen", "roseRoom", "jadeRoom", "lilacRoom"};
  ASSERT_TRUE(cheapest->areaType >= 1 && cheapest->areaType <= 6);
  EXPECT_TRUE(badge(tabs[cheapest->areaType]));
  EXPECT_FALSE(badge("lilacRoom")) << "a room far above the level";

  SetGold(0);
  EXPECT_EQ(pointedAt(), std::nullopt) << "nothing to pay with and decor enough";
  EXPECT_FALSE(badge("diningRoom") || badge("garden") || badge("kitchen"));
  levels.AddLevelScore(ScoreType::Decor, decorNeeded - 1);
  EXPECT_EQ(pointedAt(), offer) << "decor holds the level";

  auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = kAreaTask;
  task->cfg = Rows().GetTaskConfigById(kAreaTask);
  tasks.curStoryTaskData = task;
  EXPECT_EQ(pointedAt(), (StorePanel::TipsData{TaskType::UnlockArea, kSecondTableArea})) << "the task's target";
  tasks.RestStoryTask();
}

// While decor holds the next level back, the store points at what brings the level nearest, not at the most decor for
// the gold: at level 3 with gold to spare, the fourth table (+25) rather than a flower box (+11 for a quarter of its
// price); and the cheapest of those that make up the whole lack. With too little gold for the whole lack, the most
// decor for the gold.
TEST_F(StoreTest, WithoutATaskItPointsAtWhatTheNextLevelLacks) {
  for (const int region : {kGarden, kDiningRoom, kKitchen}) FacilityManager::Instance().UnlockRegion(region);
  LevelManager& levels = LevelManager::Instance();
  levels.SetPlayerLevel(3);
  TaskManager::Instance().RestStoryTask();
  SetGold(2599);
  const auto lackDecor = [&](int lack) {
    const int target = levels.PlayerLevelConfig()->build;
    levels.AddLevelScore(ScoreType::Decor, target - lack);
    ASSERT_EQ(target - levels.GetLevelScore(ScoreType::Decor), lack);
  };
  const auto offered = [](const StorePanel::TipsData& tips) {
    return tips.Type == TaskType::UnlockFacility ? Rows().GetFacilityConfigById(tips.Id)
                                                 : Rows().GetAreaConfigById(tips.Id)->facilityConfig[0];
  };
  const auto regionTab = [] {
    return Showing<StorePanel>()->GetNode().FindDeep("regionTabs")->GetComponent<TabController>()->SelectedItemTag();
  };

  lackDecor(76);
  Korvel::UIManager::Instance().Show<StorePanel>();
  Step(2);
  EXPECT_EQ(StorePanel::TipsObj(), (StorePanel::TipsData{TaskType::UnlockArea, kFourthTableArea}));
  EXPECT_EQ(regionTab(), std::to_string(kDiningRoom));
  EXPECT_TRUE(InView(kFourthTableArea));
  Korvel::UIManager::Instance().Hide<StorePanel>();

  // Twenty is made up by several things; the cheapest of them is pointed at.
  lackDecor(20);
  const auto next = StoreGuide::NextStep();
  ASSERT_TRUE(next);
  StorePanel::Open(*next);
  const auto pointed = offered(*StorePanel::TipsObj());
  EXPECT_GE(pointed->score, 20);
  EXPECT_EQ(pointed->gold[1], 190) << Rows().GetFacilityConfigById(pointed->id)->id;
  Korvel::UIManager::Instance().Hide<StorePanel>();
  // The third table and the second stove both do it for 190: of the two, the one on the list the player is at, so that
  // one who comes back for more stays there.
  for (const int region : {kDiningRoom, kKitchen}) {
    const auto near = StoreGuide::NextStep(region);
    ASSERT_TRUE(near);
    StorePanel::Open(*near);
    const auto there = offered(*StorePanel::TipsObj());
    EXPECT_EQ(there->gold[1], 190);
    EXPECT_EQ(there->areaType, region);
    Korvel::UIManager::Instance().Hide<StorePanel>();
  }

  // With gold too short to make up the lack, a big step at a poor rate leaves the level further off: the most decor for
  // the gold, not the third table's +20 for 190.
  lackDecor(76);
  SetGold(200);
  const auto short_ = StoreGuide::NextStep();
  ASSERT_TRUE(short_);
  StorePanel::Open(*short_);
  const auto thrifty = offered(*StorePanel::TipsObj());
  EXPECT_LT(thrifty->gold[1], 190);
  EXPECT_GT(thrifty->score * 190, 20 * thrifty->gold[1]) << "more decor for the gold than the third table";
  Korvel::UIManager::Instance().Hide<StorePanel>();
  SetGold(2599);

  // With decor enough, the most decor for the gold, as before.
  lackDecor(0);
  const auto forTheGold = StoreGuide::NextStep();
  ASSERT_TRUE(forTheGold);
  StorePanel::Open(*forTheGold);
  const auto cheap = offered(*StorePanel::TipsObj());
  EXPECT_GT(cheap->score * 420, 25 * cheap->gold[1]) << "more decor for the gold than the fourth table";
  Korvel::UIManager::Instance().Hide<StorePanel>();

  // At the last level no level comes after, though its row asks for decor: the most decor for the gold again.
  levels.SetPlayerLevel(static_cast<int>(Rows().GetAllPlayerLevelConfig().Count()));
  ASSERT_GT(levels.PlayerLevelConfig()->build, levels.GetLevelScore(ScoreType::Decor));
  const auto atTheTop = StoreGuide::NextStep();
  ASSERT_TRUE(atTheTop);
  EXPECT_EQ(*atTheTop, *forTheGold);
}

// Of two things alike in price and decor on the same list, the new table, which seats more guests, comes before a
// finer version of a table already standing: at level 5, the fifth table rather than the linen cloth on the first.
TEST_F(StoreTest, OfTwoAlikeANewTableComesBeforeAFinerOne) {
  constexpr int kFifthTableArea = 205;
  FacilityManager& facilities = FacilityManager::Instance();
  for (const int region : {kGarden, kDiningRoom, kKitchen}) facilities.UnlockRegion(region);
  for (const int area : {kSecondTableArea, kThirdTableArea, kFourthTableArea}) facilities.UnlockArea(area, true);
  LevelManager::Instance().SetPlayerLevel(5);
  TaskManager::Instance().RestStoryTask();
  const auto linen = Rows().GetFacilityConfigById(kLinenTable);
  const auto fifth = Rows().GetAreaConfigById(kFifthTableArea)->facilityConfig[0];
  ASSERT_EQ(linen->gold, fifth->gold);
  ASSERT_EQ(linen->score, fifth->score);
  // Nothing else for that gold: whatever else it would buy is owned already.
  const int gold = linen->gold[1];
  SetGold(gold);
  for (bool bought = true; bought;) {
    bought = false;
    for (const auto& facility : Rows().GetAllFacilityConfig()) {
      if (facility->id == linen->id || facility->sub_id == kFifthTableArea || facility->gold.Count() < 2 ||
          facility->gold[1] > gold || !facilities.IsOnSaleForGold(*facility)) {
        continue;
      }
      facility->preID > 0 ? facilities.Buy(facility->id, false) : facilities.UnlockArea(facility->sub_id, true);
      bought = true;
    }
  }
  ASSERT_TRUE(StoreGuide::CanBuyNow(*linen));
  const auto next = StoreGuide::NextStep(kDiningRoom);
  ASSERT_TRUE(next);
  StorePanel::Open(*next);
  EXPECT_EQ(StorePanel::TipsObj(), (StorePanel::TipsData{TaskType::UnlockArea, kFifthTableArea}));
}

// The store keeps its rows in their order, lights what the gold buys now and opens a region's list at the first of
// them, however far down it lies.
TEST_F(StoreTest, ARegionsListOpensAtTheFirstThingTheGoldBuysAndLightsIt) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  LevelManager::Instance().SetPlayerLevel(10);
  const int cheap = Rows().GetAreaConfigById(kTenthArea)->facilityConfig[0]->gold[1];
  const int dearer = Rows().GetAreaConfigById(kSecondTableArea)->facilityConfig[0]->gold[1];
  ASSERT_LT(cheap, dearer);
  const auto open = [&](int gold) {
    Korvel::UIManager::Instance().Hide<StorePanel>();
    SetGold(gold);
    StorePanel::Open(Rows().GetRegionConfigById(kDiningRoom));
    Step(2);
  };

  open(cheap);
  EXPECT_GT(AreaList().Offset().y, 100) << "the first area that the gold buys lies far down";
  EXPECT_TRUE(InView(kTenthArea));
  EXPECT_TRUE(IsReady(kTenthArea));

  open(dearer);
  EXPECT_TRUE(InView(kSecondTableArea));
  EXPECT_TRUE(IsReady(kSecondTableArea));
  EXPECT_FALSE(IsReady(kThirdTableArea)) << "dearer than the gold";
  // The table after the one in use, whose price the gold covers, is lit in its row.
  SetGold(Rows().GetFacilityConfigById(kLinenTable)->gold[1]);
  AreaList().SetOffset({});
  AreaList().Refresh();
  Step();
  EXPECT_TRUE(Cell(kLinenTable)->FindDeep("ready")->IsActiveInHierarchy());
  EXPECT_FALSE(Cell(kMarbleTable)->FindDeep("ready")->IsActiveInHierarchy()) << "its level is not reached";
}

// What the level's card named is in sight when the store opens, though the gold falls short of it: at level 2 with 170
// gold, the third table (190) above the rows that the gold buys, its price short, and the hand showing the way on.
TEST_F(StoreTest, WhatTheLevelOpenedIsInSightWhenTheStoreOpensThoughTheGoldFallsShort) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  FacilityManager::Instance().UnlockArea(kSecondTableArea, /*isAuto=*/true);
  LevelManager::Instance().SetPlayerLevel(2);
  TaskManager::Instance().RestStoryTask();
  const int third = Rows().GetAreaConfigById(kThirdTableArea)->facilityConfig[0]->gold[1];
  SetGold(third - 20);
  {
    const engine::TapAnswer::Scope tap;
    Korvel::UIManager::Instance().Show<StorePanel>();
  }
  RunFor(0.5f);
  ASSERT_TRUE(Showing<StorePanel>());
  ASSERT_TRUE(Cell(kThirdTableArea) && InView(kThirdTableArea)) << "what the level's card named";
  EXPECT_FALSE(IsReady(kThirdTableArea)) << "dearer than the gold";
  const auto pointed = StorePanel::TipsObj();
  ASSERT_TRUE(pointed);
  EXPECT_NE(*pointed, (StorePanel::TipsData{TaskType::UnlockArea, kThirdTableArea}))
      << "the hand is on what the gold buys";
  if (!Cell(pointed->Id) || !InView(pointed->Id)) {
    EXPECT_EQ(play::FindShown("StorePanel/toNext").size(), 1u) << "the way on to it";
  }

  // A level that opened nothing on this list leaves the list at what the gold buys, as before.
  Korvel::UIManager::Instance().Hide<StorePanel>();
  StorePanel::LastPlace().reset();
  FacilityManager::Instance().UnlockArea(kThirdTableArea, /*isAuto=*/true);
  FacilityManager::Instance().UnlockArea(kThirdTableArea + 8, /*isAuto=*/true);  // the pictures
  {
    const engine::TapAnswer::Scope tap;
    Korvel::UIManager::Instance().Show<StorePanel>();
  }
  RunFor(0.5f);
  ASSERT_TRUE(StorePanel::TipsObj());
  ASSERT_TRUE(Cell(StorePanel::TipsObj()->Id));
  EXPECT_TRUE(InView(StorePanel::TipsObj()->Id));
}

// A purchase closes the store, and "Buy more" on the home screen brings it back where it stood, while the gold still
// buys something and for a few seconds of the home screen.
TEST_F(StoreTest, BuyMoreReopensTheStoreWhereAPurchaseClosedIt) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  LevelManager::Instance().SetPlayerLevel(4);  // before the daily sign-in opens
  TaskManager::Instance().RestStoryTask();
  // What gives more decor for the gold than the third table is owned, so that it is the next thing to buy.
  for (const int area : {kTenthArea, kTenthArea + 1}) FacilityManager::Instance().UnlockArea(area, /*isAuto=*/true);
  const auto priceOf = [](int area) { return Rows().GetAreaConfigById(area)->facilityConfig[0]->gold[1]; };
  SetGold(priceOf(kSecondTableArea) + priceOf(kThirdTableArea));
  OpenStore(Rows().GetRegionConfigById(kDiningRoom));
  Step(2);
  AreaList().SetOffset({0, 250});
  Step(2);
  // The row after the one bought is where the finger goes next: it comes back at the height it stood at, though the
  // row above it grows to list its tables.
  const auto topOf = [](int area) { return Cell(area)->GetRect()->WorldCorners()[1].y; };
  ASSERT_TRUE(Cell(kSecondTableArea) && Cell(kThirdTableArea));
  const float nextTop = topOf(kThirdTableArea);

  Tap(Cell(kSecondTableArea)->FindDeep("unlock"));
  EXPECT_FALSE(Showing<StorePanel>());
  Tap("HomePanel/buyMore");
  RunFor(0.3f);
  ASSERT_TRUE(Showing<StorePanel>());
  ASSERT_TRUE(Cell(kSecondTableArea) && Cell(kThirdTableArea));
  EXPECT_TRUE(Cell(kSecondTableArea)->FindDeep("facilities")->IsActiveInHierarchy()) << "bought, it lists its tables";
  ASSERT_EQ(StorePanel::TipsObj(), (StorePanel::TipsData{TaskType::UnlockArea, kThirdTableArea}));
  EXPECT_NEAR(topOf(kThirdTableArea), nextTop, 0.01f) << "the next thing to buy is the row that was next";
  EXPECT_EQ(Showing<StorePanel>()->GetNode().FindDeep("regionTabs")->GetComponent<TabController>()->SelectedItemTag(),
            std::to_string(kDiningRoom));
  EXPECT_FALSE(play::FindShown("HomePanel/buyMore").Count());

  // With the gold spent there is nothing to come back for, the free regions open too.
  Korvel::UIManager::Instance().Hide<StorePanel>();
  for (const int region : {kGarden, kKitchen}) FacilityManager::Instance().UnlockRegion(region);
  OpenStore(Rows().GetAreaConfigById(kThirdTableArea));
  Step(2);
  ASSERT_TRUE(Cell(kThirdTableArea));
  Tap(Cell(kThirdTableArea)->FindDeep("unlock"));
  EXPECT_EQ(Gold(), 0);
  RunFor(1);
  EXPECT_FALSE(play::FindShown("HomePanel/buyMore").Count());

  SetGold(priceOf(kFourthTableArea) * 2);
  OpenStore(Rows().GetAreaConfigById(kFourthTableArea));
  Step(2);
  ASSERT_TRUE(Cell(kFourthTableArea));
  Tap(Cell(kFourthTableArea)->FindDeep("unlock"));
  // The hand moves on after the purchase, so that the store does not come back by itself and the button waits.
  RunFor(0.3f);
  engine::Input::Move({540, 1100});
  Await("HomePanel/buyMore");
  RunFor(2 * StoreBuyMore::kOfferSeconds);
  ASSERT_TRUE(play::FindShown("HomePanel/buyMore").Count()) << "a player who looked the screen over still finds it";
  // A pointer on its way to it does not run its time either; one busy elsewhere does.
  const auto keepMoving = [&](engine::Vec2 around, float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) {
      engine::Input::Move(around + engine::Vec2(static_cast<int>(4 * t) % 2 ? 20 : 0, 0));
      RunFor(0.25f);
    }
  };
  const engine::Node& buyMore = *play::FindShown("HomePanel/buyMore").front();
  keepMoving(engine::UiSpace::ToScreen(buyMore.GetRect()->WorldRect().Center()), 2 * StoreBuyMore::kOfferSeconds);
  EXPECT_TRUE(play::FindShown("HomePanel/buyMore").Count());
  // Nor does a pointer that only wanders over the screen, as a player's does who looks it over for the first time.
  keepMoving({540, 1100}, StoreBuyMore::kOfferSeconds + 0.5f);
  EXPECT_TRUE(play::FindShown("HomePanel/buyMore").Count()) << "nothing was pressed";
  // A drag of the view while the purchase's score card rolls up, which the eye follows, does not run it either.
  const auto dragView = [&](float seconds) {
    engine::Input::Press({540, 1100});
    keepMoving({540, 1000}, seconds);
    engine::Input::Release({560, 1000});
    RunFor(0.1f);
  };
  LevelManager::Instance().OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 10, 25, engine::Vec3(2, 1, 0));
  Step(2);
  ASSERT_TRUE(Korvel::UIManager::Instance().FindUI("PlayerLevelDetailPanel"));
  dragView(1);
  keepMoving({540, 1100}, StoreBuyMore::kOfferSeconds + 0.5f);
  ASSERT_TRUE(play::FindShown("HomePanel/buyMore").Count()) << "under the score card";
  Korvel::UIManager::Instance().Hide("PlayerLevelDetailPanel");
  Step(2);
  // Once the player has turned to something else, their busy hand runs its time.
  dragView(1);
  keepMoving({540, 1100}, StoreBuyMore::kOfferSeconds + 0.5f);
  EXPECT_FALSE(play::FindShown("HomePanel/buyMore").Count()) << "its moment has passed";
  EXPECT_FALSE(StorePanel::PlaceLeft());
}

// A purchase closes the store and the view goes to what was bought. Nothing comes back by itself afterwards, however
// still the hand, as it would rise under a tap that the player aims at the room: "Buy more" is the way back, and opens
// the store on the list as it stood. Opened from the level panel's decor bar, the path closes as a whole, and the store
// that "Buy more" opens closes onto the home screen.
TEST_F(StoreTest, APurchaseLeavesTheWayBackToBuyMoreAndNothingComesBackByItself) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  LevelManager::Instance().SetPlayerLevel(4);  // before the daily sign-in opens
  TaskManager::Instance().RestStoryTask();
  const struct {
    const char* what;
    int area;
    bool fromLevelPanel;
    bool presses;
  } cases[] = {
      {"the player watches", kSecondTableArea, false, false},
      {"the player watches, from the level panel", kThirdTableArea, true, false},
      {"the player presses elsewhere, from the level panel", kFourthTableArea, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Gold to spare after the purchase, so that there is something to come back for.
    SetGold(Rows().GetAreaConfigById(c.area)->facilityConfig[0]->gold[1] + 10000);
    if (c.fromLevelPanel) {
      Korvel::UIManager::Instance().Show<PlayerLevelPanel>();
      Await("PlayerLevelPanel/decor");
    }
    OpenStore(Rows().GetAreaConfigById(c.area));
    Step(2);
    ASSERT_TRUE(Cell(c.area));
    Tap(Cell(c.area)->FindDeep("unlock"));
    ASSERT_FALSE(Showing<StorePanel>()) << "the purchase closes the store";
    EXPECT_FALSE(Showing<PlayerLevelPanel>()) << "the view goes to what was bought in plain sight";
    RunFor(0.3f);
    if (c.presses) playthrough.Tap({-50, -50});
    // Long past the glide and its rest, the hand still.
    for (float t = 0; t < 8; t += 0.5f) {
      RunFor(0.5f);
      ASSERT_FALSE(Showing<StorePanel>()) << "the store came back by itself after " << t + 0.5f << " s";
      ASSERT_FALSE(Showing<PlayerLevelPanel>()) << "the level panel came back by itself after " << t + 0.5f << " s";
    }
    const auto buyMore = play::FindTapPoint("HomePanel/buyMore");
    ASSERT_TRUE(buyMore) << "the way back waits on the home screen";
    playthrough.Tap(*buyMore);
    RunFor(0.5f);
    ASSERT_TRUE(Showing<StorePanel>());
    EXPECT_EQ(Showing<StorePanel>()->GetNode().FindDeep("regionTabs")->GetComponent<TabController>()->SelectedItemTag(),
              std::to_string(kDiningRoom))
        << "on the list as it stood";
    EXPECT_FALSE(Showing<PlayerLevelPanel>()) << "nothing stands hidden under the store";
    Korvel::UIManager::Instance().Hide<StorePanel>();
    Step(2);
    EXPECT_FALSE(Showing<PlayerLevelPanel>()) << "the store closes onto the home screen";
    Korvel::UIManager::Instance().HideAllPanel();
    StorePanel::PlaceLeft().reset();
    RunFor(1);
  }
}

// "Buy more" stands only while the gold buys something: gold spent elsewhere meanwhile, on a dish's star or a
// training, takes it away, rather than leaving it to open a store in which nothing can be bought.
TEST_F(StoreTest, BuyMoreGoesOnceTheGoldSpentElsewhereBuysNothing) {
  for (const int region : {kDiningRoom, kGarden, kKitchen}) FacilityManager::Instance().UnlockRegion(region);
  LevelManager::Instance().SetPlayerLevel(4);  // before the daily sign-in opens
  TaskManager::Instance().RestStoryTask();
  const auto priceOf = [](int area) { return Rows().GetAreaConfigById(area)->facilityConfig[0]->gold[1]; };
  SetGold(priceOf(kSecondTableArea) + priceOf(kThirdTableArea));
  OpenStore(Rows().GetAreaConfigById(kSecondTableArea));
  Step(2);
  ASSERT_TRUE(Cell(kSecondTableArea));
  Tap(Cell(kSecondTableArea)->FindDeep("unlock"));
  Await("HomePanel/buyMore");
  RunFor(1);
  ASSERT_TRUE(play::FindShown("HomePanel/buyMore").Count()) << "the third table is still to buy";
  SetGold(0);
  RunFor(0.5f);
  EXPECT_FALSE(play::FindShown("HomePanel/buyMore").Count());
  EXPECT_FALSE(StorePanel::PlaceLeft());
}

// The purchase's decor rolls up on its score card while the view goes to what was bought: "Buy more" is there, and
// takes the tap, from the first moment, under the card as under a toast.
TEST_F(StoreTest, BuyMoreTakesTheTapWhileThePurchasesScoreCardRollsUp) {
  ASSERT_NO_FATAL_FAILURE(BuySecondTableWithGoldForTheTenthArea());
  LevelManager::Instance().OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 10, 25, engine::Vec3(2, 1, 0));
  Toast::Show(std::string("The table comes once the guests have finished"));  // as a purchase may say
  Step(2);
  ASSERT_TRUE(Korvel::UIManager::Instance().FindUI("PlayerLevelDetailPanel"));
  ASSERT_FALSE(Showing<StorePanel>());
  const auto buyMore = play::FindTapPoint("HomePanel/buyMore");
  ASSERT_TRUE(buyMore) << "it waits for the card to go";
  playthrough.Tap(*buyMore);
  RunFor(0.3f);
  EXPECT_TRUE(Showing<StorePanel>());
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("PlayerLevelDetailPanel"));
}

// "Buy more" keeps to the window's corner, as the side buttons do: in a window wider than the screen the camera brings
// what was bought to the middle and guests walk in at the door there, under a button beside the Store's. There it
// stands on the bar at the foot, beside the big buttons, where it covers nothing of the restaurant; in the screen's own
// shape, where the big buttons fill the bar, it stands above the Store button, as before, and a tap reaches it either
// way.
TEST_F(StoreTest, BuyMoreStandsAtTheWindowsCorner) {
  ASSERT_NO_FATAL_FAILURE(BuySecondTableWithGoldForTheTenthArea());
  const auto rectOf = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  for (const float reach : {1.0f, 2.0f}) {
    SCOPED_TRACE(reach);
    engine::Screen::SetReachWidth(reach * engine::Screen::kWidth);
    Step(2);
    ASSERT_TRUE(play::FindTapPoint("HomePanel/buyMore"));
    const engine::Rect button = rectOf("HomePanel/buyMore"), store = rectOf("HomePanel/store");
    EXPECT_NEAR(button.min.x - engine::Screen::Reach().min.x,
                rectOf("HomePanel/bag").min.x - engine::Screen::Reach().min.x, 6);
    const engine::Rect bar = rectOf("HomePanel/shelf");
    if (reach > 1) {
      EXPECT_LT(button.max.x, store.min.x) << "beside the screen, not over the room's middle";
      EXPECT_GE(button.min.y, bar.min.y) << "on the bar";
      EXPECT_LE(button.max.y, bar.max.y) << "on the bar, clear of the floor";
    } else {
      EXPECT_GT(button.min.y, store.max.y) << "above the feature row";
    }
  }
  engine::Screen::SetReachWidth(engine::Screen::kWidth);
}

// The rows next to a purchase are often locked: "Buy more" takes the player on to a row that the gold buys, scrolled
// into sight, rather than back to the locks.
TEST_F(StoreTest, BuyMoreLandsOnARowThatTheGoldBuys) {
  ASSERT_NO_FATAL_FAILURE(BuySecondTableWithGoldForTheTenthArea());
  ASSERT_FALSE(Showing<StorePanel>());
  Tap("HomePanel/buyMore");
  RunFor(0.5f);
  ASSERT_TRUE(Showing<StorePanel>());
  const auto tips = StorePanel::TipsObj();
  ASSERT_TRUE(tips);
  const int pointed = tips->Type == TaskType::UnlockArea
                          ? tips->Id
                          : Rows().GetFacilityAreaMap(Rows().GetFacilityConfigById(tips->Id)->sub_id)->id;
  ASSERT_NE(pointed, kThirdTableArea) << "the fixture wants the next thing to buy away from the row bought";
  EXPECT_TRUE(StoreGuide::AreaHasSomethingToBuy(*Rows().GetAreaConfigById(pointed)));
  ASSERT_TRUE(Cell(pointed));
  EXPECT_TRUE(InView(pointed)) << pointed;
  EXPECT_TRUE(play::FindShown("StorePanel/toNext").empty());
}

// The Store button on the home screen is marked while the store holds something that the player can buy at once: a
// new level's furnishings light it, gold short of every price or a store bought out to the level leave it dark.
TEST_F(StoreTest, TheStoreButtonIsMarkedWhileSomethingCanBeBought) {
  LevelManager& levels = LevelManager::Instance();
  levels.SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();
  FacilityManager& facilities = FacilityManager::Instance();
  for (const int region : {kGarden, kDiningRoom, kKitchen}) facilities.UnlockRegion(region);
  const auto isMarked = [&](int gold) {
    SetGold(gold);
    RunFor(2 * StoreBadge::kCheckSeconds);
    return !play::FindShown("HomePanel/store/canBuy").empty();
  };
  const auto cheapest = facilities.GetMinGoldFacilityConfig();
  ASSERT_TRUE(cheapest);
  const int price = StoreRules::GoldIn(cheapest->gold);
  EXPECT_TRUE(isMarked(price)) << "the cheapest thing on sale";
  EXPECT_FALSE(isMarked(price - 1)) << "short of every price";

  // Everything that the level offers bought, areas first, then the versions that they open.
  const auto buyOutTheLevel = [&] {
    for (int pass = 0; pass < 3; ++pass) {
      for (const auto& area : Rows().GetAllAreaConfig()) {
        const auto& first = *area->facilityConfig[0];
        if (facilities.IsUnlockRegion(area->regionType) && StoreRules::IsMet(first.lv) &&
            !GameData::Instance().GetAreaUnlock(area->id)) {
          facilities.UnlockArea(area->id, /*isAuto=*/true);
        }
      }
      for (const auto& facility : Rows().GetAllFacilityConfig()) {
        if (facility->preID > 0 && !facilities.IsUnlockFacility(facility->id) && StoreRules::IsOnSale(*facility)) {
          facilities.Buy(facility->id, /*save=*/true);
        }
      }
    }
  };
  buyOutTheLevel();
  RunFor(1);
  EXPECT_FALSE(isMarked(1'000'000)) << "nothing left at this level, whatever the gold";
  levels.SetPlayerLevel(5);
  EXPECT_TRUE(isMarked(1'000'000)) << "the next level's furnishings";
}

// Opened from the home screen, the store comes back where the player left it, so that a remembered spot still holds
// the row it held, while the next step lies on that list; a task's row, or a next step on another list, takes it there.
TEST_F(StoreTest, ItStaysWhereThePlayerLeftItWhileTheNextStepIsOnTheSameList) {
  for (const int region : {kGarden, kDiningRoom, kKitchen}) FacilityManager::Instance().UnlockRegion(region);
  LevelManager::Instance().SetPlayerLevel(10);
  TaskManager& tasks = TaskManager::Instance();
  tasks.RestStoryTask();
  const auto tabs = [] {
    return Showing<StorePanel>()->GetNode().FindDeep("regionTabs")->GetComponent<TabController>();
  };
  const auto reopen = [&] {
    Korvel::UIManager::Instance().Hide<StorePanel>();
    Korvel::UIManager::Instance().Show<StorePanel>();
    Step(2);
  };
  const auto select = [&](int region) {
    const auto& items = tabs()->TabItems();
    for (int i = 0; i < items.Count(); ++i) {
      if (items[i]->TabTag() == std::to_string(region)) tabs()->Selected(i);
    }
    Step(2);
  };
  SetGold(Rows().GetAreaConfigById(kTenthArea)->facilityConfig[0]->gold[1]);
  Korvel::UIManager::Instance().Show<StorePanel>();
  Step(2);
  const auto next = StoreGuide::NextStep();
  ASSERT_TRUE(next && StorePanel::TipsObj());
  const std::string nextRegion = tabs()->SelectedItemTag();

  // The player scrolls a little and leaves; the list comes back as it was, the hand still on the next step.
  AreaList().SetOffset({0, AreaList().Offset().y + 40});
  Step();
  const float left = AreaList().Offset().y;
  reopen();
  EXPECT_EQ(tabs()->SelectedItemTag(), nextRegion);
  EXPECT_NEAR(AreaList().Offset().y, left, 1);
  EXPECT_TRUE(StorePanel::TipsObj());

  // Left far from the row that the hand points at, it shows the way there, which a tap takes.
  const auto tips = *StorePanel::TipsObj();
  const int pointed = tips.Type == TaskType::UnlockArea
                          ? tips.Id
                          : Rows().GetFacilityAreaMap(Rows().GetFacilityConfigById(tips.Id)->sub_id)->id;
  const auto toNext = [] { return play::FindShown("StorePanel/toNext"); };
  EXPECT_TRUE(toNext().empty()) << "the row shows";
  AreaList().SetOffset({0, 100000});
  Step(2);
  ASSERT_FALSE(Cell(pointed) && InView(pointed));
  reopen();
  ASSERT_EQ(toNext().size(), 1u);
  // It stands in a strip of its own under the list, clear of every row's price and of the level that opens it.
  Step();
  EXPECT_FALSE(toNext()[0]->GetRect()->WorldRect().Overlaps(AreaList().GetRect().WorldRect()));
  for (const auto& label : engine::UiQuery::Labels()) {
    if (!label.label->GetNode().IsUnder(AreaList().GetNode())) continue;
    EXPECT_FALSE(label.rect.Overlaps(engine::UiSpace::ToScreen(toNext()[0]->GetRect()->WorldRect())))
        << label.label->Text();
  }
  Tap(toNext()[0]);
  RunFor(0.3f);
  EXPECT_TRUE(Cell(pointed) && InView(pointed));
  EXPECT_TRUE(toNext().empty());

  // Left on another list, it goes to the one that holds the next step.
  const int elsewhere = nextRegion == std::to_string(kGarden) ? kKitchen : kGarden;
  select(elsewhere);
  reopen();
  EXPECT_EQ(tabs()->SelectedItemTag(), nextRegion);

  // With nothing to point at, it stays on whatever list the player left.
  select(elsewhere);
  SetGold(0);
  LevelManager::Instance().AddLevelScore(ScoreType::Decor, LevelManager::Instance().PlayerLevelConfig()->build);
  ASSERT_FALSE(StoreGuide::NextStep());
  reopen();
  EXPECT_EQ(tabs()->SelectedItemTag(), std::to_string(elsewhere));
  EXPECT_FALSE(StorePanel::TipsObj());

  // A task's row comes first, wherever the list stood.
  constexpr int kAreaTask = 1000008;  // unlock the second table
  auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = kAreaTask;
  task->cfg = Rows().GetTaskConfigById(kAreaTask);
  tasks.curStoryTaskData = task;
  reopen();
  EXPECT_EQ(tabs()->SelectedItemTag(), std::to_string(kDiningRoom));
  EXPECT_TRUE(InView(kSecondTableArea));
  EXPECT_EQ(StorePanel::TipsObj(), (StorePanel::TipsData{TaskType::UnlockArea, kSecondTableArea}));
  tasks.RestStoryTask();
}

// The wheel over a sideways row of facilities scrolls the list of areas, as it does over the list's margin.
TEST_F(StoreTest, TheWheelScrollsTheAreasAlsoOverARowOfFacilities) {
  FacilityManager::Instance().UnlockRegion(kDiningRoom);
  OpenStore(Rows().GetRegionConfigById(kDiningRoom));
  RunFor(0.5f);
  const auto& store = Showing<StorePanel>()->GetNode();
  const auto rows = store.GetComponentsInChildren<FacilityCell>().Where(
      [](const auto& cell) { return cell->GetNode().IsActiveInHierarchy(); });
  ASSERT_FALSE(rows.empty());
  engine::ListView& areas = *store.FindDeep("areas")->GetComponent<engine::ListView>();
  const std::optional<engine::Vec2> overRow = engine::UiQuery::TapPoint(rows[0]->GetNode());
  ASSERT_TRUE(overRow);

  engine::Input::Move(*overRow);
  engine::Input::Pinch(-120);
  Step(2);
  EXPECT_GT(areas.Offset().y, 100);
  EXPECT_EQ(rows[0]->GetNode().GetComponentInParent<engine::ListView>()->Offset().x, 0);
}

}  // namespace
