#include "minigames/cards/EventPanel.h"

#include <string>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/EventRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSpace.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "minigames/cards/EventFinalPanel.h"
#include "minigames/street/MonopolyTaskMgr.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace {

constexpr int kVisitor = 3;

// A visit of three questions; the second has two answers only.
class EventPanelTest : public GameTest {
 protected:
  void Prepare() override {
    // Any of the game's texts will do for the words.
    ProvideTable<Korvel::EventConfig>(
        "id,name,des,option\n1,2096002,2096002,1|2|3\n2,2096002,2096002,1|2\n3,2096002,2096002,3\n"
        "4,2096002,2096002,4");
    // Question 4, the street's, never comes off: it costs the bag two of item 14.
    ProvideTable<Korvel::EventQuestionConfig>(
        "id,name,result,reward,punishment,happy,basic_probability,show_probability,extra_probability\n"
        "1,2096003,2096003|2096003,1|14|1,,0|-5,10000,1,2|10|0\n"
        "2,2096003,2096003|2096003,,,5|0,2500,1,\n"
        "3,2096003,2096003|2096003,,,0|0,10000,0,\n"
        "4,2096003,2096003|2096003,1|14|1,1|14|-2,0|0,0,1,");
    ProvideTable<Korvel::EventStreetConfig>("id,level,streetevent\n1,1,4");
    ProvideTable<Korvel::EventCustomerConfig>(
        "id,customer,like,hate,level,storeevent,storeevent_num\n1,3,2096002,2096002,0,1|2|3,3");
  }

  std::string TextOf(const std::string& name) {
    const auto shown = play::FindShown(name);
    if (shown.empty()) return "(hidden)";
    const auto label = shown[0]->GetComponent<engine::Label>();
    return label ? label->Text() : "(no label)";
  }
};

TEST_F(EventPanelTest, ChancesShowAsPercentages) {
  const std::pair<int, std::string> cases[] = {{2500, "25"}, {1250, "12.5"}, {1234, "12.34"}, {0, "0"}, {31, "0.31"}};
  for (const auto& [chance, text] : cases) EXPECT_EQ(EventOptionCell::PercentText(chance), text);
}

// The draw is one of 0 to 9999, and an answer comes off when it does not pass the chance.
TEST(EventOptionCell, TheRealChanceIsTheBaseAndTheBonusTogether) {
  struct Case {
    int base, extra, whole;
  };
  for (const Case& c : {
           Case{5000, 3378, 84},                                        // 8379 draws of 10000 come off
           Case{2500, 0, 25}, Case{4500, 2654, 72}, Case{9990, 0, 99},  // 99.91: not sure, so never 100
           Case{9999, 0, 100},                                          // every draw comes off
           Case{8000, 5000, 100},                                       // more than sure is sure
           Case{0, 0, 1},                                               // the one draw of 0 still comes off
           Case{-1, 0, 0},                                              // none does
       }) {
    EXPECT_EQ(EventOptionCell::WholeChance(c.base, c.extra), c.whole) << c.base << " + " << c.extra;
  }
}

TEST_F(EventPanelTest, TheFavourBarTakesItsNeedFromTheVisitorsOwnLevel) {
  const auto& levels = GameDataHelp::Instance().GetAllCustomerLevelConfig();
  float fill = 0;
  EXPECT_EQ(EventVisitorView::FavourText(1, 5, fill), "5/" + std::to_string(levels[1]->exp));
  EXPECT_FLOAT_EQ(fill, 5.0f / static_cast<float>(levels[1]->exp));
  EXPECT_EQ(EventVisitorView::FavourText(levels.Count() - 1, 12, fill), "12/12") << "the top level is full";
  EXPECT_FLOAT_EQ(fill, 1);
}

