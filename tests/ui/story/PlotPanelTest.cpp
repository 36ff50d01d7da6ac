#include <algorithm>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StoryRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/story/PlotPanel.h"

namespace {

constexpr int kCash = PropsManager::ItemId::Cash, kDiamond = PropsManager::ItemId::Diamond;

// The opening's first story task, told in two pages whose last offers 50 gold or 5 diamonds, and both for an ad that
// doubles them.
class PlotPanelTest : public GameTest {
 protected:
  void SetUp() override {
    playthrough.Start([] {
      ProvideTable<Korvel::StoryConfig>(
          "id,sub_id,roleID,talk,option,option_reward,ad,ad_double\n"
          "1,10011,900,470001,,,,\n"
          "2,10011,900,470002,470003|470003,1|50|2|5,1,1\n"
          "3,10012,900,470003,,,,");
    });
    AwaitPlaying();
    GameDebug::Instance().isCloseGuide = true;
    TaskManager::Instance().CheckStoryTaskGet();
    task = TaskManager::Instance().curStoryTaskData;
    if (!task) throw engine::Error("no story task is in hand");
    GameDataHelp::Instance().GetStoryConfigsBySubId(task->cfg->start_story, pages);
    ShowStory();
  }

  void ShowStory() {
    Core::UI::GetModel<PlotPanelModel>().SetData(pages, /*showsSpeed=*/true);
    Korvel::UIManager::Instance().Show<PlotPanel>();
  }
  static PlotPanel& Panel() { return *Korvel::UIManager::Instance().FindUI<PlotPanel>(); }

  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  void TapPage() { playthrough.Tap(*play::FindTapPoint("PlotPanel/page")); }

  TaskManager::LiveTask task;
  Korvel::RowList<Korvel::StoryConfig> pages;
};

// The speaker stands in the box's end beside the words, not over the room above it, where the camera brings what the
// words speak of; neither the words nor the speaker's name lie under the figure.
TEST_F(PlotPanelTest, TheSpeakerStandsInTheBoxBesideTheWords) {
  RunFor(0.5f);
  const auto shown = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  const engine::Rect figure = shown("PlotPanel/roles/role"), box = shown("PlotPanel/box");
  ASSERT_GT(figure.Height(), 0);
  EXPECT_LE(figure.max.y - box.max.y, 0.25f * figure.Height()) << "the figure towers over the room";
  EXPECT_GE(figure.min.y, box.min.y) << "and stands on the box";
  EXPECT_GE(figure.min.x, box.min.x);
  for (const std::string name : {"PlotPanel/words", "PlotPanel/speaker"}) {
    EXPECT_FALSE(figure.Overlaps(shown(name))) << name << " lies under the figure";
  }
}

TEST_F(PlotPanelTest, ATapFinishesThePageAndTheNextTurnsItUntilAChoiceIsDue) {
  // Past the moment in which a tap was aimed at what lay under the words, which came by themselves.
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds) + 0.05f);
  TapPage();
  Step();
  const std::string whole = Text("PlotPanel/words");
  EXPECT_EQ(whole, Korvel::LocalizationManager::GetString(470001)) << "the first tap shows the whole page";
  TapPage();
  Step();
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "the second click of a quick pair leaves the words to be read";
  RunFor(PageReading::kHoldSeconds);
  TapPage();
  Step();
  EXPECT_NE(Text("PlotPanel/words"), whole) << "a later tap turns the page";
  EXPECT_FALSE(Shows("PlotPanel/speed")) << "the story task's own story cannot be hurried";

  for (int i = 0; i < 3; ++i) TapPage(), Step();
  EXPECT_TRUE(Shows("PlotPanel/option1"));
  EXPECT_TRUE(Shows("PlotPanel/double"));
  const int diamonds = Count(kDiamond);
  Tap("PlotPanel/option1");
  EXPECT_FALSE(Shows("PlotPanel"));
  EXPECT_EQ(Count(kDiamond), diamonds + 5);
  EXPECT_EQ(task->GetTaskState(), TaskState::StoryPlayed);
}

// A choice may be named only by a hint ("Something shiny"): a line says what it gave.
TEST_F(PlotPanelTest, WhatAChoiceGaveIsNamed) {
  RunFor(static_cast<float>(ArrivalGrace::kAimSeconds) + 0.05f);
  for (int i = 0; i < 8 && !Shows("PlotPanel/option1"); ++i) {
    TapPage();
    RunFor(static_cast<float>(PageReading::kHoldSeconds) + 0.05f);
  }
  ASSERT_TRUE(Shows("PlotPanel/option1"));
  const int diamonds = Count(kDiamond);
  Tap("PlotPanel/option1");
  Step();
  EXPECT_EQ(Count(kDiamond), diamonds + 5);
  const std::string named = "+5 " + Korvel::LocalizationManager::GetString(400006);
  const auto lines = play::FindShown("Toast/line");
  EXPECT_TRUE(std::ranges::any_of(lines, [&](const engine::Ref<engine::Node>& line) {
    return line->GetComponentInChildren<engine::Label>()->Text() == named;
  })) << named;
}

