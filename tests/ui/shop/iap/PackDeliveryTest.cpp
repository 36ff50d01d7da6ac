/*
 * Buys packs by their id and checks everything a delivery leaves behind: items, VIP points,
 * purchase counts and flags, the bonus key, the reward pop-up and the purchase event. The table
 * gives each pack a handler, and handlers are looked up in a registry shared by the whole process,
 * so a test that changes the registry has to put it back. The last test also checks what a save
 * holds when the game is killed at various frames after a purchase.
 */
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ActivityRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "data/save/sections/ADGiftData.h"
#include "data/save/sections/FlagSections.h"
#include "data/save/sections/IapSections.h"
#include "engine/services/Clock.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"
#include "support/Tables.h"
#include "ui/shop/iap/IAPHandler.h"
#include "ui/shop/iap/IAPManagerEx.h"

namespace {

using ItemId = PropsManager::ItemId;

constexpr int kStarter = 21;  // once-only: 100 diamonds, 5000 gold, a ticket; 50 diamonds of bonus; 100 VIP points
constexpr int kMorning = 11;  // 20 diamonds, every time

// Packs of every delivery kind, with two that share a bonus of which one has run out.
constexpr std::string_view kPacks =
    "id,iapId,iapItemId,num,bonusKey,bonusItemId,bonusNum,bonusEndTime,vipPoint,payType,payHandler\n"
    "1,p.once,2|8,100|1,b.once,2,50,4102444800000,100,2,1\n"
    "2,p.late,2,10,b.shared,2,7,1000,5,0,1\n"
    "3,p.early,2,10,b.shared,2,9,4102444800000,5,0,1\n"
    "4,p.newbie,2,10,,,,,0,3,2\n"
    "5,p.pass,2,10,,,,,0,2,4\n"
    "6,p.cat,2,10,,,,,0,2,7\n"
    "7,p.staff,101,1,,,,,0,0,1\n"
    "8,p.normal,2,10,,,,,3,0,0\n";

class PackDeliveryTest : public GameTest {
 protected:
  void Prepare() override {
    ProvideTable<Korvel::PurchaseConfig>(kPacks);
    ProvideTable<Korvel::PurchaseItemConfig>("id,itemId\n2,2\n8,8\n101,101\n");
    // One long level, so that the points add up where the test can read them.
    ProvideTable<Korvel::VipConfig>("id,level,exp\n1,0,1000000\n2,1,1000000\n");
    // These rows point back at the packs: passport 1 is marked by pack 5, activity 7 is closed by
    // pack 6, and the gift in row 7 is two of item 8, the recruit ticket.
    ProvideTable<Korvel::PassportConfig>("id,recharge\n1,5\n");
    ProvideTable<Korvel::ActivityConfig>("id,iapid,offiap\n7,0,6\n");
    ProvideTable<Korvel::GoldCatConfig>("id,reward\n7,8|2\n");
  }
  void SetUp() override {
    GameTest::SetUp();
    // The listener captures the fixture and is registered under news_, the key by which TearDown
    // removes it before the fixture goes away.
    game::event().Add(&news_, MsgType::PayHelpBuyEvent, [this] { ++newsCount; });
  }
  void TearDown() override { game::event().RemoveAll(&news_); }

  static int Count(int itemId) { return PropsManager::Instance().GetPropsCount(itemId); }
  static int VipPoints() { return GameData::Instance().shop().vip.GetVipExp(); }
  // Reads the purchase history, whereas Today reads the shop item counter; a delivery raises both.
  static int Bought(const std::string& iapId) { return GameData::IapData()->GetHistoryBuyCount(iapId); }
  static int Today(const std::string& iapId) { return GameData::Instance().GetShopItemBuyCount(iapId); }
  static bool RewardsShow() { return !play::FindShown("GetEverythingPanel").empty(); }
  // Hides the panel without checking that it came up, so a test that cares asserts RewardsShow
  // first.
  void CloseRewards() {
    RunFor(1);
    Korvel::UIManager::Instance().Hide("GetEverythingPanel");
    RunFor(0.5f);
  }