TEST_F(EventPanelTest, EachQuestionShowsItsPlaceItsAnswersAndWhatTheAnswerBrought) {
  GameData::Instance().UnlockCustomer(kVisitor);
  const auto run = engine::MakeShared<TravellingMerchant>(*GameDataHelp::Instance().GetAllEventCustomerConfig()[0],
                                                          TravellingMerchant::Visit{.happy = 50, .waitTime = 60});
  Korvel::UIManager::Instance().Show<EventPanel>({.param = run});
  Await("EventPanel/option0");
  EXPECT_EQ(TextOf("EventPanel/progress/text"), "1/3");
  EXPECT_EQ(TextOf("EventPanel/option1/chance"), Korvel::LocalizationManager::GetString(1604) + "25%");
  EXPECT_EQ(TextOf("EventPanel/option2/chance"), "") << "this answer hides its chance";
  // The green number says whose work adds it: the cashiers', on the first answer, and nobody's on the second.
  const std::string cashier = Korvel::LocalizationManager::GetString(110001);
  EXPECT_EQ(TextOf("EventPanel/option0/bonus/name"), cashier + " bonus");
  EXPECT_EQ(TextOf("EventPanel/option0/bonus/line/plus").substr(0, 1), "+");
  EXPECT_EQ(TextOf("EventPanel/option1/bonus/name"), "(hidden)");
  // Under an answer with both parts on show, the two added up; a sure answer reads 100.
  EXPECT_EQ(TextOf("EventPanel/option0/total"), "Your chance: 100%");
  EXPECT_EQ(TextOf("EventPanel/option1/total"), "(hidden)") << "its chance is the one shown";
  EXPECT_EQ(TextOf("EventPanel/kind"), Korvel::LocalizationManager::GetString(2096002)) << "the merchant asks";
  EXPECT_EQ(TextOf("EventPanel/feel/text"), "50/100");

  Tap("EventPanel/option0");
  EXPECT_TRUE(play::FindShown("EventPanel/option0").empty()) << "the answers give way to the result";
  EXPECT_EQ(TextOf("EventPanel/happy/text"), "+0") << "no change shows with its plus";
  EXPECT_EQ(TextOf("EventPanel/rewards/EventResultRewardCell/amount"), "+1");
  Tap("EventPanel/next");
  Await("EventPanel/option0");
  EXPECT_EQ(TextOf("EventPanel/progress/text"), "2/3");
  EXPECT_TRUE(play::FindShown("EventPanel/option2").empty()) << "a question of two answers hides the third cell";

  Tap("EventPanel/option1");
  Tap("EventPanel/next");
  Await("EventPanel/option0");
  EXPECT_EQ(TextOf("EventPanel/progress/text"), "3/3");
  Tap("EventPanel/option0");
  Tap("EventPanel/next");
  Await("EventFinalPanel");
  EXPECT_TRUE(run->EventAllClear());
}

// What an answer takes never stands under the green arrow of a gain: a loss has its own arrow, pointing down.
TEST_F(EventPanelTest, AStreetAnswerThatCostsShowsItsLossUnderADownArrow) {
  constexpr int kItem = 14;
  constexpr int kStreetLevel = 11;  // the street and its first map open, and the balloon race with them
  GameData::Instance().SetPlayerLevel(kStreetLevel);
  MonopolyTaskMgr::Instance().InitTaskData();
  ASSERT_TRUE(MonopolyTaskMgr::Instance().GetPvpTaskData());
  PropsManager::Instance().AddProps(kItem, 5);
  const auto run = engine::MakeShared<TravellingMerchant>(*GameDataHelp::Instance().GetAllEventStreetConfig()[0]);
  Korvel::UIManager::Instance().Show<EventPanel>({.param = run});
  Await("EventPanel/option0");
  EXPECT_EQ(TextOf("EventPanel/kind"), Korvel::LocalizationManager::GetString(2096269)) << "no merchant on the street";
  Tap("EventPanel/option0");
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(kItem), 3);
  EXPECT_EQ(TextOf("EventPanel/rewards/EventResultRewardCell/amount"), "-2");
  EXPECT_EQ(TextOf("EventPanel/gains/mine/text"), "(hidden)") << "no gain's arrow over a loss";
  EXPECT_NE(TextOf("EventPanel/gains/mineLoss/text"), "(hidden)");
  EXPECT_TRUE(play::FindShown("EventPanel/street/mineSlot/mineUp").empty());
  EXPECT_FALSE(play::FindShown("EventPanel/street/mineSlot/mineDown").empty());
}

