/*
 * Tests the shop's store tab against a small goods table of its own: rolling the offer, buying,
 * the daily gift, the change of day and the tab that opens. Tests act through taps and compare the
 * saved store data, the item balances and the texts on screen. Opening the tab makes the day's
 * free roll if there are no goods yet, so Goods is empty until Open has run. A test's table must
 * be in place before the game reads it, which Prepare sees to.
 */
#include "data/config/rows/GlobalRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/input/Input.h"
#include "engine/services/Clock.h"
#include "engine/ui/Label.h"
#include "framework/ui/controls/TabController.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/ShopStore.h"

namespace {

using ItemId = PropsManager::ItemId;

// Eight goods, of which two come only at level 10, beside a good of the food shop. Rolls cost 10, 20, then 40
// diamonds, and the daily gift is 10 cookies (GlobalConfig 2 and 3).
class ShopStoreTest : public GameTest {
 protected:
  // Hands over whatever goods_ holds at that moment, so a derived fixture has to change the table
  // in its constructor; in SetUp it could be too late.
  void Prepare() override { ProvideTable<Korvel::ShopConfig>(goods_); }
  // Each good gives as many cookies as its row id, so the number gained tells which good was
  // bought. Good 5 costs 7 diamonds; good 6 lists two prices, 100 of item 1 and then 1 of item 2.
  std::string goods_ =
      "id,type,item,cost,unlock,weight\n"
      "1,1,14|1,1|100,1,10\n2,1,14|2,1|100,1,10\n3,1,14|3,1|100,1,10\n4,1,14|4,1|100,1,10\n"
      "5,1,14|5,2|7,1,10\n6,1,14|6,1|100|2|1,1,10\n7,1,14|7,1|100,10,10\n8,1,14|8,1|100,10,10\n"
      "9,3,14|9,12|1,1,10\n";
  void SetUp() override {
    GameTest::SetUp();
    FunctionMgr::Instance().OpenAllFunction();
    // Level 5 lies between the two unlock levels in the table, 1 and 10, which leaves goods 1 to 6
    // for the store.
    LevelManager::Instance().SetPlayerLevel(5);
    // Enough for each price asked below; the four paid rolls of one test come to 110 diamonds.
    PropsManager::Instance().AddProps(ItemId::Diamond, 1000);
    PropsManager::Instance().AddProps(ItemId::Cash, 100000);
  }

