/*
 * Plays the opening as a player would, tapping whatever prompt is on screen until a given
 * condition holds. PlayUntil drives every wait through TapIfReachable, and OpenRegion alternates
 * those waits with fixed taps in the store, so each region starts from the story panel that the
 * last one led to.
 */
#include "data/save/GameData.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/world/GameWorld.h"
#include "support/GameTest.h"

namespace {

// A new player, who reads every story and taps whatever asks for it.
class OpeningTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDebug::Instance().isCloseGuide = false;
  }

  bool TapIfReachable(const std::string& name) {
    // The tap point is looked up only for a name that is shown.
    const auto point = play::FindShown(name).empty() ? std::nullopt : play::FindTapPoint(name);
    if (point) playthrough.Tap(*point);
    return point.has_value();
  }

  void PlayUntil(const std::function<bool()>& isDone) {
    const std::string targets[] = {"PlotPanel/page",        "GetEverythingPanel/close", "PlayerLevelupPanel/confirm",
                                   "BillPanel/pay",         "OrderHudItem/bubble",      "FoodHudItem/bubble",
                                   "PayBillHudItem/bubble", "CleanHudItem/bubble"};
    // The condition is tested before any tap, and the limit is 300 playthrough seconds from this
    // call.
    for (const double limit = playthrough.Seconds() + 300; !isDone(); RunFor(0.5f)) {
      if (playthrough.Seconds() > limit) throw engine::Error("the opening is stuck");
      // Stops at the first successful tap, so the order of targets is their priority.
      std::ranges::any_of(targets, [this](const std::string& name) { return TapIfReachable(name); });
    }
  }

  void OpenRegion(const std::string& tab) {
    Await("PlotPanel");
    PlayUntil([] { return play::FindShown("PlotPanel").empty(); });
    Tap("HomePanel/store");
    Tap("StorePanel/" + tab);
    Tap("StorePanel/locked/unlock");
    RunFor(0.5f);
    // Read after the unlock, so only later income ends the wait: from 200, 201 is enough.
    const int gold = GameData::Instance().GetGold();
    PlayUntil([=] { return GameData::Instance().GetGold() > gold; });
  }
};

TEST_F(OpeningTest, TheStoryPaysForTheFirstRoomsAndLeadsToTheFirstBill) {
  RunFor(8);
  for (const char* tab : {"garden", "diningRoom", "kitchen"}) OpenRegion(tab);
  PlayUntil([] { return FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::RatingPopup); });
  EXPECT_GE(GameWorld::Instance().BillsPaid(), 1);
}

}  // namespace
