#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSpace.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/UtilTool.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/battle/BattleData.h"
#include "minigames/battle/BattleWorld.h"
#include "minigames/battle/ui/BattlePanel.h"
#include "minigames/battle/ui/BattleResultPanels.h"
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"
#include "minigames/battle/ui/BattleTexts.h"
#include "minigames/battle/ui/BattleVSPanel.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBossPosViewUI.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/hud/HudPanel.h"

namespace {

constexpr int kEasy = 1, kHard = 2, kStarRivals = 3, kSecondRoundLost = 4, kRivalsOf20 = 5;
constexpr int kGold = 1;

// Hears the ends of battles.
struct EndListener : engine::Object {
  void OnEnd(bool won, int battleId) { ends.push_back({won, battleId}); }
  std::vector<std::pair<bool, int>> ends;
};

// Whole battles from the line-up to the result, played by taps.
class BattleShowTest : public GameTest {
 protected:
  void Prepare() override {
    // Six rivals of every job; battle 1 asks for a point a round and pays 500 gold, battle 2 cannot be won.
    ProvideTable<Korvel::StreetBattleConfig>(
        "id,name,new_score,monster,staff,reward\n"
        "1,1135,1|1|1,202|206|203|205|201|204,6|2|2|2|1|2,1|500\n"
        "2,1136,999999|999999|999999,202|206|203|205|201|204,6|2|2|2|1|2,1|500\n"
        "3,1135,1|1|1,302|306|303|305|301|304,6|2|2|2|1|2,\n"
        "4,1136,1|999999|1,202|206|203|205|201|204,6|2|2|2|1|2,1|500\n"
        "5,1135,20|20|20,202|206|203|205|201|204,6|2|2|2|1|2,1|500");
  }

  void SetUp() override {
    GameTest::SetUp();
    for (const int id : {107, 108, 106, 103, 105, 101, 109, 104}) StaffManager::Instance().AddOneStaffData(id);
    StaffManager::Instance().StaffShowList().clear();  // their notices were seen
    game::event().Add(&listener, MsgType::MonopolyBattleEnd, {&listener, &EndListener::OnEnd});
  }
  void TearDown() override { game::event().RemoveAll(&listener); }

  void StartBattle(int battleId) {
    Battle::OpenBattle(battleId, static_cast<int>(EnumMonopolyBattleType::GridBattle), 5);
    Tap("BattleSelectRolePanelNew/oneTap");
    Tap("BattleSelectRolePanelNew/start");
  }
  void AwaitFor(const std::string& name, float seconds) {
    if (!playthrough.WaitUntil([&] { return !play::FindShown(name).empty(); }, seconds))
      throw engine::Error(name + " did not appear");
  }
  static std::string TextOf(const std::string& name) {
    const auto shown = play::FindShown(name);
    if (shown.empty()) return "(hidden)";
    const auto label = shown[0]->GetComponent<engine::Label>();
    return label ? label->Text() : "(no label)";
  }
  static bool Showing(const std::string& panel) { return Korvel::UIManager::Instance().FindUI(panel) != nullptr; }
  // The screen's pixels between the bottom of the last part of the fail panel's body that shows, above its room, and
  // the top of its buttons, once its frame has opened.
  static float BareAboveTheButtons() {
    const auto screenRect = [](const std::string& name) {
      const auto shown = play::FindShown(name);
      if (shown.empty()) throw engine::Error(name + " does not show");
      return engine::UiSpace::ToScreen(shown[0]->GetRect()->WorldRect());
    };
    const auto last =
        play::FindShown("BattleFailPanel/grow").empty() ? "BattleFailPanel/rounds/experience" : "BattleFailPanel/grow";
    return screenRect(last).min.y - screenRect("BattleFailPanel/confirm").max.y;
  }