// A mouse's click reaches the game as a press and a release within one frame, where a finger's tap spans frames: it
// finishes the page all the same, and only a later click turns it. The caret under the words says which a click does.
TEST_F(PlotPanelTest, AMouseClickFinishesThePageAndALaterOneTurnsIt) {
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds) + 0.05f);
  EXPECT_FALSE(Shows("PlotPanel/caret")) << "no caret while the words are typed";
  Click("PlotPanel/page");
  const std::string whole = Korvel::LocalizationManager::GetString(470001);
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "the click shows the whole page";
  EXPECT_FALSE(Shows("PlotPanel/caret")) << "the second click of a double click would not turn the page";
  Click("PlotPanel/page");
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "a double click leaves the page to be read";
  RunFor(PageReading::kHoldSeconds);
  EXPECT_TRUE(Shows("PlotPanel/caret")) << "a click now turns the page";
  Click("PlotPanel/page");
  const std::string turned = Text("PlotPanel/words");
  EXPECT_NE(turned, whole) << "a later click turns the page";
  EXPECT_TRUE(Korvel::LocalizationManager::GetString(470002).starts_with(turned)) << turned;
  EXPECT_FALSE(Shows("PlotPanel/caret"));
  RunFor(5);
  EXPECT_TRUE(Shows("PlotPanel/option0"));
  EXPECT_FALSE(Shows("PlotPanel/caret")) << "a page that waits for a choice is not turned by a click";
}

// A click that was on its way to hurry the words, and reaches the game just before, in or just after the frame in which
// the typing ends by itself, only leaves the whole page to be read: one click never both finishes a page and turns it.
TEST_F(PlotPanelTest, AClickAsTheTypingEndsByItselfDoesNotTurnThePage) {
  const std::string whole = Korvel::LocalizationManager::GetString(470001);
  Korvel::UIManager::Instance().Hide<PlotPanel>();
  int framesToEnd = 0;  // from the story's showing to the frame whose typing writes the last letter
  ShowStory();
  for (; !Panel().IsWrittenOut(); ++framesToEnd) Step();
  ASSERT_GT(framesToEnd, 60) << "typed over seconds";
  for (const int offset : {-1, 0, 1, 2, 10}) {
    Korvel::UIManager::Instance().Hide<PlotPanel>();
    ShowStory();
    Step(framesToEnd - 1 + offset);
    ASSERT_EQ(Panel().IsWrittenOut(), offset > 0) << offset;
    Click("PlotPanel/page");  // reaches the game in the next frame, before its typing
    EXPECT_EQ(Text("PlotPanel/words"), whole) << "a click " << offset << " frames after the typing ends";
    EXPECT_FALSE(Shows("PlotPanel/caret")) << offset;
  }
  RunFor(PageReading::kHoldSeconds);
  EXPECT_TRUE(Shows("PlotPanel/caret"));
  Click("PlotPanel/page");
  EXPECT_NE(Text("PlotPanel/words"), whole) << "a click once the words have been out a moment turns the page";
}

// The box never stands empty: its page's first letter comes in the very frame that shows it, before any frame has run,
// and so does the next page's when a tap turns it.
TEST_F(PlotPanelTest, ThePagesFirstLetterComesWithTheBox) {
  const std::string first = Korvel::LocalizationManager::GetString(470001);
  EXPECT_EQ(Text("PlotPanel/words"), first.substr(0, 1));
  RunFor(0.5f);
  Panel().OnNext();  // the rest at once
  RunFor(PageReading::kHoldSeconds + 0.1f);
  Panel().OnNext();  // the page turns
  EXPECT_EQ(Text("PlotPanel/words"), Korvel::LocalizationManager::GetString(470002).substr(0, 1));
}

// A line said while she speaks, such as what a tap on the sink says, stands clear of her box and her words, under the
// top bar, rather than over the words as if the box had none; once she is done, lines stand in their own place again.
TEST_F(PlotPanelTest, ALineSaidWhileSheSpeaksStandsClearOfHerWords) {
  const auto shown = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  const auto line = [&] { return shown("Toast/line"); };
  Toast::Show("At 10 dirty plates the kitchen stops cooking.");
  RunFor(0.5f);
  const engine::Rect box = shown("PlotPanel/box").Union(shown("PlotPanel/speaker"));
  EXPECT_FALSE(line().Overlaps(box)) << "the line lies over her words";
  EXPECT_FALSE(line().Overlaps(shown("PlotPanel/words")));
  constexpr float kTopBar = 230;  // screen pixels from the top that the top bar takes
  EXPECT_LE(line().max.y, engine::Screen::kHeight - kTopBar);
  const float raised = line().min.y;
  Korvel::UIManager::Instance().Hide<PlotPanel>();
  RunFor(0.2f);
  ASSERT_FALSE(Shows("PlotPanel/box"));
  EXPECT_LT(line().min.y, raised - 100) << "without her words, the line goes back to its own place";
}

