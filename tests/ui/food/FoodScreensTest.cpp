#include <set>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texts.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "support/GameTest.h"
#include "ui/food/FoodDetailModel.h"
#include "ui/food/FoodDetailPanel.h"
#include "ui/food/FoodStoryPanel.h"
#include "ui/food/MenuPanel.h"
#include "ui/food/ResearchPanel.h"
#include "ui/home/LevelPanels.h"
#include "ui/items/ItemDetailPanel.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

constexpr int kInspiration = PropsManager::ItemId::CookingInspiration;
constexpr int kCash = PropsManager::ItemId::Cash;
constexpr int kCookie = PropsManager::ItemId::GourmetCookie;
constexpr int kDiamond = PropsManager::ItemId::Diamond;
constexpr int kEggs = 10001, kFriedRice = 10003;
constexpr int kFirstFixedDishes[] = {10004, 10005};
constexpr int kHomeComforts = 9;  // the story type of everyday dishes

class FoodScreensTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FunctionMgr::Instance().OpenAllFunction();
  }
  static FoodManager& Book() { return FoodManager::Instance(); }
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  static void Set(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Count(itemId)); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  static FoodDetailModel& Detail() { return Core::UI::GetModel<FoodDetailModel>(); }
  static std::string DishName(int id) {
    return Korvel::LocalizationManager::GetString(Book().GetFoodData(id)->Config()->name);
  }
};

TEST_F(FoodScreensTest, TheFirstResearchesGiveTheFixedDishesInOrderAndOneRunsAtATime) {
  Set(kInspiration, 25);
  const auto panel = Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/researchOne");
  panel->OnResearch(1);  // while the first is under way
  EXPECT_EQ(Count(kInspiration), 15);

  Tap("FoodStoryPanel/close");  // the new dish's story comes first
  Await("ResearchNoticePanel");
  EXPECT_TRUE(Book().IsUnlockFood(kFirstFixedDishes[0]));
  EXPECT_EQ(Text("ResearchNoticePanel/name"), DishName(kFirstFixedDishes[0]));
  EXPECT_TRUE(Shows("ResearchNoticePanel/new"));
  const int scoreBefore = Book().Score();
  Tap("ResearchNoticePanel/next");
  EXPECT_FALSE(Shows("ResearchNoticePanel"));
  EXPECT_GT(scoreBefore, 0);

  Tap("ResearchPanel/researchOne");
  Await("ResearchNoticePanel");
  EXPECT_EQ(Text("ResearchNoticePanel/name"), DishName(kFirstFixedDishes[1]));
  EXPECT_EQ(GameData::Instance().GetResearchNum(), 2);
  EXPECT_EQ(Count(kInspiration), 5);
}

