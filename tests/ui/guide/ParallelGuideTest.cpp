#include <unistd.h>

#include <fstream>

#include "data/config/rows/AllRows.h"
#include "data/config/rows/StoryRows.h"
#include "data/save/GameData.h"
#include "engine/core/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextInput.h"
#include "framework/ui/controls/InputWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/tasks/TaskManager.h"
#include "online/analytics/AnalyticsLog.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"
#include "support/Tables.h"
#include "ui/guide/GuiPanel.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/items/BagPanel.h"
#include "ui/story/PageReading.h"
#include "ui/story/PlotPanel.h"

namespace {

constexpr int kNamingGuide = 8;  // due once the daily tasks open, at level 4

// The game with parallel guides switched on, and no tutorial guide to cover them.
class ParallelGuideTest : public GameTest {
 protected:
  void SetUp() override {
    playthrough.Start([] {
      ProvideTable<Korvel::FuncTriggerConfig>("id,type,value,funcCfgId");
      ProvideTable<Korvel::GuideTriggerConfig>("id,type,value,triggerGuideId,battleEndId,itemNum");
    });
    AwaitPlaying();
  }

  // Turns the talk's pages, finishing each one's typing first, until the talk gives way.
  void ReadTalk() {
    for (int taps = 0; taps < 12 && !play::FindShown("GuiPanel/talk").empty(); ++taps) Tap("GuiPanel/talk/page");
  }
  void Apply(const std::string& name) {
    play::FindShown("NamePanel/nameInput").front()->GetComponentInChildren<engine::TextInput>()->SetText(name);
    Tap("NamePanel/apply");
  }
};

// Two walkthroughs, both due at level 4 in this order: the first waits for a tap on a plain picture of the home screen
// under a hole, the second for the bag.
constexpr std::string_view kTwoGuides = R"(<Node>
  <GuideManager>
    <parallelGuideOptions id="8" tips="picture">
      <guideSteps reachType="ButtonClick" panelName="HomePanel" findTrans="Guide_Picture" maskTrans="spot"/>
    </parallelGuideOptions>
    <parallelGuideOptions id="4" tips="bag">
      <guideSteps reachType="OpenPanel" panelName="BagPanel" maskTrans="name"/>
    </parallelGuideOptions>
  </GuideManager>
</Node>)";

// The game with the walkthroughs above in place of the game's own.
class ParallelGuideStepsTest : public GameTest {
 protected:
  void SetUp() override {
    const std::filesystem::path folder = content / "templates" / "guide";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ParallelGuides.xml") << guides;
    playthrough.Start([this] {
      engine::Content::Mount(content);
      ProvideTable<Korvel::FuncTriggerConfig>("id,type,value,funcCfgId");
      ProvideTable<Korvel::GuideTriggerConfig>("id,type,value,triggerGuideId,battleEndId,itemNum");
    });
    AwaitPlaying();
    GameDebug::Instance().isCloseGuide = false;
  }
  void TearDown() override { std::filesystem::remove_all(content); }

  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  void ReachLevel4() {
    GameData::Instance().SetPlayerLevel(4);
    TaskManager::Instance().RestStoryTask();
    RunFor(0.5f);
  }

  const std::filesystem::path content =
      std::filesystem::temp_directory_path() / fmt::format("bistro-parallel-guides-{}", getpid());
  std::string_view guides = kTwoGuides;
};

// A walkthrough due at level 4 whose words end on a mask that waits for the finger to lift anywhere.
constexpr std::string_view kLiftGuide = R"(<Node>
  <GuideManager>
    <parallelGuideOptions id="8" tips="lift">
      <guideSteps storysId="31001" reachType="None" maskTrans="spot"/>
    </parallelGuideOptions>
  </GuideManager>
</Node>)";

class LiftGuideTest : public ParallelGuideStepsTest {
 protected:
  LiftGuideTest() { guides = kLiftGuide; }
};

// The tap that turns her last page went down before the mask after it came: it is not the mask's.
TEST_F(LiftGuideTest, TheTapThatEndsHerWordsIsNotAlsoTheLiftThatTheMaskWaitsFor) {
  ReachLevel4();
  Await("GuiPanel/talk");
  for (int taps = 0; taps < 12 && Shows("GuiPanel/talk"); ++taps) Tap("GuiPanel/talk/page");
  RunFor(0.5f);
  EXPECT_TRUE(GuideManager::Instance().IsRunning()) << "the mask still waits";
  playthrough.Tap({540, 960});
  RunFor(0.2f);
  EXPECT_FALSE(GuideManager::Instance().IsRunning());
  EXPECT_TRUE(GameData::Instance().GetRecordParallelGuideIdList().Contains(8));
}