// Her words are written out about as fast as they are read, thirty letters a second: one who reads along has the
// whole page by the time they tap, and the tap turns it. A busy machine that draws a third as many frames types as
// many letters a second.
TEST_F(PlotPanelTest, APageIsWrittenOutAboutAsFastAsItIsReadAtAnyFrameRate) {
  const std::string whole = Korvel::LocalizationManager::GetString(470001);
  const auto letters = [] { return engine::Utf8::Length(Text("PlotPanel/words")); };
  RunFor(1);
  EXPECT_NEAR(letters(), 31, 1) << "the first letter, and thirty a second after it";
  constexpr int kSlowFrames = 20;
  const int before = letters();
  for (int frame = 0; frame < kSlowFrames; ++frame) engine::Loop::Step(1.0 / kSlowFrames);
  EXPECT_NEAR(letters() - before, 30, 1) << "a second of twenty frames";
  RunFor(1.1f);  // 91 letters in all
  EXPECT_EQ(Text("PlotPanel/words"), whole);
}

// Words that come by themselves never take a tap that was on its way to what lay under them: one in their first moment
// reaches the button below, and so does one on a button that began while a hand that saw the button and not the words
// was still on its way to it; a task's words step aside for the panel it opens. Once a hand's aim has passed they hold
// the whole screen, as every window over its dimming does: a tap on the badge under them is theirs and writes out the
// page, and the badge's panel stays shut.
TEST_F(PlotPanelTest, ATapAsTheWordsArriveGoesToWhatLayUnderThem) {
  const std::string whole = Korvel::LocalizationManager::GetString(470001);
  const auto level = play::FindTapPoint("HomePanel/top/level");
  ASSERT_TRUE(level) << "the level badge is reachable while the words arrive";
  for (const float after : {1 / 30.0f, 0.7f}) {
    SCOPED_TRACE(after);
    if (!Shows("PlotPanel")) ShowStory();  // as the story's round does once the home screen is alone; here it is off
    RunFor(after);
    playthrough.Tap(*level);
    EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("PlayerLevelPanel"));
    // The task's words step aside for the panel that the tap opened, rather than wait beneath it.
    Step();
    EXPECT_FALSE(Shows("PlotPanel"));
    engine::Input::PressKey(engine::Key::Back);
    RunFor(0.5f);
    ASSERT_FALSE(Korvel::UIManager::Instance().FindUI("PlayerLevelPanel"));
  }

  ShowStory();
  RunFor(static_cast<float>(ArrivalGrace::kAimSeconds) + 0.2f);
  ASSERT_LT(Text("PlotPanel/words").size(), whole.size()) << "the words were not hurried";
  playthrough.Tap(*level);
  Step();
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI("PlayerLevelPanel")) << "a tap on the badge, long after they came";
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "the tap writes out their page";
}

// Words that came by themselves answer a press or a click on their page that began before their reader could have
// seen them only as any press on typing words does: it writes them out, and never turns them, so that the page is read
// from its start. Once they have stood that moment, a tap turns them as it always does.
TEST_F(PlotPanelTest, APressAsTheWordsComeByThemselvesLeavesThemToBeReadFromTheStart) {
  const std::string whole = Korvel::LocalizationManager::GetString(470001);
  RunFor(0.5f);
  ASSERT_LT(Text("PlotPanel/words").size(), whole.size()) << "the words came whole";
  TapPage();
  Step();
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "a tap as they came did not write them out";
  RunFor(0.2f);
  Click("PlotPanel/page");
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "a click as they came turned them";
  RunFor(static_cast<float>(ArrivalGrace::kFindSeconds) - 0.7f);
  TapPage();
  Step();
  EXPECT_NE(Shows("PlotPanel") ? Text("PlotPanel/words") : std::string(), whole)
      << "a tap once they have stood a moment";
}