// Five results need not take five taps: the card offers the rest at once, on one reward card, and Next stands where it
// stood whether that offer shows or not.
TEST_F(FoodScreensTest, TheResultsThatWaitCanGoByOnOneCard) {
  Set(kInspiration, 50);
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/researchFive");
  Await("ResearchNoticePanel");
  RunFor(0.5f);  // its pop played out
  const auto onScreen = [](const char* name) { return play::FindShown(name).at(0)->GetRect()->WorldRect(); };
  const auto& waiting = Book().FoodShowList();
  ASSERT_EQ(waiting.Count(), 4);
  ASSERT_TRUE(Shows("ResearchNoticePanel/all"));
  EXPECT_EQ(Text("ResearchNoticePanel/all/caption"), engine::Format(engine::Texts::Get(410333), 4));
  // The dishes' experience may bring a level, whose card comes first at the tap: it is answered as it comes.
  const auto answerALevel = [&] {
    Step();
    if (Shows("PlayerLevelupPanel/confirm")) Tap("PlayerLevelupPanel/confirm");
    RunFor(0.5f);
  };
  const engine::Rect next = onScreen("ResearchNoticePanel/next");
  Tap("ResearchNoticePanel/next");
  answerALevel();
  EXPECT_EQ(Text("ResearchNoticePanel/all/caption"), engine::Format(engine::Texts::Get(410333), 3));
  EXPECT_NEAR(onScreen("ResearchNoticePanel/next").Center().y, next.Center().y, 0.01f);

  // A dish of the first result comes again behind the rest.
  Book().FoodShowList().push_back(Book().ResearchOneFood(Book().FoodShowList().begin()->foodId));
  ASSERT_EQ(Book().FoodShowList().rbegin()->type, FoodManager::ResearchFoodResult::ResultType::NormalConversion);
  const std::vector<FoodManager::ResearchFoodResult> rest(waiting.begin(), waiting.end());
  Tap("ResearchNoticePanel/all");
  EXPECT_FALSE(Shows("ResearchNoticePanel"));
  EXPECT_TRUE(waiting.empty());
  answerALevel();
  Await("GetEverythingPanel/close");
  RunFor(1);
  // Every dish of the rest is on the card, and so is what a dish that came again brought besides.
  std::multiset<std::string> titles;
  for (const auto& title : play::FindShown("GetEverythingPanel/line/title")) {
    titles.insert(title->GetComponent<engine::Label>()->Text());
  }
  // A dish's count says what it counts: a new dish is new, a repeat's number is the experience it brought.
  std::multiset<std::string> counts;
  for (const auto& count : play::FindShown("GetEverythingPanel/line/item/count")) {
    counts.insert(count->GetComponent<engine::Label>()->Text());
  }
  for (const auto& result : rest) {
    const auto row = GameDataHelp::Instance().GetFoodConfigById(result.foodId);
    if (result.type == FoodManager::ResearchFoodResult::ResultType::NoConversion) {
      EXPECT_GE(counts.count(engine::Texts::Get(410325)), 1u) << result.foodId;
    } else {
      EXPECT_EQ(counts.count(std::to_string(result.point)), 0u) << "a bare number beside dish " << result.foodId;
    }
    using enum FoodManager::ResearchFoodResult::ResultType;
    // A dish that came again names the kind of its repeat beside it, as its own card does.
    const std::string dish = Korvel::LocalizationManager::GetString(row->name);
    const std::string title =
        result.type == NoConversion
            ? dish
            : fmt::format("{} · {}", dish, engine::Texts::Get(result.type == NormalConversion ? 410301 : 410302));
    EXPECT_GE(titles.count(title), 1u) << result.foodId;
    if (result.type != NoConversion && row->repeatItem.Count() >= 2) {
      EXPECT_GE(titles.count(PropsManager::Instance().GetEverythingItemData(row->repeatItem[0], 1).name), 1u);
    }
  }
  EXPECT_EQ(GameData::Instance().GetResearchNum(), 5);
  // Over the research, or the story that a new dish opened there, the window keeps its whole look, banner and close
  // included, dimmed under the card, which is the one thing lit to answer.
  const auto window =
      Korvel::UIManager::Instance().FindUI(Shows("FoodStoryPanel") ? "FoodStoryPanel" : "ResearchPanel");
  const auto card = Korvel::UIManager::Instance().FindUI("GetEverythingPanel");
  ASSERT_TRUE(window);
  ASSERT_TRUE(card);
  EXPECT_TRUE(window->GetNode().Find("frame/ribbon")->IsActiveInHierarchy()) << "the window keeps its banner";
  EXPECT_TRUE(window->GetNode().Find("frame/close")->IsActiveInHierarchy()) << "and its close";
  const auto dim = card->GetNode().Parent()->Find("MaskLayer");
  ASSERT_TRUE(dim) << "the dimming lies over the window, right under the card";
  EXPECT_TRUE(dim->IsActiveInHierarchy());
  Tap("GetEverythingPanel/close");
  Step();
  EXPECT_TRUE(window->GetNode().Find("frame/ribbon")->IsActiveInHierarchy());
  EXPECT_TRUE(window->GetNode().Find("frame/close")->IsActiveInHierarchy());
}

// A level that the results reach has its moment first: the tap that answers a result brings the level's card, lit
// alone, and what the results still had to show waits dimmed under it until the card is answered, one thing at a time.
TEST_F(FoodScreensTest, ALevelTheResultsReachHasItsCardBeforeWhatTheyStillShow) {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  LevelManager& levels = LevelManager::Instance();
  // The window the player answers: the last shown on the highest layer, a passing score card aside.
  const auto inFront = [&](const char* name) {
    const Korvel::UIInfo* front = nullptr;
    for (const auto& info : panels.ShowingList()) {
      if (!info.ui || info.ui->PanelName() == "PlayerLevelDetailPanel" || info.ui->PanelName() == "Toast") continue;
      if (!front || info.layer >= front->layer) front = &info;
    }
    return front && front->ui->PanelName() == name;
  };
  for (const bool all : {true, false}) {
    SCOPED_TRACE(all ? "the rest on one card" : "the next result");
    Set(kInspiration, 50);
    const int before = levels.PlayerLevel();
    levels.AddPlayerExp(levels.GetUpLevelNeedExp(before) - levels.PlayerExp() - 1);
    panels.Show<ResearchPanel>();
    Tap("ResearchPanel/researchFive");
    Await("ResearchNoticePanel");
    RunFor(5);  // the first dish is read; its experience has brought the level
    ASSERT_EQ(levels.PlayerLevel(), before + 1);
    EXPECT_FALSE(panels.FindUI("PlayerLevelupPanel")) << "not over the card that is being read";
    Tap(all ? "ResearchNoticePanel/all" : "ResearchNoticePanel/next");
    const char* follows = all ? "GetEverythingPanel" : "ResearchNoticePanel";
    bool levelCame = false;
    for (int frame = 0; frame < 90; ++frame) {
      Step();
      if (inFront("PlayerLevelupPanel")) levelCame = true;
      ASSERT_FALSE(inFront(follows) && !levelCame) << follows << " came first, at frame " << frame;
    }
    ASSERT_TRUE(levelCame);
    EXPECT_TRUE(inFront("PlayerLevelupPanel")) << "it stands until it is answered";
    Tap("PlayerLevelupPanel/confirm");
    RunFor(1);
    EXPECT_FALSE(panels.FindUI("PlayerLevelupPanel"));
    EXPECT_EQ(levels.PlayerLevel(), before + 1) << "the card only marks the moment";
    EXPECT_TRUE(inFront(follows)) << "what the results still show comes next";
    panels.HideAllPanel();
    Book().FoodShowList().clear();
    RunFor(1);
  }
}

