// The first marks of the game's pace, as the autoplayer meets them on a few seeds.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/rows/LevelRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/world/GameWorld.h"
#include "play/Autoplay.h"
#include "play/Commands.h"
#include "play/NodeNames.h"
#include "play/Runner.h"
#include "ui/tasks/TaskPanel.h"

namespace play {
namespace {

TEST(AutoplayTest, TheFirstBillComesWithinThreeMinutesAndLevelTwoWithinTen) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::ostringstream output;
    Runner runner({.seed = seed}, output);
    runner.Game().Start();
    runner.Take(Script::Parse("pace", "gone Launcher 60").steps[0]);
    runner.Take(Script::Parse("pace", "autoplay 3").steps[0]);
    EXPECT_GE(GameWorld::Instance().BillsPaid(), 1);
    runner.Take(Script::Parse("pace", "autoplay 7").steps[0]);
    EXPECT_GE(GameData::Instance().GetPlayerLevel(), 2);
    // The last progress line comes once the last errand of the ten minutes is done.
    EXPECT_NE(output.str().find("autoplay 10:0"), std::string::npos) << output.str();
  }
}

// The same seed, the same taps.
TEST(AutoplayTest, ASeedGivesTheSameRunEveryTime) {
  std::string runs[2];
  for (std::string& run : runs) {
    std::ostringstream output;
    Runner runner({.seed = 7}, output);
    runner.Run(Script::Parse("again", "gone Launcher 60\nautoplay 2\nstate"));
    run = output.str();
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// A run that ends in the middle of an errand closes what the errand opened.
TEST(AutoplayTest, ItLeavesNoPanelOpenAtTheEnd) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step :
       Script::Parse("tidy", "gone Launcher 60\nautoplay 6\nshow MenuPanel\nwait 1\ntap cell0\nwait 1").steps) {
    runner.Take(step);
  }
  const auto shown = [] { return Korvel::UIManager::Instance().GetCurrentShowPanel(); };
  ASSERT_TRUE(shown().Contains("FoodDetailPanel")) << output.str();
  runner.Take(Script::Parse("tidy", "autoplay 0.01").steps[0]);
  EXPECT_FALSE(shown().Contains("MenuPanel"));
  EXPECT_FALSE(shown().Contains("FoodDetailPanel"));
}

// With the purse to pay for them, every dish of the menu whose next star is open gets it, not only the first few.
TEST(AutoplayTest, ItLevelsUpEveryDishWhosePriceItCanPay) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step : Script::Parse("menu", "gone Launcher 60\nautoplay 8").steps) runner.Take(step);
  PropsManager::Instance().AddProps(PropsManager::ItemId::Cash, 1'000'000);
  PropsManager::Instance().AddProps(PropsManager::ItemId::GourmetCookie, 10'000);
  // Level 3 opens the first dishes' next stars, however far the eight minutes took the restaurant.
  if (GameData::Instance().GetPlayerLevel() < 3) LevelManager::Instance().SetPlayerLevel(3);
  const int level = GameData::Instance().GetPlayerLevel();
  // With decor met, no other score keeps the gold from the dishes, wherever the eight minutes left the recipes.
  LevelManager::Instance().AddLevelScore(ScoreType::Decor, LevelManager::Instance().PlayerLevelConfig()->build);
  std::map<int, int> due;  // the dishes whose next star is open, and their stars now
  for (const auto& dish : FoodManager::Instance().GetFoodDataList()) {
    if (!dish->IsMaxLevel() && dish->UpLevelConditions() <= level) due[dish->Id()] = dish->Level();
  }
  ASSERT_GT(due.size(), 3u) << "too few dishes to tell a walk of the whole menu from one of its first pages";
  for (const Step& step : Script::Parse("menu", "show MenuPanel\nwait 1\nautoplay 0.5").steps) runner.Take(step);
  for (const auto& [id, stars] : due) {
    EXPECT_GT(FoodManager::Instance().GetFoodData(id)->Level(), stars) << "dish " << id << "\n" << output.str();
  }
}

