/*
 * Spawns the month-card tab on its own canvas, taps its buttons and compares three views of a
 * card: the nodes on show, the privilege that ShopMouthCard reports as running, and the player's
 * item counts. Each test starts with OpenTab, because the taps look for nodes that exist only once
 * the template is cloned. Time is moved through the game clock, and frames are then run so that
 * the open tab can react. The short fixture replaces the privilege table so that cards run out
 * within a test.
 */
#include "data/config/ConfigMgr.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/scene/Templates.h"
#include "engine/services/Clock.h"
#include "framework/ui/panels/UIManager.h"
#include "support/Tables.h"
#include "ui/shop/ShopScreensTest.h"
#include "ui/shop/cards/ShopMouthCard.h"

namespace {

constexpr int kResourceCard = 501, kRightsCard = 502;

class MonthCardTest : public ShopScreensTest {
 protected:
  void OpenTab() {
    holder_ = engine::Templates::Parse(R"(<Rect><Canvas sortingOrder="50"/><ShopMouthCardTab/></Rect>)")->Clone();
    RunFor(0.5f);
  }
  // Goes from the pack's row to its privilege and asks about that, so the answer does not depend
  // on what the tab happens to show.
  static bool Runs(int pack) {
    return ShopMouthCard::IsRunning(ShopMouthCard::PrivilegeOf(*Korvel::ConfigMgr::Get<Korvel::PurchaseConfig>(pack)));
  }

  engine::Ref<engine::Node> holder_;
};

TEST_F(MonthCardTest, AnObtainedCardPaysItsGiftOnceEachCalendarDay) {
  OpenTab();
  EXPECT_TRUE(Shows("res/offer"));
  EXPECT_FALSE(Shows("res/running"));
  Tap("res/buy");
  CloseRewards();
  EXPECT_TRUE(Runs(kResourceCard));
  EXPECT_FALSE(Runs(kRightsCard));
  EXPECT_TRUE(Shows("res/running"));
  EXPECT_TRUE(Shows("rights/offer"));

  // Claimable at once, since no claim has been made today.
  const int tickets = Count(ItemId::GourmetTicket);
  Tap("res/claim");
  CloseRewards();
  EXPECT_EQ(Count(ItemId::GourmetTicket), tickets + 10);
  EXPECT_TRUE(Shows("res/claimedToday"));
  EXPECT_FALSE(Shows("res/claim"));

  // Just before the game's midnight and just after: the dates differ.
  engine::Clock::Advance(engine::DateTime::Parse("2026-01-05T15:59:58Z") - engine::Clock::UtcNow());
  // Five seconds of frames carry the clock from 15:59:58 to about 16:00:03, past the day change at
  // 16:00 UTC.
  RunFor(5);
  holder_->SetActive(false);
  // The data is reset while the tab is inactive, which is why the lookup passes true; the
  // reactivated tab then offers the claim again.
  holder_->GetComponentInChildren<ShopMouthCard>(true)->ResetData();
  holder_->SetActive(true);
  RunFor(0.5f);
  Tap("res/claim");
  CloseRewards();
  EXPECT_EQ(Count(ItemId::GourmetTicket), tickets + 20);
}

TEST_F(MonthCardTest, TheBundleStartsBothCardsAndWaitsWhileBothRun) {
  OpenTab();
  Tap("both/buy");
  CloseRewards();
  EXPECT_TRUE(Runs(kResourceCard));
  EXPECT_TRUE(Runs(kRightsCard));
  EXPECT_TRUE(Shows("res/running"));
  EXPECT_TRUE(Shows("rights/running"));

  // A second tap says the cards still run, and hands nothing over, not even VIP points.
  const int points = GameData::Data()->shopData.vip.GetVipExp();
  const int level = GameData::Data()->shopData.vip.GetVipLevel();
  const int diamonds = Count(ItemId::Diamond);
  Tap("both/buy");
  RunFor(1);
  EXPECT_FALSE(Shows("GetEverythingPanel"));
  EXPECT_EQ(Count(ItemId::Diamond), diamonds);
  EXPECT_EQ(GameData::Data()->shopData.vip.GetVipExp(), points);
  EXPECT_EQ(GameData::Data()->shopData.vip.GetVipLevel(), level);
}

class ShortMonthCardTest : public MonthCardTest {
 protected:
  // A resource card of ten seconds.
  void Prepare() override { ProvideTable<Korvel::PrivilegeConfig>("id,type,value,time\n10,7,2,10\n11,10,1,10"); }
};

TEST_F(ShortMonthCardTest, ACardThatEndsWhileTheTabIsOpenGoesBackToItsOffer) {
  OpenTab();
  Tap("res/buy");
  CloseRewards();
  EXPECT_TRUE(Shows("res/running"));
  // Twelve seconds outlast the ten-second card, and the frames that follow let the open tab notice
  // the end.
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(12));
  RunFor(12);
  EXPECT_FALSE(Runs(kResourceCard));
  EXPECT_TRUE(Shows("res/offer"));
  EXPECT_FALSE(Shows("res/running"));

  // An ended card is had again, and starts afresh with its contents.
  const int diamonds = Count(ItemId::Diamond);
  Tap("res/buy");
  CloseRewards();
  EXPECT_TRUE(Runs(kResourceCard));
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 60);
  EXPECT_TRUE(Shows("res/running"));
}

TEST_F(ShortMonthCardTest, TheBundleIsHadAgainOnceEitherCardHasEnded) {
  OpenTab();
  Tap("both/buy");
  CloseRewards();
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(12));
  RunFor(12);  // the resource card's end rebuilds the tab
  ASSERT_FALSE(Runs(kResourceCard));
  // Read after the first bundle and the card's end, so the 150 below is what the second purchase
  // alone hands over.
  const int diamonds = Count(ItemId::Diamond);
  Tap("both/buy");
  CloseRewards();
  EXPECT_TRUE(Runs(kResourceCard));
  EXPECT_TRUE(Runs(kRightsCard));
  EXPECT_EQ(Count(ItemId::Diamond), diamonds + 150);
}

}  // namespace