// Over a window of a higher layer, as a won battle's, the rest comes on a card that shows there, not under it.
TEST_F(FoodScreensTest, TheRestShowsOverTheWindowTheResultsCameOver) {
  Set(kInspiration, 50);
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  panels.Show<ResearchPanel>();
  Tap("ResearchPanel/researchFive");
  Await("ResearchNoticePanel");
  RunFor(0.5f);
  // The results come again over a window of the detail layer.
  panels.Hide("ResearchNoticePanel");
  panels.Show<PlayerLevelPanel>({.layer = Korvel::PanelLayer::kDetail});
  panels.Show<ResearchNoticePanel>({.layer = Korvel::PanelLayer::kDetail});
  RunFor(0.5f);
  ASSERT_TRUE(Shows("ResearchNoticePanel/all"));
  Tap("ResearchNoticePanel/all");
  RunFor(1);
  const auto card = panels.FindUI("GetEverythingPanel");
  ASSERT_TRUE(card);
  EXPECT_GT(card->GetNode().ParentNode()->LocalScale().x, 0.5f) << "the rest's card stands unseen under the window";
  EXPECT_TRUE(Shows("GetEverythingPanel/close"));
}

// The last result has nothing behind it to offer: only Next, in its place.
TEST_F(FoodScreensTest, TheLastResultOffersNoRest) {
  Set(kInspiration, 20);
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/researchOne");
  Tap("FoodStoryPanel/close");
  Await("ResearchNoticePanel");
  EXPECT_FALSE(Shows("ResearchNoticePanel/all"));
  Tap("ResearchNoticePanel/next");
  EXPECT_FALSE(Shows("ResearchNoticePanel"));
}

TEST_F(FoodScreensTest, ResearchWithoutEnoughItemsChangesNothing) {
  Set(kInspiration, 40);
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/researchFive");
  RunFor(3);
  EXPECT_EQ(Count(kInspiration), 40);
  EXPECT_EQ(GameData::Instance().GetResearchNum(), 0);
  EXPECT_FALSE(Shows("ResearchNoticePanel"));
  // The bar fills toward the next research and stops full; what it buys is said above it, and the count shows below.
  EXPECT_EQ(Text("ResearchPanel/goal"), "<color=#37A566>10</color>/10");
  EXPECT_EQ(Text("ResearchPanel/goalCaption"), engine::Format(engine::Texts::Get(410335), 4))
      << "the caption names the bar, and says what the held items buy";
  EXPECT_EQ(Text("ResearchPanel/owned/text"), "40");
  // What cannot be paid for looks so; what can, does not.
  const auto isGrey = [](const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Image>()->IsGrey();
  };
  EXPECT_TRUE(isGrey("ResearchPanel/researchFive"));
  EXPECT_FALSE(isGrey("ResearchPanel/researchOne"));
  // Short of a research, the bar says what is held against what one takes.
  Set(kInspiration, 4);
  EXPECT_EQ(Text("ResearchPanel/goal"), "<color=#C04626>4</color>/10");
  EXPECT_TRUE(isGrey("ResearchPanel/researchOne"));
}