// While the furnishings hold the next level and the staff's score is met, gold that the store has not yet been walked
// for is the furnishings': the staff's pages are passed by untrained. Staff who fall short of the level are trained.
TEST(AutoplayTest, GoldGoesToWhatTheNextLevelLacks) {
  for (const bool isStaffMet : {true, false}) {
    SCOPED_TRACE(isStaffMet ? "staff met" : "staff short");
    std::ostringstream output;
    Runner runner({.seed = 1}, output);
    runner.Game().Start();
    for (const Step& step : Script::Parse("lacks", "gone Launcher 60\nautoplay 7").steps) runner.Take(step);
    // Level 3 asks for more staff than the first minutes hire.
    if (GameData::Instance().GetPlayerLevel() < 3) LevelManager::Instance().SetPlayerLevel(3);
    LevelManager& levels = LevelManager::Instance();
    const auto row = levels.PlayerLevelConfig();
    ASSERT_TRUE(row);
    ASSERT_LT(levels.GetLevelScore(ScoreType::Decor), row->build) << "the fixture wants decor to hold the level";
    ASSERT_LT(StaffManager::Instance().GetAllStaffScore(), row->staff) << "and the staff to fall short of it";
    if (isStaffMet) {
      // One of them grown well past the rest meets the staff's score.
      StaffManager::Instance().GetStaffList(StaffJobType::None)[0]->OnUpLevel(20);
      ASSERT_GE(StaffManager::Instance().GetAllStaffScore(), row->staff);
    }
    std::map<int, int> before;
    for (const auto& staff : StaffManager::Instance().GetStaffList(StaffJobType::None)) {
      before[staff->Id()] = staff->Level();
    }
    // Gold from a gift, as the shop's free packs bring it: more than the next furnishing asks.
    PropsManager::Instance().AddProps(PropsManager::ItemId::Cash, 6'000);
    for (const Step& step : Script::Parse("lacks", "show StaffPanel\nwait 1\nautoplay 0.2").steps) runner.Take(step);
    int trained = 0;
    for (const auto& [id, level] : before) trained += StaffManager::Instance().GetStaffData(id)->Level() > level;
    if (isStaffMet) {
      EXPECT_EQ(trained, 0) << output.str();
    } else {
      EXPECT_GT(trained, 0) << output.str();
    }
  }
}

// A bubble whose taps do nothing, as one that glides away under the finger, is left alone for a while: it does not
// hold every other bubble and errand behind it.
TEST(AutoplayTest, ABubbleThatDoesNotAnswerItsTapsHoldsNothingBehindIt) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step : Script::Parse("dead", "gone Launcher 60\nautoplay 3").steps) runner.Take(step);
  const engine::Ref<engine::Node> home = Korvel::UIManager::Instance().FindUI("HomePanel")->GetNode();
  // A bill comes before an order, so a bill that never answers would take every tap.
  const auto bubble = [&](const std::string& kind, engine::Vec2 at, int& taps) {
    const engine::Ref<engine::Node> item = engine::Node::Create(kind, home);
    item->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 160});
    item->GetRect()->SetAnchoredPosition(at);
    const engine::Ref<engine::Node> node = engine::Node::Create("bubble", item);
    node->AddComponent<engine::Button>()->onClick.Add([&taps] { ++taps; });
    node->GetRect()->SetSizeDelta({160, 160});
  };
  int deadTaps = 0, orderTaps = 0;
  bubble("PayBillHudItem", {-200, 300}, deadTaps);
  bubble("OrderHudItem", {250, -300}, orderTaps);
  runner.Take(Script::Parse("dead", "autoplay 2").steps[0]);
  EXPECT_GT(deadTaps, 0);
  EXPECT_LE(deadTaps, 3 * 7) << "a few taps at most for each minute that it is left alone";
  EXPECT_GT(orderTaps, 0) << output.str();
  EXPECT_NE(output.str().find("leaves a bubble that does not answer its taps"), std::string::npos);
}

// A claimed task keeps its row, marked done, for a moment after its reward card. The task that then takes the row,
// done as well, is claimed before the list is closed, as a player who watches the list settle claims it.
TEST(AutoplayTest, ItClaimsTheTaskThatTakesAClaimedOnesRow) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step : Script::Parse("claims", "gone Launcher 60\nautoplay 1").steps) runner.Take(step);
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(3);
  const auto panel = Korvel::UIManager::Instance().Show<TaskPanel>();
  runner.Game().Step(2);
  ASSERT_FALSE(panel->Shown().empty());
  const TaskManager::LiveTask first = panel->Shown().front();
  const TaskManager::LiveTask next = TaskManager::Instance().GetTaskData(first->ID + 1);
  ASSERT_TRUE(next) << "the group goes on";
  for (const auto& task : panel->Shown()) ASSERT_FALSE(task->CanComplete()) << task->ID;
  first->data.task_count = first->cfg->num;
  panel->OnTagSelected();
  runner.Game().Step(2);

  Autoplayer autoplayer(runner.Game(), output);
  bool isNextDone = false;
  autoplayer.Play(0.5f, [&] {
    // The first claim's reward completes the group's next task, which takes the row once the list settles.
    if (first->Complete() && !isNextDone) {
      next->data.task_count = next->cfg->num;
      isNextDone = true;
    }
    return !Korvel::UIManager::Instance().FindUI<TaskPanel>();
  });
  ASSERT_TRUE(first->Complete()) << output.str();
  EXPECT_TRUE(next->Complete()) << "the list was closed before it settled\n" << output.str();
}

