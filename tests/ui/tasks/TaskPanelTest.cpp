#include <algorithm>
#include <map>
#include <set>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/TaskRows.h"
#include "data/save/GameData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "support/GameTest.h"
#include "ui/growth/store/StorePanel.h"
#include "ui/tasks/TaskCell.h"
#include "ui/tasks/TaskPanel.h"
#include "ui/tasks/TaskWeekView.h"

namespace {

class TaskPanelTest : public GameTest {
 protected:
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static engine::Ref<TaskPanel> Open() { return Korvel::UIManager::Instance().Show<TaskPanel>(); }
  static GameData& Save() { return GameData::Instance(); }
};

TEST_F(TaskPanelTest, AClaimedDailyTaskFillsTheBarAndAChestOpensOnce) {
  FunctionMgr::Instance().OpenAllFunction();
  const auto task = TaskManager::Instance().GetTaskList(TaskCategory::Daily).at(0);
  task->data.task_count = task->cfg->num;
  const auto panel = Open();
  // The daily tab's mark follows its claimable tasks, on whichever tab is open.
  const engine::Ref<engine::Node> dailyDot = panel->GetNode().FindDeep("dailyDot");
  ASSERT_TRUE(dailyDot);
  EXPECT_TRUE(Shows("TaskPanel/dailyDot"));
  EXPECT_FALSE(Shows("TaskPanel/normalDot"));
  Tap("TaskPanel/daily");
  EXPECT_TRUE(Shows("TaskPanel/dailyDot")) << "its own tab is open and a task there is still to claim";

  const int points = Save().GetWeekTaskPoint();
  Tap("dailyList/" + std::to_string(task->ID) + "/claim");
  EXPECT_EQ(Save().GetWeekTaskPoint(), points + task->cfg->active);
  EXPECT_FALSE(Shows("TaskPanel/dailyDot"));
  RunFor(2.5f);
  Tap("GetEverythingPanel/close");
  RunFor(TaskPanel::kClaimSettleSeconds + 0.1f);
  EXPECT_EQ(panel->Shown().front(), task) << "a claimed task keeps its row while the panel stays open";
  EXPECT_TRUE(Shows("dailyList/" + std::to_string(task->ID) + "/done"));
  panel->OnTagSelected();
  Step();
  EXPECT_EQ(panel->Shown().back(), task) << "done, so listed last when the tab is filled anew";

  TaskWeekView& bar = *panel->GetNode().GetComponentInChildren<TaskWeekView>();
  TaskWeekViewCell& first = *bar.Cells().Find([](const auto& cell) { return cell->Id() == 1; });
  ASSERT_GE(Save().GetWeekTaskPoint(), first.Row().target);
  first.OnGetReward();
  EXPECT_THAT(Save().GetWeekTaskRewardRecord(), ::testing::ElementsAre(1));
  EXPECT_TRUE(Shows("GetEverythingPanel"));
  RunFor(2.5f);
  Tap("GetEverythingPanel/close");

  first.OnGetReward();
  EXPECT_EQ(Save().GetWeekTaskRewardRecord().Count(), 1);
  EXPECT_EQ(bar.OpenTipIndex(), 0);
  EXPECT_TRUE(Shows("TaskPanel/tips"));
  first.OnGetReward();
  EXPECT_EQ(bar.OpenTipIndex(), -1);
}

// The last chest sits at the card's right end: its bubble stays inside the card, with the tail still on the chest.
TEST_F(TaskPanelTest, AChestsBubbleStaysInsideThePointsCard) {
  FunctionMgr::Instance().OpenAllFunction();
  const auto panel = Open();
  Tap("TaskPanel/daily");
  RunFor(0.5f);
  TaskWeekView& bar = *panel->GetNode().GetComponentInChildren<TaskWeekView>();
  const auto card = bar.GetNode().GetRect()->WorldCorners();
  for (const auto& chest : bar.Cells()) {
    chest->OnGetReward();
    Step();
    ASSERT_TRUE(Shows("TaskPanel/tips"));
    const engine::Node& tips = *play::FindShown("TaskPanel/tips").front();
    const auto box = tips.GetRect()->WorldCorners();
    EXPECT_GE(box[0].x, card[0].x - 0.01f);
    EXPECT_LE(box[2].x, card[2].x + 0.01f);
    EXPECT_NEAR(play::FindShown("TaskPanel/tips/tail").front()->Position().x, chest->GetNode().Position().x, 0.01f);
    chest->OnGetReward();
  }
}

// Claiming row after row: the claimed row shows that it is claimed, and takes no tap, while its reward card shows and a
// moment after; only then does the group's next task take its place, and that row's Go waits a moment more before a tap
// acts on it. A toast that showed before takes nothing from either moment.
// A hand that claims row after row taps where the last claim was. That row stays, done, while the panel is open: the
// player sees the claim went through, and the next tap there finds no go of the group's next task, which would close
// the panel under the finger and send the view away. That task comes at the list's end, and takes the group's row once
// the list is filled anew.
TEST_F(TaskPanelTest, AClaimedGoalKeepsItsRowDoneAndTheTapThatFollowsLeavesThePanelOpen) {
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(3);
  const auto panel = Open();
  ASSERT_FALSE(panel->Shown().empty());
  const auto claimed = panel->Shown().front();
  claimed->data.task_count = claimed->cfg->num;
  panel->OnTagSelected();
  RunFor(1);  // the panel has come in
  const std::string row = "normalList/" + std::to_string(claimed->ID);
  const std::optional<engine::Vec2> claimPoint = play::FindTapPoint(row + "/claim");
  ASSERT_TRUE(claimPoint);
  playthrough.Tap(*claimPoint);
  RunFor(1.5f);
  EXPECT_TRUE(Shows(row + "/done")) << "marked claimed under the reward card";
  Tap("GetEverythingPanel/close");
  // The newcomer's next tap came some 1.7 s after the card's.
  RunFor(TaskPanel::kClaimSettleSeconds + TaskCell::kGoSettleSeconds + 1.0f);
  ASSERT_FALSE(panel->IsSettling());
  EXPECT_TRUE(Shows(row + "/done")) << "the claimed row lost its mark";
  EXPECT_FALSE(Shows(row + "/go"));
  const auto& shown = panel->Shown();
  ASSERT_EQ(shown.front(), claimed) << "another task took the claimed row";
  const auto next = shown.back();
  ASSERT_NE(next->ID, claimed->ID);
  EXPECT_EQ(next->cfg->sub_id, claimed->cfg->sub_id) << "the group's next task comes at the end";

  playthrough.Tap(*claimPoint);
  RunFor(0.5f);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<TaskPanel>()) << "a tap where the claim was closed the panel";
  EXPECT_FALSE(next->Complete());