// The market, where the research item comes from, is one tap away from research.
// The bar beside the way to the market is the market's: its level is named so, and the bar counts its experience.
TEST_F(FoodScreensTest, ResearchLeadsToTheMarket) {
  GameData::Instance().SetMarketLevel(2);
  GameData::Instance().SetMarketCurExp(6);
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  const auto text = [](const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  };
  EXPECT_EQ(text("ResearchPanel/marketLevel"), engine::Format(engine::Texts::Get(2160016), 2));
  EXPECT_EQ(text("ResearchPanel/marketExp/text"),
            fmt::format("6/{}", GameDataHelp::Instance().GetSupermarketLevelById(2)->exp));
  Tap("ResearchPanel/market");
  EXPECT_TRUE(Shows("MarketPanel"));
}

TEST_F(FoodScreensTest, ClosingTheResearchPanelDropsResultsNotShownYet) {
  Book().FoodShowList().push_back(Book().ResearchOneFood(kFirstFixedDishes[0]));
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/close");
  EXPECT_TRUE(Book().FoodShowList().empty());
}

// A dish that a story hands over shows nothing as the story ends: its card waits for the home screen to be calm, also
// when the player is quick and a reward card closes over another panel first, and its food story follows the card.
TEST_F(FoodScreensTest, ADishFromAStoryWaitsForACalmHomeScreenAndItsStoryFollowsItsCard) {
  constexpr int kLemonadeRecipe = 11001, kLemonade = 20001;
  ASSERT_FALSE(Book().IsUnlockFood(kLemonade));
  constexpr int kReachLevel3 = 460016;  // the task's text
  TaskManager::Instance().OnAddReward({kLemonadeRecipe, 1}, kReachLevel3);
  EXPECT_TRUE(Book().IsUnlockFood(kLemonade));
  EXPECT_FALSE(Shows("FoodStoryPanel"));
  // The player is quick, and opens the recruit panel before the home screen has been calm for a moment.
  Korvel::UIManager::Instance().Show("StaffRecruitPanel");
  Step(2);
  EXPECT_FALSE(Shows("ResearchNoticePanel"));
  EXPECT_FALSE(Shows("FoodStoryPanel"));

  PropsManager::Instance().ShowGetEverythingPanel(PropsManager::Pairs{kCash, 10}, true, true);
  Tap("GetEverythingPanel/close");
  RunFor(2);
  EXPECT_FALSE(Shows("ResearchNoticePanel")) << "a card that came with nothing of the recruit's";
  Korvel::UIManager::Instance().Hide("StaffRecruitPanel");

  Await("ResearchNoticePanel");
  EXPECT_EQ(Text("ResearchNoticePanel/name"), DishName(kLemonade));
  EXPECT_TRUE(Shows("ResearchNoticePanel/new"));
  EXPECT_FALSE(Shows("FoodStoryPanel"));
  // Coming by itself, the card says that it is a task's reward and whose, not a research's.
  EXPECT_EQ(Text("ResearchNoticePanel/ribbon/title"), engine::Texts::Get(410336));
  EXPECT_EQ(Text("ResearchNoticePanel/why"),
            engine::Format(engine::Texts::Get(410337), engine::Texts::Get(kReachLevel3)));
  Tap("ResearchNoticePanel/next");
  Step();
  EXPECT_TRUE(Shows("FoodStoryPanel")) << "the dish's story follows its card";
  EXPECT_FALSE(Shows("ResearchNoticePanel"));

  // The next research's card is the research's again.
  Korvel::UIManager::Instance().Hide("FoodStoryPanel");
  Set(kInspiration, 10);
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/researchOne");
  Await("ResearchNoticePanel");
  EXPECT_EQ(Text("ResearchNoticePanel/ribbon/title"), engine::Texts::Get(410303));
  EXPECT_FALSE(Shows("ResearchNoticePanel/why"));
}

// Claims in a row: each dish's card names the task that gave it, whatever was claimed after it, and the dishes of two
// tasks come on two cards. The oven's coffee once came named after the prep cook's task, claimed just after it.
TEST_F(FoodScreensTest, EachHeldDishsCardNamesTheTaskThatGaveIt) {
  constexpr int kCoffeeRecipe = 11002, kCoffee = 20002, kTeaRecipe = 11003, kTea = 20003;
  constexpr int kBuyTheOven = 460024, kPrepCookAtWork = 460025, kReachLevel7 = 460029;  // the tasks' texts
  const auto why = [](int task) { return engine::Format(engine::Texts::Get(410337), engine::Texts::Get(task)); };
  TaskManager& tasks = TaskManager::Instance();
  Korvel::UIManager::Instance().Show("StaffRecruitPanel");  // the cards wait for a calm home screen
  tasks.OnAddReward({kCoffeeRecipe, 1}, kBuyTheOven);
  tasks.OnAddReward({kCookie, 25}, kPrepCookAtWork);
  tasks.OnAddReward({kTeaRecipe, 1, kCash, 30}, kReachLevel7);
  Korvel::UIManager::Instance().Hide("StaffRecruitPanel");

  Await("ResearchNoticePanel");
  EXPECT_EQ(Text("ResearchNoticePanel/name"), DishName(kCoffee));
  EXPECT_EQ(Text("ResearchNoticePanel/why"), why(kBuyTheOven));
  EXPECT_FALSE(Shows("ResearchNoticePanel/all")) << "the next task's dish is not this card's";
  Tap("ResearchNoticePanel/next");
  for (int i = 0; i < 3 && Shows("FoodStoryPanel"); ++i) Korvel::UIManager::Instance().Hide("FoodStoryPanel");
  Await("ResearchNoticePanel");
  EXPECT_EQ(Text("ResearchNoticePanel/name"), DishName(kTea));
  EXPECT_EQ(Text("ResearchNoticePanel/why"), why(kReachLevel7));
}

