#include <optional>
#include <set>

#include "data/config/ConfigTables.h"
#include "data/config/rows/AllRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/LessonPacer.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/kitchen/KitchenManager.h"
#include "game/restaurant/kitchen/WashSink.h"
#include "support/GameTest.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/tasks/TaskPanel.h"

namespace {

// Level 4 opens the reviews, the daily tasks and the recruiter's reward, each with a lesson of Rosa's.
const std::set<int> kLevel4Lessons{4, 8, 15};
constexpr int kFirstPostLesson = 11;  // comes when the first recruit's task is done
constexpr int kFirstRecruitTask = 1000009;
constexpr int kPip = 101, kWaiterPost = 1;
constexpr int kOtto = 103, kTillPost = 4;  // a cashier and his post

// The game's own lessons and story, as a newcomer meets them; the walkthroughs of level 4 are behind the player.
class LessonPaceTest : public GameTest {
 protected:
  LessonPaceTest() { closesGuides = false; }
  void SetUp() override {
    GameTest::SetUp();
    for (const int walkthrough : {4, 8}) GameData::Instance().RecordParallelGuideId(walkthrough);
    if (const auto walkthroughs = GuideManager::Find()) walkthroughs->UpdateParallelGuidePool();
  }
  static void PassLessonsBut(const std::set<int>& kept) {
    for (const auto& row : game::cfg().GuideConfig().DataList()) {
      if (!kept.contains(row->id)) Core::GuideManager::Instance().PassGuide(row->id);
    }
  }

  // What came on the screen, in game seconds.
  struct Lesson {
    int id = 0;
    double began = 0, ended = -1;
  };
  struct Seen {
    std::optional<double> card;
    engine::List<Lesson> lessons;
    engine::List<double> storyBoxes;
  };

  // Plays for `seconds` as a reader would: every box is read a moment, then tapped on; a card is closed.
  Seen Watch(float seconds) {
    Seen seen;
    Core::GuideManager& guides = Core::GuideManager::Instance();
    bool inStory = false;
    const double end = playthrough.Seconds() + seconds;
    while (playthrough.Seconds() < end) {
      const double now = playthrough.Seconds();
      if (!play::FindShown("PlayerLevelupPanel/confirm").empty()) {
        if (!seen.card) seen.card = now;
        ReadAndTap("PlayerLevelupPanel/confirm");
        continue;
      }
      if (guides.isOpen()) {
        if (seen.lessons.empty() || seen.lessons.back().ended >= 0 || seen.lessons.back().id != guides.GuideId())
          seen.lessons.push_back({guides.GuideId(), now});
        play::FindShown("GuidePanel/screen").empty() ? RunFor(0.1f) : ReadAndTap("GuidePanel/screen");
        if (!guides.isOpen()) seen.lessons.back().ended = playthrough.Seconds();
        continue;
      }
      const bool plot = !play::FindShown("PlotPanel/page").empty();
      if (plot && !inStory) seen.storyBoxes.push_back(now);
      inStory = plot;
      if (plot) {
        ReadAndTap("PlotPanel/page");
        continue;
      }
      RunFor(0.1f);
    }
    return seen;
  }
  void ReadAndTap(const std::string& name) {
    RunFor(1.5f);
    if (const auto point = play::FindTapPoint(name)) playthrough.Tap(*point);
    Step();
  }
};

// The card comes at the level's moment, before any lesson; the lessons come one at a time, with play between them, and
// Rosa's story keeps a breath apart from them. None is dropped.
TEST_F(LessonPaceTest, ALevelByExperienceShowsItsCardFirstAndSpreadsItsLessons) {
  PassLessonsBut(kLevel4Lessons);
  LevelManager& levels = LevelManager::Instance();
  levels.SetPlayerLevel(3);
  Watch(20);
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(3) - levels.PlayerExp());
  ASSERT_EQ(levels.PlayerLevel(), 4);
  const Seen seen = Watch(170);