  engine::Object news_;
  int newsCount = 0;
};

TEST_F(PackDeliveryTest, AOnceOnlyPackPaysOutOnceButCountsEveryTime) {
  const int diamonds = Count(ItemId::Diamond), tickets = Count(ItemId::RecruitTicket);
  IAPManagerEx::Buy(1);
  RunFor(0.5f);
  // The row pairs items 2|8 with amounts 100|1, and the bonus adds 50 of item 2: 150 diamonds and
  // one ticket.
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 150);  // contents and bonus
  EXPECT_EQ(Count(ItemId::RecruitTicket), tickets + 1);
  EXPECT_EQ(VipPoints(), 100);
  EXPECT_EQ(Bought("p.once"), 1);
  EXPECT_EQ(Today("p.once"), 1);
  EXPECT_TRUE(GameData::Instance().GetHasShopPurchaseBonusKeys("b.once"));
  EXPECT_EQ(newsCount, 1);
  ASSERT_TRUE(RewardsShow());
  CloseRewards();
  const int64_t stamp = GameData::Instance().GetShopItemBuyTimeTs("p.once");

  // The clock moves on so that a rewritten purchase time would differ from the first, which gives
  // the comparison below its meaning.
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(5));
  IAPManagerEx::Buy(1);
  RunFor(0.5f);
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 150) << "nothing is granted the second time";
  EXPECT_FALSE(RewardsShow());
  EXPECT_EQ(GameData::Instance().GetShopItemBuyTimeTs("p.once"), stamp);
  EXPECT_EQ(VipPoints(), 200) << "but points and counts are added, and the news goes out";
  EXPECT_EQ(Bought("p.once"), 2);
  EXPECT_EQ(Today("p.once"), 2);
  EXPECT_EQ(newsCount, 2);
}

TEST_F(PackDeliveryTest, ABonusThatHasRunOutIsNotGivenNorItsKeyTaken) {
  const int diamonds = Count(ItemId::Diamond);
  IAPManagerEx::Buy(2);
  CloseRewards();
  // Only the ten of the contents arrive; the bonus of seven has run out.
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 10);
  EXPECT_FALSE(GameData::Instance().GetHasShopPurchaseBonusKeys("b.shared"));
  IAPManagerEx::Buy(3);  // shares the key, which has not run out here
  CloseRewards();
  // Ten of contents and nine of bonus make 19. Had the earlier pack used up the shared key, only
  // ten would have come.
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 10 + 19);
  EXPECT_TRUE(GameData::Instance().GetHasShopPurchaseBonusKeys("b.shared"));
  IAPManagerEx::Buy(3);  // a key is granted once, however many packs share it
  CloseRewards();
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 10 + 19 + 10);
}

TEST_F(PackDeliveryTest, AStaffMemberIsGrantedWithoutTheRewardPopUp) {
  IAPManagerEx::Buy(7);
  RunFor(1);
  EXPECT_FALSE(RewardsShow());
  // The purchase is still recorded, although no pop-up shows it.
  EXPECT_EQ(Bought("p.staff"), 1);
  EXPECT_TRUE(GameData::Instance().GetShopPurchaseBuyFlag("p.staff"));
}

TEST_F(PackDeliveryTest, EachKindMarksItsOwnRecord) {
  // The newbie gift's own setter leaves the save as it was; the delivery writes it, so a restart keeps it.
  IAPManagerEx::Buy(4);
  RunFor(0.5f);
  EXPECT_TRUE(GameData::Instance().giftNewbie().giftNewbieInfo.isPayed());
  IAPManagerEx::Buy(5);
  CloseRewards();
  EXPECT_TRUE(GameData::Instance().passportData().IsPay(1));

  // The fortune cat closes its activity for good; its own gift comes along once, until its flag is set.
  const int tickets = Count(ItemId::RecruitTicket);
  IAPManagerEx::Buy(6);
  CloseRewards();
  // The pack's own contents are diamonds, so these two tickets can come only from the cat's gift
  // row.
  EXPECT_EQ(Count(ItemId::RecruitTicket), tickets + 2);
  EXPECT_TRUE(GameData::ADGiftData()->GetInfo(7).foreverClose);

  // A pack of the plain kind grants nothing, but counts.
  const int diamonds = Count(ItemId::Diamond);
  IAPManagerEx::Buy(8);
  RunFor(0.5f);
  EXPECT_EQ(Count(ItemId::Diamond), diamonds);
  // Packs 4, 5 and 6 carry no VIP points, so the three here come from the plain pack alone.
  EXPECT_EQ(VipPoints(), 3);

  RunFor(2);
  Restart();
  EXPECT_TRUE(GameData::Instance().giftNewbie().giftNewbieInfo.isPayed());
  EXPECT_TRUE(GameData::Instance().passportData().IsPay(1));
  EXPECT_EQ(Bought("p.cat"), 1);
}