  panel->OnTagSelected();
  Step();
  EXPECT_EQ(panel->Shown().front(), next) << "filled anew, the group shows its next task in its place";
  EXPECT_FALSE(Shows(row));
}

// The goals keep their order by group: the panel opens at the first one that waits for its reward, lit. A claim there
// fills the list again where it stands; when the group has nothing more for the level, its row stays, done, and no
// other row's go is held. The list closes up when it is filled anew.
TEST_F(TaskPanelTest, TheListOpensAtATaskToClaimAndAClaimLeavesItInPlace) {
  constexpr int kLevelStaffTwice = 2000701;  // the next of its group waits for level 3
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(2);
  const auto task = TaskManager::Instance().GetTaskData(kLevelStaffTwice);
  ASSERT_TRUE(task);
  task->data.task_count = task->cfg->num;
  const auto panel = Open();
  Step(2);
  const auto& shown = panel->Shown();
  ASSERT_EQ(shown.back(), task) << "its group comes last at this level";
  const engine::ListView& list = *play::FindShown("TaskPanel/normalList").at(0)->GetComponent<engine::ListView>();
  ASSERT_GT(list.Offset().y, 0) << "opened at the task to claim";
  const std::string row = "normalList/" + std::to_string(kLevelStaffTwice);
  EXPECT_TRUE(Shows(row + "/claim"));
  EXPECT_TRUE(Shows(row + "/ready"));
  EXPECT_FALSE(Shows("normalList/" + std::to_string(shown.front()->ID) + "/ready"));

  const float offset = list.Offset().y;
  Tap(row + "/claim");
  EXPECT_TRUE(Shows(row + "/done")) << "marked claimed while its reward card shows";
  RunFor(1);
  Tap("GetEverythingPanel/close");
  RunFor(TaskPanel::kClaimSettleSeconds + 0.1f);
  ASSERT_FALSE(panel->IsSettling());
  EXPECT_TRUE(Shows(row + "/done")) << "the list moved under the finger";
  EXPECT_EQ(list.Offset().y, offset);
  for (const auto& cell : panel->GetNode().GetComponentsInChildren<TaskCell>()) {
    EXPECT_FALSE(cell->IsGoHeld()) << cell->GetNode().Name() << " took no claimed row's place";
  }
  panel->OnTagSelected();
  Step();
  EXPECT_FALSE(Shows(row));
}