  EndListener listener;
  std::vector<std::pair<bool, int>>& ends = listener.ends;
};

TEST_F(BattleShowTest, AWonBattleFillsTheBarsAndEndsOnceWhenItsPanelCloses) {
  const int goldBefore = PropsManager::Instance().GetPropsCount(kGold);
  StartBattle(kEasy);
  AwaitFor("BattleVSPanel/block/my/bar", 20);
  AwaitFor("BattleWinPanel/confirm", 120);
  EXPECT_FALSE(Showing("BattleVSPanel")) << "the balance hides the VS panel";
  EXPECT_EQ(TextOf("BattleWinPanel/rounds/cook/needed"), "/1");
  // Each row names its round as the VS board did, in the order the rounds were fought.
  const std::string roundTitle = Korvel::LocalizationManager::GetString(BattleTexts::kRoundTitle);
  EXPECT_EQ(TextOf("BattleWinPanel/rounds/cook/badge/round"), engine::Format(roundTitle, 1));
  EXPECT_EQ(TextOf("BattleWinPanel/rounds/efficiency/badge/round"), engine::Format(roundTitle, 2));
  EXPECT_EQ(TextOf("BattleWinPanel/rounds/experience/badge/round"), engine::Format(roundTitle, 3));
  EXPECT_TRUE(play::FindShown("BattleWinPanel/rounds/cook/short").empty()) << "a passed round lacks nothing";
  EXPECT_FALSE(play::FindShown("BattleWinPanel/rewardWell").empty());
  EXPECT_TRUE(ends.empty()) << "the battle ends with its panel";

  RunFor(2);

  Tap("BattleWinPanel/confirm");
  RunFor(1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], std::make_pair(true, kEasy));
  EXPECT_FALSE(Showing("BattlePanel"));
  ECS::Battle::BattleWorld* world = ECS::Battle::BattleWorld::Instance();
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(world->isDestroyed());
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGold), goldBefore + 500) << "paid once, by the balance";
}

TEST_F(BattleShowTest, EachRoundsMarkNamesTheRoundAndTheBattleIsDecidedAfterTheLast) {
  const auto text = [](int id) { return Korvel::LocalizationManager::GetString(id); };
  const auto round = [&](int number, bool won) {
    return engine::Format(text(BattleTexts::kRoundTitle), number) +
           text(won ? BattleTexts::kRoundWon : BattleTexts::kRoundLost);
  };
  StartBattle(kSecondRoundLost);
  // Until the round is decided its title is in the board's brown ink, readable on the cream band, not in white.
  AwaitFor("BattleVSPanel/block/my/bar", 30);
  const auto title = play::FindShown("BattleVSPanel/block/title");
  ASSERT_FALSE(title.empty());
  // Its alpha is the entry's, fading it in.
  EXPECT_EQ(title[0]->GetComponent<engine::Label>()->GetColor().WithAlpha(1), engine::Color::FromRgb(0x4A2C22));
  AwaitFor("BattleVSPanel/result/win", 30);
  EXPECT_EQ(TextOf("BattleVSPanel/result/win/text"), round(1, true)) << "the first round is won, not the battle";
  EXPECT_FALSE(Showing("BattleWinPanel"));
  EXPECT_FALSE(Showing("BattleFailPanel"));
  AwaitFor("BattleVSPanel/result/lose", 30);
  EXPECT_EQ(TextOf("BattleVSPanel/result/lose/text"), round(2, false));
  EXPECT_FALSE(Showing("BattleFailPanel")) << "the third round is still to come";
  AwaitFor("BattleVSPanel/result/win", 30);
  EXPECT_EQ(TextOf("BattleVSPanel/result/win/text"), round(3, true));
  AwaitFor("BattleFailPanel/confirm", 30);
  EXPECT_FALSE(Showing("BattleWinPanel")) << "one lost round loses the battle";
  Tap("BattleFailPanel/confirm");
  RunFor(1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], std::make_pair(false, kSecondRoundLost));
}