// A result card over the research, or over the food story that a new dish opened, takes that window's frame: one
// banner and one close button show, not two of each. Alone, it keeps its own size. Its numbers are named.
TEST_F(FoodScreensTest, AResultCardCoversTheWindowItComesOverBannerAndCloseAndNamesItsNumbers) {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const auto rectOf = [](const Korvel::BaseUI& panel, const char* path) {
    return panel.GetNode().Find(path)->GetComponent<engine::RectTransform>()->WorldRect();
  };
  Book().FoodShowList().push_back(Book().ResearchOneFood(kEggs));  // owned: a repeat, which opens nothing after
  auto card = panels.Show<ResearchNoticePanel>();
  RunFor(0.5f);
  const engine::Rect alone = rectOf(*card, "frame");
  Tap("ResearchNoticePanel/next");
  Book().FoodShowList().push_back(Book().ResearchOneFood(kFirstFixedDishes[0]));
  card = panels.Show<ResearchNoticePanel>();
  RunFor(0.5f);
  // What the three numbers of a new dish are: flavour, price and the restaurant's experience.
  std::set<std::string> words;
  for (const auto& label : play::FindShown("ResearchNoticePanel/new/Label")) {
    words.insert(label->GetComponent<engine::Label>()->Text());
  }
  for (const int name : {111, 410307, 410329}) EXPECT_EQ(words.count(engine::Texts::Get(name)), 1u) << name;
  Tap("ResearchNoticePanel/next");
  ASSERT_FALSE(Shows("ResearchNoticePanel"));
  panels.HideAllPanel();  // the recipe score's panel, which the new dish opened
  Step();

  for (const char* beneath : {"ResearchPanel", "FoodStoryPanel"}) {
    SCOPED_TRACE(beneath);
    const auto window = panels.Show(beneath);
    RunFor(0.5f);
    Book().FoodShowList().push_back(Book().ResearchOneFood(kEggs));  // owned: a repeat, which opens nothing after
    card = panels.Show<ResearchNoticePanel>();
    RunFor(0.5f);
    EXPECT_EQ(rectOf(*card, "frame"), rectOf(*window, "frame"));
    EXPECT_EQ(rectOf(*card, "frame/ribbon"), rectOf(*window, "frame/ribbon")) << "one banner";
    EXPECT_EQ(rectOf(*card, "frame/close"), rectOf(*window, "frame/close")) << "one close button";
    Tap("ResearchNoticePanel/next");
    panels.Hide(beneath);
    Step();
  }
  Book().FoodShowList().push_back(Book().ResearchOneFood(kEggs));
  card = panels.Show<ResearchNoticePanel>();
  RunFor(0.5f);
  EXPECT_EQ(rectOf(*card, "frame"), alone);
}