// The player's hand claims row after row: a claim whose group has nothing more for the level leaves the rows below
// where they were, and a tap at the next claim, where the finger waits, takes it at once.
TEST_F(TaskPanelTest, AClaimLeavesTheNextClaimUnderTheWaitingFinger) {
  constexpr int kUpper = 2000601, kLower = 2000701;  // the next of each group waits for level 3
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(2);
  for (const int id : {kUpper, kLower}) {
    const auto task = TaskManager::Instance().GetTaskData(id);
    ASSERT_TRUE(task);
    task->data.task_count = task->cfg->num;
  }
  const auto panel = Open();
  Step(2);
  const auto& shown = panel->Shown();
  const auto upper = std::find_if(shown.begin(), shown.end(), [](const auto& task) { return task->ID == kUpper; });
  ASSERT_NE(upper, shown.end());
  ASSERT_NE(upper + 1, shown.end());
  ASSERT_EQ((*(upper + 1))->ID, kLower) << "the two claims stand one over the other";
  const std::string lower = "normalList/" + std::to_string(kLower) + "/claim";
  play::FindShown("TaskPanel/normalList")
      .at(0)
      ->GetComponent<engine::ListView>()
      ->BringIntoView(static_cast<int>(upper - shown.begin()) + 1);
  RunFor(0.5f);
  const std::optional<engine::Vec2> aim = play::FindTapPoint(lower);
  ASSERT_TRUE(aim) << Shows(lower) << Shows("normalList/" + std::to_string(kLower));

  Tap("normalList/" + std::to_string(kUpper) + "/claim");
  RunFor(1);
  Tap("GetEverythingPanel/close");
  RunFor(TaskPanel::kClaimSettleSeconds + 0.1f);
  ASSERT_FALSE(panel->IsSettling());
  EXPECT_EQ(play::FindTapPoint(lower), aim) << "the next claim moved from under the finger";
  playthrough.Tap(*aim);
  RunFor(0.5f);
  EXPECT_TRUE(TaskManager::Instance().GetTaskData(kLower)->Complete()) << "the tap at the next claim was lost";
}