TEST_F(PackDeliveryTest, TheFirstRegistrationOfAKindStaysAndAnUnknownKindHasNoHandler) {
  auto& registry = Core::IAPHandlerManager::Instance();
  IAPHandler* shop = registry.GetIAPHandler(static_cast<int>(EIAPHandlerType::Shop));
  ASSERT_NE(shop, nullptr);
  // A second registration of the same kind is ignored, so the pointer stays the same and the
  // registry needs no clean-up afterwards. An unknown kind gives null, which callers have to check
  // for.
  registry.Register<NormalIAPHandler>(EIAPHandlerType::Shop);
  EXPECT_EQ(registry.GetIAPHandler(static_cast<int>(EIAPHandlerType::Shop)), shop);
  EXPECT_EQ(registry.GetIAPHandler(99), nullptr);
}

TEST_F(PackDeliveryTest, APassPackWithoutTheShopsGrantMarksThePassAndGrantsNothing) {
  auto& registry = Core::IAPHandlerManager::Instance();
  // The pass pack relies on the shop's handler for its contents. With that handler gone, the pass
  // is still marked, the purchase counted and the event sent, but no diamonds arrive.
  registry.UnRegister(static_cast<int>(EIAPHandlerType::Shop));
  const int diamonds = Count(ItemId::Diamond);
  IAPManagerEx::Buy(5);
  RunFor(0.5f);
  EXPECT_TRUE(GameData::Instance().passportData().IsPay(1));
  EXPECT_EQ(Count(ItemId::Diamond), diamonds);
  EXPECT_EQ(Bought("p.pass"), 1);
  EXPECT_EQ(newsCount, 1);
  // Later tests in the same process need the shop handler. The checks above are EXPECTs, so this
  // line is reached even when one of them fails.
  registry.Register<ShopIAPHandler>(EIAPHandlerType::Shop);
}

TEST_F(PackDeliveryTest, AKillAtAnyFrameOfADeliveryLeavesThePackUnpaidOrPaidOnce) {
  RunFor(70);  // the save is written
  // The order of these five values has to match the list in after, which is compared with them
  // position by position.
  const auto look = [] {
    return std::vector<int>{Count(ItemId::Diamond), Count(ItemId::RecruitTicket), Bought("p.once"),
                            GameData::Instance().GetShopPurchaseBuyFlag("p.once") ? 1 : 0, VipPoints()};
  };
  const std::vector<int> before = look();
  IAPManagerEx::Buy(1);
  // The last three values are absolute, not added to before, so they hold only for a save with no
  // earlier purchase and no VIP points.
  const std::vector<int> after = {before[0] + 150, before[1] + 1, 1, 1, 100};
  // No frame has run since Buy, so the whole delivery has to be in memory by the time Buy returns.
  ASSERT_EQ(look(), after);
  KillAtFrames kills;
  kills.Copy(playthrough, {0, 1, 2, 3, 4, 5, 6, 8, 12, 30, 400});
  playthrough.Quit();
  // Each reopened copy is read with look and held against the two allowed states, so a half-paid
  // mix matches neither. Prepare is passed along because a reopened game needs the test's tables
  // again.
  EXPECT_EQ(KillVerdict(kills.Reopen(look, [this] { Prepare(); }), before, after), "");
}

}  // namespace