TEST_F(FoodScreensTest, ADishLevelsUpOnlyWhenPaidAndCookiesStandInForExperience) {
  GameData::Instance().SetPlayerLevel(3);
  Korvel::UIManager::Instance().Show<MenuPanel>();
  Tap("MenuPanel/cell0");
  Await("FoodDetailPanel");
  const auto dish = Detail().FoodData;
  ASSERT_NE(dish, nullptr);
  const int gold = dish->UpgradeCostMoney();
  const int cookies = dish->UpgradeCostItem();
  ASSERT_GT(gold, 0);
  ASSERT_GT(cookies, 0);

  // The button looks able only while the whole price can be paid, and follows the gold while the panel is open.
  const auto face = [] {
    return play::FindShown("FoodDetailPanel/levelUp").at(0)->GetComponent<engine::Image>()->GetSprite().Name();
  };
  Set(kCash, gold - 1);
  Set(kCookie, cookies);
  Step(2);
  EXPECT_EQ(face(), "ui_button_cream");
  EXPECT_TRUE(Shows("FoodDetailPanel/expNote")) << "the cookies make up the missing experience";
  Set(kCash, gold);
  Step(2);
  EXPECT_EQ(face(), "ui_button_green");
  Set(kCash, gold - 1);
  Tap("FoodDetailPanel/levelUp");
  EXPECT_EQ(dish->Level(), 0);
  EXPECT_EQ(Count(kCookie), cookies);
  // The shortfall opens the gold's details, with its ways to get more.
  Await("ItemDetailPanel");
  Korvel::UIManager::Instance().Hide<ItemDetailPanel>();

  Set(kCash, gold);
  const int64_t unaccounted = GameData::Instance().GetUnaccountedGold();
  Tap("FoodDetailPanel/levelUp");
  EXPECT_EQ(dish->Level(), 1);
  EXPECT_EQ(dish->Exp(), 0);
  EXPECT_EQ(Count(kCash), 0);
  EXPECT_EQ(Count(kCookie), 0);
  EXPECT_EQ(GameData::Instance().GetGoldPaidFor().Get("dish " + std::to_string(dish->Id())), gold);
  EXPECT_EQ(GameData::Instance().GetUnaccountedGold(), unaccounted);
}

// While the story task asks for a dish's star, the menu's hand shows which dish to open: one that can take its star
// now, else the first owned one; no hand for any other task.
TEST_F(FoodScreensTest, TheHandShowsTheDishToGiveAStar) {
  constexpr int kAddAStar = 1000017;
  GameData::Instance().SetPlayerLevel(3);
  const auto pointed = [this] {
    Korvel::UIManager::Instance().Hide<MenuPanel>();
    Korvel::UIManager::Instance().Show<MenuPanel>();
    Step(2);
    std::vector<std::string> cells;
    for (int i = 0; i < 6; ++i) {
      const std::string cell = "MenuPanel/cell" + std::to_string(i);
      if (!play::FindShown(cell + "/tips").empty()) cells.push_back(cell);
    }
    return cells;
  };
  EXPECT_THAT(pointed(), ::testing::IsEmpty()) << "no task asks for a star";

  Korvel::TaskConfig row = *GameDataHelp::Instance().GetTaskConfigById(kAddAStar);
  auto task = engine::MakeShared<RuntimeTaskData>();
  task->ID = task->data.id = kAddAStar;
  task->cfg = &row;
  task->SetTaskState(TaskState::StoryPlayed);
  TaskManager::Instance().curStoryTaskData = task;
  ASSERT_EQ(task->GetTaskType(), TaskType::UpgradeFood);
  EXPECT_THAT(pointed(), ::testing::ElementsAre("MenuPanel/cell0")) << "none can take a star yet";

  // The price of a later dish is in hand, and not that of the first, which has been given a star: the next costs
  // more.
  const auto dishAt = [&](int cell) {
    Tap("MenuPanel/cell" + std::to_string(cell));
    Await("FoodDetailPanel");
    const auto dish = Detail().FoodData;
    Korvel::UIManager::Instance().Hide<FoodDetailPanel>();
    return dish;
  };
  const auto first = dishAt(0);
  ASSERT_NE(first, nullptr);
  Book().UpLevel(first->Id());
  ASSERT_EQ(dishAt(0), first) << "best first, it leads the list";
  const auto later = dishAt(1);
  ASSERT_NE(later, nullptr);
  const IntList costs = later->Costs();
  for (int i = 0; i + 1 < costs.Count(); i += 2) Set(costs[i], costs[i + 1]);
  ASSERT_TRUE(Book().IsUpStarFood(later->Id()));
  ASSERT_FALSE(Book().IsUpStarFood(first->Id()));
  EXPECT_THAT(pointed(), ::testing::ElementsAre("MenuPanel/cell1"));
  TaskManager::Instance().curStoryTaskData = nullptr;
}

TEST_F(FoodScreensTest, TheArrowsStepOverDishesThatAreNotOwned) {
  Korvel::UIManager::Instance().Show<MenuPanel>();
  Tap("MenuPanel/cell0");
  Await("FoodDetailPanel");
  const int first = Detail().FoodData->Id();
  const int owned = Book().GetFoodDataList().Count();
  ASSERT_LT(owned, Detail().FoodDataList.Count());  // the menu's list has an empty entry for each other dish
  for (int i = 0; i < owned; ++i) {
    Tap("FoodDetailPanel/next");
    ASSERT_NE(Detail().FoodData, nullptr);
  }
  EXPECT_EQ(Detail().FoodData->Id(), first);
  Tap("FoodDetailPanel/previous");
  EXPECT_NE(Detail().FoodData->Id(), first);
}

