#include "data/config/rows/LevelRows.h"
#include "data/save/GameData.h"
#include "engine/input/Input.h"
#include "engine/services/Clock.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "ui/home/GameHudBar.h"
#include "ui/home/HomePanel.h"
#include "ui/shop/ShopScreensTest.h"
#include "ui/shop/goods/ShopFoodPanel.h"
#include "ui/shop/goods/ShopGoodsPanels.h"

namespace {

constexpr int kResourceCardPrivilege = 10;  // two more energy purchases a day

class ShopGoodsTest : public ShopScreensTest {
 protected:
  void SetUp() override { GameTest::SetUp(); }
  void OpenFeatures() {
    LevelManager::Instance().SetPlayerLevel(5);
    FunctionMgr::Instance().OpenAllFunction();
    // The daily sign-in opens by itself with its feature.
    RunFor(0.5f);
    Korvel::UIManager::Instance().Hide("SignPanel");
    RunFor(0.5f);
  }
  // Moves the clock on while the game stays open.
  static void SkipTo(std::string_view utc) {
    engine::Clock::Advance(engine::DateTime::Parse(utc) - engine::Clock::UtcNow());
  }
};

TEST_F(ShopGoodsTest, AGourmetGoodSellsUpToItsLimitAndRestocksAtTheDayChange) {
  OpenFeatures();
  Set(ItemId::GourmetTicket, 100);
  const int inspiration = Count(ItemId::CookingInspiration);
  ShopFoodPanel::Open();
  for (int bought = 1; bought <= 3; ++bought) {
    Tap("ShopFoodPanel/301/buy");
    CloseRewards();
    EXPECT_EQ(Count(ItemId::GourmetTicket), 100 - 5 * bought);
    EXPECT_EQ(Count(ItemId::CookingInspiration), inspiration + 10 * bought);
  }
  EXPECT_EQ(Text("ShopFoodPanel/301/times"), "Left today: 0");
  Tap("ShopFoodPanel/301/buy");  // greyed: it says so and sells nothing
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  EXPECT_EQ(Count(ItemId::GourmetTicket), 85);

  // A good above the player's level shows its lock in place of the button.
  EXPECT_TRUE(Shows("ShopFoodPanel/305/lock"));
  EXPECT_FALSE(Shows("ShopFoodPanel/305/buy"));

  // The period's countdown runs out at the game's midnight, and the open panel restocks at the day change.
  Korvel::UIManager::Instance().Hide("ShopFoodPanel");
  SkipTo("2026-01-05T15:59:50Z");
  RunFor(1);
  ShopFoodPanel::Open();
  RunFor(1);
  EXPECT_EQ(Text("ShopFoodPanel/301/times"), "Left today: 0");
  RunFor(70);
  EXPECT_EQ(Text("ShopFoodPanel/301/times"), "Left today: 3");
  EXPECT_EQ(GameData::Data()->shopFoodData.GetGoodsBuyCount(301), 0);
}

TEST_F(ShopGoodsTest, ShortOfTicketsAGourmetGoodStaysUnsold) {
  OpenFeatures();
  Set(ItemId::GourmetTicket, 4);
  ShopFoodPanel::Open();
  Tap("ShopFoodPanel/301/buy");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  EXPECT_EQ(Count(ItemId::GourmetTicket), 4);
  EXPECT_EQ(GameData::Data()->shopFoodData.GetGoodsBuyCount(301), 0);
}

TEST_F(ShopGoodsTest, EnergyForDiamondsClimbsTheLadderAndAPrivilegeAddsPurchasesAtItsLastPrice) {
  OpenFeatures();
  GameData& save = GameData::Instance();
  save.AddDiamond(1000 - save.GetDiamond());
  Set(ItemId::Power, 0);
  ASSERT_TRUE(ShopGoodsPanels::OpenEnergy());
  for (const int price : {20, 40, 60}) {
    const int diamonds = save.GetDiamond();
    Tap("ShopTiliPanel/diamondEnergy/get");
    CloseRewards();
    EXPECT_EQ(save.GetDiamond(), diamonds - price);
  }
  EXPECT_EQ(Count(ItemId::Power), 90);
  EXPECT_FALSE(Shows("ShopTiliPanel/diamondEnergy/get"));
  EXPECT_EQ(Text("ShopTiliPanel/diamondEnergy/next"), "Sold out today");

  // The resource card's privilege adds two purchases a day, at the ladder's last price.
  GameData::Data()->rightsData.AddRights(kResourceCardPrivilege);
  for (int extra = 0; extra < 2; ++extra) {
    const int diamonds = save.GetDiamond();
    Tap("ShopTiliPanel/diamondEnergy/get");
    CloseRewards();
    EXPECT_EQ(save.GetDiamond(), diamonds - 60);
  }
  EXPECT_FALSE(Shows("ShopTiliPanel/diamondEnergy/get"));
}

TEST_F(ShopGoodsTest, TheDailyTreatIsFreeOnceADayThenBehindAnAdHalfAMinuteApart) {
  OpenFeatures();
  const int gold = Count(ItemId::Cash);
  ASSERT_TRUE(ShopGoodsPanels::OpenMoney());
  // Claimed for free ten seconds before midnight, game time.
  SkipTo("2026-01-05T15:59:50Z");
  RunFor(1);
  Tap("ShopMoneyPanel/treat/free");
  CloseRewards();
  EXPECT_EQ(Count(ItemId::Cash), gold + 20);
  EXPECT_FALSE(Shows("ShopMoneyPanel/treat/buttons"));
  EXPECT_TRUE(Text("ShopMoneyPanel/treat/next").find("Next in") != std::string::npos);
  // Past midnight the free claim is back, but only once the cool-down is over.
  RunFor(15);
  EXPECT_FALSE(Shows("ShopMoneyPanel/treat/buttons"));
  RunFor(20);
  EXPECT_TRUE(Shows("ShopMoneyPanel/treat/free"));
  EXPECT_FALSE(Shows("ShopMoneyPanel/treat/ad"));

  Tap("ShopMoneyPanel/treat/free");
  CloseRewards();
  RunFor(30);
  EXPECT_TRUE(Shows("ShopMoneyPanel/treat/ad"));
  EXPECT_FALSE(Shows("ShopMoneyPanel/treat/free"));
  Tap("ShopMoneyPanel/treat/ad");
  Await("HouseAdScreen");
  RunFor(40);
  CloseRewards();
  EXPECT_EQ(Count(ItemId::Cash), gold + 60);

  // The 201st claim of a day is refused: both buttons hide.
  for (int i = GameData::Instance().GetShopItemBuyCount("shop_ad_gold"); i < 200; ++i) {
    GameData::Instance().AddShopItemBuyCount("shop_ad_gold");
  }
  RunFor(31);
  EXPECT_FALSE(Shows("ShopMoneyPanel/treat/free"));
  EXPECT_FALSE(Shows("ShopMoneyPanel/treat/ad"));
}

// The gold shop's free bag is the level's first ad gold, once a day: a restart does not bring it back, the day change
// does.
TEST_F(ShopGoodsTest, TheFreeBagOfGoldIsHadOnceADayAcrossARestart) {
  OpenFeatures();
  const int bag = LevelManager::Instance().PlayerLevelConfig()->ad_money[0];
  const int gold = Count(ItemId::Cash);
  ASSERT_TRUE(ShopGoodsPanels::OpenMoney());
  RunFor(0.5f);
  Tap("ShopMoneyPanel/freeGold/get");
  CloseRewards();
  EXPECT_EQ(Count(ItemId::Cash), gold + bag);
  EXPECT_FALSE(Shows("ShopMoneyPanel/freeGold/get"));

  Restart();
  Korvel::UIManager::Instance().Hide("SignPanel");
  ASSERT_TRUE(ShopGoodsPanels::OpenMoney());
  RunFor(0.5f);
  EXPECT_FALSE(Shows("ShopMoneyPanel/freeGold/get"));
  EXPECT_EQ(Count(ItemId::Cash), gold + bag);

  SkipTo("2026-01-05T16:00:30Z");  // the game's midnight
  RunFor(2);
  EXPECT_TRUE(Shows("ShopMoneyPanel/freeGold/get"));
}

TEST_F(ShopGoodsTest, TheCountersOpenTheirShopsOnlyWhileTheShopIsOpen) {
  ASSERT_FALSE(FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Shop));  // a new player's
  Tap("HomePanel/top/gold");
  RunFor(0.5f);
  EXPECT_FALSE(Shows("ShopMoneyPanel"));
  Korvel::UIManager::Instance().Hide("ItemDetailPanel");

