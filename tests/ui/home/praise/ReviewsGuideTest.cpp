#include <string>
#include <vector>

#include "data/config/rows/AllRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/tasks/TaskManager.h"
#include "support/GameTest.h"
#include "support/PointerCover.h"
#include "support/Tables.h"
#include "ui/guide/GuiPanel.h"
#include "ui/guide/ParallelGuides.h"
#include "ui/items/BagPanel.h"
#include "ui/story/PageReading.h"

namespace {

constexpr int kReviewsGuide = 4;  // due once reviews are taken, at level 4
constexpr int kNamingGuide = 8;   // due at the same level, and first in line
// Her words to a player who has opened the reviews before her walk: that they found them, and of the handbook alone.
constexpr int kFoundAlreadyText = 2098525, kOnlyTheHandbookText = 2098526;

// Rosa's walk through the reviews and the handbook, with the naming walkthrough already behind the player.
class ReviewsGuideTest : public GameTest {
 protected:
  void SetUp() override {
    playthrough.Start([] {
      ProvideTable<Korvel::FuncTriggerConfig>("id,type,value,funcCfgId");
      ProvideTable<Korvel::GuideTriggerConfig>("id,type,value,triggerGuideId,battleEndId,itemNum");
    });
    AwaitPlaying();
    GameDebug::Instance().isCloseGuide = false;
    GameData::Instance().RecordParallelGuideId(kNamingGuide);
    GuideManager::Instance().UpdateParallelGuidePool();
  }