// Opened from the menu, the dish's frame covers the menu whole: the menu's close button, which no tap reaches under it,
// does not peek out beside the dish's own. Alone, the dish keeps the frame of its own template.
TEST_F(FoodScreensTest, TheDishCoversTheMenuItOpensOverCloseButtonAndAll) {
  const auto rectOf = [](engine::Ref<engine::Node> node) {
    return node->GetComponent<engine::RectTransform>()->WorldRect();
  };
  const auto frameOf = [](const Korvel::BaseUI& panel) { return panel.GetNode().Find("frame"); };
  Detail().SetData(Book().GetFoodData(kEggs), FoodDetailSource::None);
  auto detail = Korvel::UIManager::Instance().Show<FoodDetailPanel>();
  RunFor(0.5f);
  const engine::Rect alone = rectOf(frameOf(*detail));
  Korvel::UIManager::Instance().Hide<FoodDetailPanel>();

  const auto menu = Korvel::UIManager::Instance().Show<MenuPanel>();
  Tap("MenuPanel/cell0");
  Await("FoodDetailPanel");
  RunFor(0.5f);
  detail = Korvel::UIManager::Instance().FindUI<FoodDetailPanel>();
  const engine::Rect over = rectOf(frameOf(*detail));
  const engine::Rect menuClose = rectOf(frameOf(*menu)->Find("close"));
  EXPECT_EQ(over, rectOf(frameOf(*menu)));
  EXPECT_EQ(rectOf(frameOf(*detail)->Find("close")), menuClose) << "the dish's close button stands on the menu's";

  Korvel::UIManager::Instance().Hide<FoodDetailPanel>();
  Korvel::UIManager::Instance().Hide<MenuPanel>();
  Detail().SetData(Book().GetFoodData(kEggs), FoodDetailSource::None);
  detail = Korvel::UIManager::Instance().Show<FoodDetailPanel>();
  RunFor(0.5f);
  EXPECT_EQ(rectOf(frameOf(*detail)), alone);
}

// Each starting dish's card says how it is cooked, and a drink's what kind of drink it is: eggs are fried, spaghetti
// boiled, rice stir-fried, and coffee is no juice.
TEST_F(FoodScreensTest, EachCardNamesHowItsDishIsCooked) {
  constexpr int kSpaghetti = 10002, kCoffee = 20002;
  Book().UnlockFood(kCoffee);
  Detail().SetData(Book().GetFoodData(kEggs), FoodDetailSource::None);
  const auto panel = Korvel::UIManager::Instance().Show<FoodDetailPanel>();
  for (const auto& [dish, text] : std::initializer_list<std::pair<int, std::string>>{
           {kEggs, "Fry"}, {kSpaghetti, "Boil & Stew"}, {kFriedRice, "Stir-fry"}, {kCoffee, "Soft Drink"}}) {
    ASSERT_NE(Book().GetFoodData(dish), nullptr) << dish;
    Detail().SetData(Book().GetFoodData(dish), FoodDetailSource::None);
    panel->RefreshUI();
    Step();
    EXPECT_EQ(Text("FoodDetailPanel/technique/text"), text) << DishName(dish);
  }
}

TEST_F(FoodScreensTest, ADetailOpenedWithoutAListHasNothingToPageTo) {
  Detail().SetData(Book().GetFoodData(kEggs), FoodDetailSource::None);
  const auto panel = Korvel::UIManager::Instance().Show<FoodDetailPanel>();
  Step();
  EXPECT_FALSE(Shows("FoodDetailPanel/next"));
  panel->OnRight();
  panel->OnLeft();
  EXPECT_EQ(Detail().FoodData->Id(), kEggs);
}

TEST_F(FoodScreensTest, ADishInTheResearchPreviewOpensItsDetailsWithNothingToPageTo) {
  Korvel::UIManager::Instance().Show<ResearchPanel>();
  Tap("ResearchPanel/previewButton");
  Await("previewGrid/cell0");
  // The dishes still to find come first, and have no details yet.
  const auto cell = [](int index) { return "previewGrid/cell" + std::to_string(index); };
  int owned = 0;
  while (Shows(cell(owned)) && !Shows(cell(owned) + "/owned")) ++owned;
  Tap(cell(owned));
  Await("FoodDetailPanel");
  const auto dish = Detail().FoodData;
  ASSERT_NE(dish, nullptr);
  EXPECT_FALSE(Shows("FoodDetailPanel/next"));
  Korvel::UIManager::Instance().FindUI<FoodDetailPanel>()->OnRight();
  EXPECT_EQ(Detail().FoodData, dish);
}

