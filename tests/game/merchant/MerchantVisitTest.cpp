/*
 * Plays the travelling merchant's visit in the running game, from the opening of his feature to
 * his leaving, mostly through taps on the real panels. A visit goes from walking in to standing,
 * then through the questions to the final panel, and the tests wait for each stage because taps
 * count only once he stands. Progress is held in the save beside the gold, items and visit count.
 * The later tests therefore restart or kill the game in the middle and compare what the save gives
 * back.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/rows/EventRows.h"
#include "data/save/GameData.h"
#include "engine/render/Camera.h"
#include "framework/ui/panels/UIManager.h"
#include "game/merchant/TravellingMerchant.h"
#include "game/merchant/TravellingMerchantShop.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "game/roles/TravellingMerchantRole.h"
#include "game/world/camera/CameraController.h"
#include "minigames/cards/EventFinalPanel.h"
#include "minigames/cards/EventPanel.h"
#include "support/GameTest.h"
#include "support/KillAtFrames.h"

namespace {

constexpr int kGuest = 2;  // Mr Abbott, whose visits are in the game's tables
constexpr int kMerchantLevel = 20;

// The game's own merchant, brought in by the feature as it opens, with one guest unlocked.
class MerchantVisitTest : public GameTest {
 protected:
  TravellingMerchantShop& Shop() { return TravellingMerchantShop::Instance(); }

  // The guest is unlocked before the level is set: reaching the level brings the merchant, and
  // without an unlocked guest there is no visit to choose.
  void OpenTheFeature() {
    GameData::Instance().UnlockCustomer(kGuest);
    LevelManager::Instance().SetPlayerLevel(kMerchantLevel);
    Korvel::UIManager::Instance().Hide("SignPanel");  // the sign-in opens on the way
    RunFor(1);
    ASSERT_TRUE(Shop().Merchant()) << "the feature's opening brings him";
  }
  void AwaitStanding() {
    // Throws instead of asserting, since a failed ASSERT would return from this helper alone and
    // let the test run on.
    if (!playthrough.WaitUntil([&] { return Shop().IsStanding(); }, 60)) throw engine::Error("he never arrived");
  }
  // Answers the question on show with its first option, and goes on.
  void AnswerFirstOption() {
    Tap("EventPanel/option0");
    Tap("EventPanel/next");
    RunFor(1);
  }
  bool Shows(const std::string& panel) { return Korvel::UIManager::Instance().GetLayerCount(panel) > 0; }
};

TEST_F(MerchantVisitTest, AWholeVisitByTapsPaysEachAnswerAndTheFavourThenHeLeaves) {
  OpenTheFeature();
  EXPECT_FALSE(Shop().MerchantRole()->CanEvent()) << "still walking in";
  AwaitStanding();
  // Taken before the first answer, because the visit is counted then and the favour is paid with
  // the last answer.
  const int favour = GameData::Instance().GetUnlockCustomerData(kGuest)->FavoExp();
  const int visits = GameData::Instance().GetTravelMerchantDayCount();

  Tap("HomePanel/merchant");
  Await("EventPanel");
  const int questions = Shop().Merchant()->TotalEventNum();
  ASSERT_GE(questions, 2);
  for (int i = 0; i < questions; ++i) AnswerFirstOption();
  Await("EventFinalPanel");
  EXPECT_EQ(GameData::Instance().GetTravelMerchantDayCount(), visits + 1);
  const auto tier = Shop().Merchant()->HappyConfig();
  ASSERT_TRUE(tier);
  EXPECT_EQ(GameData::Instance().GetUnlockCustomerData(kGuest)->FavoExp(), favour + tier->addlikability);
  EXPECT_FALSE(GameData::Instance().GetMerchantVisit()) << "nothing left to resume";

  Tap("EventFinalPanel/collect");
  RunFor(1);
  EXPECT_FALSE(Shows("EventFinalPanel"));
  EXPECT_FALSE(Shop().IsStanding()) << "on his way";
  EXPECT_TRUE(playthrough.WaitUntil([&] { return !Shop().Merchant(); }, 90)) << "gone once out of the street";
  // The role outlives the visit: its node is switched off, not removed, so it can still be asked
  // here.
  EXPECT_FALSE(Shop().MerchantRole()->GetNode().IsActiveSelf());
}

TEST_F(MerchantVisitTest, ATapOnHimDoesNothingWhileHeWalksInAndOpensHisQuestionsOnceHeWaits) {
  OpenTheFeature();
  // Calls the role's tap handler directly, so it is his state that refuses the tap, not a missed
  // spot on the screen.
  Shop().MerchantRole()->TapRole();
  RunFor(0.5f);
  EXPECT_FALSE(Shows("EventPanel"));
  AwaitStanding();
  // The camera is turned to him and given 1.5 seconds, so that the point worked out below is on
  // the screen and still holds when tapped.
  TravellingMerchantShop::LookAtMerchant();
  RunFor(1.5f);
  // His position raised by 0.85, so that the tap lands on his body and not at the ground under
  // him.
  const engine::Vec3 body = Shop().MerchantRole()->GetNode().Position() + engine::Vec3(0, 0.85f, 0);
  playthrough.Tap(engine::Vec2(CameraController::Instance().Main()->WorldToScreenPoint(body)));
  RunFor(0.5f);
  EXPECT_TRUE(Shows("EventPanel"));
  Tap("EventPanel/option0");
  Shop().MerchantRole()->TapRole();
  RunFor(0.5f);
  EXPECT_FALSE(play::FindShown("EventPanel/next").empty()) << "the panel was not opened afresh over its result";
}

TEST_F(MerchantVisitTest, NoMerchantComesOnceTheVisitsHaveReachedTheirLimit) {
  GameData& save = GameData::Instance();
  save.UnlockCustomer(kGuest);
  // The count is filled up before the level is set; the other way round he would already have come
  // when the limit was reached.
  save.AddTravelMerchantDayCount(Shop().DailyMaxCount());
  LevelManager::Instance().SetPlayerLevel(kMerchantLevel);
  RunFor(1);
  EXPECT_FALSE(Shop().Merchant());
  // Asking for a visit outright must meet the same limit as the opening of the feature.
  Shop().AddEvent();
  EXPECT_FALSE(Shop().Merchant());
}

TEST_F(MerchantVisitTest, AVisitThatTimesOutLeavesNothingBehind) {
  OpenTheFeature();
  AwaitStanding();
  const int visits = GameData::Instance().GetTravelMerchantDayCount();
  const int gold = GameData::Instance().GetGold();
  // The whole waiting time passes without an answer; the walk out of the street then gets up to 90
  // seconds more.
  RunFor(Shop().WaitTime());
  EXPECT_TRUE(playthrough.WaitUntil([&] { return !Shop().Merchant(); }, 90));
  EXPECT_FALSE(GameData::Instance().GetMerchantVisit());
  EXPECT_EQ(GameData::Instance().GetTravelMerchantDayCount(), visits) << "an unanswered visit does not count";
  EXPECT_TRUE(play::FindShown("CustomerEventTipsHudItem").empty());
  EXPECT_TRUE(play::FindShown("HomePanel/merchant").empty());
  EXPECT_GE(GameData::Instance().GetGold(), gold);
}

TEST_F(MerchantVisitTest, AGameEndedDuringTheQuestionsFindsHimWaitingAtTheNextOneAndPaysNothingTwice) {
  OpenTheFeature();
  AwaitStanding();
  Tap("HomePanel/merchant");
  // Answered, but "next" is not tapped: the game ends with the result still on show, and the save
  // must already stand at the second question, index 1.
  Tap("EventPanel/option0");
  RunFor(0.5f);
  const int happy = Shop().Merchant()->HappyPoint();
  const int visits = GameData::Instance().GetTravelMerchantDayCount();
  const int gold = GameData::Instance().GetGold();

  Restart();
  RunFor(1);
  ASSERT_TRUE(Shop().Merchant());
  EXPECT_EQ(Shop().Merchant()->CurrEventIdx(), 1);
  EXPECT_EQ(Shop().Merchant()->HappyPoint(), happy);
  EXPECT_EQ(GameData::Instance().GetTravelMerchantDayCount(), visits);
  EXPECT_GE(GameData::Instance().GetGold(), gold) << "what the answer paid was kept";
  AwaitStanding();
  Tap("HomePanel/merchant");
  Await("EventPanel");
  AnswerFirstOption();
  EXPECT_EQ(GameData::Instance().GetTravelMerchantDayCount(), visits) << "the resumed visit is not counted again";
}

// Killed as a question is answered, the game finds the answer paid with the visit moved on, or neither.
TEST_F(MerchantVisitTest, AKillAtAnyFrameOfAnAnswerPaysItOnceWithTheVisitMovedOnOrNotAtAll) {
  TravellingMerchantShop& shop = Shop();
  OpenTheFeature();
  AwaitStanding();
  Tap("HomePanel/merchant");
  Await("EventPanel/option0");
  // With at least two questions the first answer leaves the visit open, so its index and happiness
  // can still be read from the save afterwards.
  ASSERT_GE(shop.Merchant()->TotalEventNum(), 2);

  // What an answer can pay or take: the gold, the diamonds and every item that the options on show name.
  engine::List<int> items;
  for (const int optionId : shop.Merchant()->CurrentEventConfig()->option) {
    const auto option = GameDataHelp::Instance().GetEventQuestionConfigById(optionId);
    for (const auto* triples : {&option->reward, &option->punishment}) {
      // Rewards and punishments are flat runs of three numbers with the item id in the middle, so
      // the ids stand at 1, 4, 7 and so on.
      for (int i = 1; i < triples->Count(); i += 3) items.push_back((*triples)[i]);
    }
  }
  // Holds its own copy of the item ids and fetches the managers on each call, so the same snapshot
  // can be taken in a reopened game. A missing visit reads as -1, which differs from index 0.
  const auto look = [items] {
    GameData& save = GameData::Instance();
    std::vector<int> seen = {save.GetGold(), save.GetDiamond(), save.GetTravelMerchantDayCount()};
    for (const int item : items) seen.push_back(PropsManager::Instance().GetPropsCount(item));
    const auto visit = save.GetMerchantVisit();
    seen.push_back(visit ? visit->eventIdx : -1);
    seen.push_back(visit ? visit->happy : -1);
    return seen;
  };
  RunFor(1);
  const std::vector<int> before = look();

  Tap("EventPanel/option0");
  KillAtFrames kills;
  // Copies are taken from the very frame of the tap up to 1200 frames later, close together at
  // first, where the payment and the step of the visit happen.
  kills.Copy(playthrough, {0, 1, 2, 3, 5, 10, 30, 60, 120, 600, 1200});
  const std::vector<int> after = look();
  // If the answer changed nothing, before and after would be equal and the verdict below would
  // prove nothing.
  ASSERT_NE(after, before);
  // The running game is ended before the copies are opened, as the snapshot reads managers of
  // which there is one instance each.
  playthrough.Quit();
  EXPECT_EQ(KillVerdict(kills.Reopen(look), before, after), "");
}

}  // namespace