  static ShopStoreData& Store() { return GameData::Instance().shop().store; }
  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  static bool Shows(const std::string& name) { return !play::FindShown(name).empty(); }
  static std::string Text(const std::string& name) {
    return play::FindShown(name).at(0)->GetComponent<engine::Label>()->Text();
  }
  // The ids come in the order in which the store keeps them, and CellOf counts on the cells
  // standing in that same order.
  static std::vector<int> Goods() {
    const auto keys = Store().goodsInfo.Keys();
    return {keys.begin(), keys.end()};
  }
  void Open() {
    ShopPanel::Open(ShopPanel::kStoreTab);
    Await("ShopPanel/goods");
    RunFor(0.5f);
  }
  void Close() {
    Korvel::UIManager::Instance().Hide("GetEverythingPanel");
    Korvel::UIManager::Instance().Hide("ShopPanel");
    RunFor(0.5f);
  }
  void Roll() {
    Tap("ShopPanel/refresh");
    RunFor(0.5f);
  }
  // The cell that shows the good with that row id.
  static std::string CellOf(int goodId) {
    // With goods 3, 6, 1 on offer, good 6 is at index 1 and so in cell1. An id that is not on
    // offer gives the index after the last good, a cell that does not exist.
    const std::vector<int> goods = Goods();
    const int index = static_cast<int>(std::find(goods.begin(), goods.end(), goodId) - goods.begin());
    return "ShopPanel/goods/cell" + std::to_string(index);
  }
};

TEST_F(ShopStoreTest, TheFirstRollOfTheDayIsFreeAndEachPaidRollClimbsTheLadder) {
  const int diamonds = Count(ItemId::Diamond);
  Open();
  EXPECT_EQ(Goods().size(), 6u) << "six of the six goods of level 5";
  // Opening filled the store without a charge, and the free roll is not counted.
  EXPECT_EQ(Store().refreshCount, 0);
  EXPECT_EQ(Count(ItemId::Diamond), diamonds);
  EXPECT_EQ(Text("ShopPanel/refresh/price"), "10");
  // The ladder has three steps and then stays on the last, so the fourth roll costs 40 again.
  for (const int price : {10, 20, 40, 40}) {
    const int before = Count(ItemId::Diamond);
    Roll();
    EXPECT_EQ(Count(ItemId::Diamond), before - price);
  }
  EXPECT_EQ(Store().refreshCount, 4);
  for (const int id : Goods()) EXPECT_LE(id, 6) << "the goods of level 10 stay away";
}

TEST_F(ShopStoreTest, AGoodSellsOncePerRollForItsFirstPrice) {
  Open();
  const int cookies = Count(ItemId::GourmetCookie), gold = GameData::Instance().GetGold();
  // All six goods open at level 5 are on offer after any roll, so good 6 is sure to have a cell.
  Tap(CellOf(6) + "/buy");
  Await("GetEverythingPanel");
  EXPECT_EQ(Count(ItemId::GourmetCookie), cookies + 6);
  EXPECT_EQ(GameData::Instance().GetGold(), gold - 100) << "only the first price is paid";
  Korvel::UIManager::Instance().Hide("GetEverythingPanel");
  RunFor(0.5f);
  EXPECT_TRUE(Shows(CellOf(6) + "/sold"));
  EXPECT_FALSE(Shows(CellOf(6) + "/buy"));

  // Too few diamonds: the toast, and nothing changes.
  PropsManager::Instance().CostProps(ItemId::Diamond, Count(ItemId::Diamond) - 6);
  // The balance was cut to exactly 6 diamonds, one short of the price of 7.
  Tap(CellOf(5) + "/buy");
  RunFor(1);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  EXPECT_EQ(Count(ItemId::Diamond), 6);
  EXPECT_EQ(Store().GetGoodsBuyCount(5), 0);

  // A paid roll brings the goods back unsold, also one bought before.
  PropsManager::Instance().AddProps(ItemId::Diamond, 100);
  // The roll costs 10 of the 106 diamonds now held. It has to clear the purchase count as well as
  // draw new goods, or good 6 would come back as sold.
  Roll();
  EXPECT_EQ(Store().GetGoodsBuyCount(6), 0);
  EXPECT_TRUE(Shows(CellOf(6) + "/buy"));
}

// A good is bought at one tap, and the price is seen to go: it drops away under the gold or the diamonds that paid it,
// and the counter counts down to what is left rather than jumping there.
TEST_F(ShopStoreTest, APriceIsSeenToLeaveTheGoldOrTheDiamonds) {
  const struct {
    const char* counter;
    int good;
    int price;
    // A plain function for the true balance, to set against the number that the counter shows.
    int (*held)();
  } cases[] = {{"gold", 1, 100, [] { return GameData::Instance().GetGold(); }},
               {"diamonds", 5, 7, [] { return GameData::Instance().GetDiamond(); }}};
  Open();
  for (const auto& spend : cases) {
    SCOPED_TRACE(spend.counter);
    const std::string counter = std::string("HomePanel/top/Row/") + spend.counter;
    const std::string pill = std::string("HomePanel/") + spend.counter + "/spent/amount";
    // The number on screen, which may lag behind the balance while it is counting.
    const auto shown = [&] { return std::stoi(Text(counter + "/amount")); };
    const int before = spend.held();
    ASSERT_EQ(shown(), before);
    EXPECT_FALSE(Shows(pill));
    Tap(CellOf(spend.good) + "/buy");
    // Two steps are enough for the payment but not for the count to finish, so the moment in
    // between can be seen.
    Step(2);
    ASSERT_EQ(spend.held(), before - spend.price);
    EXPECT_TRUE(Shows(pill));
    EXPECT_EQ(Text(pill + "/text"), "-" + std::to_string(spend.price));
    // Together with the next check this puts the shown number strictly between the old and the new
    // balance; a counter that jumped would fail.
    EXPECT_GT(shown(), before - spend.price) << "the counter counts down";
    EXPECT_LT(shown(), before);
    RunFor(2);
    EXPECT_EQ(shown(), spend.held());
    EXPECT_FALSE(Shows(pill)) << "the price has dropped away";
    // The pop-up of the first purchase is put away before the next round taps another good.
    Korvel::UIManager::Instance().Hide("GetEverythingPanel");
    RunFor(0.5f);
  }
}

TEST_F(ShopStoreTest, TheDailyGiftIsTakenOnceADayAndTheDayRollsAgain) {
  Open();
  const std::vector<int> first = Goods();
  const int cookies = Count(ItemId::GourmetCookie);
  // The tab's marker shows while the gift waits, also with the tab itself open.
  EXPECT_TRUE(Shows("ShopPanel/tabs/store/dot"));
  Tap("ShopPanel/gift/claim");
  Await("GetEverythingPanel");
  EXPECT_EQ(Count(ItemId::GourmetCookie), cookies + 10);
  Korvel::UIManager::Instance().Hide("GetEverythingPanel");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("ShopPanel/tabs/store/dot"));
  EXPECT_FALSE(Shows("ShopPanel/gift/claim"));
  EXPECT_TRUE(Shows("ShopPanel/gift/claimed"));
  // A paid roll raises the count and the price, so the zero and the 10 checked after the change of
  // day show a real reset.
  Roll();
  Close();