// Before a dish's stars can be raised, a greyed button with a padlock stands where Upgrade will be and says on a tap
// what opens them.
class FoodStarsLockTest : public GameTest {};

TEST_F(FoodStarsLockTest, TheUpgradeWaitsGreyedAndSaysWhatOpensIt) {
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::RecipeStarUp));
  const auto shows = [](const std::string& name) { return !play::FindShown("FoodDetailPanel/" + name).empty(); };
  Core::UI::GetModel<FoodDetailModel>().SetData(FoodManager::Instance().GetFoodData(kEggs), FoodDetailSource::None);
  const auto panel = Korvel::UIManager::Instance().Show<FoodDetailPanel>();
  Step();
  EXPECT_FALSE(shows("levelUp"));
  ASSERT_TRUE(shows("levelUpLocked"));
  const std::string why = FunctionMgr::Instance().LockText(FunctionOpenId::RecipeStarUp);
  ASSERT_FALSE(why.empty());
  EXPECT_EQ(play::FindShown("FoodDetailPanel/levelUpLocked/caption").at(0)->GetComponent<engine::Label>()->Text(), why);
  Tap("FoodDetailPanel/levelUpLocked");
  EXPECT_EQ(FoodManager::Instance().GetFoodData(kEggs)->Level(), 0);
  Await("Toast");
  EXPECT_EQ(Korvel::UIManager::Instance().FindUI<Toast>()->GetNode().GetComponentInChildren<engine::Label>()->Text(),
            why);

  FunctionMgr::Instance().OpenAllFunction();
  panel->RefreshUI();
  Step();
  EXPECT_TRUE(shows("levelUp"));
  EXPECT_FALSE(shows("levelUpLocked"));
}

TEST_F(FoodScreensTest, ADishAtItsLastStarShowsNoLevelUpControls) {
  GameData::Instance().SetPlayerLevel(3);
  Detail().SetData(Book().GetFoodData(kEggs), FoodDetailSource::None);
  const auto panel = Korvel::UIManager::Instance().Show<FoodDetailPanel>();
  Step();
  ASSERT_TRUE(Shows("FoodDetailPanel/costs"));
  Book().GetFoodData(kEggs)->SetLevel(std::numeric_limits<int>::max());
  panel->RefreshUI();
  Step();
  for (const char* shown : {"costs", "levelUp", "nextStar"}) {
    EXPECT_FALSE(Shows(std::string("FoodDetailPanel/") + shown)) << shown;
  }
  EXPECT_TRUE(Shows("FoodDetailPanel/max"));
}

TEST_F(FoodScreensTest, OwnedDishesComeFirstBestFirst) {
  auto rows = FoodManager::GetFoodConfigs(FoodType::MainDish, FoodSubType::None).Where([](auto row) {
    return row->id <= kFriedRice || row->id == 10009 || row->id == 10010 || row->id == 10004;
  });
  Book().UnlockFood(10010);  // a purple dish
  MenuPanel::SortRows(rows);
  engine::List<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  EXPECT_EQ(ids, (engine::List<int>{10010, kFriedRice, 10002, kEggs, 10004, 10009}));
}

TEST_F(FoodScreensTest, ACompleteStoryTypePaysItsRewardOnce) {
  for (const auto& story : FoodStoryMgr::Instance().GetFoodConfigList(kHomeComforts)) Book().UnlockFood(story->food);
  Set(kDiamond, 0);
  const auto type = GameDataHelp::Instance().GetFoodStoryToTypeConfigById(kHomeComforts);
  Korvel::UIManager::Instance().Show<FoodStoryPanel>({.param = FoodStoryPanel::Param{}});
  Tap("groups/type[8]");
  EXPECT_EQ(Count(kDiamond), type->reward[1]);
  Korvel::UIManager::Instance().HideAllPanel();
  Korvel::UIManager::Instance().Show<FoodStoryPanel>({.param = FoodStoryPanel::Param{}});
  Tap("groups/type[8]");
  EXPECT_EQ(Count(kDiamond), type->reward[1]);
}

TEST_F(FoodScreensTest, ALockedStoryTypeOpensNothing) {
  Korvel::UIManager::Instance().Show<FoodStoryPanel>({.param = FoodStoryPanel::Param{}});
  Tap("groups/type[1]");  // opens at level 5
  EXPECT_TRUE(Shows("FoodStoryPanel/selection"));
  EXPECT_FALSE(Shows("FoodStoryPanel/group"));
}

}  // namespace
