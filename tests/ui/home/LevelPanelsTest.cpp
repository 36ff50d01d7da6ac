#include <algorithm>
#include <cstddef>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/LevelRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/sections/FlagSections.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "play/LayoutCheck.h"
#include "support/GameTest.h"
#include "ui/food/ResearchPanel.h"
#include "ui/home/HomePanel.h"
#include "ui/home/LevelPanels.h"

namespace {

class LevelPanelsTest : public GameTest {
 protected:
  // A decor gain as a purchase makes it, the score first and then the card with the gain, up to the frame that first
  // shows the card. Answers the score before the gain.
  int ShowADecorGain(int gain) {
    LevelManager& levels = LevelManager::Instance();
    const int before = levels.GetLevelScore(ScoreType::Decor);
    levels.AddLevelScore(ScoreType::Decor, before + gain);
    levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, before, gain);
    Await("PlayerLevelDetailPanel/current");
    Step();  // as the frame is drawn
    return before;
  }
};

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }

std::string TextOf(const std::string& name) {
  return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
}

bool IsShown(const std::string& name) { return !play::FindShown(name).empty(); }

// The score that the pill under the top bar's stars names: its icon, beside its numbers.
std::string HolderKind() {
  return play::FindShown("HomePanel/top/holds/icon").front()->GetComponent<engine::Image>()->GetSprite().Name();
}
std::string Counts(int value, int mark) { return std::to_string(value) + "/" + std::to_string(mark); }
// The pill's words: the name of the score it counts, then what there is and what the level asks.
std::string Pill(ScoreType type, int value, int mark) {
  return engine::Format(engine::Texts::Get(2147032), engine::Texts::Get(2147035 + static_cast<int>(type)), value, mark);
}
// The top bar's experience bar: its numbers and its fill.
std::string BarText() { return TextOf("HomePanel/top/exp/text"); }
float BarFill() { return play::FindShown("HomePanel/top/exp").front()->GetComponent<engine::Slider>()->Value(); }
constexpr float kPastAGain = 5;  // the pill names a score that has just grown for a few seconds

// Pip at the waiter's post: a score that meets the first level's staff mark.
void PostAWaiter() {
  constexpr int kPip = 101, kWaiterPost = 1;
  StaffManager& staff = StaffManager::Instance();
  staff.SetStaffToWork(staff.AddOneStaffData(kPip), kWaiterPost);
}

TEST_F(LevelPanelsTest, TheScorePopUpRollsUpStaysWhileGainsComeAndThenCloses) {
  LevelManager& levels = LevelManager::Instance();
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 10, 6);
  Await("PlayerLevelDetailPanel/current");
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/gain/amount"), "+6");
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/most"), "/" + std::to_string(levels.PlayerLevelConfig()->build));

  // The rolling number only ever rises, and ends on the new total.
  int shown = 10;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const int now = std::stoi(TextOf("PlayerLevelDetailPanel/current"));
    EXPECT_GE(now, shown);
    shown = now;
  }
  EXPECT_EQ(shown, 16);

  RunFor(0.5f);
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 16, 2);
  RunFor(1.9f);
  EXPECT_TRUE(IsShown("PlayerLevelDetailPanel"));
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/current"), "18");
  EXPECT_EQ(Panels().FindUI<PlayerLevelDetailPanel>()->GetComponentInChildren<engine::Slider>()->Value(), 18);
  RunFor(0.2f + 0.4f);
  EXPECT_FALSE(Panels().FindUI<PlayerLevelDetailPanel>());
}

// A gain that flies in from where it was made rolls its number once the icons have landed: the card stays until that
// number is the score and has been seen, rather than fade out on a number short of it. So with a second gain that
// comes while the first one's bar still fills: the card waits for the second number, not the first.
TEST_F(LevelPanelsTest, TheScoreCardOfAFlyingGainFadesOnlyOnTheLandedScore) {
  for (const bool twice : {false, true}) {
    SCOPED_TRACE(twice ? "a second gain at 1.5 s" : "one gain");
    LevelManager::Instance().OnOpenPlayerLevelDetailPanel(ScoreType::Staff, 50, 25, engine::Vec3(2, 1, 0));
    Await("PlayerLevelDetailPanel/current");
    const auto card = play::FindShown("PlayerLevelDetailPanel/card").at(0)->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(card);
    const std::string score = twice ? "100" : "75";
    float landedFor = 0;
    int frames = 0;
    for (; frames < 60 * 8 && Panels().FindUI<PlayerLevelDetailPanel>(); ++frames) {
      if (twice && frames == 90) {
        LevelManager::Instance().OnOpenPlayerLevelDetailPanel(ScoreType::Staff, 75, 25, engine::Vec3(2, 1, 0));
      }
      const bool landed = TextOf("PlayerLevelDetailPanel/current") == score;
      if (card->alpha < 1) {
        EXPECT_TRUE(landed) << "fading at " << TextOf("PlayerLevelDetailPanel/current");
        EXPECT_GE(landedFor, 0.5f) << "the landed score was hardly seen";
        break;
      }
      if (landed) landedFor += 1.0f / 60;
      Step();
    }
    EXPECT_LT(frames, 60 * (twice ? 6 : 4)) << "the card stays too long";
    RunFor(1);
    EXPECT_FALSE(Panels().FindUI<PlayerLevelDetailPanel>());
  }
}