  ASSERT_TRUE(seen.card) << "the level-up card";
  std::set<int> heard;
  for (const Lesson& lesson : seen.lessons) heard.insert(lesson.id);
  EXPECT_EQ(heard, kLevel4Lessons) << "every lesson of the level, once";
  ASSERT_EQ(seen.lessons.Count(), 3);
  EXPECT_LT(*seen.card, seen.lessons.front().began) << "the card before the lessons";
  // Room to serve a table or two between two lessons: longer than a guest's meal takes to order, cook and serve.
  constexpr double kRoomToPlay = 40;
  for (int i = 1; i < seen.lessons.Count(); ++i) {
    EXPECT_GE(seen.lessons[i].began - seen.lessons[i - 1].ended, kRoomToPlay)
        << "play between lesson " << seen.lessons[i - 1].id << " and " << seen.lessons[i].id;
  }
  for (const double box : seen.storyBoxes) {
    for (const Lesson& lesson : seen.lessons) {
      if (lesson.ended < 0 || box < lesson.ended) continue;
      EXPECT_GE(box - lesson.ended, LessonPacer::kBreathSeconds - 0.1)
          << "a story box right after lesson " << lesson.id;
    }
  }
}

// Rosa's walk to a post for the first recruit ends on the waiter's post. It is passed, saved as finished, once that
// post has its holder, even while a new cashier waits for the till: the walk would point at a post that is taken. It is
// led while Pip waits for it.
struct FirstPostCase {
  const char* name;
  bool pipPosted;
  bool cashierWaits;
  bool led;
};

class FirstPostLessonTest : public LessonPaceTest, public ::testing::WithParamInterface<FirstPostCase> {};

TEST_P(FirstPostLessonTest, IsLedOnlyWhileTheWaitersPostIsFree) {
  const FirstPostCase& c = GetParam();
  Core::GuideManager& guides = Core::GuideManager::Instance();
  PassLessonsBut({kFirstPostLesson});
  StaffManager& staff = StaffManager::Instance();
  GameData::Instance().UnlockWorkId(kWaiterPost);  // as the first table does
  const auto pip = staff.AddOneStaffData(kPip);
  if (c.pipPosted) staff.SetStaffToWork(pip, kWaiterPost);
  if (c.cashierWaits) {
    GameData::Instance().UnlockWorkId(kTillPost);
    staff.AddOneStaffData(kOtto);
    ASSERT_TRUE(staff.IsHaveNoneWork()) << "Otto waits for the till";
  }
  game::event().Send(MsgType::TaskFinish, kFirstRecruitTask);
  const bool led = playthrough.WaitUntil([&] { return guides.isOpen() && guides.GuideId() == kFirstPostLesson; }, 15);
  EXPECT_EQ(led, c.led);
  int last = game::cfg().GuideConfig()[kFirstPostLesson]->stepId;
  while (game::cfg().GuideStepConfig()[last]->nextId > 0) last = game::cfg().GuideStepConfig()[last]->nextId;
  EXPECT_EQ(GameData::GuideGameData()->GetStepState(kFirstPostLesson, last) == Core::EGuideStepState::End, !c.led)
      << "saved as finished, as a skip would, only when passed";
}