  // Sets the clock ten seconds before 16:00 UTC, which is midnight in the game's zone. The day
  // then turns while the game runs, as it would for somebody playing on.
  engine::Clock::Advance(engine::DateTime::Parse("2026-01-05T15:59:50Z") - engine::Clock::UtcNow());
  RunFor(70);  // the day changes
  // The change of day only empties the offer; the new goods are drawn when the store is next
  // opened.
  EXPECT_TRUE(Goods().empty());
  Open();
  EXPECT_TRUE(Shows("ShopPanel/gift/claim"));
  EXPECT_EQ(Store().refreshCount, 0) << "the day's roll is free again";
  EXPECT_EQ(Text("ShopPanel/refresh/price"), "10");
  EXPECT_EQ(Goods().size(), 6u);
}

class FewGoodsTest : public ShopStoreTest {
 protected:
  // One good weighs nine times the other. Drawing with repeats would soon offer the heavy one
  // twice, so a drawn good has to leave the draw.
  FewGoodsTest() { goods_ = "id,type,item,cost,unlock,weight\n1,1,14|1,1|100,1,10\n2,1,14|2,1|100,1,90\n"; }
};

TEST_F(FewGoodsTest, WithFewerGoodsThanSixEachAppearsOnce) {
  Open();
  auto goods = Goods();
  // The order of a roll is left to chance, so the ids are sorted before they are compared.
  std::sort(goods.begin(), goods.end());
  EXPECT_EQ(goods, (std::vector<int>{1, 2}));
  // Cells count from 0: two goods fill cell0 and cell1, and no empty cell follows.
  EXPECT_TRUE(Shows("ShopPanel/goods/cell1"));
  EXPECT_FALSE(Shows("ShopPanel/goods/cell2"));
}

TEST_F(ShopStoreTest, TheShopOpensOnTheTabItIsGivenOrTheLastAndEveryTabBuildsAfreshAtTheNextOpening) {
  ShopPanel::Open(ShopPanel::kPackTab);
  Await("ShopPanel/freeDiamonds");
  const auto shop = Korvel::UIManager::Instance().FindUI<ShopPanel>();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->Tabs()->SelectedIndex(), ShopPanel::kPackTab);
  ShopPanel::Open(ShopPanel::kStoreTab);  // already showing: it stays as it is
  RunFor(0.5f);
  EXPECT_EQ(shop->Tabs()->SelectedIndex(), ShopPanel::kPackTab);
  // The back key closes the shop, and the tab it was on has to be remembered.
  engine::Input::PressKey(engine::Key::Back);
  RunFor(0.5f);
  EXPECT_FALSE(Korvel::UIManager::Instance().FindUI<ShopPanel>());
  ShopPanel::Open();
  RunFor(0.5f);
  // No tab was named, so the last one comes up. The panel is read through the reference taken
  // before it closed, so it must still be the same object.
  EXPECT_EQ(shop->Tabs()->SelectedIndex(), ShopPanel::kPackTab);

  Tap("ShopPanel/tabs/store");
  RunFor(0.5f);
  Store().goodsInfo.clear();  // as a day change would leave them
  Close();
  // An empty store fills only when its view is built, so finding goods here shows that the tab was
  // not simply shown again as it was left.
  ShopPanel::Open(ShopPanel::kStoreTab);
  RunFor(0.5f);
  EXPECT_FALSE(Goods().empty()) << "the store built its view again, and rolled";
}

// The time to the next roll ticks while the shop is open, also after a turn to another tab and back.
TEST_F(ShopStoreTest, TheTimeToTheNextRollTicksEverySecond) {
  Open();
  const std::string before = Text("ShopPanel/countdown/text");
  // More than two seconds, so at least one whole second passes wherever in a second the wait
  // begins.
  RunFor(2.2f);
  EXPECT_NE(Text("ShopPanel/countdown/text"), before);
  Tap("ShopPanel/tabs/cards");
  RunFor(0.5f);
  Tap("ShopPanel/tabs/store");
  RunFor(0.5f);
  // A fresh reading is needed after the turn to the other tab. Against the first one, even a clock
  // that had stopped on the way back would look as if it had moved.
  const std::string back = Text("ShopPanel/countdown/text");
  RunFor(2.2f);
  EXPECT_NE(Text("ShopPanel/countdown/text"), back);
}

}  // namespace