  // Read as a player does who sees her words come: a tap once a hand's aim has passed since they came, which might
  // still have been on its way to what they cover.
  void ReadTalk() {
    playthrough.SeeWhatCame();
    for (int taps = 0; taps < 12 && !play::FindShown("GuiPanel/talk").empty(); ++taps) Tap("GuiPanel/talk/page");
  }
  void Begin() {
    GameData::Instance().SetPlayerLevel(4);
    TaskManager::Instance().RestStoryTask();
    GuideManager::Instance().OnUpdate();
    Await("GuiPanel/talk/box/words");
  }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  std::string Words() const {
    return play::FindShown("GuiPanel/talk/box/words").front()->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(ReviewsGuideTest, RosaShowsTheReviewsAndThenTheHandbook) {
  GameData::Instance().SetPlayerLevel(4);
  TaskManager::Instance().RestStoryTask();
  GuideManager::Instance().OnUpdate();
  Await("GuiPanel/talk/box/words");
  EXPECT_EQ(GuideManager::Instance().CurrentId(), kReviewsGuide);
  ReadTalk();

  Await("GuiPanel/spot");
  Tap("HomePanel/top/rating");
  Await("PraisePanel/spin");
  Await("GuiPanel/talk/box/words");
  ReadTalk();
  Await("GuiPanel/spot");
  Tap("PraisePanel/handbook");
  Await("HandbookPanel/guests");
  Await("GuiPanel/talk/box/words");
  ReadTalk();

  EXPECT_FALSE(GuideManager::Instance().IsRunning());
  EXPECT_TRUE(GameData::Instance().GetRecordParallelGuideIdList().Contains(kReviewsGuide));
  EXPECT_TRUE(Korvel::UIManager::Instance().FindUI("HandbookPanel"));
}

// What the hand of her spot and its word lie over: the words of the button they point at, and any other button.
std::vector<std::string> UnderTheHand(const std::string& target) {
  const engine::Ref<engine::Node> button = play::FindShown(target).front();
  const engine::Node& guide = Korvel::UIManager::Instance().FindUI("GuiPanel")->GetNode();
  std::vector<std::string> covered;
  for (const std::string part : {"hand", "tap"}) {
    const engine::Rect pointer = play::FindShown("HollowOut/" + part).front()->GetRect()->WorldRect();
    for (const std::string& path : play::CoveredByPointer(pointer, *button, guide))
      covered.push_back(part + " over " + path);
  }
  return covered;
}

// Her hand and its word stand beside each button she points at, in English and in Chinese, on a side where they hide
// neither the button's words nor another button: under the thumbs at the top they lay over the kitchen, and under the
// handbook's button over a guest's picture in the reviews.
class ReviewsGuideHandTest : public ReviewsGuideTest, public testing::WithParamInterface<Korvel::Language> {};

TEST_P(ReviewsGuideHandTest, HerHandCoversNeitherTheButtonsWordsNorAnotherButton) {
  Korvel::LocalizationManager::Instance().SetLanguage(GetParam());
  Begin();
  ReadTalk();
  Await("GuiPanel/spot");
  RunFor(0.5f);
  EXPECT_EQ(UnderTheHand("HomePanel/top/rating"), std::vector<std::string>{});
  Tap("HomePanel/top/rating");
  Await("PraisePanel/spin");
  Await("GuiPanel/talk/box/words");
  ReadTalk();
  Await("GuiPanel/spot");
  RunFor(0.5f);
  EXPECT_EQ(UnderTheHand("PraisePanel/handbook"), std::vector<std::string>{});
  Korvel::LocalizationManager::Instance().SetLanguage(Korvel::Language::EN);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReviewsGuideHandTest,
                         testing::Values(Korvel::Language::EN, Korvel::Language::ZH_CN));

// The caret under her words shows once they are written out and a click turns the page: a moment after the click that
// wrote them out, whose second click of a double click would not.
TEST_F(ReviewsGuideTest, HerCaretShowsOnceHerWordsAreWrittenOut) {
  Begin();
  RunFor(0.45f);  // past the moment in which her words, just come, take no click
  EXPECT_FALSE(Shows("GuiPanel/talk/box/caret"));
  const std::string typed = Words();
  Click("GuiPanel/talk/page");
  ASSERT_NE(Words(), typed) << "the click shows the rest of the page";
  EXPECT_FALSE(Shows("GuiPanel/talk/box/caret"));
  RunFor(PageReading::kHoldSeconds + 0.1f);
  EXPECT_TRUE(Shows("GuiPanel/talk/box/caret"));
}

// A panel that the guide did not lead to, such as a story or the bag, takes the screen over her talk and over her
// hole: she waits behind it, and goes on where she was once it has closed.
TEST_F(ReviewsGuideTest, APanelOverTheGuidePutsHerAsideUntilItCloses) {
  Begin();
  const auto page = [] { return Korvel::UIManager::Instance().FindUI<GuiPanel>()->TalkStr(); };
  const std::string words = page();
  Korvel::UIManager::Instance().Show<BagPanel>();
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GuiPanel/talk")) << "her talk would lie over the bag";
  EXPECT_TRUE(GuideManager::Instance().IsRunning());
  Korvel::UIManager::Instance().Hide("BagPanel");
  Await("GuiPanel/talk/box/words");
  EXPECT_EQ(page(), words) << "the same page";
  ReadTalk();

  Await("GuiPanel/spot");
  Korvel::UIManager::Instance().Show<BagPanel>();
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GuiPanel/spot")) << "her hole would lie over the bag";
  Korvel::UIManager::Instance().Hide("BagPanel");
  Await("GuiPanel/spot");
  Tap("HomePanel/top/rating");
  Await("PraisePanel/spin");
  Await("GuiPanel/talk/box/words");
}

// Her turn comes between two story tasks. A player who meanwhile found the reviews by their badge, and tried Claim
// there, has not had her walk: it stays in her list, and comes when her turn does.
TEST_F(ReviewsGuideTest, APlayerWhoOpenedTheReviewsFirstIsStillWalkedThroughThemInHerTurn) {
  GameData::Instance().SetPlayerLevel(4);
  RunFor(0.5f);
  ASSERT_FALSE(Shows("GuiPanel/talk")) << "a story task holds her turn back";
  ASSERT_TRUE(playthrough.WaitUntil([] { return play::FindTapPoint("HomePanel/top/rating").has_value(); }, 10));
  Tap("HomePanel/top/rating");
  Await("PraisePanel/spin");
  Tap("PraisePanel/claim");
  RunFor(1);
  EXPECT_FALSE(GameData::Instance().GetRecordParallelGuideIdList().Contains(kReviewsGuide));
  Korvel::UIManager::Instance().Hide("PraisePanel");
  RunFor(1);
  EXPECT_FALSE(GameData::Instance().GetRecordParallelGuideIdList().Contains(kReviewsGuide));

  TaskManager::Instance().RestStoryTask();  // the story task is over: her turn
  ASSERT_TRUE(playthrough.WaitUntil([] { return Shows("GuiPanel/talk/box/words"); }, LessonPacer::kPlaySeconds + 5));
  EXPECT_EQ(GuideManager::Instance().CurrentId(), kReviewsGuide);
  EXPECT_FALSE(GameData::Instance().GetRecordParallelGuideIdList().Contains(kReviewsGuide)) << "until it has run";

  // She knows they have been there: she says so, and in the panel tells only of the handbook.
  const auto page = [] { return Korvel::UIManager::Instance().FindUI<GuiPanel>()->TalkStr(); };
  EXPECT_EQ(page(), Korvel::LocalizationManager::GetString(kFoundAlreadyText));
  ReadTalk();
  Await("GuiPanel/spot");
  Tap("HomePanel/top/rating");
  Await("PraisePanel/spin");
  Await("GuiPanel/talk/box/words");
  EXPECT_EQ(page(), Korvel::LocalizationManager::GetString(kOnlyTheHandbookText));
  ReadTalk();
  Await("GuiPanel/spot");
  Tap("PraisePanel/handbook");
  Await("HandbookPanel/guests");
}

// Over the reviews she stands in her box's left end, beside her words, not above it over the wheel that she speaks of:
// the wheel's lamps, the bag beside them and the bar stay in sight.
TEST_F(ReviewsGuideTest, OverTheReviewsHerFigureLeavesTheWheelInSight) {
  Begin();
  const auto figure = [] { return play::FindShown("GuiPanel/talk/roles/role").front()->GetRect()->WorldRect(); };
  ReadTalk();
  Await("GuiPanel/spot");
  Tap("HomePanel/top/rating");
  Await("PraisePanel/spin");
  Await("GuiPanel/talk/box/words");
  for (const std::string part : {"PraisePanel/wheel", "PraisePanel/bar"}) {
    const engine::Rect shown = play::FindShown(part).front()->GetRect()->WorldRect();
    EXPECT_TRUE(figure().Intersection(shown).IsEmpty()) << "her figure over " << part;
  }
  const engine::Rect box = play::FindShown("GuiPanel/talk/box").front()->GetRect()->WorldRect();
  const engine::Rect words = play::FindShown("GuiPanel/talk/box/words").front()->GetRect()->WorldRect();
  EXPECT_TRUE(figure().Intersection(words).IsEmpty()) << "beside her words, not over them";
  EXPECT_LT(figure().max.x, box.Center().x) << "in the box's left end";
}

}  // namespace