INSTANTIATE_TEST_SUITE_P(Posts, FirstPostLessonTest,
                         ::testing::Values(FirstPostCase{"PipWaits", false, false, true},
                                           FirstPostCase{"PipWaitsAndSoDoesOtto", false, true, true},
                                           FirstPostCase{"PipPosted", true, false, false},
                                           FirstPostCase{"PipPostedOttoWaits", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A lesson's line that asks for what the player has already done is not said: the tasks lesson after the list was
// opened begins at its second line, on the points bar; the research lesson after a research, and the recruiter's
// reward's after it was claimed, are passed, saved as finished. A player who has not done it hears each lesson from its
// first line.
struct DoneAlreadyCase {
  const char* name;
  int lesson;
  bool done;
  int firstStep;  // 0: passed
};

class LessonDoneAlreadyTest : public LessonPaceTest, public ::testing::WithParamInterface<DoneAlreadyCase> {};

TEST_P(LessonDoneAlreadyTest, BeginsPastTheLinesThatAskForIt) {
  constexpr int kTasksLesson = 17, kResearchLesson = 2, kRecruiterLesson = 15, kReachLevel2 = 1000011;
  const DoneAlreadyCase& c = GetParam();
  Core::GuideManager& guides = Core::GuideManager::Instance();
  PassLessonsBut({c.lesson});
  if (c.done && c.lesson == kTasksLesson) {
    Korvel::UIManager::Instance().Show<TaskPanel>();  // the player found the list before her lesson on it
    Step();
    Korvel::UIManager::Instance().Hide<TaskPanel>();
  }
  if (c.done && c.lesson == kResearchLesson) GameData::Instance().AddResearchCount(3);
  if (c.done && c.lesson == kRecruiterLesson) StaffManager::Instance().SetRecruitLevel(2);  // filled and claimed
  if (c.lesson == kTasksLesson || c.lesson == kRecruiterLesson) game::event().Send(MsgType::FuncOpen, c.lesson);
  if (c.lesson == kResearchLesson) game::event().Send(MsgType::TaskFinish, kReachLevel2);
  const bool led = playthrough.WaitUntil([&] { return guides.isOpen() && guides.GuideId() == c.lesson; }, 15);
  ASSERT_EQ(led, c.firstStep != 0);
  if (led) {
    EXPECT_EQ(guides.Step().id, c.firstStep);
  }
  int last = game::cfg().GuideConfig()[c.lesson]->stepId;
  while (game::cfg().GuideStepConfig()[last]->nextId > 0) last = game::cfg().GuideStepConfig()[last]->nextId;
  EXPECT_EQ(GameData::GuideGameData()->GetStepState(c.lesson, last) == Core::EGuideStepState::End, !led)
      << "saved as finished only when passed";
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonDoneAlreadyTest,
                         ::testing::Values(DoneAlreadyCase{"TasksNeverOpened", 17, false, 1701},
                                           DoneAlreadyCase{"TasksOpenedBefore", 17, true, 1702},
                                           DoneAlreadyCase{"NothingResearched", 2, false, 201},
                                           DoneAlreadyCase{"ResearchedThreeTimes", 2, true, 0},
                                           DoneAlreadyCase{"RecruitersRewardNeverClaimed", 15, false, 1501},
                                           DoneAlreadyCase{"RecruitersRewardClaimed", 15, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player who never leaves the home screen calm for long, a panel opened again and again, still hears a lesson that
// waits, once it is overdue, and never before; the story behind it is not held for ever.
TEST_F(LessonPaceTest, ALessonThatWaitedLongComesBetweenTheBusyHandsPanels) {
  Core::GuideManager& guides = Core::GuideManager::Instance();
  PassLessonsBut({kFirstPostLesson});
  GameData::Instance().UnlockWorkId(kWaiterPost);
  StaffManager::Instance().AddOneStaffData(kPip);
  game::event().Send(MsgType::TaskFinish, kFirstRecruitTask);
  const double due = playthrough.Seconds();
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  std::optional<double> began;
  // Calm for a second at a time, less than a lesson's settle.
  constexpr float kCalmSeconds = 1.0f, kBusySeconds = 0.3f;
  static_assert(kCalmSeconds < LessonPacer::kSettleSeconds);
  while (!began && playthrough.Seconds() < due + 3 * LessonPacer::kOverdueSeconds) {
    panels.Show("BagPanel");
    RunFor(kBusySeconds);
    if (!guides.isOpen()) {
      panels.Hide("BagPanel");
      playthrough.WaitUntil([&] { return guides.isOpen(); }, kCalmSeconds);
    }
    if (guides.isOpen()) began = playthrough.Seconds();
  }
  ASSERT_TRUE(began) << "the lesson waited for ever";
  EXPECT_EQ(guides.GuideId(), kFirstPostLesson);
  EXPECT_GE(*began - due, LessonPacer::kOverdueSeconds) << "a busy hand puts a lesson off until it is overdue";
  EXPECT_LT(*began - due, LessonPacer::kOverdueSeconds + 2 * (kCalmSeconds + kBusySeconds) + 3);
}

// A lesson that comes due while the level card shows takes the card's place as the player closes it: her words are on
// the screen before the player has looked for the next thing to tap, so that tap finds them there, instead of her words
// (or an empty overlay that holds the screen while they wait) coming a moment later under it.
TEST_F(LessonPaceTest, ALessonDueUnderTheLevelCardTakesItsPlaceAsTheCardCloses) {
  PassLessonsBut(kLevel4Lessons);
  Core::GuideManager& guides = Core::GuideManager::Instance();
  LevelManager& levels = LevelManager::Instance();
  levels.SetPlayerLevel(3);
  Watch(20);
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(3) - levels.PlayerExp());
  ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("PlayerLevelupPanel/confirm").empty(); }, 15));
  RunFor(1.5f);
  ASSERT_FALSE(guides.isOpen()) << "the card comes first";
  playthrough.Tap(*play::FindTapPoint("PlayerLevelupPanel/confirm"));
  ASSERT_TRUE(playthrough.WaitUntil([] { return play::FindShown("PlayerLevelupPanel").empty(); }, 5));
  const double closed = playthrough.Seconds();
  ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("GuidePanel/guider/words").empty(); }, 10));
  EXPECT_LE(playthrough.Seconds() - closed, 0.1) << "her words come with the card's going";
  EXPECT_TRUE(kLevel4Lessons.contains(guides.GuideId()));

  // The player's next tap, half a second after the card went, is one on her words, which goes on past them.
  const int first = guides.Step().id;
  Tap("GuidePanel/screen");
  RunFor(0.1f);
  EXPECT_NE(guides.isOpen() ? guides.Step().id : 0, first);
}