TEST_F(BattleShowTest, ALostBattleSaysWhatIsMissingCountsEachCloseAndOffersARetry) {
  StartBattle(kHard);
  Tap("BattleVSPanel/skip");
  AwaitFor("BattleFailPanel/retry", 30);
  EXPECT_TRUE(play::FindShown("BattleFailPanel/grow").empty()) << "no shortcuts before the first loss";
  RunFor(1);
  // Without the shortcuts the frame closes up on the rounds: no bare cream stands where they would be.
  EXPECT_LT(BareAboveTheButtons(), 100);
  EXPECT_FALSE(play::FindShown("BattleFailPanel/rounds/cook/short").empty());
  EXPECT_NE(TextOf("BattleFailPanel/rounds/cook/short/text").find("99"), std::string::npos);

  Tap("BattleFailPanel/retry");
  RunFor(1);
  EXPECT_EQ(GameData::MonopolyData()->GetBattleLoseCount(), 1) << "a retry closes the panel, which is a loss";
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], std::make_pair(false, kHard));
  ASSERT_TRUE(Showing("BattleSelectRolePanelNew")) << "the retry opens the same battle's line-up";
  EXPECT_EQ(Korvel::BaseUI::GetModel<BattleSelectRoleModel>().StreetBattleCfg->id, kHard);

  Tap("BattleSelectRolePanelNew/start");
  Tap("BattleVSPanel/skip");
  AwaitFor("BattleFailPanel/grow", 30);
  RunFor(1);
  EXPECT_LT(BareAboveTheButtons(), 100);
  EXPECT_GT(BareAboveTheButtons(), 0) << "the shortcuts stand above the buttons, clear of them";
  Tap("BattleFailPanel/confirm");
  RunFor(1);
  EXPECT_EQ(GameData::MonopolyData()->GetBattleLoseCount(), 2);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(BattleShowTest, TheSpeedButtonCyclesThePaceOfTheBattleAlone) {
  EXPECT_EQ(BattlePanel::TimeScaleOf(1), 1);
  EXPECT_EQ(BattlePanel::TimeScaleOf(3), 4);
  EXPECT_EQ(BattlePanel::TimeScaleOf(5), 0) << "no pace for an unknown state";
  StartBattle(kEasy);
  AwaitFor("BattlePanel/speed", 20);
  ECS::Battle::BattleWorld* world = ECS::Battle::BattleWorld::Instance();
  ASSERT_NE(world, nullptr);
  const float gameScale = game::timer().timeScale();
  const float expected[] = {2, 4, 8, 1};
  for (const float scale : expected) {
    Tap("BattlePanel/speed");
    EXPECT_FLOAT_EQ(world->timeScale(), scale);
  }
  EXPECT_EQ(TextOf("BattlePanel/speed/face/value"), "x1");
  Tap("BattlePanel/speed");
  EXPECT_FLOAT_EQ(world->timeScale(), 2);
  EXPECT_FLOAT_EQ(game::timer().timeScale(), gameScale) << "the restaurant keeps its own pace";

  // The next battle starts at the pace last chosen. A staff member hired meanwhile is announced over the win.
  StaffManager::Instance().AddOneStaffData(110);
  Tap("BattleVSPanel/skip");
  AwaitFor("BattleWinPanel/confirm", 30);
  RunFor(2);
  EXPECT_TRUE(Showing("StaffNoticePanel"));
  Korvel::UIManager::Instance().Hide("StaffNoticePanel");
  Tap("BattleWinPanel/confirm");
  StartBattle(kEasy);
  AwaitFor("BattlePanel/speed", 20);
  EXPECT_FLOAT_EQ(ECS::Battle::BattleWorld::Instance()->timeScale(), 2);
}