// The day's tab as the goals: the player claims row after row, and each claim leaves the next where it was aimed at.
TEST_F(TaskPanelTest, OnTheDaysTabAClaimedTaskKeepsItsRowAndTheNextClaimStaysUnderTheFinger) {
  FunctionMgr::Instance().OpenAllFunction();
  const auto daily = TaskManager::Instance().GetTaskList(TaskCategory::Daily);
  ASSERT_GE(daily.Count(), 3);
  for (int i = 0; i < 2; ++i) daily[i]->data.task_count = daily[i]->cfg->num;
  const auto panel = Open();
  Tap("TaskPanel/daily");
  RunFor(1);
  const auto first = panel->Shown().at(0), second = panel->Shown().at(1);
  ASSERT_TRUE(first->CanComplete() && second->CanComplete()) << "the day's tasks to claim come first";
  const std::string secondClaim = "dailyList/" + std::to_string(second->ID) + "/claim";
  const std::optional<engine::Vec2> aim = play::FindTapPoint(secondClaim);
  ASSERT_TRUE(aim);

  Tap("dailyList/" + std::to_string(first->ID) + "/claim");
  RunFor(1);
  Tap("GetEverythingPanel/close");
  // The newcomer's next tap came some seconds after the card's.
  RunFor(TaskPanel::kClaimSettleSeconds + TaskCell::kGoSettleSeconds + 1.0f);
  ASSERT_FALSE(panel->IsSettling());
  EXPECT_EQ(panel->Shown().at(0), first) << "the claimed task left its row";
  EXPECT_TRUE(Shows("dailyList/" + std::to_string(first->ID) + "/done"));
  EXPECT_EQ(play::FindTapPoint(secondClaim), aim) << "the next claim moved from under the finger";
  playthrough.Tap(*aim);
  RunFor(0.5f);
  EXPECT_TRUE(second->Complete()) << "the tap aimed at the next claim took another row";
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<TaskPanel>());
}

// A guide's window over the panel does not hold the list still after a claim; only the claim's reward card does.
TEST_F(TaskPanelTest, AClaimSettlesUnderAWindowOnTheTopLayerButNotUnderItsRewardCard) {
  constexpr int kLevelStaffTwice = 2000701;
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(2);
  const auto task = TaskManager::Instance().GetTaskData(kLevelStaffTwice);
  ASSERT_TRUE(task);
  task->data.task_count = task->cfg->num;
  const auto panel = Open();
  Step(2);
  const std::string row = "normalList/" + std::to_string(kLevelStaffTwice);
  Tap(row + "/claim");
  RunFor(1);
  EXPECT_TRUE(Shows(row)) << "the claimed row went while its reward card showed";
  Tap("GetEverythingPanel/close");
  Korvel::UIManager::Instance().Show("PlayerLevelPanel",
                                     {.layer = Korvel::PanelLayer::kTop, .useMask = false, .exclusive = false});
  RunFor(TaskPanel::kClaimSettleSeconds + 0.1f);
  EXPECT_FALSE(panel->IsSettling()) << "the list did not settle under a window of the top layer, as a guide's";
}

// However far down the goal to claim stands, the list shows its words and its claim and never a task cut at the top:
// at its top when the goal shows there, else scrolled to the start of a row, also where the list's end comes first.
TEST_F(TaskPanelTest, TheListShowsTheTaskToClaimWholeAndNoTaskCutAtTheTop) {
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(5);
  TaskManager::Tasks listed;
  TaskManager::Instance().GetTaskListByCategory(TaskCategory::Normal, listed, /*subFilter=*/true);
  ASSERT_GE(listed.Count(), 8) << "a list longer than the panel";
  for (const int index : {0, 1, 5, listed.Count() - 2, listed.Count() - 1}) {
    const auto task = listed[index];
    const int count = std::exchange(task->data.task_count, task->cfg->num);
    Open();
    Step(2);
    const engine::ListView& list = *play::FindShown("TaskPanel/normalList").at(0)->GetComponent<engine::ListView>();
    const engine::Rect view = list.Viewport().WorldRect();
    constexpr float kSlack = 0.01f;
    const auto isWhole = [&](const engine::Node& node) {
      const engine::Rect box = node.GetRect()->WorldRect();
      return box.max.y <= view.max.y + kSlack && box.min.y >= view.min.y - kSlack;
    };
    for (const engine::ListCell& cell : list.ShownCells()) {
      const engine::Rect box = cell.node->GetRect()->WorldRect();
      EXPECT_FALSE(box.max.y > view.max.y + kSlack && box.min.y < view.max.y - kSlack)
          << "task " << cell.index << " is cut at the top, opened for task " << index;
    }
    const std::string row = "normalList/" + std::to_string(task->ID);
    ASSERT_TRUE(Shows(row + "/claim"));
    EXPECT_TRUE(isWhole(*play::FindShown(row + "/info").at(0))) << "the words of task " << index;
    EXPECT_TRUE(isWhole(*play::FindShown(row + "/claim").at(0))) << "the claim of task " << index;
    if (index <= 1) {
      EXPECT_EQ(list.Offset().y, 0) << "task " << index << " shows from the top";
    }
    Korvel::UIManager::Instance().Hide<TaskPanel>();
    task->data.task_count = count;
  }
}