// The lesson of a dish's stars, whose scene walks Rosa to the kitchen's pass, in a restaurant with a kitchen and nobody
// at the sink: the plates run out, and only the player's sponge washes up.
class SceneHoldUpTest : public LessonPaceTest {
 protected:
  static constexpr int kDishStarsLesson = 26;
  static constexpr int kSceneStep = 2603;  // after her two lines, the walk to the kitchen
  void SetUp() override {
    LessonPaceTest::SetUp();
    PassLessonsBut({kDishStarsLesson});
    // The story goes on only behind the home screen, and would take the camera away.
    Korvel::UIManager::Instance().Hide("HomePanel");
    for (const auto region : {RestaurantRegion::Outdoor, RestaurantRegion::Lobby, RestaurantRegion::Kitchen}) {
      FacilityManager::Instance().UnlockRegion(static_cast<int>(region));
    }
    ASSERT_TRUE(playthrough.WaitUntil([] { return !play::FindShown("WashHudItem/count").empty(); }, 10));
  }
  static void RunOutOfPlates() {
    for (int i = 0; i < KitchenManager::kMaxDirtyDishes; ++i)
      KitchenManager::Instance().AddDirtyDiskCount(FloorType::FirstFloor);
  }
  // Over the sink, or at the screen's edge while the sink is out of sight.
  void TapTheSponge() {
    Await("WashHudItem/full/bubble");
    RunFor(0.5f);
    const auto point = play::FindTapPoint("WashHudItem/full/bubble");
    playthrough.Tap(point ? *point : *play::FindTapPoint("BubblePin/catcher"));
    Step();
  }
  void AwaitWashedUp() {
    ASSERT_TRUE(playthrough.WaitUntil(
        [] { return KitchenManager::Instance().DirtyDishCount(FloorType::FirstFloor) == 0; }, 30));
  }
};

// Out of plates, a lesson that is due waits for the sponge, however long: her words would cover the sink that the
// guests wait on. Rosa's story waits too. Once the player has washed up, the lesson comes.
TEST_F(SceneHoldUpTest, ALessonWaitsWhileTheKitchenWaitsOnThePlayersSponge) {
  Core::GuideManager& guides = Core::GuideManager::Instance();
  RunOutOfPlates();
  RunFor(1);
  game::event().Send(MsgType::FuncOpen, kDishStarsLesson);
  RunFor(LessonPacer::kOverdueSeconds + 5);
  EXPECT_FALSE(guides.isOpen()) << "a lesson over a stopped kitchen";
  EXPECT_FALSE(LessonPacer::MayTellStory()) << "her story over a stopped kitchen";
  TapTheSponge();
  EXPECT_TRUE(KitchenManager::Instance().IsWashing());
  AwaitWashedUp();
  EXPECT_TRUE(playthrough.WaitUntil([&] { return guides.isOpen() && guides.GuideId() == kDishStarsLesson; }, 10));
}

}  // namespace
