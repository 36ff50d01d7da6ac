#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/PraiseRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/restaurant/Restaurant.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/ads/GetPraisePanel.h"
#include "ui/home/handbook/HandbookDetailPanel.h"
#include "ui/home/praise/PraisePanel.h"

namespace {

constexpr int kDishReview = 4;   // "I dreamt about {0} afterwards."
constexpr int kFirstReview = 8;  // about no dish
constexpr int kSunnyEggs = 10001;
constexpr int kSlowService = 9;  // a complaint

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }

std::string TextOf(const std::string& name) {
  return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
}
bool IsShown(const std::string& name) { return !play::FindShown(name).empty(); }
std::string Localized(int id) { return Korvel::LocalizationManager::GetString(id); }

// The reviews panel on a praise level that asks for 50 points.
class PraisePanelTest : public GameTest {
  void Prepare() override {
    ProvideTable<Korvel::PraiseConfig>(
        "id,level,num,reward,lottery,Weight,cost,limit\n"
        "1,2,50,14|10,14|10|10008|10|2|10|8|1|14|30|10008|20|2|50|10001|1,300|250|180|100|80|60|20|10,2|20,2");
  }

 protected:
  void Open() {
    Panels().Show<PraisePanel>();
    Await("PraisePanel/points");
  }
};

TEST_F(PraisePanelTest, TooFewPointsShowTheirShareAndTheClaimOnlyTellsWhatIsMissing) {
  GameData::Instance().AddPraisePoint(30);
  Open();
  EXPECT_EQ(TextOf("PraisePanel/points"), "30/50");
  EXPECT_FLOAT_EQ(play::FindShown("PraisePanel/bar").front()->GetComponent<engine::Slider>()->Value(), 0.6f);
  EXPECT_EQ(TextOf("PraisePanel/prize/count"), "10");
  // Claim looks off while it cannot act, and still takes the tap that says why.
  EXPECT_TRUE(play::FindShown("PraisePanel/claim/face/caption").front()->GetComponent<engine::Label>()->IsGrey());
  Tap("PraisePanel/claim");
  Step(2);
  EXPECT_FALSE(Panels().FindUI<GetPraisePanel>());
  const auto toast = Panels().FindUI<Toast>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->GetNode().GetComponentInChildren<engine::Label>()->Text(),
            engine::Format(Localized(9000), PropsManager::Instance().GetItemName(PropsManager::ItemId::PraisePoint)));
}

TEST_F(PraisePanelTest, EnoughPointsOpenTheClaimAndTodaysLastClaimHidesTheRewardLine) {
  GameData::Instance().AddPraisePoint(50);
  Open();
  EXPECT_FALSE(play::FindShown("PraisePanel/claim/face/caption").front()->GetComponent<engine::Label>()->IsGrey());
  Tap("PraisePanel/claim");
  Await("GetPraisePanel/claim");
  Tap("GetPraisePanel/claim");
  Step(2);
  EXPECT_EQ(TextOf("PraisePanel/points"), "0/50");

  GameData::Instance().SetMaxPraiseRewardGetCount(Restaurant::Instance().maxPraiseRewardGetCount);
  Panels().FindUI<PraisePanel>()->RefreshUI();
  EXPECT_EQ(TextOf("PraisePanel/points"), Localized(9004));
  EXPECT_FALSE(IsShown("PraisePanel/reward"));
  EXPECT_FALSE(IsShown("PraisePanel/bar"));
  EXPECT_TRUE(IsShown("PraisePanel/allClaimed"));
}

// Claim opens one more choice, how to take the reward. A hand that expected the reward at once taps on: where its
// card's Collect would be, beside the dialog, and where the wheel's Spin was, on the dialog. Neither takes the reward
// nor spins, and each shows the buttons that the dialog waits for.
TEST_F(PraisePanelTest, TapsThatMissTheClaimsChoiceShowWhereItIsMade) {
  GameData::Instance().AddPraisePoint(50);
  Open();
  const int diamonds = PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Diamond);
  Tap("PraisePanel/claim");
  Await("GetPraisePanel/claim");
  // The wheel's Spin lies under the dialog's rewards, beside the items that show their tips.
  const std::optional<engine::Vec2> item = play::FindTapPoint("GetPraisePanel/rewards/item");
  ASSERT_TRUE(item);
  const engine::Vec2 onTheDialog(item->x - 300, item->y);
  const auto scaleOf = [](const std::string& name) { return play::FindShown(name).at(0)->LocalScale().x; };
  for (const engine::Vec2& point : {engine::Vec2(540, 1700), onTheDialog}) {
    SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
    RunFor(1);
    ASSERT_FLOAT_EQ(scaleOf("GetPraisePanel/claim"), 1);
    playthrough.Tap(point);
    RunFor(0.1f);
    EXPECT_TRUE(Panels().FindUI<GetPraisePanel>()) << "the dialog closed";
    EXPECT_EQ(GameData::Instance().GetPraisePoint(), 50) << "the reward was taken";
    EXPECT_EQ(PropsManager::Instance().GetPropsCount(PropsManager::ItemId::Diamond), diamonds) << "the wheel spun";
    EXPECT_GT(scaleOf("GetPraisePanel/claim"), 1.03f) << "Claim did not show itself";
    EXPECT_GT(scaleOf("GetPraisePanel/watch"), 1.03f);
  }
  RunFor(1);
  EXPECT_FLOAT_EQ(play::FindShown("GetPraisePanel/close").at(0)->LocalScale().x, 1) << "closing is no choice";
  Tap("GetPraisePanel/claim");
  Step(2);
  EXPECT_EQ(TextOf("PraisePanel/points"), "0/50");
}