// The card keeps clear of the top bar's counters from the moment it comes until it has faded: on the home screen it
// hangs below the bar and the pills under it, and over an open panel, whose title ribbon starts right below the bar, it
// stands at the foot of the screen, clear of the panel too.
TEST_F(LevelPanelsTest, TheScoreCardNeverLiesOverTheTopBarNorOverAnOpenPanel) {
  LevelManager& levels = LevelManager::Instance();
  const auto screenRect = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  const engine::Rect bar = screenRect("HomePanel/top");
  // Every frame of the card's life, the places where it shows.
  const auto cardPlaces = [&] {
    Await("PlayerLevelDetailPanel/current");
    std::vector<engine::Rect> places;
    for (int frame = 0; frame < 60 * 4 && Panels().FindUI<PlayerLevelDetailPanel>(); ++frame) {
      const auto card = play::FindShown("PlayerLevelDetailPanel/card");
      if (!card.empty()) places.push_back(engine::UiSpace::ToScreen(card.front()->GetRect()->WorldRect()));
      Step();
    }
    EXPECT_FALSE(Panels().FindUI<PlayerLevelDetailPanel>()) << "the card goes by itself";
    return places;
  };
  // The income pill, and where the tag under it stands when it says what holds the gold up.
  const engine::Node& tag = *Panels().FindUI<HomePanel>()->GetNode().FindDeep("stalled");
  const engine::Rect pills =
      screenRect("HomePanel/income").Union(engine::UiSpace::ToScreen(tag.GetRect()->WorldRect()));
  ASSERT_GT(pills.Height(), 90) << "the pill and the tag";
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 10, 6);
  const std::vector<engine::Rect> onHome = cardPlaces();
  ASSERT_FALSE(onHome.empty());
  for (const engine::Rect& place : onHome) {
    EXPECT_LE(place.max.y, bar.min.y + 1) << "below the top bar";
    EXPECT_LE(place.max.y, pills.min.y + 1) << "and its pills";
  }

  const auto staff = Panels().Show("StaffPanel");
  ASSERT_TRUE(staff);
  RunFor(0.5f);  // its frame has popped up
  const engine::Rect frame = screenRect("StaffPanel/frame");
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 16, 2);
  const std::vector<engine::Rect> overPanel = cardPlaces();
  ASSERT_FALSE(overPanel.empty());
  for (const engine::Rect& place : overPanel) {
    EXPECT_LE(place.max.y, bar.min.y + 1);
    EXPECT_LE(place.max.y, frame.min.y + 1) << "below the panel, over its title neither";
    EXPECT_GE(place.min.y, engine::Screen::Reach().min.y) << "on the screen";
  }

  // The panel closes under the card, as the store does on a purchase, while the card rolls up and while it fades: the
  // feature buttons are in reach again, and from the next frame the card lies over none of them.
  const engine::Rect buttons = screenRect("HomePanel/features");
  for (const bool fading : {false, true}) {
    SCOPED_TRACE(fading ? "fading" : "rolling up");
    ASSERT_TRUE(Panels().Show("StaffPanel"));
    RunFor(0.5f);
    levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 18, 2);
    Await("PlayerLevelDetailPanel/current");
    const auto group = play::FindShown("PlayerLevelDetailPanel/card").at(0)->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group);
    RunFor(0.5f);
    for (int frame = 0; fading && group->alpha >= 1 && frame < 60 * 4; ++frame) Step();
    ASSERT_TRUE(Panels().FindUI<PlayerLevelDetailPanel>()) << "the card still shows";
    Panels().Hide("StaffPanel");
    Step();
    for (int frame = 0; frame < 60 * 4 && Panels().FindUI<PlayerLevelDetailPanel>(); ++frame) {
      const auto card = play::FindShown("PlayerLevelDetailPanel/card");
      if (!card.empty()) {
        const engine::Rect place = engine::UiSpace::ToScreen(card.front()->GetRect()->WorldRect());
        EXPECT_FALSE(place.Overlaps(buttons)) << "over the feature buttons at frame " << frame;
        EXPECT_LE(place.max.y, bar.min.y + 1) << "below the top bar";
      }
      Step();
    }
    EXPECT_FALSE(Panels().FindUI<PlayerLevelDetailPanel>()) << "the card goes by itself";
  }

  // A panel opens under a card that hangs below the top bar, as the level panel does when it comes back after a
  // purchase: the card goes down below the panel, off its title and first lines.
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 20, 2);
  Await("PlayerLevelDetailPanel/current");
  RunFor(0.3f);
  ASSERT_TRUE(Panels().Show("StaffPanel"));
  RunFor(0.5f);  // its frame has popped up
  ASSERT_TRUE(Panels().FindUI<PlayerLevelDetailPanel>()) << "the card still shows";
  for (int step = 0; step < 60 * 4 && Panels().FindUI<PlayerLevelDetailPanel>(); ++step) {
    if (const auto card = play::FindShown("PlayerLevelDetailPanel/card"); !card.empty()) {
      EXPECT_LE(engine::UiSpace::ToScreen(card.front()->GetRect()->WorldRect()).max.y, frame.min.y + 1)
          << "below the panel at frame " << step;
    }
    Step();
  }
  Panels().Hide("StaffPanel");
}

TEST_F(LevelPanelsTest, AGainOfAnotherKindTakesThePopUpOver) {
  LevelManager& levels = LevelManager::Instance();
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 0, 3);
  Await("PlayerLevelDetailPanel/current");
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Staff, 4, 5);
  RunFor(1.2f);
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/most"), "/" + std::to_string(levels.PlayerLevelConfig()->staff));
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/current"), "9");
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/gain/amount"), "+5");
}

// The words under the bar speak of the score once the gain has landed, on every frame of the roll: a gain that brings
// the score to what the level asks says so from its first frame ("17 /25 +25 ... 8 more" was the card caught in its
// roll), and one that leaves it short names what is still lacking after it ("108/140, 32 more" over a score of 120).
// The words under the number are a sum of it: while a gain flies in and rolls up they stay blank, and they come with
// the landed number. They used to count the landed score from the gain's first frame, so that a card caught mid-roll
// read "713/725 +29, enough here" over a score of 727.
TEST_F(LevelPanelsTest, TheWordsUnderTheScoreAreASumOfTheNumberAboveThem) {
  LevelManager& levels = LevelManager::Instance();
  const int next = levels.PlayerLevel() + 1;
  const auto lacking = [&](int missing) { return engine::Format(engine::Texts::Get(2147015), next, missing); };
  const std::string shortfall = engine::Format(engine::Texts::Get(2147015), next, "");
  const int food = levels.PlayerLevelConfig()->food;
  const int build = levels.PlayerLevelConfig()->build;
  const int staff = levels.PlayerLevelConfig()->staff;
  ASSERT_GT(food, 20);
  ASSERT_GT(build, 10);
  ASSERT_GT(staff, 5);
  struct Gain {
    ScoreType type;
    int cur, score, most;
    bool flies;
  };
  for (const Gain gain :
       {Gain{ScoreType::Recipe, 0, food, food, false}, Gain{ScoreType::Recipe, food - 20, 60, food, false},
        Gain{ScoreType::Decor, 1, 6, build, false}, Gain{ScoreType::Staff, staff - 5, 6, staff, true},
        Gain{ScoreType::Staff, 0, 2, staff, true}}) {
    SCOPED_TRACE(testing::Message() << gain.cur << " + " << gain.score << " of " << gain.most
                                    << (gain.flies ? ", flying in" : ""));
    const int landing = gain.cur + gain.score;
    const bool makesItUp = landing >= gain.most;
    levels.OnOpenPlayerLevelDetailPanel(gain.type, gain.cur, gain.score,
                                        gain.flies ? std::optional(engine::Vec3(2, 1, 0)) : std::nullopt);
    Await("PlayerLevelDetailPanel/need");
    bool rolled = false, said = false;
    for (int frame = 0; frame < 60 * 3 && !said;
         ++frame) {  // the flight, the roll's second, and the frame that lands it
      const int shown = std::stoi(TextOf("PlayerLevelDetailPanel/current"));
      const std::string need = TextOf("PlayerLevelDetailPanel/need");
      rolled |= shown > gain.cur && shown < landing;
      if (!need.empty()) {
        said = true;
        EXPECT_EQ(shown, landing) << "\"" << need << "\" under a number that has not landed";
        if (makesItUp) {
          EXPECT_EQ(need.find(shortfall), std::string::npos) << need;
          EXPECT_NE(need.find(std::to_string(next)), std::string::npos) << need;
        } else {
          EXPECT_EQ(need, lacking(gain.most - landing));
        }
      }
      Step();
    }
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(said) << "the words never came";
    EXPECT_EQ(TextOf("PlayerLevelDetailPanel/current"), std::to_string(landing));
    // They stay with the number until the card goes, long enough to be read.
    float read = 0;
    for (; Panels().FindUI<PlayerLevelDetailPanel>() && IsShown("PlayerLevelDetailPanel/need") && read < 5;
         read += 1.0f / 60) {
      EXPECT_FALSE(TextOf("PlayerLevelDetailPanel/need").empty());
      Step();
    }
    EXPECT_GE(read, 0.5f);
    RunFor(3);
    ASSERT_FALSE(Panels().FindUI<PlayerLevelDetailPanel>());
  }
}