// Her talk is typed out page by page: a double click finishes the typing and leaves the page to be read, and so does a
// click that comes just after the typing has ended by itself. Only a click once the words have been out a moment turns
// the page.
TEST_F(LiftGuideTest, OneClickFinishesHerWordsOrTurnsThePageNeverBoth) {
  ReachLevel4();
  Await("GuiPanel/talk");
  EXPECT_GT(Korvel::UIManager::Instance().FindUI<GuiPanel>()->CharIndex(), 0u) << "her box never stands empty";
  RunFor(0.5f);  // past the moment in which a tap goes to what lay under her words
  const GuiPanel& panel = *Korvel::UIManager::Instance().FindUI<GuiPanel>();
  const std::string first = panel.TalkStr();
  ASSERT_LT(panel.CharIndex(), first.size()) << "still typing";
  Click("GuiPanel/talk/page");
  EXPECT_EQ(panel.CharIndex(), first.size()) << "the first click writes the page out";
  Click("GuiPanel/talk/page");
  EXPECT_EQ(panel.TalkStr(), first) << "the second click of a double click leaves the page to be read";
  RunFor(PageReading::kHoldSeconds);
  Click("GuiPanel/talk/page");
  const std::string second = panel.TalkStr();
  ASSERT_NE(second, first) << "a later click turns the page";

  while (panel.CharIndex() < second.size()) Step();
  Click("GuiPanel/talk/page");
  EXPECT_EQ(panel.TalkStr(), second) << "a click just after the typing ends by itself does not turn the page";
  EXPECT_TRUE(Shows("GuiPanel/talk"));
  RunFor(PageReading::kHoldSeconds);
  Click("GuiPanel/talk/page");
  EXPECT_FALSE(Shows("GuiPanel/talk")) << "the last page, turned, gives way to the mask";
}

TEST(ParallelGuidePanelsTest, AGuideIsDueOnlyBesideThePanelsItAllows) {
  const std::set<std::string> allowed{"HudPanel", "GuiPanel", "HomePanel"};
  const struct {
    engine::List<std::string> shown;
    std::set<std::string> allowed;
    bool isDue;
  } cases[] = {
      {{"HomePanel", "HudsPanel", "Toast"}, allowed, true},
      {{"HomePanel", "HudsPanel", "Toast", "ShopPanel"}, allowed, false},
      {{"ShopPanel"}, {}, true},  // an empty set allows all
  };
  for (const auto& [shown, allowedPanels, isDue] : cases)
    EXPECT_EQ(GuideManager::CheckPanelList(shown, allowedPanels), isDue) << shown.Count();
}

TEST(ParallelGuidePanelsTest, TheAdDoublesTheAnswersRewardsOnlyWhenThePageSaysSo) {
  Korvel::StoryConfig page;
  page.option_reward = {1001, 5, 1002, 2};
  page.ad_double = 1;
  EXPECT_EQ(PlotOptionCell::AdRewards(page), (engine::List<int>{1001, 10, 1002, 4}));
  page.ad_double = 2;
  EXPECT_EQ(PlotOptionCell::AdRewards(page), (engine::List<int>{1001, 5, 1002, 2}));
}

TEST_F(ParallelGuideTest, RosaAsksForTheRestaurantsNameOnceDailyTasksOpen) {
  GameData& save = GameData::Instance();
  GameDebug::Instance().isCloseGuide = false;
  RunFor(1);
  EXPECT_TRUE(play::FindShown("GuiPanel/talk").empty()) << "not before its feature opens";

  save.SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();  // it is chosen between two story tasks
  GuideManager::Instance().OnUpdate();
  Await("GuiPanel/talk");
  EXPECT_TRUE(GuideManager::Instance().IsRunning());
  ReadTalk();
  Await("NamePanel");
  Apply("");
  EXPECT_TRUE(play::FindShown("GuiPanel/talk").empty()) << "an empty name does not go on";
  Apply("Chez Rosa");
  EXPECT_EQ(save.GetRestaurantTitle(), "Chez Rosa");
  Await("GuiPanel/talk");
  ReadTalk();

  EXPECT_FALSE(GuideManager::Instance().IsRunning());
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI<GuiPanel>()) << "the talk panel goes with its guide";
  EXPECT_EQ(save.GetRecordParallelGuideIdList(), (engine::List<int>{kNamingGuide, kNamingGuide}))
      << "recorded under the chosen id and the option's";
  RunFor(0.1f);
  EXPECT_THAT(engine::Content::Read(AnalyticsLog::File()),
              ::testing::HasSubstr(R"("guide_step":903,"guide_type":"并行引导","guide_tips":"restaurant name")"))
      << "the third step of guide 8 is tracked as 2 + 800 + 101";
  Restart();
  GameDebug::Instance().isCloseGuide = false;
  RunFor(2);
  EXPECT_TRUE(play::FindShown("GuiPanel/talk").empty()) << "a finished guide is never offered again";
}