// Each bar carries its side's score, which counts up with the time of the fill, at the same pace on both sides, and
// stands whole at the bar's end, the winner's at 1.0 and the loser's at 0.8. The title says how the round went only
// then.
TEST_F(BattleShowTest, EachBarCountsUpToItsSidesScoreAndTheTitleWaitsForTheirEnd) {
  struct Case {
    float score, progress;
    int shown;
  };
  for (const Case& c : {Case{216, 0, 0}, Case{216, 0.5f, 108}, Case{216, 1, 216}, Case{237.9f, 1, 237},
                        Case{50, 1.2f, 50}, Case{50, -0.1f, 0}}) {
    EXPECT_EQ(BattleVSSlider::ShownScore(c.score, c.progress), c.shown) << c.score << " at " << c.progress;
  }
  // Both numbers count with the fill's time, whatever steps the bars take: a side with a star has counted 70 % of
  // its score when its first step ends.
  const VSBarPlan star = BattleVSSlider::Plan(true, true), plain = BattleVSSlider::Plan(false, false);
  EXPECT_FLOAT_EQ(BattleVSSlider::Progress(star, 1.0f, false), 0.7f);
  EXPECT_FLOAT_EQ(BattleVSSlider::Progress(star, 0.5f, true), 0.85f);
  EXPECT_FLOAT_EQ(BattleVSSlider::Progress(plain, 0.5f, false), 0.5f);
  // The winner's bar never stands behind the loser's, whichever of the two has a star, and each ends where the
  // outcome puts it.
  for (const bool winnerStar : {false, true}) {
    for (const bool loserStar : {false, true}) {
      const VSBarPlan winner = BattleVSSlider::Plan(true, winnerStar), loser = BattleVSSlider::Plan(false, loserStar);
      for (int step = 0; step <= 100; ++step) {
        const float at = static_cast<float>(step) / 100;
        EXPECT_GE(BattleVSSlider::BarAt(winner, at), BattleVSSlider::BarAt(loser, at))
            << "star " << winnerStar << " against star " << loserStar << " at " << at;
      }
      EXPECT_FLOAT_EQ(BattleVSSlider::BarAt(winner, 1), 1.0f);
      EXPECT_FLOAT_EQ(BattleVSSlider::BarAt(loser, 1), loserStar ? 0.9f : 0.8f);
    }
  }
  // The loser's gap before the finish says by how much, in the numbers the bars show.
  EXPECT_EQ(BattleVSSlider::ShortBy(60, 259), "-199");
  EXPECT_EQ(BattleVSSlider::ShortBy(59.6f, 60.2f), "-1");
  EXPECT_EQ(BattleVSSlider::ShortBy(259, 60), "");
  EXPECT_EQ(BattleVSSlider::ShortBy(59.2f, 59.9f), "") << "a margin the numbers do not show is not written";

  StartBattle(kRivalsOf20);
  AwaitFor("BattleVSPanel/block/my/bar", 20);
  const auto round = [] {
    const auto world = ECS::Battle::BattleWorld::Instance();
    const auto list = world->data.Get<ECS::Battle::BattleRoundListData>();
    const auto index = world->data.Get<ECS::Battle::BattleRoundIndexData>();
    return list->GetRoundInfo(index->roundIndex);
  };
  const auto bar = [](const std::string& side) {
    const auto shown = play::FindShown("BattleVSPanel/block/" + side + "/bar");
    return shown.empty() ? -1.0f : shown[0]->GetComponent<engine::Slider>()->Value();
  };
  const std::string roundOne = engine::Format(Korvel::LocalizationManager::GetString(BattleTexts::kRoundTitle), 1);
  ASSERT_TRUE(round());
  ASSERT_GT(round()->myScore, 40) << "the line-up beats the rivals' 20 by far";
  const std::string mine = UtilTool::GetGoldStr(static_cast<int>(round()->myScore));
  ASSERT_TRUE(playthrough.WaitUntil([&] { return bar("my") > 0.3f && bar("my") < 0.7f; }, 20));
  const int midway = std::stoi(TextOf("BattleVSPanel/block/my/score"));
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, static_cast<int>(round()->myScore)) << "the number fills with the bar";
  EXPECT_GT(midway, std::stoi(TextOf("BattleVSPanel/block/enemy/score"))) << "the winner leads all the way";
  EXPECT_GE(bar("my"), bar("enemy")) << "in its bar too";
  EXPECT_EQ(TextOf("BattleVSPanel/block/title"), roundOne) << "not decided while the numbers still count";
  ASSERT_TRUE(playthrough.WaitUntil([&] { return TextOf("BattleVSPanel/block/title") != roundOne; }, 20));
  EXPECT_EQ(TextOf("BattleVSPanel/block/title"),
            roundOne + Korvel::LocalizationManager::GetString(BattleTexts::kRoundWon));
  EXPECT_FLOAT_EQ(bar("my"), 1.0f);
  EXPECT_FLOAT_EQ(bar("enemy"), 0.8f) << "the loser's bar ends short of the winner's";
  EXPECT_EQ(TextOf("BattleVSPanel/block/my/score"), mine) << "the title stands over the round's own scores";
  EXPECT_EQ(TextOf("BattleVSPanel/block/enemy/score"), "20");
  EXPECT_EQ(TextOf("BattleVSPanel/block/enemy/short"), BattleVSSlider::ShortBy(20, round()->myScore));
  EXPECT_TRUE(play::FindShown("BattleVSPanel/block/my/short").empty()) << "the winner is short of nothing";
}