// A go into a feature that is still locked looks disabled, and its tap says what opens the feature.
TEST_F(TaskPanelTest, AGoIntoALockedFeatureLooksSoAndSaysWhy) {
  constexpr int kLevelStaffTwice = 2000701;
  LevelManager::Instance().SetPlayerLevel(2);
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Staff));
  Open();
  Step();
  engine::ListView& list = *play::FindShown("TaskPanel/normalList").at(0)->GetComponent<engine::ListView>();
  list.SetOffset(list.MaxOffset());
  const std::string go = "normalList/" + std::to_string(kLevelStaffTwice) + "/go";
  Await(go);
  const auto isGrey = [&] { return play::FindShown(go).at(0)->GetComponent<engine::Image>()->IsGrey(); };
  EXPECT_TRUE(isGrey());

  Tap(go);
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_FALSE(toast->GetNode().GetComponentInChildren<engine::Label>()->Text().empty());
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<TaskPanel>());

  FunctionMgr::Instance().OpenAllFunction();
  Korvel::UIManager::Instance().FindUI<TaskPanel>()->OnTagSelected();
  EXPECT_FALSE(isGrey());
}

// Until its feature opens, the daily tab looks disabled, names its level on a pill and, tapped, says what opens it and
// keeps the goals in view. Once open, it looks plain and its pill is gone whole, leaving no coloured dot behind.
TEST_F(TaskPanelTest, TheDailyTabStaysShutUntilItsFeatureOpensAndSaysWhyWhenTapped) {
  const auto panel = Open();
  const auto tabIsGrey = [] {
    return play::FindShown("TaskPanel/daily").at(0)->GetComponentInChildren<engine::Label>()->IsGrey();
  };
  const std::string lock = FunctionMgr::Instance().LockText(FunctionOpenId::DailyTask);
  ASSERT_FALSE(lock.empty());
  Step();
  EXPECT_TRUE(tabIsGrey());
  EXPECT_TRUE(Shows("TaskPanel/dailyLock"));
  ASSERT_FALSE(Korvel::UIManager::Instance().FindUI<Toast>());
  Tap("TaskPanel/daily");
  const auto tabs = panel->GetNode().GetComponentInChildren<TabController>();
  EXPECT_EQ(tabs->SelectedIndex(), 0);
  EXPECT_TRUE(Shows("TaskPanel/normalPage"));
  EXPECT_FALSE(Shows("TaskPanel/dailyPage"));
  const auto toast = Korvel::UIManager::Instance().FindUI<Toast>();
  ASSERT_TRUE(toast) << "the tap says why";
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(), lock);

  FunctionMgr::Instance().OpenAllFunction();
  Tap("TaskPanel/daily");
  EXPECT_TRUE(Shows("TaskPanel/dailyPage"));
  EXPECT_FALSE(tabIsGrey());
  EXPECT_FALSE(Shows("TaskPanel/dailyLock"));
}

// A task that counts any furnishing takes the player to the store, at the cheapest one on sale while the gold is short.
TEST_F(TaskPanelTest, GoOnAFurnishingsTaskOpensTheStoreAtTheNextFurnishing) {
  constexpr int kOwnFurnishings = 2000301;
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(3);
  for (const int region : {1, 2, 3}) FacilityManager::Instance().UnlockRegion(region);
  Save().AddGold(-Save().GetGold());
  const auto cheapest = FacilityManager::Instance().GetMinGoldFacilityConfig();
  ASSERT_TRUE(cheapest);
  Open();
  Tap("normalList/" + std::to_string(kOwnFurnishings) + "/go");

  RunFor(0.5f);
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI<StorePanel>());
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI<TaskPanel>());
  const auto pointed = StorePanel::TipsObj();
  ASSERT_TRUE(pointed);
  EXPECT_EQ(pointed->Id,
            cheapest->preID > 0 ? cheapest->id : GameDataHelp::Instance().GetFacilityAreaMap(cheapest->sub_id)->id);
}