// Once a score is enough, the line names the scores that still keep the level away.
TEST_F(LevelPanelsTest, AnEnoughScoreNamesWhatStillHoldsTheLevel) {
  LevelManager& levels = LevelManager::Instance();
  const int most = levels.PlayerLevelConfig()->staff;
  ASSERT_GT(most, 1);
  const int next = levels.PlayerLevel() + 1;
  levels.AddLevelScore(ScoreType::Recipe, levels.PlayerLevelConfig()->food);
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Staff, 0, most);
  RunFor(1.2f);
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/current"), std::to_string(most));
  // Staff are enough, but the decor still keeps the level away, and the line says so.
  EXPECT_EQ(TextOf("PlayerLevelDetailPanel/need"),
            engine::Format(engine::Texts::Get(2147016), next, engine::Texts::Get(110)));
}

// A gain that comes while the pop-up is leaving brings it back where it rests, under the top bar and wholly opaque.
TEST_F(LevelPanelsTest, AGainDuringTheClosingBringsThePopUpBackBelowTheTopBar) {
  LevelManager& levels = LevelManager::Instance();
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 0, 1);
  Await("PlayerLevelDetailPanel/card");
  const engine::Node& card = *play::FindShown("PlayerLevelDetailPanel/card").front();
  const engine::Vec2 rest = card.GetRect()->AnchoredPosition();
  RunFor(2.15f);  // into the closing clip
  ASSERT_NE(card.GetRect()->AnchoredPosition(), rest);
  levels.OnOpenPlayerLevelDetailPanel(ScoreType::Decor, 1, 1);
  RunFor(0.5f);
  EXPECT_EQ(card.GetRect()->AnchoredPosition(), rest);
  EXPECT_EQ(card.GetComponent<engine::CanvasGroup>()->alpha, 1);
  const engine::Rect bar = play::FindShown("HomePanel/top").front()->GetRect()->WorldRect();
  EXPECT_LE(card.GetRect()->WorldRect().max.y, bar.min.y) << "the card stands below the top bar";
}

TEST_F(LevelPanelsTest, TheLevelPanelBrowsesLevelsAndShowsBarsOnlyForThoseReached) {
  Tap("HomePanel/top/level");
  Await("PlayerLevelPanel/decor");
  Tap("PlayerLevelPanel/previous");
  EXPECT_TRUE(IsShown("PlayerLevelPanel/decor"));
  Tap("PlayerLevelPanel/next");
  Tap("PlayerLevelPanel/next");
  EXPECT_FALSE(IsShown("PlayerLevelPanel/decor"));
  EXPECT_TRUE(IsShown("PlayerLevelPanel/preview"));
  EXPECT_EQ(TextOf("PlayerLevelPanel/number"), "1");
}

// Each bar stands beside what the next level asks of it, and the panel names the scores that hold the level back.
TEST_F(LevelPanelsTest, TheBarsShowWhatTheNextLevelAsksAndWhatHoldsItBack) {
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  levels.AddLevelScore(ScoreType::Decor, row.build - 1);
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  Panels().Show<PlayerLevelPanel>();
  Await("PlayerLevelPanel/decor");

  EXPECT_EQ(TextOf("PlayerLevelPanel/goal"), engine::Format(engine::Texts::Get(2147001), levels.PlayerLevel() + 1));
  EXPECT_EQ(TextOf("PlayerLevelPanel/decor/bar/text"), std::to_string(row.build - 1));
  EXPECT_EQ(TextOf("PlayerLevelPanel/decor/target"), "/" + std::to_string(row.build));
  EXPECT_EQ(TextOf("PlayerLevelPanel/recipe/target"), "/" + std::to_string(row.food));
  EXPECT_FALSE(IsShown("PlayerLevelPanel/decor/met"));
  EXPECT_TRUE(IsShown("PlayerLevelPanel/recipe/met"));
  const std::string holds = TextOf("PlayerLevelPanel/hold");
  EXPECT_NE(holds.find(engine::Texts::Get(2147002)), std::string::npos) << holds;
  EXPECT_EQ(holds.find(engine::Texts::Get(2147003)), std::string::npos) << holds;
}

// The pill under the top bar's stars names the score furthest behind its mark, and the panel behind a tap on it says
// why first: with decor nearly there and nobody at work, it is the staff, as it would be the decor the other way round.
TEST_F(LevelPanelsTest, ThePanelFirstNamesTheScoreThatTheTopBarNames) {
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  ASSERT_EQ(StaffManager::Instance().GetAllStaffScore(), 0);
  ASSERT_GT(row.staff, 0);
  levels.AddLevelScore(ScoreType::Decor, row.build - 1);
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  RunFor(kPastAGain);
  EXPECT_EQ(HolderKind(), "score_staff");
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Staff, 0, row.staff));
  Tap("HomePanel/top/holds");
  Await("PlayerLevelPanel/decor");
  const std::string holds = TextOf("PlayerLevelPanel/hold");
  // Recruiting is still shut on a new game, so the staff's line says what opens it.
  constexpr int kOpeningTask = 1000008;
  const auto opening = TaskManager::Instance().GetTaskData(kOpeningTask);
  ASSERT_TRUE(opening);
  EXPECT_EQ(
      holds.rfind(engine::Format(engine::Texts::Get(2147133), TaskManager::Instance().GetStoryTaskList(kOpeningTask),
                                 Korvel::LocalizationManager::GetString(opening->cfg->info)),
                  0),
      0u)
      << holds;
  EXPECT_NE(holds.find(engine::Texts::Get(2147002)), std::string::npos) << holds;
}

