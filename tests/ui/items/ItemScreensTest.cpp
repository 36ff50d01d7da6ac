/*
 * Drives the item details, the pop-up of received items and the bag the way a player would, with
 * counts set through PropsManager and panels reached by name. Details opened from the bag offer a
 * counter and a use button; opened from elsewhere they list ways to get the item, or name its
 * sources in a line of text. The tests follow a use from the chosen number to the spent count and
 * the results, and check that nothing is shown twice.
 */
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Texts.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"
#include "ui/items/ItemDetailPanel.h"
#include "ui/tasks/TaskPanel.h"

namespace {

constexpr int kRecipeCard = PropsManager::ItemId::IntermediateRecipeGuide;
constexpr int kDrinksCrate = 10003;
constexpr int kTicket = PropsManager::ItemId::RecruitTicket;

class ItemScreensTest : public GameTest {
 protected:
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  // AddProps takes a change and not a total, so the difference is passed: with 5 held and 2 wanted
  // it adds -3, and with the wanted count already held it adds 0.
  static void Set(int itemId, int count) { PropsManager::Instance().AddProps(itemId, count - Count(itemId)); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static engine::Ref<ItemDetailPanel> Details() { return Korvel::UIManager::Instance().FindUI<ItemDetailPanel>(); }
  // Dereferences the panel without a check, so the details must be open; Field has the same
  // condition.
  static AddItem& Counter() { return *Details()->GetNode().GetComponentInChildren<AddItem>(true); }
  static engine::Ref<engine::TextInput> Field() {
    return Details()->GetNode().GetComponentInChildren<engine::TextInput>(true);
  }
  void OpenFromBag(int itemId) {
    // Passes the whole held count, which the counter then has as its upper end. Waiting for the
    // use button means that this helper suits only items that can be used.
    PropsManager::Instance().OnOpenTipsPanel(itemId, Count(itemId), ItemSource::Bag);
    Await("ItemDetailPanel/use");
  }
};

TEST_F(ItemScreensTest, TheCounterStaysWithinWhatThereIsToUse) {
  Set(kRecipeCard, 7);
  OpenFromBag(kRecipeCard);
  AddItem& counter = Counter();
  EXPECT_EQ(counter.Num(), 1);
  // The steps build on each other, so their order matters. From 1, Jian gives 0 and a second one
  // stays there; OnMax gives 7 and Add cannot pass it. Typed text is held to the same range, 99
  // becoming 7 and -3 becoming 0, while "four" is no number and leaves the 4 before it.
  const struct {
    std::function<void()> act;
    int num;
  } steps[] = {
      {[&] { counter.Jian(); }, 0},       {[&] { counter.Jian(); }, 0},          {[&] { counter.OnMax(); }, 7},
      {[&] { counter.Add(); }, 7},        {[] { Field()->SetText("99"); }, 7},   {[] { Field()->SetText("-3"); }, 0},
      {[] { Field()->SetText("4"); }, 4}, {[] { Field()->SetText("four"); }, 4},
  };
  for (const auto& [act, num] : steps) {
    act();
    // Runs after every step, before the counter, the panel and the text field are compared, since
    // all three must agree on the number.
    counter.Foues();
    EXPECT_EQ(counter.Num(), num);
    EXPECT_EQ(Details()->Num(), num);
    EXPECT_EQ(Field()->Text(), std::to_string(num));
  }
}

TEST_F(ItemScreensTest, AUseSpendsTheCountAndShowsItsResultsOnce) {
  Set(kRecipeCard, 3);
  OpenFromBag(kRecipeCard);
  // The counter opens at 1, so one tap on plus makes it 2, and using 2 of the 3 cards leaves 1.
  Tap("ItemDetailPanel/plus");
  Tap("ItemDetailPanel/use");
  EXPECT_EQ(Count(kRecipeCard), 1);
  EXPECT_FALSE(Shows("ItemDetailPanel"));
  // Results still in this list could be shown again by a later pop-up, so it has to be empty once
  // the use is over.
  EXPECT_THAT(PropsManager::Instance().ItemLists(), ::testing::IsEmpty());

  RunFor(2.5f);
  Tap("GetEverythingPanel/close");
  // Leaves time for a second pop-up to appear after the close, which the next check would then
  // find.
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
}

// The item panel lists every line it is given but staff and dishes, such as a decoration, which the rewards of a
// grant leave out: none of them waits for a second pop-up.
TEST_F(ItemScreensTest, TheItemPanelListsEveryLineItIsGivenOnce) {
  constexpr int kDecoration = 70001;
  PropsManager& props = PropsManager::Instance();
  const RewardItemData decoration = props.GetEverythingItemData(kDecoration, 1);
  ASSERT_FALSE(decoration.isShow) << "a line that a grant's pop-up leaves out";
  // The decoration is now both in the waiting list and in the call below. Cash and one decoration
  // make 2 lines; a third would mean that the waiting copy was added as well.
  props.ItemLists().push_back(decoration);  // as a used item leaves its results
  props.ShowItemPanel({props.GetEverythingItemData(PropsManager::ItemId::Cash, 500), decoration});
  RunFor(2.5f);
  EXPECT_EQ(play::FindShown("GetEverythingPanel/line").Count(), 2);
  Tap("GetEverythingPanel/close");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GetEverythingPanel")) << "nothing left over to show again";
}

TEST_F(ItemScreensTest, APackWithNothingLeftToTeachStaysInTheBag) {
  Set(kDrinksCrate, 2);
  OpenFromBag(kDrinksCrate);
  int reports = 0;
  // Added after opening, as the listener is tied to the panel, and just before the tap, so that
  // only events from then on are counted. A use that is refused must not be reported to the tasks.
  game::event().Add(Details(), MsgType::TaskEvent, [&] { ++reports; });
  Tap("ItemDetailPanel/use");
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(Count(kDrinksCrate), 2);
  EXPECT_TRUE(Shows("ItemDetailPanel"));
  EXPECT_FALSE(Shows("GetEverythingPanel"));
}

TEST_F(ItemScreensTest, ElsewhereTheDetailsListWaysToGetTheItem) {
  Set(kTicket, 2);
  PropsManager::Instance().OnOpenTipsPanel(kTicket, 2, ItemSource::Other);
  Await("ItemDetailPanel/wayList");
  EXPECT_FALSE(Shows("ItemDetailPanel/use"));
  EXPECT_FALSE(Shows("ItemDetailPanel/combine"));
  EXPECT_EQ(Details()->GetNode().GetComponentInChildren<engine::ListView>()->Count(), 1);

  Tap("ItemDetailPanel/wayList/plain");  // tasks are still locked
  EXPECT_TRUE(Shows("ItemDetailPanel"));
  FunctionMgr::Instance().OpenAllFunction();
  // The same row is tapped twice: while the feature is locked the details stay open, and once all
  // features are open it leads to the tasks and the details close.
  Tap("ItemDetailPanel/wayList/plain");
  Await("TaskPanel");
  EXPECT_FALSE(Shows("ItemDetailPanel"));
}

// Where no way is offered as a button, as for the gold that a region's price lacks, the details still say where it
// comes from; where buttons show, the line does not repeat them.
TEST_F(ItemScreensTest, EveryItemSaysWhereItComesFrom) {
  // Gives an empty string for a hidden line as well as for a blank one, so the last check of the
  // test accepts both.
  const auto sources = [] {
    const auto shown = play::FindShown("ItemDetailPanel/sources");
    return shown.empty() ? std::string() : shown.front()->GetComponent<engine::Label>()->Text();
  };
  PropsManager::Instance().OnOpenTipsPanel(PropsManager::ItemId::Cash, 20, ItemSource::ItemNotEnough,
                                           /*isShowWay=*/false);
  Await("ItemDetailPanel/sources");
  EXPECT_FALSE(Shows("ItemDetailPanel/ways"));
  // Built from the same text ids that the panel should use, so a change of wording does not break
  // the test, but the order of the three joined texts does count.
  EXPECT_EQ(sources(),
            engine::Format(engine::Texts::Get(400910),
                           engine::Texts::Get(400900) + engine::Texts::Get(400911) + engine::Texts::Get(400001)));
  Tap("ItemDetailPanel/close");

  // Same item and amount, but with the ways left on, so the line has to give way to the buttons.
  PropsManager::Instance().OnOpenTipsPanel(PropsManager::ItemId::Cash, 20, ItemSource::Other);
  Await("ItemDetailPanel/wayList");
  EXPECT_EQ(sources(), "");
}

}  // namespace

namespace {

// Staff badges, which the bag shows, each a stack of its own.
constexpr int kFirstBadge = 20101, kBadges = 10;

TEST_F(ItemScreensTest, TheBagShowsEmptyPlacesOnlyWhileItsStacksLeaveSomeFree) {
  Set(kTicket, 2);
  Korvel::UIManager::Instance().Show("BagPanel");
  Await("BagPanel/grid");
  EXPECT_TRUE(Shows("BagPanel/slots"));
  // Closed while the counts change, so that the second look is at a bag opened with the new
  // stacks.
  Korvel::UIManager::Instance().Hide("BagPanel");

  for (int badge = kFirstBadge; badge < kFirstBadge + kBadges; ++badge) Set(badge, 1);
  // Ids 20201 to 20208. With 20101 to 20110 from the loop above that is 10 + 8 = 18 stacks of
  // badges besides the tickets, enough to leave no place free.
  for (int badge = kFirstBadge + 100; badge < kFirstBadge + 100 + 8; ++badge) Set(badge, 1);
  Korvel::UIManager::Instance().Show("BagPanel");
  Await("BagPanel/grid");
  EXPECT_FALSE(Shows("BagPanel/slots"));
}

}  // namespace