TEST_F(BattleShowTest, BarsEndAtTheOutcomeAndAStarRivalHasAFace) {
  EXPECT_FLOAT_EQ(BattleVSSlider::Plan(true, false).firstTo, 1.0f);
  EXPECT_FLOAT_EQ(BattleVSSlider::Plan(false, false).firstTo, 0.8f);
  const VSBarPlan star = BattleVSSlider::Plan(false, true);
  EXPECT_TRUE(star.special);
  EXPECT_FLOAT_EQ(star.firstTo, 0.4f);
  EXPECT_FLOAT_EQ(star.firstShare, 0.7f);
  EXPECT_FLOAT_EQ(star.secondTo, 0.9f);
  // 302 is nobody's staff here: the face comes from the row's first look.
  ASSERT_EQ(StaffManager::Instance().GetStaffData(302), nullptr);
  EXPECT_FALSE(BattleVSPortrait(302).empty());
  EXPECT_EQ(BattleVSPortrait(987654), "") << "an unknown row has no face";
}

}  // namespace

namespace {

TEST_F(BattleShowTest, LeavingMidBattleClosesItsPanelsAndPaysNothing) {
  const int goldBefore = PropsManager::Instance().GetPropsCount(kGold);
  StartBattle(kEasy);
  AwaitFor("BattleVSPanel/block/my/bar", 20);
  Tap("BattlePanel/exit");
  RunFor(1);
  EXPECT_FALSE(Showing("BattleVSPanel")) << "the VS panel goes with its world";
  EXPECT_FALSE(Showing("BattlePanel"));
  EXPECT_TRUE(ECS::Battle::BattleWorld::Instance()->isDestroyed());
  RunFor(10);
  EXPECT_FALSE(Showing("BattleWinPanel"));
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kGold), goldBefore);
}

TEST_F(BattleShowTest, ASideWithAStarFillsInTwoStepsWithItsFace) {
  StartBattle(kStarRivals);
  AwaitFor("BattleVSPanel/block/enemy/bar", 20);
  const auto screenRect = [](const std::string& name) {
    const auto shown = play::FindShown("BattleVSPanel/block/" + name);
    if (shown.empty()) throw engine::Error(name + " does not show");
    return engine::UiSpace::ToScreen(shown[0]->GetRect()->WorldRect());
  };
  // Once the block has come in and the bars fill.
  ASSERT_TRUE(playthrough.WaitUntil(
      [] { return play::FindShown("BattleVSPanel/block/enemy/bar")[0]->GetComponent<engine::Slider>()->Value() > 0; },
      20));
  const auto barBefore = screenRect("enemy/bar");
  // Both bars fill; the rivals' star shows up on theirs for the second step.
  const bool starShown =
      playthrough.WaitUntil([] { return !play::FindShown("BattleVSPanel/block/enemy/star").empty(); }, 20);
  EXPECT_TRUE(starShown);
  EXPECT_FALSE(play::FindShown("BattleVSPanel/block/enemy/special").empty());
  EXPECT_TRUE(play::FindShown("BattleVSPanel/block/my/star").empty()) << "none of ours is of the top quality";
  // The face lands in a seat kept for it: the rivals' bar and number stay where they were, clear of it, and both
  // tracks are as long as each other, star or none.
  RunFor(0.5f);
  const auto star = screenRect("enemy/star"), bar = screenRect("enemy/bar"), score = screenRect("enemy/score");
  EXPECT_FLOAT_EQ(bar.min.x, barBefore.min.x);
  EXPECT_FLOAT_EQ(bar.max.x, barBefore.max.x) << "the bar does not shorten when the face comes";
  EXPECT_LE(bar.max.x, star.min.x);
  EXPECT_LE(score.max.x, star.min.x) << "the number stands clear of the face";
  EXPECT_FLOAT_EQ(screenRect("my/bar").Width(), bar.Width());
  Tap("BattleVSPanel/skip");
  AwaitFor("BattleWinPanel/confirm", 30);
  EXPECT_TRUE(play::FindShown("BattleWinPanel/rewardWell").empty()) << "a battle without a reward lists none";
}

}  // namespace