// The staff mark counts staff at work, and nobody can be recruited or posted while recruiting is shut: the panel says
// what opens it, the story tasks to go and the one that opens it, and once it is open it sends the player to recruit.
TEST_F(LevelPanelsTest, TheStaffLineSaysWhatOpensRecruitingWhileItIsShut) {
  constexpr int kOpeningTask = 1000008;  // the story task that opens Staff and Recruit
  TaskManager& tasks = TaskManager::Instance();
  ASSERT_TRUE(tasks.GetTaskData(kOpeningTask));
  const std::string name = Korvel::LocalizationManager::GetString(tasks.GetTaskData(kOpeningTask)->cfg->info);
  const auto holds = [this] {
    Panels().HideAllPanel();
    Panels().Show<PlayerLevelPanel>();
    Await("PlayerLevelPanel/hold");
    return TextOf("PlayerLevelPanel/hold");
  };
  const auto says = [](const std::string& text, const std::string& line) {
    return text.find(line) != std::string::npos;
  };
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Recruit));
  const int toGo = tasks.GetStoryTaskList(kOpeningTask);
  ASSERT_GT(toGo, 1);
  std::string text = holds();
  EXPECT_TRUE(says(text, engine::Format(engine::Texts::Get(2147133), toGo, name))) << text;
  EXPECT_FALSE(says(text, engine::Texts::Get(2147004))) << "no recruiting to send the player to: " << text;

  for (int id = 1000001; id < kOpeningTask; ++id) {
    if (const auto task = tasks.GetTaskData(id); task && !task->Complete()) tasks.SetTaskComplete(task);
  }
  ASSERT_EQ(tasks.GetStoryTaskList(kOpeningTask), 1);
  text = holds();
  EXPECT_TRUE(says(text, engine::Format(engine::Texts::Get(2147132), name))) << text;

  FunctionMgr::Instance().OpenAllFunction();
  text = holds();
  EXPECT_TRUE(says(text, engine::Texts::Get(2147004))) << text;
  EXPECT_FALSE(says(text, name)) << text;
}

// A purchase made through the panel's own shortcut lands while the panel waits behind the store: the panel says so at
// once, and the top bar counts the experience while the pill under its stars names what still holds the level.
TEST_F(LevelPanelsTest, TheLevelPanelFollowsScoresAndExperienceThatChangeBehindIt) {
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  levels.AddLevelScore(ScoreType::Decor, row.build - 1);
  Panels().Show<PlayerLevelPanel>();
  Await("PlayerLevelPanel/decor");
  const std::string before = TextOf("PlayerLevelPanel/exp/text");
  ASSERT_NE(TextOf("PlayerLevelPanel/hold").find(engine::Texts::Get(2147002)), std::string::npos);

  levels.AddLevelScore(ScoreType::Decor, row.build);  // as a purchase in the store over the panel does
  levels.AddPlayerExp(1);
  Step();
  EXPECT_NE(TextOf("PlayerLevelPanel/exp/text"), before);
  EXPECT_EQ(TextOf("PlayerLevelPanel/exp/text"),
            std::to_string(levels.PlayerExp()) + "/" + std::to_string(levels.GetUpLevelNeedExp(levels.PlayerLevel())));
  EXPECT_EQ(TextOf("PlayerLevelPanel/hold").find(engine::Texts::Get(2147002)), std::string::npos)
      << "decor no longer holds the level back";
  EXPECT_EQ(TextOf("PlayerLevelPanel/decor/bar/text"), std::to_string(row.build));
  ASSERT_EQ(StaffManager::Instance().GetAllStaffScore(), 0);
  RunFor(kPastAGain);
  EXPECT_EQ(BarText(), Counts(levels.PlayerExp(), levels.GetUpLevelNeedExp(1)));
  EXPECT_EQ(HolderKind(), "score_staff") << "with no staff at all";
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Staff, 0, row.staff));
}

// What a purchase adds to a score shows beside the level: the pill under the stars names that score with its icon and
// its own numbers and a "+N" rises beside it; a few seconds on, the pill goes back to the score that holds the level
// back the most. The bar is the experience bar all along: its words and its fill are the experience's, never a score's.
TEST_F(LevelPanelsTest, AScoreThatGrowsIsNamedUnderTheStarsWhileTheBarCountsExperience) {
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(1) / 2);
  RunFor(kPastAGain);
  const std::string experience = Counts(levels.PlayerExp(), levels.GetUpLevelNeedExp(1));
  // The share of the bar's stars that are lit.
  const auto lit = [] {
    return play::FindShown("HomePanel/top/stars").front()->GetComponent<Korvel::StarLevelSlider>()->GetValue();
  };
  const float stars = lit();

  constexpr int kAdded = 12;  // as a furnishing bought in the store adds
  levels.SetLevelScore(ScoreType::Decor, kAdded);
  Step(2);
  EXPECT_EQ(HolderKind(), "score_decor");
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Decor, kAdded, row.build));
  ASSERT_TRUE(IsShown("HomePanel/top/gain/amount"));
  EXPECT_EQ(TextOf("HomePanel/top/gain/amount/text"), "+" + std::to_string(kAdded));
  EXPECT_EQ(BarText(), experience);
  EXPECT_FLOAT_EQ(BarFill(), 0.5f);
  EXPECT_EQ(lit(), stars) << "the stars count levels: a purchase lights none";

  RunFor(kPastAGain);
  EXPECT_FALSE(IsShown("HomePanel/top/gain/amount"));
  const ScoreType behind = ScoresHoldingBack(row).front();
  EXPECT_NE(behind, ScoreType::Decor);
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(behind, LevelScoreOf(behind), LevelScoreThreshold(row, behind)));
  EXPECT_EQ(BarText(), experience);
  EXPECT_FLOAT_EQ(BarFill(), 0.5f);
}

// The score card and the pill under the stars read the same number at every moment of a gain: the pill, which knows the
// score at once, waits for the card's number as that rolls up, and both end on the score.
TEST_F(LevelPanelsTest, TheScoreCardAndThePillReadTheSameNumberAsAGainRollsUp) {
  const auto& row = *LevelManager::Instance().PlayerLevelConfig();
  constexpr int kGain = 9;
  const int before = ShowADecorGain(kGain);
  std::vector<std::string> rolled;
  for (int frame = 0; frame < 4 * 60 && IsShown("PlayerLevelDetailPanel/current"); ++frame) {
    const std::string card = TextOf("PlayerLevelDetailPanel/current");
    EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Decor, std::stoi(card), row.build))
        << "frame " << frame;
    if (rolled.empty() || rolled.back() != card) rolled.push_back(card);
    Step();
  }
  EXPECT_GT(rolled.size(), 2u) << "the card rolls its number up";
  EXPECT_EQ(rolled.back(), std::to_string(before + kGain));
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Decor, before + kGain, row.build));
}

