/*
 * Plays rewarded ads through the running game and checks what they leave behind: callback results,
 * counters, item counts, label texts and the analytics log. The tests on AdTest start an ad
 * through ADMgr, a button or a panel, let game time pass with RunFor or Await, and then compare
 * the state of the managers. Outcomes arrive by callback, so time has to pass before a countdown's
 * result can be read. The last test works without the game: it installs an ad provider whose loads
 * fail, and reads the retry times from a frozen clock.
 */
#include "data/config/rows/PraiseRows.h"
#include "data/config/rows/ShopRows.h"
#include "data/save/GameData.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "framework/ui/panels/UIManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/PraiseManager.h"
#include "online/ads/ADMgr.h"
#include "online/ads/MediationAdManager.h"
#include "online/analytics/AnalyticsLog.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/ads/ADButton.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Gathers the outcome of the ads a test plays, in the order in which their callbacks run.
class AdTest : public GameTest {
 protected:
  // The callback may run many frames after this returns, from within a later Tap or RunFor, so a
  // test looks at results_ after letting time pass.
  void Play(ADId adId) {
    ADMgr::Instance().OnRewardAd(adId, {}, [this](bool ok, ADId) { results_.push_back(ok); });
  }

  std::vector<bool> results_;
};

TEST_F(AdTest, OnlyACountdownThatRunsOutRewards) {
  Play(ADId::OfflineDouble);
  Tap("HouseAdScreen/close");
  RunFor(1);
  Play(ADId::OfflineDouble);
  // After 4.5 seconds the second countdown is still running and the list holds just the false of
  // the closed ad. One more second, 5.5 in total, brings the true.
  RunFor(4.5f);
  EXPECT_THAT(results_, ElementsAre(false));
  RunFor(1);
  EXPECT_THAT(results_, ElementsAre(false, true));
  // Both ads count as shown, but the one closed early does not count as ended.
  EXPECT_EQ(GameData::Instance().GetADShow(), 2);
  EXPECT_EQ(GameData::Instance().GetADEnd(), 1);

  const std::string log = Content::Read(AnalyticsLog::File());
  // The end of an ad is logged once for each of two kinds of record: here ad_end is the number 1,
  // in the attribution record below it is the string "1".
  EXPECT_THAT(log, HasSubstr(R"("track","name":"game_ad_show_end","properties":{"ad_end":1,"revenue":0)"));
  EXPECT_THAT(log, HasSubstr(R"("attribution","name":"game_ad_show_end","properties":{"ad_end":"1","ad_num_5")"));
}

TEST_F(AdTest, ASkipTicketStandsInForOneVideoAndIsSpentAfterTheReward) {
  PropsManager::Instance().AddProps(20, 1);
  // The value -1 cannot be a ticket count, so it would show that the callback did not run.
  int ticketsDuringTheReward = -1;
  ADMgr::Instance().OnRewardAd(ADId::OfflineDouble, {}, [&](bool ok, ADId) {
    results_.push_back(ok);
    ticketsDuringTheReward = PropsManager::Instance().GetPropsCount(20);
  });
  // No frame is run in between: with a ticket the reward comes before OnRewardAd returns. The
  // callback still sees one ticket, and after the call there is none.
  EXPECT_THAT(results_, ElementsAre(true));
  EXPECT_EQ(ticketsDuringTheReward, 1);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(20), 0);
  EXPECT_EQ(GameData::Instance().GetADShow(), 0);
}

TEST_F(AdTest, PlaysRunOutAreSavedAndComeBackWithTheDay) {
  // Read once before the loop, as playing uses up what Limit() returns. With a limit of 3, three
  // calls return 2 and the fourth returns 0.
  const int limit = ADMgr::Instance().GetADData(ADId::Praise)->Limit();
  for (int play = 0; play < limit; ++play) EXPECT_EQ(ADMgr::Instance().PlayADOver(ADId::Praise), 2);
  EXPECT_EQ(ADMgr::Instance().PlayADOver(ADId::Praise), 0);
  Restart();
  // Fetched again after the restart, so that the check reads what was loaded from the save.
  ADMgr& ads = ADMgr::Instance();
  EXPECT_FALSE(ads.IsADDataPlay(ADId::Praise));

  // As after a change of the table: a record without a row, and a row without a record.
  ads.AdMap()[99] = MakeShared<ADData>(FromJson<ADData>(R"({"_id":99,"_limit":1})"));
  ads.AdMap().Remove(static_cast<int>(ADId::Cash));
  // The reset has to refill Praise, make a new record for Cash from its row, and keep 99
  // unplayable although its record still has a play left.
  ads.RestData();
  EXPECT_TRUE(ads.IsADDataPlay(ADId::Praise));
  EXPECT_TRUE(ads.IsADDataPlay(ADId::Cash));
  EXPECT_FALSE(ads.IsADDataPlay(ADId{99}));
}