// The name given at Rosa's request is on the disk a few frames after the tap, so that a game killed then, or one whose
// window went before it could save on the way out, still has it; and a name there is never asked for again (below).
// It used to wait for the next pass of the save, a minute of play, and a kill in that minute lost it.
TEST_F(ParallelGuideTest, TheNameGivenAtHerRequestIsOnTheDiskAtOnce) {
  GameData& save = GameData::Instance();
  GameDebug::Instance().isCloseGuide = false;
  save.SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();
  GuideManager::Instance().OnUpdate();
  Await("GuiPanel/talk");
  ReadTalk();
  Await("NamePanel");
  const auto named = [] { return std::vector<int>{GameData::Instance().GetRestaurantTitle() == "Chez Rosa"}; };
  ASSERT_EQ(named(), std::vector<int>{false});

  Apply("Chez Rosa");
  ASSERT_EQ(named(), std::vector<int>{true});
  KillAtFrames kills;
  kills.Copy(playthrough, {0, 10, 30, 120, 600});
  playthrough.Quit();
  const std::map<int, std::vector<int>> seen = kills.Reopen(named);
  for (const auto& [frame, held] : seen) {
    if (frame < 10) continue;
    EXPECT_EQ(held, std::vector<int>{true}) << "killed " << frame << " frames after the tap";
  }
}

// A restaurant the player has named already, in the settings, has a name over its door: Rosa does not ask for one, and
// the walkthrough counts as done.
TEST_F(ParallelGuideTest, ARestaurantNamedBeforeHerTurnIsNotAskedForAName) {
  GameData& save = GameData::Instance();
  GameDebug::Instance().isCloseGuide = false;
  save.SetRestaurantTitle("Rosa's Corner");
  save.SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();
  GuideManager::Instance().OnUpdate();
  RunFor(3);
  // The reviews' walkthrough, due at the same level, may take its turn instead.
  EXPECT_NE(GuideManager::Instance().CurrentId(), kNamingGuide);
  EXPECT_TRUE(play::FindShown("NamePanel").empty());
  EXPECT_EQ(save.GetRestaurantTitle(), "Rosa's Corner");
  EXPECT_TRUE(save.GetRecordParallelGuideIdList().Contains(kNamingGuide));
}

// Closing the naming panel without a name leaves the step nothing to wait on: the guide stops, unrecorded, rather than
// hold the story and the home screen behind it, and is offered again from its start later.
TEST_F(ParallelGuideTest, ClosingThePanelAStepPointsIntoPutsTheGuideOff) {
  GameDebug::Instance().isCloseGuide = false;
  GameData::Instance().SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();
  GuideManager::Instance().OnUpdate();
  Await("GuiPanel/talk");
  ReadTalk();
  Await("NamePanel");
  Korvel::UIManager::Instance().Hide("NamePanel");
  RunFor(2);

  EXPECT_FALSE(GuideManager::Instance().IsRunning());
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI<GuiPanel>());
  EXPECT_FALSE(GameData::Instance().GetRecordParallelGuideIdList().Contains(kNamingGuide));
  EXPECT_NE(GuideManager::Instance().CurrentId(), kNamingGuide) << "not offered again at once";
  GuideManager::Instance().UpdateParallelGuidePool();  // as the next start of the game does
  EXPECT_FALSE(GuideManager::Instance().IsParallelGuideEnd());
}

TEST_F(ParallelGuideStepsTest, ATapOnANodeWithoutAButtonGoesOnAndTheNextGuideShowsOnlyItsOwnMask) {
  const engine::Ref<engine::Node> picture =
      engine::Node::Create("Guide_Picture", Korvel::UIManager::Instance().FindUI("HomePanel")->GetNode());
  picture->AddComponent<engine::Image>()->SetTapTarget(true);
  picture->GetRect()->SetSizeDelta({200, 120});
  ReachLevel4();
  Await("GuiPanel/spot");
  EXPECT_EQ(GuideManager::Instance().CurrentId(), 8);

  Tap("HomePanel/Guide_Picture");
  RunFor(0.5f);
  EXPECT_EQ(GameData::Instance().GetRecordParallelGuideIdList(), (engine::List<int>{8, 8}));
  EXPECT_FALSE(picture->GetComponent<Korvel::EventListen>()) << "the picture is let go with its step";

  TaskManager::Instance().RestStoryTask();  // the story task that came meanwhile
  RunFor(LessonPacer::kPlaySeconds);        // the next walkthrough comes after some play
  Await("GuiPanel/name");
  EXPECT_FALSE(Shows("GuiPanel/spot")) << "the first guide's hole went with it";
  Korvel::UIManager::Instance().Show<BagPanel>();
  RunFor(0.5f);
  EXPECT_EQ(GameData::Instance().GetRecordParallelGuideIdList(), (engine::List<int>{8, 8, 4, 4}));
}

}  // namespace