// Every kind of task that the tables hold has a Go that leads where its work is done: a screen for it, or the
// restaurant itself, where the tables and the kitchen are. Nothing here answers a tap with nothing.
TEST_F(TaskPanelTest, EveryKindOfTaskLeadsWhereItsWorkIsDone) {
  FunctionMgr::Instance().OpenAllFunction();
  LevelManager::Instance().SetPlayerLevel(20);
  constexpr const char* kRestaurant = "";  // no screen opens: the task list closes onto the restaurant
  const std::map<TaskType, std::string> destination = {
      {TaskType::UnlockRegion, "StorePanel"},
      {TaskType::UnlockArea, "StorePanel"},
      {TaskType::UpToLevel, "PlayerLevelPanel"},
      {TaskType::ServeTable, kRestaurant},
      {TaskType::ServeCustomer, kRestaurant},
      {TaskType::EmployCount, "StaffRecruitPanel"},
      {TaskType::GetGold, "ShopMoneyPanel"},
      {TaskType::StaffWorkCountByJob, "StaffPanel"},
      {TaskType::UnlockFood, "ResearchPanel"},
      {TaskType::DevelopmentFood, "ResearchPanel"},
      {TaskType::UpgradeFood, "MenuPanel"},
      {TaskType::ManualBill, kRestaurant},
      {TaskType::ManualOrder, kRestaurant},
      {TaskType::ManualServerFood, kRestaurant},
      {TaskType::ManualClean, kRestaurant},
      {TaskType::CleanStage, kRestaurant},
      {TaskType::StaffLevelUp, "StaffPanel"},
      {TaskType::GetOfflineReward, "Toast"},
      {TaskType::StoreScore, "PlayerLevelPanel"},
      {TaskType::FoodScore, "PlayerLevelPanel"},
      {TaskType::StaffScore, "PlayerLevelPanel"},
      {TaskType::BuyFacility, "StorePanel"},
      {TaskType::HasOrangeStaffCount, "StaffRecruitPanel"},
      {TaskType::HasLevelStaffCount, "StaffPanel"},
  };
  auto& panels = Korvel::UIManager::Instance();
  const auto opened = [&] {
    std::string names;
    for (const Korvel::UIInfo& info : panels.ShowingList()) {
      const std::string& name = info.ui->PanelName();
      if (name != "HomePanel" && name != "HudPanel" && name != "HudsPanel") names += name;
    }
    return names;
  };
  std::set<TaskType> seen;
  for (const auto& row : Korvel::ConfigMgr::GetAll<Korvel::TaskConfig>()) {
    const auto type = static_cast<TaskType>(row->type);
    if (!seen.insert(type).second) continue;
    const auto task = TaskManager::Instance().GetTaskData(row->id);
    ASSERT_TRUE(task) << row->id;
    const auto where = destination.find(type);
    ASSERT_NE(where, destination.end()) << "task " << row->id << " is of a kind that goes nowhere known: " << row->type;
    // A toast from the last kind is not this one's answer.
    if (const auto toast = panels.FindUI<Toast>()) toast->Hide();
    const bool left = TaskManager::Instance().OnGoto(task);
    Step(2);
    EXPECT_EQ(opened(), where->second) << "task " << row->id << " of kind " << row->type;
    // The list closes on a way somewhere, and stays with a word of why there is none yet.
    EXPECT_EQ(left, where->second != "Toast") << "task " << row->id;
    panels.HideAllPanel();
    Step(2);
  }
  EXPECT_EQ(seen.size(), destination.size()) << "every kind above is one that the tables hold";
}

}  // namespace