// A claimed task keeps its row while the list is open, so a claim lower down stays below the rows in sight: the list is
// slid down to it, as a player who came for the Tasks button's dot does, and it is claimed on the same visit.
TEST(AutoplayTest, ItSlidesDownTheTasksToAClaimBelowTheRowsInSight) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  runner.Game().Start();
  for (const Step& step : Script::Parse("claims", "gone Launcher 60\nautoplay 1").steps) runner.Take(step);
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(2);
  const auto panel = Korvel::UIManager::Instance().Show<TaskPanel>();
  runner.Game().Step(2);
  ASSERT_GE(panel->Shown().Count(), 2);
  const TaskManager::LiveTask top = panel->Shown().front(), bottom = panel->Shown().back();
  for (const auto& task : {top, bottom}) task->data.task_count = task->cfg->num;
  panel->OnTagSelected();
  runner.Game().Step(2);
  // The list came by itself: a finger reaches it once its moment of grace is over, however the run before ended.
  runner.Game().SeeWhatCame();
  const auto claim = [](const TaskManager::LiveTask& task) {
    return FindTapPoint("normalList/" + std::to_string(task->ID) + "/claim");
  };
  // What the opening minute brought last, such as a toast, may still lie over the list a moment.
  for (int frame = 0; frame < 180 && !claim(top); ++frame) runner.Game().Step(1);
  ASSERT_TRUE(claim(top));
  ASSERT_FALSE(claim(bottom)) << "the lower claim stands below the rows in sight";

  Autoplayer autoplayer(runner.Game(), output);
  autoplayer.Play(0.5f, [] { return !Korvel::UIManager::Instance().FindUI<TaskPanel>(); });
  ASSERT_TRUE(top->Complete()) << output.str();
  EXPECT_TRUE(bottom->Complete()) << "the list was closed with a claim out of sight\n" << output.str();
}

// Level 3, with decor and the staff short of it, and gold for more than one furnishing.
void AtLevelThree(Runner& runner) {
  runner.Game().Start();
  for (const Step& step : Script::Parse("holds", "gone Launcher 60\nautoplay 7").steps) runner.Take(step);
  if (GameData::Instance().GetPlayerLevel() < 3) LevelManager::Instance().SetPlayerLevel(3);
  LevelManager& levels = LevelManager::Instance();
  const auto row = levels.PlayerLevelConfig();
  ASSERT_TRUE(row);
  ASSERT_LT(levels.GetLevelScore(ScoreType::Decor), row->build);
  ASSERT_LT(StaffManager::Instance().GetAllStaffScore(), row->staff);
  PropsManager::Instance().AddProps(PropsManager::ItemId::Cash, 6'000);
}

// A purchase closes the store. While decor still holds the level and the gold buys more, the home screen's offer to buy
// more takes the player straight back in, not an errand round later.
TEST(AutoplayTest, AfterAPurchaseItTakesTheOfferToBuyMore) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  AtLevelThree(runner);
  Autoplayer autoplayer(runner.Game(), output);
  std::vector<double> opened;
  bool wasOpen = false;
  autoplayer.Play(1, [&] {
    const bool isOpen = !FindShown("StorePanel").empty();
    if (isOpen && !wasOpen) opened.push_back(runner.Game().Seconds());
    wasOpen = isOpen;
    return opened.size() >= 2;
  });
  ASSERT_EQ(opened.size(), 2u) << output.str();
  EXPECT_LT(opened[1] - opened[0], 15) << "the second visit waited for the round of errands";
}

// Out of plates, with the wash started, the kitchen stands still until the wash ends: autoplay taps it on to its end,
// as the words under its bar ask, before it goes on with its errands, though gold waits to be spent in the store; with
// the bar out of sight it waits for it rather than go off on an errand.
TEST(AutoplayTest, OutOfPlatesItTapsTheWashToItsEnd) {
  std::ostringstream output;
  Runner runner({.seed = 1}, output);
  AtLevelThree(runner);
  KitchenManager& kitchen = KitchenManager::Instance();
  for (int dish = 0; dish < KitchenManager::kMaxDirtyDishes; ++dish) kitchen.AddDirtyDiskCount(FloorType::FirstFloor);
  Autoplayer autoplayer(runner.Game(), output);
  double started = -1, ended = -1;
  autoplayer.Play(1, [&] {
    if (started < 0 && kitchen.IsWashing()) started = runner.Game().Seconds();
    if (started >= 0 && !kitchen.IsDirtyHaveDishMax()) ended = runner.Game().Seconds();
    return ended >= 0;
  });
  ASSERT_GE(started, 0) << output.str();
  ASSERT_GE(ended, 0) << output.str();
  // By itself the first sink washes up in 20 s; seven taps, a fifth of a second apart, do it in under two. Rosa's words
  // as the wash starts, a glide of the game's own that waits for the busy hand to rest, and a few seconds with the bar
  // out of sight come between; an errand to the store between taps costs more than those.
  EXPECT_LT(ended - started, 16) << output.str();
}

}  // namespace
}  // namespace play