// A new dish's flavour is stored as it is researched, but the player hears of it from the dish's card and then from the
// score card: the pill counts it with the score card, not before it (it used to read "43/60" over a card that rolled on
// from 30).
TEST_F(LevelPanelsTest, TheFlavourOfANewDishReachesThePillWithItsScoreCard) {
  FunctionMgr::Instance().OpenAllFunction();
  const auto& row = *LevelManager::Instance().PlayerLevelConfig();
  const int before = LevelScoreOf(ScoreType::Recipe);
  PropsManager::Instance().AddProps(PropsManager::ItemId::CookingInspiration, 10);
  RunFor(kPastAGain);
  Panels().Show<ResearchPanel>();
  Step();
  Tap("ResearchPanel/researchOne");
  for (int i = 0; i < 10 * 60 && !IsShown("ResearchNoticePanel/next"); ++i) {
    if (IsShown("FoodStoryPanel/close")) Tap("FoodStoryPanel/close");
    Step();
  }
  ASSERT_TRUE(IsShown("ResearchNoticePanel/next"));
  Step(2);
  const int after = LevelScoreOf(ScoreType::Recipe);
  ASSERT_GT(after, before) << "the dish's flavour is stored";
  EXPECT_FALSE(IsShown("HomePanel/top/gain/amount")) << "no gain on the pill before the score card";
  EXPECT_NE(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Recipe, after, row.food));

  Tap("ResearchNoticePanel/next");
  Await("PlayerLevelDetailPanel/current");
  Step(2);
  ASSERT_TRUE(IsShown("HomePanel/top/gain/amount")) << "the gain is told with the card";
  EXPECT_EQ(TextOf("HomePanel/top/gain/amount/text"), "+" + std::to_string(after - before));
  for (int frame = 0; frame < 4 * 60 && IsShown("PlayerLevelDetailPanel/current"); ++frame) {
    const std::string card = TextOf("PlayerLevelDetailPanel/current");
    EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Recipe, std::stoi(card), row.food))
        << "frame " << frame;
    Step();
  }
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Recipe, after, row.food));
}

// A card put away in the middle of its roll, as a screen that closes every panel does, leaves the pill on the score,
// not on the number the card had reached.
TEST_F(LevelPanelsTest, ThePillReadsTheScoreOnceTheCardGoesMidRoll) {
  const auto& row = *LevelManager::Instance().PlayerLevelConfig();
  constexpr int kGain = 9;
  const int before = ShowADecorGain(kGain);
  ASSERT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Decor, before, row.build))
      << "the pill waits for the card's roll";
  Panels().Hide<PlayerLevelDetailPanel>();
  Step();
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Decor, before + kGain, row.build));
}

// The experience bar's numbers stand right of its star, however long the pair: the star used to lie over the first
// digits of a count such as 2606/4100. The layout check finds an icon moved over them.
TEST_F(LevelPanelsTest, TheExperienceBarsStarLeavesItsDigitsClear) {
  const auto label = play::FindShown("HomePanel/top/exp/text").at(0)->GetComponent<engine::Label>();
  for (const char* count : {"7/40", "2606/4100", "182030/250000"}) {
    label->SetText(count);
    Step();
    const engine::Node* over = play::IconOverDigits(*label);
    EXPECT_EQ(over, nullptr) << count << " under " << (over ? over->Name() : "");
  }
  const auto star = play::FindShown("HomePanel/top/exp/kind").at(0)->GetRect();
  star->SetAnchoredPosition(star->AnchoredPosition() + engine::Vec2(60, 0));
  Step();
  EXPECT_EQ(play::IconOverDigits(*label), &star->GetNode()) << "a star over the digits";
}

// The level panel says what the stars under its title count.
TEST_F(LevelPanelsTest, TheLevelPanelSaysWhatItsStarsCount) {
  const auto& row = *LevelManager::Instance().PlayerLevelConfig();
  Panels().Show<PlayerLevelPanel>();
  Await("PlayerLevelPanel/starsNote");
  EXPECT_EQ(TextOf("PlayerLevelPanel/starsNote"),
            engine::Format(engine::Texts::Get(2147083), row.star, row.max_star, engine::Texts::Get(row.name)));
  Tap("PlayerLevelPanel/next");
  const auto& next = *GameDataHelp::Instance().GetPlayerLevelConfigByLevel(2);
  EXPECT_EQ(TextOf("PlayerLevelPanel/starsNote"),
            engine::Format(engine::Texts::Get(2147083), next.star, next.max_star, engine::Texts::Get(next.name)));
}

// The level comes by whichever is reached first, the experience or every score's mark: the bar counts the one and the
// pill under the stars the other, each with its own numbers, and the level panel says what the experience bar does.
TEST_F(LevelPanelsTest, TheBarCountsExperienceAndThePillTheScoreBehindWhicheverIsNearer) {
  PostAWaiter();
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  const int need = levels.GetUpLevelNeedExp(1);
  ASSERT_GE(StaffManager::Instance().GetAllStaffScore(), row.staff) << "the staff's mark is met";
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  const struct { int decor, exp; } cases[] = {{row.build * 3 / 4, need / 4}, {row.build / 4, need * 3 / 4}};
  for (const auto& [decor, exp] : cases) {
    levels.AddLevelScore(ScoreType::Decor, decor);
    levels.AddPlayerExp(exp - levels.PlayerExp());
    RunFor(kPastAGain);  // the experience flies to the bar
    EXPECT_EQ(BarText(), Counts(exp, need)) << "decor " << decor << ", experience " << exp;
    EXPECT_FLOAT_EQ(BarFill(), static_cast<float>(exp) / static_cast<float>(need));
    EXPECT_EQ(HolderKind(), "score_decor") << "decor " << decor << ", experience " << exp;
    EXPECT_EQ(TextOf("HomePanel/top/holds/text"), Pill(ScoreType::Decor, decor, row.build));
  }
  Panels().Show<PlayerLevelPanel>();
  Await("PlayerLevelPanel/expNote");
  EXPECT_EQ(
      TextOf("PlayerLevelPanel/expNote"),
      engine::Format(engine::Texts::Get(2147082), 2, need - levels.PlayerExp()) + "\n" + engine::Texts::Get(2147131));
  Tap("PlayerLevelPanel/next");
  EXPECT_FALSE(IsShown("PlayerLevelPanel/expNote")) << "only for the level in hand";
}