TEST_F(PraisePanelTest, AReviewNamesItsDishAndItsGuestAndTheGuestOpensTheHandbook) {
  GameData::Instance().UnlockCustomer(1);
  const auto records = engine::MakeShared<engine::List<PraiseRecord>>(engine::List<PraiseRecord>{
      {kDishReview, kSunnyEggs, 0, "2026-01-05 09:00"}, {kFirstReview, 0, -1, "2026-01-05 09:01"}});
  GameData::Instance().SetPraiseRecords(records);
  PraiseManager::Instance().RestoreRecords();
  Open();
  Await("PraisePanel/reviews/cell1/words");

  const auto dish = GameDataHelp::Instance().GetFoodConfigById(kSunnyEggs);
  const auto review = GameDataHelp::Instance().GetPraiseInfoConfigById(kDishReview);
  EXPECT_EQ(TextOf("PraisePanel/reviews/cell0/words"), engine::Format(Localized(review->desc), Localized(dish->name)));
  EXPECT_EQ(TextOf("PraisePanel/reviews/cell0/when"), "2026-01-05 09:00");
  // Guest 0 is the first kind of guest; -1 is nobody.
  EXPECT_TRUE(IsShown("PraisePanel/reviews/cell0/guest"));
  EXPECT_EQ(TextOf("PraisePanel/reviews/cell0/favour/text"), "0");
  EXPECT_FALSE(IsShown("PraisePanel/reviews/cell1/guest"));

  Tap("PraisePanel/reviews/cell0/guest");
  Await("HandbookDetailPanel/name");
  EXPECT_EQ(TextOf("HandbookDetailPanel/name"), Localized(440013));
}

std::string FaceShown() {
  return play::FindShown("PraisePanel/mood/head").at(0)->GetComponent<engine::Image>()->GetSprite().Name();
}

void KeepReviews(engine::List<PraiseRecord> records) {
  GameData::Instance().SetPraiseRecords(engine::MakeShared<engine::List<PraiseRecord>>(std::move(records)));
  PraiseManager::Instance().RestoreRecords();
}

// Three good reviews in seven read "Mixed Reviews": the face beside the title is level, not glowing, and the rate is
// not green. A guest who says the same of the same dish twice running is listed once, with how often.
TEST_F(PraisePanelTest, TheFaceAgreesWithTheRatingAndARepeatedReviewIsListedOnce) {
  FunctionMgr::Instance().OpenAllFunction();
  for (const int guest : {1, 2}) GameData::Instance().UnlockCustomer(guest);
  KeepReviews({{kSlowService, 0, 3, "2026-01-05 09:00:00"},
               {kSlowService, 0, 4, "2026-01-05 09:00:10"},
               {kSlowService, 0, 5, "2026-01-05 09:00:20"},
               {kSlowService, 0, 6, "2026-01-05 09:00:30"},
               {kDishReview, kSunnyEggs, 2, "2026-01-05 09:00:40"},
               {kDishReview, kSunnyEggs, 1, "2026-01-05 09:00:50"},
               {kDishReview, kSunnyEggs, 1, "2026-01-05 09:01:04"}});
  Open();
  EXPECT_EQ(PraiseManager::Instance().GetPraiseRate(), 42);
  EXPECT_EQ(TextOf("PraisePanel/standing"), Localized(450022));
  EXPECT_EQ(FaceShown(), "UI_Icon_Item_haoping_03");
  const engine::Color rateColour = play::FindShown("PraisePanel/rate").at(0)->GetComponent<engine::Label>()->GetColor();
  EXPECT_NE(rateColour, engine::Color::FromRgb(0x2F8A2B));

  // Six entries for seven reviews; the last is the repeat, at its latest time.
  const auto shown = PraiseManager::FoldRepeats(PraiseManager::Instance().Records());
  ASSERT_EQ(shown.Count(), 6);
  EXPECT_EQ(shown.back().times, 2);
  EXPECT_EQ(shown.back().record.time, "2026-01-05 09:01:04");
  EXPECT_EQ(shown[4].times, 1);  // the same words from another guest stay apart
  std::vector<std::string> times;
  for (int i = 0; i < 6; ++i) {
    for (const auto& label : play::FindShown(engine::Format("PraisePanel/reviews/cell{0}/when", i)))
      times.push_back(label->GetComponent<engine::Label>()->Text());
  }
  EXPECT_NE(std::find(times.begin(), times.end(), "2026-01-05 09:01:04  ×2"), times.end());
  EXPECT_EQ(std::find(times.begin(), times.end(), "2026-01-05 09:00:50"), times.end());
  Panels().Hide("PraisePanel");
  RunFor(1);

  // All good: the glowing face; all bad: the face turns down.
  KeepReviews({{kDishReview, kSunnyEggs, 1, "2026-01-05 09:02:00"}});
  Open();
  EXPECT_EQ(FaceShown(), "UI_Icon_Item_haoping_01");
  Panels().Hide("PraisePanel");
  RunFor(1);
  KeepReviews({{kSlowService, 0, 1, "2026-01-05 09:03:00"}});
  Open();
  EXPECT_EQ(FaceShown(), "UI_Icon_Item_haoping_02");
}