// A punishment that finds nothing in the bag changed nothing: no arrow says it was for anyone, beside the balloons
// or under the result.
TEST_F(EventPanelTest, AStreetAnswerThatTookNothingShowsNoArrow) {
  GameData::Instance().SetPlayerLevel(11);  // the balloon race runs, so its arrows could show
  MonopolyTaskMgr::Instance().InitTaskData();
  ASSERT_TRUE(MonopolyTaskMgr::Instance().GetPvpTaskData());
  ASSERT_EQ(PropsManager::Instance().GetPropsCount(14), 0);
  const auto run = engine::MakeShared<TravellingMerchant>(*GameDataHelp::Instance().GetAllEventStreetConfig()[0]);
  Korvel::UIManager::Instance().Show<EventPanel>({.param = run});
  Await("EventPanel/option0");
  Tap("EventPanel/option0");
  ASSERT_TRUE(play::FindShown("EventPanel/option0").empty()) << "the result shows";
  for (const char* arrow : {"EventPanel/street/mineSlot/mineUp", "EventPanel/street/mineSlot/mineDown",
                            "EventPanel/gains/mine", "EventPanel/gains/mineLoss"}) {
    EXPECT_TRUE(play::FindShown(arrow).empty()) << arrow;
  }
  EXPECT_TRUE(play::FindShown("EventPanel/rewards/EventResultRewardCell").empty()) << "no line of nothing";
}

// The answer's line passes over the question, above the result, for as long as it shows: it used to stand over the
// rewards and Go on for two seconds. Once the panel has gone, a line stands at its own place again.
TEST_F(EventPanelTest, TheAnswersLinePassesAboveTheResultAndItsGoOn) {
  const auto run = engine::MakeShared<TravellingMerchant>(*GameDataHelp::Instance().GetAllEventStreetConfig()[0]);
  Korvel::UIManager::Instance().Show<EventPanel>({.param = run});
  Await("EventPanel/option0");
  const auto lineOnScreen = [] {
    const auto lines = play::FindShown("Toast/lines/line");
    return lines.empty() ? engine::Rect{} : engine::UiSpace::ToScreen(lines.back()->GetRect()->WorldRect());
  };
  Tap("EventPanel/option0");
  int seen = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const engine::Rect line = lineOnScreen();
    if (line.IsEmpty()) continue;
    ++seen;
    for (const char* part : {"EventPanel/outcome", "EventPanel/rewards", "EventPanel/next"}) {
      const auto shown = play::FindShown(part);
      ASSERT_FALSE(shown.empty()) << part;
      EXPECT_FALSE(line.Overlaps(engine::UiSpace::ToScreen(shown[0]->GetRect()->WorldRect())))
          << "frame " << frame << ": the line over " << part;
    }
  }
  EXPECT_GT(seen, 60) << "the answer's line shows";
  Tap("EventPanel/next");
  RunFor(2);
  ASSERT_TRUE(lineOnScreen().IsEmpty());
  Toast::Show("a later line");
  Step(2);
  const engine::Rect later = lineOnScreen();
  ASSERT_FALSE(later.IsEmpty());
  EXPECT_LT(later.max.y, 1920 * 0.35f) << "a later line stands low on the screen again, at its own place";
}

// A street without a balloon race: the question's card has no race counts for an arrow to stand beside, while the
// result still says what the answer took.
class EventPanelWithoutRaceTest : public EventPanelTest {
 protected:
  void Prepare() override {
    EventPanelTest::Prepare();
    ProvideTable<Korvel::StreetTaskConfig>(
        "id,name,icon,picture,type,item,level,time_type,time,bigreward,lottery,lotterylimit\n"
        "1,471030,item_ribbon,,1,19,1,3,7,2|100,,0\n");
  }
};

TEST_F(EventPanelWithoutRaceTest, TheRaceCardShowsNoArrow) {
  ASSERT_FALSE(MonopolyTaskMgr::Instance().GetPvpTaskData());
  PropsManager::Instance().AddProps(14, 5);
  const auto run = engine::MakeShared<TravellingMerchant>(*GameDataHelp::Instance().GetAllEventStreetConfig()[0]);
  Korvel::UIManager::Instance().Show<EventPanel>({.param = run});
  Await("EventPanel/option0");
  Tap("EventPanel/option0");
  EXPECT_NE(TextOf("EventPanel/gains/mineLoss/text"), "(hidden)");
  for (const char* arrow : {"mineSlot/mineUp", "mineSlot/mineDown", "theirsSlot/theirsUp", "theirsSlot/theirsDown"}) {
    EXPECT_TRUE(play::FindShown(std::string("EventPanel/street/") + arrow).empty()) << arrow;
  }
}

}  // namespace