// Words that came by themselves are found before a press beside them turns them: in their first moments such a press,
// aimed at the restaurant, leaves them, and one on them turns them. Later, any press turns them (the tests above).
TEST_F(PlotPanelTest, APressBesideWordsThatCameByThemselvesTurnsThemOnlyOnceTheyAreFound) {
  const std::string whole = Korvel::LocalizationManager::GetString(470001);
  const engine::Rect box = engine::UiSpace::ToScreen(play::FindShown("PlotPanel/box").at(0)->GetRect()->WorldRect());
  const engine::Vec2 beside = *play::FindTapPoint("PlotPanel/page");
  ASSERT_FALSE(box.Contains(beside));
  // A bare press and lift, as a hand makes it, without the script's wait for what has just come.
  const auto press = [this](engine::Vec2 at) {
    engine::Input::Press(at);
    Step(2);
    engine::Input::Release(at);
    Step();
  };
  RunFor(0.5f);
  press(box.Center());
  ASSERT_EQ(Text("PlotPanel/words"), whole) << "a press on words that type writes them out";
  RunFor(static_cast<float>(ArrivalGrace::kAimSeconds) - 0.5f);
  press(beside);
  EXPECT_EQ(Text("PlotPanel/words"), whole) << "a press beside them a second after they came";
  press(box.Center());
  EXPECT_NE(Shows("PlotPanel") ? Text("PlotPanel/words") : std::string(), whole) << "a press on them turns them";
}

TEST_F(PlotPanelTest, TheDoublingAdGrantsEveryChoiceTwice) {
  for (int i = 0; i < 4; ++i) Tap("PlotPanel/page");
  const int gold = GameData::Instance().GetGold(), diamonds = Count(kDiamond);
  Tap("PlotPanel/double");
  Await("HouseAdScreen");
  ASSERT_TRUE(playthrough.WaitUntil([] { return !Shows("PlotPanel"); }, 60));
  EXPECT_EQ(GameData::Instance().GetGold(), gold + 100);
  EXPECT_EQ(Count(kDiamond), diamonds + 10);
}

// The street takes over the screen by hiding every panel, also one that tells a task's closing words. They are due
// again, told once the home screen is back, and then the task is paid and the next one comes.
TEST_F(PlotPanelTest, ClosingWordsThatAnotherScreenHidesAreToldAgainAtHome) {
  TaskManager& tasks = TaskManager::Instance();
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  tasks.GetStoryReward(task->cfg->start_story);
  panels.FindUI<PlotPanel>()->OnClosePanel();
  ASSERT_EQ(task->GetTaskState(), TaskState::StoryPlayed);
  EXPECT_FALSE(tasks.IsEndStoryDue()) << "words told to their end are not told again";

  tasks.SetTaskComplete(task);  // as the task's work does when it is done
  tasks.MarkEndStoryDue();
  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("PlotPanel"); }, 10)) << "the closing words are told";
  EXPECT_FALSE(tasks.IsEndStoryDue());

  panels.HideAllPanel();
  EXPECT_TRUE(tasks.IsEndStoryDue()) << "the hidden words are due again";
  EXPECT_EQ(task->GetTaskState(), TaskState::Completed);

  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("PlotPanel"); }, 10)) << "and told on the home screen";
  for (int i = 0; i < 4 && Shows("PlotPanel"); ++i) Tap("PlotPanel/page");
  EXPECT_FALSE(Shows("PlotPanel"));
  EXPECT_EQ(task->GetTaskState(), TaskState::RewardClaimed);
  EXPECT_FALSE(tasks.IsEndStoryDue());
  tasks.CheckStoryTaskGet();
  ASSERT_TRUE(tasks.curStoryTaskData);
  EXPECT_NE(tasks.curStoryTaskData, task) << "the story moves on";
}

// A conversation left open goes on at the page it had reached, found by its words in the story as it is told now,
// which may hold more pages or fewer; a page that it no longer holds starts it again, and a save that kept only the
// page's place goes on there.
TEST(PlotPanelPagesTest, AConversationGoesOnAtThePageItsWordsStandOn) {
  Korvel::StoryConfig rows[4];
  for (int i = 0; i < 4; ++i) rows[i].talk = 1 + i;
  const StoryPage a = &rows[0], b = &rows[1], c = &rows[2], call = &rows[3];  // and her remark, 5, told no more
  const struct {
    const char* what;
    engine::List<StoryPage> pages;
    int page, talk, expected;
  } cases[] = {
      {"told as it was", {a, b, c}, 2, 3, 2},
      {"told with a page more before it", {a, call, b}, 1, 2, 2},
      {"told with a page fewer before it", {a, b}, 2, 2, 1},
      {"left on a page that it no longer holds", {a, call}, 1, 5, 0},
      {"left on a page past its end", {a, call}, 4, 5, 0},
      {"kept by its place alone", {a, b}, 1, 0, 1},
      {"kept by a place past its end", {a, b}, 2, 0, 0},
  };
  for (const auto& told : cases) {
    EXPECT_EQ(PlotPanel::PageToGoOnFrom(told.pages, told.page, told.talk), told.expected) << told.what;
  }
}

}  // namespace