TEST_F(AdTest, AButtonWaitsOutItsCoolDown) {
  const Ref<Node> holder =
      Templates::Parse(R"(<Rect><Canvas sortingOrder="50"/><RewardAdButton adId="SupermarketChest"/></Rect>)")->Clone();
  int paid = 0;
  holder->GetComponentInChildren<ADButton>()->Init([&] { ++paid; }, false);
  const int limit = ADMgr::Instance().GetADData(ADId::SupermarketChest)->Cfg()->limit;
  // Gives an empty string when the label is not shown, so a missing label fails the comparison
  // instead of calling front() on an empty list.
  const auto count = [] {
    const auto shown = play::FindShown("RewardAdButton/count");
    return shown.empty() ? std::string() : shown.front()->GetComponent<Label>()->Text();
  };
  Step();
  // The label shows plays left over the limit in the table: with a limit of 5 it reads "5/5" here
  // and "4/5" after the ad.
  EXPECT_EQ(count(), fmt::format("{}/{}", limit, limit));
  Tap("RewardAdButton/watch");
  Await("RewardAdButton/wait");
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(count(), fmt::format("{}/{}", limit - 1, limit)) << "the plays left show through the cool-down";
  playthrough.Away(1);
  Await("RewardAdButton/watch");
}

TEST_F(AdTest, ThePanelSellsTheRewardWithoutCountingAPlay) {
  const Shared<ADData> ad = ADMgr::Instance().GetADData(ADId::Power);
  const Korvel::ADConfig& row = *ad->Cfg();
  GameData& save = GameData::Instance();
  const int owned = PropsManager::Instance().GetPropsCount(row.reward[0]);
  // AddDiamond takes a difference, so this leaves the balance one short of the price. With a price
  // of 10 and 50 in hand it adds -41, which leaves 9.
  save.AddDiamond(row.diamond - 1 - save.GetDiamond());
  ADMgr::Instance().OnOpenAdPanel(ADId::Power);
  Tap("ADPanel/buy");
  EXPECT_EQ(save.GetDiamond(), row.diamond - 1);

  // Now the balance is exactly the price, which has to be enough. The panel is still open after
  // the refused purchase, so it is not opened again.
  save.AddDiamond(1);
  Tap("ADPanel/buy");
  EXPECT_EQ(save.GetDiamond(), 0);
  // The reward row holds the item id at index 0 and the amount at index 1.
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(row.reward[0]), owned + row.reward[1]);
  EXPECT_EQ(ad->Limit(), row.limit);
}

TEST_F(AdTest, AWatchedAdMultipliesThePraiseReward) {
  const Korvel::ItemPairs& reward = PraiseManager::Instance().PraiseCfg()->reward;
  const int owned = PropsManager::Instance().GetPropsCount(reward[0]);
  Korvel::UIManager::Instance().Show("GetPraisePanel");
  Tap("GetPraisePanel/watch");
  // Six seconds outlast the countdown, which ends between 4.5 and 5.5 seconds.
  RunFor(6);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(reward[0]), owned + 2 * reward[1]);
  EXPECT_EQ(GameData::Instance().GetMaxPraiseRewardGetCount(), 1);
}

// A provider whose loads all fail.
struct EmptySdk : AdSdk {
  void SetSdkKey(const std::string&) override {}
  void Initialize() override { onInitialized.Invoke(); }
  bool IsInitialized() const override { return true; }
  std::string CountryCode() const override { return {}; }
  // The failure is reported from within the call, so the time is noted first: a listener that
  // loads again at once would still leave the times in order.
  void LoadRewardedAd(const std::string& unitId) override {
    loads.push_back(Clock::UnixSeconds());
    onLoadFailed.Invoke(unitId, "NoFill");
  }
  bool IsRewardedAdReady(const std::string&) const override { return false; }
  void ShowRewardedAd(const std::string&) override {}

  std::vector<int64_t> loads;
};

using MediationTest = EngineTest;

TEST_F(MediationTest, FailedLoadsAreRetriedAfterAGrowingDelay) {
  // Starting at the epoch makes the recorded Unix seconds equal to the seconds since the start of
  // the test.
  Clock::Freeze(DateTime::UnixEpoch());
  auto sdk = std::make_unique<EmptySdk>();
  // Moving the unique_ptr hands over the pointer and leaves the object where it is, so this
  // reference stays good while the provider is installed.
  const std::vector<int64_t>& loads = sdk->loads;
  AdSdk::Install(std::move(sdk));
  Spawn(R"(<Node><Korvel.MediationAdManager><adInfos placementId="a"/></Korvel.MediationAdManager></Node>)");
  // 1600 frames of 10 milliseconds make 16 seconds. The waits between loads are 1, 4, 5 and 5
  // seconds, so the delay grows and then stays at 5.
  for (int frame = 0; frame < 1600; ++frame) {
    Clock::Advance(TimeSpan::FromMilliseconds(10));
    Step();
  }
  EXPECT_THAT(loads, ElementsAre(0, 1, 5, 10, 15));
}

}  // namespace