// The top bar never counts for a level that is no longer the one in hand: once every mark is met the pill under the
// stars says that the next level is due, until it comes, while the bar goes on counting the experience; then both
// count for the new level at once, and so they do when experience that is stored without a word carries the level up.
TEST_F(LevelPanelsTest, TheTopBarShowsTheLevelThatIsDueAndThenTheNewLevelsCountAtOnce) {
  PostAWaiter();
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  const auto counts = [&](int level) { return Counts(levels.PlayerExp(), levels.GetUpLevelNeedExp(level)); };
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(1) / 3);
  levels.AddLevelScore(ScoreType::Decor, row.build);
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  ASSERT_TRUE(levels.IsCheckUpLevel());
  Step();
  EXPECT_EQ(TextOf("HomePanel/top/holds/text"), engine::Format(engine::Texts::Get(2147033), 2));
  EXPECT_FALSE(IsShown("HomePanel/top/holds/icon")) << "the words say it";
  EXPECT_EQ(BarText(), counts(1));
  EXPECT_FLOAT_EQ(BarFill(), static_cast<float>(levels.PlayerExp()) / static_cast<float>(levels.GetUpLevelNeedExp(1)));
  // It reads whole at its size in every language, rather than shrinking to fit.
  for (const auto language : {Korvel::Language::EN, Korvel::Language::ZH_CN, Korvel::Language::ZH_TW,
                              Korvel::Language::JA, Korvel::Language::KO, Korvel::Language::TH}) {
    Korvel::LocalizationManager::Instance().SetLanguage(language);
    Step();
    engine::Layout::Flush();
    const auto label = play::FindShown("HomePanel/top/holds/text").front()->GetComponent<engine::Label>();
    EXPECT_GE(label->FitScale(), 0.95f) << label->Text();
  }
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);
  Step();

  Panels().HideAllPanel();
  levels.SetPlayerUpLevel(1);  // as the level-up card's button does
  Step();
  EXPECT_EQ(TextOf("HomePanel/top/level/badge/number"), "2");
  EXPECT_NE(TextOf("HomePanel/top/holds/text"), engine::Format(engine::Texts::Get(2147033), 2));
  EXPECT_EQ(BarText(), counts(2));
  EXPECT_LT(BarFill(), 1) << "level 2 asks for more than level 1 left";

  // A new dish's experience is stored without a word; across a level it is stored after the level.
  levels.AddLevelScore(ScoreType::Decor, 0);
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(2) - levels.PlayerExp() + 7, {}, /*isChange=*/false);
  ASSERT_EQ(levels.PlayerLevel(), 3);
  RunFor(kPastAGain);
  EXPECT_EQ(TextOf("HomePanel/top/level/badge/number"), "3");
  EXPECT_EQ(BarText(), counts(3));
}

// With every mark met the level is due: the panel opened from the top bar's "Level 2 ready!" leads to the card by a
// button of its own, and the card raises the level once. Short of a mark, or browsing another level, there is none.
TEST_F(LevelPanelsTest, TheLevelPanelOfADueLevelLeadsToItsCard) {
  PostAWaiter();
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  levels.AddLevelScore(ScoreType::Decor, row.build - 1);
  Panels().Show<PlayerLevelPanel>();
  Await("PlayerLevelPanel/decor");
  EXPECT_FALSE(IsShown("PlayerLevelPanel/levelUp")) << "decor still holds the level";

  levels.AddLevelScore(ScoreType::Decor, row.build);
  ASSERT_TRUE(levels.IsCheckUpLevel());
  Step();
  EXPECT_TRUE(IsShown("PlayerLevelPanel/levelUp"));
  Tap("PlayerLevelPanel/next");
  EXPECT_FALSE(IsShown("PlayerLevelPanel/levelUp")) << "only for the level in hand";
  Tap("PlayerLevelPanel/previous");
  Tap("PlayerLevelPanel/levelUp");
  Await("PlayerLevelupPanel/confirm");
  EXPECT_FALSE(IsShown("PlayerLevelPanel")) << "the card takes the panel's place";
  const int before = levels.PlayerLevel();
  Tap("PlayerLevelupPanel/confirm");
  RunFor(1);
  EXPECT_EQ(levels.PlayerLevel(), before + 1);
  RunFor(4);
  EXPECT_FALSE(IsShown("PlayerLevelupPanel")) << "the home screen owes no second card";
  EXPECT_EQ(levels.PlayerLevel(), before + 1);
}

// Experience raises the level while the level panel is open: the panel goes on with the level reached, and the
// level-up card comes at that moment, over the panel, showing the level left behind beside the one reached.
TEST_F(LevelPanelsTest, ALevelReachedByExperienceBehindThePanelIsFollowedAndGetsItsCardAtOnce) {
  LevelManager& levels = LevelManager::Instance();
  const int before = levels.PlayerLevel();
  Panels().Show<PlayerLevelPanel>();
  Await("PlayerLevelPanel/decor");
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(before) - levels.PlayerExp());
  Step();
  ASSERT_EQ(levels.PlayerLevel(), before + 1);
  EXPECT_EQ(TextOf("PlayerLevelPanel/goal"), engine::Format(engine::Texts::Get(2147001), before + 2));
  EXPECT_EQ(TextOf("PlayerLevelPanel/exp/text"),
            std::to_string(levels.PlayerExp()) + "/" + std::to_string(levels.GetUpLevelNeedExp(before + 1)));
  Await("PlayerLevelupPanel/confirm");
  EXPECT_TRUE(IsShown("PlayerLevelPanel")) << "the panel stays under the card";
  const std::string format = engine::Texts::Get(9042);
  EXPECT_EQ(TextOf("PlayerLevelupPanel/now/number/text"), engine::Format(format, before));
  EXPECT_EQ(TextOf("PlayerLevelupPanel/next/number/text"), engine::Format(format, before + 1));
  Tap("PlayerLevelupPanel/confirm");
  RunFor(1);
  EXPECT_FALSE(IsShown("PlayerLevelupPanel"));
  EXPECT_EQ(levels.PlayerLevel(), before + 1) << "the card only marks the moment";
  EXPECT_TRUE(IsShown("PlayerLevelPanel"));
  Panels().Hide<PlayerLevelPanel>();
  RunFor(3);
  EXPECT_FALSE(IsShown("PlayerLevelupPanel")) << "once";
}