namespace {

// The restaurant's screen a battle steps over: the home panel and the groups of world bubbles.
engine::List<engine::Ref<engine::Node>> RestaurantScreen() {
  engine::List<engine::Ref<engine::Node>> nodes;
  if (const auto home = Korvel::UIManager::Instance().FindUI("HomePanel")) nodes.push_back(&home->GetNode());
  if (const auto hud = Korvel::UIManager::Instance().FindUI<HudPanel>()) {
    for (const auto& group : hud->MainHudList()) nodes.push_back(group);
  }
  return nodes;
}

TEST_F(BattleShowTest, ABattleHidesTheRestaurantScreenAndGivesBackWhatItHid) {
  // A battle played to its result with the whole screen on, and one left mid-battle with the home panel already off,
  // which must stay off after it.
  for (const bool played : {true, false}) {
    SCOPED_TRACE(played ? "played to the result" : "left mid-battle");
    const auto screen = RestaurantScreen();
    ASSERT_GE(screen.Count(), 2) << "the home panel and the bubble group";
    std::vector<bool> before;
    for (int i = 0; i < screen.Count(); ++i) {
      before.push_back(played || i > 0);
      screen[i]->SetActive(before.back());
    }

    StartBattle(kEasy);
    AwaitFor("BattleVSPanel/block/my/bar", 20);
    for (const auto& node : screen) EXPECT_FALSE(node->IsActiveSelf()) << node->Path() << " shows over the arena";

    if (played) {
      AwaitFor("BattleWinPanel/confirm", 120);
      for (const auto& node : screen) EXPECT_FALSE(node->IsActiveSelf()) << node->Path() << " is back before the end";
      RunFor(2);
      Tap("BattleWinPanel/confirm");
    } else {
      Tap("BattlePanel/exit");
    }
    RunFor(1);
    ASSERT_TRUE(ECS::Battle::BattleWorld::Instance()->isDestroyed());
    for (int i = 0; i < screen.Count(); ++i) EXPECT_EQ(screen[i]->IsActiveSelf(), before[i]) << screen[i]->Path();
  }
}

TEST_F(BattleShowTest, TheBossPromptWaitsForTheBattleToGiveTheScreenBack) {
  const auto map = engine::MakeShared<MonopolyMapData>(1);
  ASSERT_TRUE(map->MapCfg() && !map->MapCfg()->boss_battle.empty());
  map->SetScore(map->MapCfg()->boss_battle[0]);
  MonopolyMapMgr::Instance().SetOpenMapData(map);
  const engine::Ref<engine::Node> node =
      engine::Templates::Load("MonopolyBossPosView")->Clone(engine::Scenes::FindNode("Canvas"));
  node->SetActive(true);
  Step(2);
  const auto ladder = node->GetComponent<MonopolyBossPosViewUI>();

  StartBattle(kEasy);
  AwaitFor("BattleVSPanel/block/my/bar", 20);
  node->SetActive(false);  // the street's panel steps aside for the battle
  ladder->Init(map->MapCfg()->boss_battle, map->MaxScore());
  RunFor(1);
  EXPECT_FALSE(Showing("TipsPanel")) << "a street prompt opened over the battle";

  Tap("BattlePanel/exit");
  RunFor(1);
  node->SetActive(true);  // and comes back with the street
  RunFor(1);
  EXPECT_TRUE(Showing("TipsPanel")) << "the held-back prompt was lost";
}

}  // namespace

namespace {

// A boss's line-up says whom it is for, by the boss's face and name under a crown; a square's rival is met on its own
// card before, so its line-up shows no such card.
TEST_F(BattleShowTest, ABossesLineUpNamesTheBossAndASquaresDoesNot) {
  const auto lineUp = [&](EnumMonopolyBattleType type) {
    Battle::OpenBattle(kStarRivals, static_cast<int>(type), type == EnumMonopolyBattleType::BossBattle ? 0 : 5);
    AwaitFor("BattleSelectRolePanelNew/oneTap", 5);
    const bool shown = !play::FindShown("BattleSelectRolePanelNew/boss").empty();
    const std::string name = TextOf("BattleSelectRolePanelNew/boss/name");
    Tap("BattleSelectRolePanelNew/close");
    RunFor(0.5f);
    return std::pair{shown, name};
  };
  const auto [bossShown, bossName] = lineUp(EnumMonopolyBattleType::BossBattle);
  EXPECT_TRUE(bossShown);
  EXPECT_EQ(bossName, Korvel::LocalizationManager::GetString(1135)) << "the battle row's own name";
  EXPECT_FALSE(lineUp(EnumMonopolyBattleType::GridBattle).first)
      << "the same panel, opened again for a square, puts the boss's card away";
}

}  // namespace