  OpenFeatures();
  Tap("HomePanel/top/gold");
  Await("ShopMoneyPanel");
  Korvel::UIManager::Instance().Hide("ShopMoneyPanel");
  Tap("HomePanel/top/diamonds/add");
  Await("ShopDiamondPanel");
}

// The home screen's shop button, and the home panel's ways into the single-item shops, which the top bar's counters
// share: each opens its panel while the shop is open, and nothing before.
TEST_F(ShopGoodsTest, TheHomeScreensShopWaysOpenTheirPanelsOnlyWhileTheShopIsOpen) {
  const std::vector<std::pair<void (HomePanel::*)(), std::string>> ways = {
      {&HomePanel::onShop, "ShopPanel"},
      {&HomePanel::OnShopDiamondPanel, "ShopDiamondPanel"},
      {&HomePanel::OnShopTiliPanel, "ShopTiliPanel"},
      {&HomePanel::OnShopMoneyPanel, "ShopMoneyPanel"},
  };
  const auto home = Korvel::UIManager::Instance().FindUI<HomePanel>();
  ASSERT_TRUE(home);
  for (const auto& [way, panel] : ways) {
    ((*home).*way)();
    RunFor(0.5f);
    EXPECT_FALSE(Shows(panel)) << panel;
  }
  OpenFeatures();
  Tap("HomePanel/shop");
  Await("ShopPanel");
  Korvel::UIManager::Instance().Hide("ShopPanel");
  RunFor(0.5f);
  for (const auto& [way, panel] : ways) {
    ((*home).*way)();
    Await(panel);
    Korvel::UIManager::Instance().Hide(panel);
    RunFor(0.5f);
  }
  // The top bar's power way: the bar shows no power counter, but a template that does opens the power shop.
  const auto bar = home->GetNode().GetComponentInChildren<GameHudBar>();
  ASSERT_TRUE(bar);
  bar->OnAp();
  Await("ShopTiliPanel");
}

TEST_F(ShopGoodsTest, ARecruitShortOfTicketsOpensTheTicketShopAndComesBackAfterIt) {
  OpenFeatures();
  Set(ItemId::RecruitTicket, 0);
  GameData::Instance().AddDiamond(-GameData::Instance().GetDiamond());
  Korvel::UIManager::Instance().Show("StaffRecruitPanel");
  Tap("StaffRecruitPanel/one");
  Await("ShopZhaopinPanel");
  Tap("ShopZhaopinPanel/close");
  RunFor(1);
  EXPECT_TRUE(Shows("StaffRecruitPanel/one"));
  // Short again, and both closed by the back key.
  Tap("StaffRecruitPanel/one");
  Await("ShopZhaopinPanel");
  RunFor(0.5f);
  engine::Input::PressKey(engine::Key::Back);
  RunFor(1);
  engine::Input::PressKey(engine::Key::Back);
  RunFor(1);
  EXPECT_FALSE(Korvel::UIManager::Instance().GetCurrentShowPanel().Contains("StaffRecruitPanel"));
}

}  // namespace