// Over the whole range, the face follows the titles of the table: the lowest band is down, the next mixed, the rest
// glowing.
TEST_F(PraisePanelTest, EveryRatingTitleHasOneFace) {
  const auto& bands = GameDataHelp::Instance().GetAllPraiseNameConfig();
  ASSERT_GE(bands.Count(), 3);
  for (int rate = 0; rate <= 100; ++rate) {
    int band = 0;
    while (band + 1 < bands.Count() && bands[band]->num[1] < rate) ++band;
    const PraiseManager::Mood expected = band == 0   ? PraiseManager::Mood::Down
                                         : band == 1 ? PraiseManager::Mood::Mixed
                                                     : PraiseManager::Mood::Glowing;
    EXPECT_EQ(PraiseManager::RatingMood(rate), expected) << rate;
  }
}

// A review names a dish as the menu does, and the names are of every kind: "Sunny Eggs", "Nonna's Spaghetti",
// "Golden Lobster". No article may stand before one ("The Nonna's Spaghetti") and no "is" after one ("The Sunny Eggs
// is"), in a review or in a guest's remark.
TEST_F(PraisePanelTest, EveryDishReviewReadsRightWithAnyDishsName) {
  int named = 0;
  for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::PraiseInfoConfig>()) {
    for (const int id : {row->desc, row->roletalk}) {
      std::string words = Localized(id);
      if (words.find("{0}") == std::string::npos) continue;
      ++named;
      for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const std::string_view wrong : {"the {0}", "that {0}", "this {0}", "a {0}", "an {0}", "{0} is", "{0} was"})
        EXPECT_EQ(words.find(wrong), std::string::npos) << id << ": " << Localized(id);
    }
  }
  EXPECT_GE(named, 8);
}

// The handbook opened from the reviews covers them whole, so that only its own close button shows; opened alone, as
// from the home screen, it keeps its own size.
TEST_F(PraisePanelTest, TheHandbookOverTheReviewsCoversThemCloseButtonAndAll) {
  const auto frameOf = [](const std::string& panel) {
    return play::FindShown(panel + "/frame").at(0)->GetComponent<engine::RectTransform>();
  };
  Panels().Show("HandbookPanel");
  Await("HandbookPanel/frame");
  const engine::Vec2 own = frameOf("HandbookPanel")->SizeDelta();
  Panels().Hide("HandbookPanel");
  RunFor(1);

  Open();
  const auto reviews = frameOf("PraisePanel");
  ASSERT_NE(reviews->SizeDelta(), own);  // or there would be nothing to cover
  Tap("PraisePanel/handbook");
  Await("HandbookPanel/frame");
  EXPECT_EQ(frameOf("HandbookPanel")->SizeDelta(), reviews->SizeDelta());
  EXPECT_EQ(frameOf("HandbookPanel")->AnchoredPosition(), reviews->AnchoredPosition());
  Panels().Hide("HandbookPanel");
  Panels().Hide("PraisePanel");
  RunFor(1);

  Panels().Show("HandbookPanel");
  Await("HandbookPanel/frame");
  EXPECT_EQ(frameOf("HandbookPanel")->SizeDelta(), own);
}

}  // namespace