// A rank keeps its name for five levels, so two cards in a row would read alike: each says what its level opens, and a
// card for levels that experience raised at once says it of each. Each level has a line of its own under the rank, so
// the two sides of a card never tell the same story.
TEST_F(LevelPanelsTest, EachLevelUpCardSaysWhatItsLevelOpens) {
  LevelManager& levels = LevelManager::Instance();
  const auto preview = [](int level) {
    return Korvel::LocalizationManager::GetString(GameDataHelp::Instance().GetPlayerLevelConfigByLevel(level)->preview);
  };
  const struct {
    int level;
    std::optional<int> reachedFrom;
    std::string opens;
  } cases[] = {
      {1, {}, preview(2)},
      {2, {}, preview(3)},
      {5, 3, preview(4) + "\n" + preview(5)},
  };
  for (const auto& [level, reachedFrom, opens] : cases) {
    levels.SetPlayerLevel(level);
    Panels().HideAllPanel();
    if (reachedFrom) {
      Panels().Show<PlayerLevelupPanel>({.param = PlayerLevelupPanel::Reached{*reachedFrom}});
    } else {
      Panels().Show<PlayerLevelupPanel>();
    }
    Await("PlayerLevelupPanel/brings/text");
    const int to = reachedFrom ? level : level + 1;
    EXPECT_EQ(TextOf("PlayerLevelupPanel/brings/title"), engine::Format(engine::Texts::Get(2147018), to));
    EXPECT_EQ(TextOf("PlayerLevelupPanel/brings/text"), opens) << "to level " << to;
    EXPECT_NE(TextOf("PlayerLevelupPanel/now/story"), TextOf("PlayerLevelupPanel/next/story")) << "to level " << to;
    Panels().Hide<PlayerLevelupPanel>();
  }
  EXPECT_NE(preview(2), preview(3)) << "the rows tell the levels of one rank apart";
  const auto& rows = GameDataHelp::Instance().GetAllPlayerLevelConfig();
  for (int i = 1; i < rows.Count(); ++i) EXPECT_NE(rows[i]->des, rows[i - 1]->des) << "level " << rows[i]->id;
}

// The confetti falls past the card, behind it: a piece never lies over its words, as over "new recipes".
TEST_F(LevelPanelsTest, TheLevelUpConfettiFallsBehindTheCardsWords) {
  Panels().Show<PlayerLevelupPanel>();
  Await("PlayerLevelupPanel/brings/text");
  RunFor(0.5f);
  const auto items = engine::Canvas::AllItems();
  const auto order = [&](const engine::Node& node) {
    return std::find_if(
               items.begin(), items.end(),
               [&](const engine::Canvas::Item& item) { return item.widget && &item.widget->GetNode() == &node; }) -
           items.begin();
  };
  const auto confetti = play::FindShown("PlayerLevelupPanel/confetti");
  const auto words = play::FindShown("PlayerLevelupPanel/brings/text");
  ASSERT_EQ(confetti.size(), 1u);
  ASSERT_EQ(words.size(), 1u);
  const auto drawn = static_cast<std::ptrdiff_t>(items.size());
  ASSERT_LT(order(*words.front()), drawn);
  ASSERT_FALSE(confetti.front()->ChildNodes().empty());
  for (const engine::Node* piece : confetti.front()->ChildNodes()) {
    ASSERT_LT(order(*piece), drawn) << play::PathOf(*piece);
    EXPECT_LT(order(*piece), order(*words.front())) << play::PathOf(*piece);
  }
  Panels().Hide<PlayerLevelupPanel>();
}

// However a level comes, it comes with the one card and its one "OK": scores whose marks are met on the home screen
// (its tap raises the level), marks met while the home screen was away (the level comes as it shows again), and
// experience (the level has come already).
TEST_F(LevelPanelsTest, EveryLevelUpComesWithTheSameCard) {
  PostAWaiter();  // the first level's staff mark
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  const auto meetTheMarks = [&] {
    levels.AddLevelScore(ScoreType::Decor, row.build);
    levels.AddLevelScore(ScoreType::Recipe, row.food);
  };
  enum class Way { OnTheHomeScreen, WhileAway, ByExperience };
  for (const Way way : {Way::OnTheHomeScreen, Way::WhileAway, Way::ByExperience}) {
    SCOPED_TRACE(static_cast<int>(way));
    // From the first level each time, short of its marks.
    levels.AddLevelScore(ScoreType::Decor, 0);
    levels.SetPlayerLevel(1);
    RunFor(1);
    ASSERT_FALSE(levels.IsCheckUpLevel());
    if (way == Way::OnTheHomeScreen) meetTheMarks();
    if (way == Way::WhileAway) {
      Panels().Hide<HomePanel>();
      meetTheMarks();
      Panels().Show<HomePanel>();
    }
    if (way == Way::ByExperience) levels.AddPlayerExp(levels.GetUpLevelNeedExp(1) - levels.PlayerExp());
    Await("PlayerLevelupPanel/confirm");
    EXPECT_EQ(TextOf("PlayerLevelupPanel/confirm/face/caption"), engine::Texts::Get(700));
    EXPECT_EQ(TextOf("PlayerLevelupPanel/next/number/text"), engine::Format(engine::Texts::Get(9042), 2));
    EXPECT_EQ(levels.PlayerLevel(), way == Way::OnTheHomeScreen ? 1 : 2) << "the card's tap raises a due level";
    Tap("PlayerLevelupPanel/confirm");
    RunFor(1);
    EXPECT_EQ(levels.PlayerLevel(), 2);
    RunFor(4);
    EXPECT_FALSE(IsShown("PlayerLevelupPanel")) << "one card a level";
  }
}

// An Upgrade card that raises the level is the moment of a level that experience raised just before it, too.
TEST_F(LevelPanelsTest, AnUpgradeCardIsAlsoTheMomentOfALevelThatExperienceRaisedBeforeIt) {
  LevelManager& levels = LevelManager::Instance();
  const int before = levels.PlayerLevel();
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(before) - levels.PlayerExp());
  Panels().Show<PlayerLevelupPanel>();
  Tap("PlayerLevelupPanel/confirm");
  ASSERT_EQ(levels.PlayerLevel(), before + 2);
  RunFor(4);
  EXPECT_FALSE(IsShown("PlayerLevelupPanel"));
}

// The pill says what it counts in words beside its icon, whole and clear of the income pill beside it, in every
// language: a sofa with "0/31" was read as a second count of the level's own.
TEST_F(LevelPanelsTest, ThePillNamesItsScoreInEveryLanguageAndStandsClearOfTheIncome) {
  LevelManager& levels = LevelManager::Instance();
  const auto screenRect = [](const std::string& name) {
    return engine::UiSpace::ToScreen(play::FindShown(name).at(0)->GetRect()->WorldRect());
  };
  // At the first level, and at a level of four-figure marks with a score just short of its mark.
  for (const int level : {1, 11}) {
    levels.SetPlayerLevel(level);
    const auto& row = *levels.PlayerLevelConfig();
    levels.AddLevelScore(ScoreType::Recipe, row.food);
    levels.AddLevelScore(ScoreType::Decor, level == 1 ? 0 : row.build - 1);
    RunFor(kPastAGain);
    const std::string kind = HolderKind();
    const int name = kind == "score_decor" ? 2147036 : kind == "score_recipe" ? 2147037 : 2147038;
    for (const auto language : {Korvel::Language::EN, Korvel::Language::ZH_CN, Korvel::Language::ZH_TW,
                                Korvel::Language::JA, Korvel::Language::KO, Korvel::Language::TH}) {
      Korvel::LocalizationManager::Instance().SetLanguage(language);
      Step();
      engine::Layout::Flush();
      const std::string text = TextOf("HomePanel/top/holds/text");
      EXPECT_EQ(text.rfind(engine::Texts::Get(name), 0), 0u) << text;
      const auto label = play::FindShown("HomePanel/top/holds/text").front()->GetComponent<engine::Label>();
      EXPECT_GE(label->FitScale(), level == 1 ? 0.95f : 0.8f) << text;
      EXPECT_FALSE(screenRect("HomePanel/top/holds").Overlaps(screenRect("HomePanel/income"))) << text;
    }
    Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);
  }
}

bool LeadDone(int lead) { return GameData::FlagData()->IsFlag(FlagDefine::TopBarLesson, lead); }

// The first time the pill changes what it counts, a note under it says which numbers bring the next level: it waits
// while a panel covers the home screen, it points at the level, and once the level panel has been seen it never
// comes again.
TEST_F(LevelPanelsTest, ThePillsFirstChangeLeadsOnceToTheLevelPanel) {
  LevelManager& levels = LevelManager::Instance();
  RunFor(kPastAGain);
  ASSERT_FALSE(IsShown("HomePanel/top/lead")) << "nothing has changed yet";
  Panels().Show("StaffPanel");
  ASSERT_EQ(HolderKind(), "score_decor");
  levels.SetLevelScore(ScoreType::Recipe, 5);  // a new dish: the pill names flavour for a while
  RunFor(1);
  EXPECT_FALSE(IsShown("HomePanel/top/lead")) << "not over a panel";
  Panels().HideAllPanel();
  RunFor(1);
  ASSERT_TRUE(IsShown("HomePanel/top/lead"));
  EXPECT_EQ(TextOf("HomePanel/top/lead/text"),
            engine::Format(engine::Texts::Get(2147034), 2, levels.GetUpLevelNeedExp(1)));
  Tap("HomePanel/top/level");  // as the note says
  Await("PlayerLevelPanel/expNote");
  EXPECT_FALSE(IsShown("HomePanel/top/lead"));
  EXPECT_TRUE(LeadDone(1));
  Panels().HideAllPanel();
  levels.SetLevelScore(ScoreType::Recipe, 5);
  RunFor(1);
  EXPECT_FALSE(IsShown("HomePanel/top/lead")) << "once is enough";
  Restart();
  RunFor(kPastAGain);
  ASSERT_NE(HolderKind(), "score_recipe");
  LevelManager::Instance().SetLevelScore(ScoreType::Recipe, 5);
  RunFor(1);
  EXPECT_FALSE(IsShown("HomePanel/top/lead")) << "also after a restart";
}

// A level that the three marks bring before the bar is full is told of once it has come, as its card closes: the note
// says why it came and what brings the next; it goes by itself after a while, not to come back, and the first note
// has nothing left to say after it.
TEST_F(LevelPanelsTest, ALevelThatItsMarksBroughtIsExplainedOnceItHasCome) {
  PostAWaiter();
  LevelManager& levels = LevelManager::Instance();
  const auto& row = *levels.PlayerLevelConfig();
  levels.AddLevelScore(ScoreType::Decor, row.build);
  levels.AddLevelScore(ScoreType::Recipe, row.food);
  ASSERT_TRUE(levels.IsCheckUpLevel());
  Step();
  Panels().HideAllPanel();
  levels.SetPlayerUpLevel(1);  // as the level-up card's button does
  RunFor(1);
  ASSERT_EQ(levels.PlayerLevel(), 2);
  ASSERT_TRUE(IsShown("HomePanel/top/lead"));
  EXPECT_EQ(TextOf("HomePanel/top/lead/text"),
            engine::Format(engine::Texts::Get(2147035), 2, 3, levels.GetUpLevelNeedExp(2)));
  RunFor(13);
  EXPECT_FALSE(IsShown("HomePanel/top/lead"));
  EXPECT_TRUE(LeadDone(2));
  EXPECT_TRUE(LeadDone(1));
  levels.SetLevelScore(ScoreType::Recipe, 5);
  RunFor(1);
  EXPECT_FALSE(IsShown("HomePanel/top/lead"));
}

// A level that experience brings is no news: the bar said so.
TEST_F(LevelPanelsTest, ALevelThatExperienceBroughtNeedsNoNote) {
  LevelManager& levels = LevelManager::Instance();
  RunFor(kPastAGain);
  levels.AddPlayerExp(levels.GetUpLevelNeedExp(1));
  RunFor(1);
  Panels().HideAllPanel();
  RunFor(1);
  ASSERT_EQ(levels.PlayerLevel(), 2);
  EXPECT_FALSE(LeadDone(2));
  EXPECT_TRUE(!IsShown("HomePanel/top/lead") ||
              TextOf("HomePanel/top/lead/text") ==
                  engine::Format(engine::Texts::Get(2147034), 3, levels.GetUpLevelNeedExp(2)));
}

}  // namespace

// The staff bar leads where its words send the player: to the posts while somebody waits for a free one, else to the
// recruiting.
TEST_F(LevelPanelsTest, TheStaffBarLeadsToThePostsOrToTheRecruiting) {
  FunctionMgr::Instance().OpenAllFunction();
  RunFor(1);
  Panels().HideAllPanel();
  const auto tapTheBar = [this] {
    Panels().HideAllPanel();
    Panels().Show<PlayerLevelPanel>();
    Await("PlayerLevelPanel/staff");
    Tap("PlayerLevelPanel/staff");
    RunFor(0.5f);
  };
  tapTheBar();
  EXPECT_TRUE(IsShown("StaffPanel/recruitPage")) << "nobody waits for a post";
  EXPECT_FALSE(IsShown("StaffPanel/postsPage"));

  constexpr int kPip = 101, kWaiterPost = 1;
  GameData::Instance().UnlockWorkId(kWaiterPost);
  StaffManager::Instance().AddOneStaffData(kPip);
  ASSERT_TRUE(StaffManager::Instance().IsHaveNoneWork());
  tapTheBar();
  EXPECT_TRUE(IsShown("StaffPanel/postsPage")) << "Pip waits for a post";
  EXPECT_FALSE(IsShown("StaffPanel/recruitPage"));
}
