/*
 * Buys, uses and unlocks facilities through the manager, then reads the outcome from the slots,
 * the save data, the path graph and the scene's own picture. A facility id leads to a region, an
 * area and a tag, and these three find the slot whose model and data the tests inspect. Purchases
 * are followed by a few steps before models and paths are examined, since a slot may change its
 * model later than its data. The last test fills the whole restaurant tier by tier and walks to
 * its destinations.
 */
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/save/GameData.h"
#include "engine/nav/PathGraph.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "framework/util/scene/CameraEx.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/managers/facilities/FloorManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/restaurant/facilities/WaitPew.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/RestaurantCamera.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::Vec2;
using ::testing::StartsWith;

constexpr int kGarden = 1, kDiningRoom = 2, kUpstairs = 7;
// Area ids, from which Tier makes facility ids: the second tier in area 201 is 201 * 10 + 2 =
// 2012.
constexpr int kFirstTableArea = 201, kSecondTableArea = 202, kFifthTableArea = 205, kPewArea = 103;

// True when at least one illusion set lists the id. It searches the sets anew on each call.
bool IsSkin(int facilityId) {
  return GameDataHelp::Instance().GetAllIllusionConfig().Any(
      [facilityId](const auto& set) { return set->facilityId.Contains(facilityId); });
}

// An area's facilities are numbered from its own id.
int Tier(int area, int tier) { return area * 10 + tier; }

class FacilitiesTest : public GameTest {
 protected:
  static FacilityManager& Facilities() { return FacilityManager::Instance(); }

  // The tiers of one area that share a tag share a slot, so asking with one tier's id can return a
  // slot that holds another tier.
  static Ref<FacilityInstance> SlotOf(int facilityId) {
    const FacilityData facility(facilityId);
    return FacilityInstanceManager::Instance().GetFacilityInstance(facility.Region(), facility.Area(), facility.Tag());
  }

  // Buying alone does not put a facility in its slot; Use does that, and works on what has been
  // bought.
  static void Install(int facilityId) {
    Facilities().Buy(facilityId, true);
    Facilities().Use(facilityId, false, true);
  }

  // Without opening the regions, so that no guests come.
  void InstallEverything(int tier) {
    // The upper floor has to exist before the loop installs into its areas.
    FloorManager::Instance().CreateFloorObject(kUpstairs);
    for (const auto& area : GameDataHelp::Instance().GetAllAreaConfig()) {
      // Tiers count from 1 and are capped at what the area offers: with two facilities, tier 3
      // gives index min(3, 2) - 1 = 1, the last. An area needs at least one facility, or the index
      // would be -1.
      Install(area->facilityConfig[std::min(tier, area->facilityConfig.Count()) - 1]->id);
    }
    Step(2);
  }
};

TEST_F(FacilitiesTest, ARegionOpensWithItsFreeAreasAndLosesItsDustSheets) {
  const auto dustSheet = engine::Scenes::FindNode("DiningRoom/shut")->Child(0);
  // Without this the check at the end would also pass for a sheet that was hidden all along.
  ASSERT_TRUE(dustSheet->IsActiveInHierarchy());

  Facilities().UnlockRegion(kDiningRoom);

  EXPECT_TRUE(Facilities().IsUnlockRegion(kDiningRoom));
  EXPECT_TRUE(GameData::Instance().IsUnlockWorkId(1));
  EXPECT_TRUE(SlotOf(Tier(kFirstTableArea, 1))->FacilityGo());
  // The slot exists though nothing stands in it: only the free area gets a model when the region
  // opens.
  EXPECT_FALSE(SlotOf(Tier(kSecondTableArea, 1))->FacilityGo());
  EXPECT_FALSE(GameData::Instance().GetAreaUnlock(kSecondTableArea));
  EXPECT_FALSE(dustSheet->IsActiveInHierarchy());
  EXPECT_EQ(Facilities().GetMinGoldFacilityConfig()->preID, 0);
}

TEST_F(FacilitiesTest, APurchaseCountsOnceAndTheOneInUseSurvivesARestart) {
  const int plain = Tier(kFirstTableArea, 1), better = Tier(kFirstTableArea, 2);
  Install(plain);
  Install(better);
  // Taken once both tiers are owned, so that whatever follows must leave it unchanged.
  const int score = LevelManager::Instance().GetLevelScore(ScoreType::Decor);
  Facilities().Buy(better, true);
  // The third tier was not bought, so asking to use it must change neither the score nor the
  // facility in use.
  Facilities().Use(Tier(kFirstTableArea, 3), false, true);
  EXPECT_EQ(LevelManager::Instance().GetLevelScore(ScoreType::Decor), score);

  Restart();

  FacilityManager::Facilities owned;
  Facilities().GetAllFacility(owned);
  ASSERT_EQ(owned.Count(), 2);
  // The one in use comes first in the list, although it was bought second.
  EXPECT_EQ(owned[0]->Id(), better);
  EXPECT_FALSE(owned[1]->IsUsing());
  EXPECT_EQ(SlotOf(plain)->GetFacilityData()->Id(), better);
  EXPECT_EQ(LevelManager::Instance().GetLevelScore(ScoreType::Decor), score);
}

TEST_F(FacilitiesTest, AWonFacilityOpensItsRegionAndArea) {
  // No region is opened beforehand; the unlock has to bring the region, the area and the model by
  // itself.
  Facilities().UnlockItemFacility(Tier(kPewArea, 2));

  EXPECT_TRUE(Facilities().IsUnlockRegion(kGarden));
  EXPECT_TRUE(GameData::Instance().GetAreaUnlock(kPewArea));
  EXPECT_THAT(SlotOf(Tier(kPewArea, 2))->FacilityGo()->Name(), StartsWith("Pew2"));
}

TEST_F(FacilitiesTest, ABusySlotKeepsItsModelUntilItIsFreeAndThenShowsTheWornSkin) {
  Install(Tier(kPewArea, 1));
  Step();
  const auto pew = SlotOf(Tier(kPewArea, 1)).As<WaitPew>();
  pew->SetState(FacilityState::Using);
  pew->TakeASeat()->SetUsing(true);
  // The first tier's pew has a single seat, so a second guest gets none.
  EXPECT_FALSE(pew->TakeASeat());

  // Both changes arrive while the slot is busy: the save data takes them at once, the model has to
  // wait.
  Install(Tier(kPewArea, 2));
  GameData::Instance().SetWearIllusionId(pew->GetFacilityData()->Config()->suitTag, Tier(kPewArea, 3));
  Step();
  EXPECT_THAT(pew->FacilityGo()->Name(), StartsWith("Pew1"));

  pew->SetState(FacilityState::Free);
  Step();
  // The worn skin wins over the installed second tier. The seat taken on the old model does not
  // carry over to the new one.
  EXPECT_THAT(pew->FacilityGo()->Name(), StartsWith("Pew3"));
  EXPECT_TRUE(pew->TakeASeat());
}

TEST_F(FacilitiesTest, AModelReusedInAnotherSlotBlocksTheWayThere) {
  Install(Tier(kFirstTableArea, 1));
  Step(2);
  const auto model = SlotOf(Tier(kFirstTableArea, 1))->FacilityGo();
  // The second tier pushes the first tier's model out of its slot, which leaves that model free
  // for the fifth table.
  Install(Tier(kFirstTableArea, 2));
  Step(2);
  const auto slot = SlotOf(Tier(kFifthTableArea, 1));
  ASSERT_TRUE(engine::PathGraph::Active()->IsWalkable(slot->GetNode().Position()));

  Install(Tier(kFifthTableArea, 1));
  Step(2);

  // The same node must come back, or the walkability check below would say nothing about reused
  // models.
  ASSERT_EQ(slot->FacilityGo(), model);
  EXPECT_FALSE(engine::PathGraph::Active()->IsWalkable(slot->GetNode().Position()));
}

// The runner leads in from the door beside the front desk, and the till's counter stands in front of it: the counter
// may hide none of it, or the runner reads as laid through the counter. With every tier of both, what shows of the
// runner is the same with the counter there and without it.
TEST_F(FacilitiesTest, TheRunnerByTheDoorLiesClearOfTheTillsCounter) {
  constexpr int kTillArea = 209, kRunnerArea = 212;
  Facilities().UnlockRegion(kDiningRoom);
  for (int tier = 1; tier <= 3; ++tier) {
    SCOPED_TRACE(tier);
    Install(Tier(kTillArea, tier));
    Install(Tier(kRunnerArea, tier));
    RunFor(3);  // the puffs of the purchases have gone
    const Ref<engine::Node> till = SlotOf(Tier(kTillArea, tier))->FacilityGo();
    const Ref<engine::Node> runner = SlotOf(Tier(kRunnerArea, tier))->FacilityGo();
    ASSERT_TRUE(till && runner);
    CameraController::Instance().CurrentVirtualCamera()->LookAt(till->Position());
    Step();
    // The pixels that the runner changes, as the scene's camera draws them now.
    const auto runnerShows = [&] {
      const auto draw = [] { return CameraEx::Scene()->Capture(540, 960); };
      const engine::Bitmap with = draw();
      // Two pictures with no step between them differ only by the runner, so the count of
      // differing pixels is what shows of it. It is switched on again before the count, ready for
      // the next call.
      runner->SetActive(false);
      const engine::Bitmap without = draw();
      runner->SetActive(true);
      int shows = 0;
      for (int y = 0; y < with.Height(); ++y) {
        for (int x = 0; x < with.Width(); ++x) shows += with.At(x, y) != without.At(x, y);
      }
      return shows;
    };
    const int besideTheCounter = runnerShows();
    till->SetActive(false);
    const int alone = runnerShows();
    till->SetActive(true);
    // Guards the ratio below: with the runner out of view both counts would be 0, and 0 >= 0 would
    // pass.
    ASSERT_GT(alone, 1000) << "the runner is in view";
    // One pixel in a hundred may differ: of 20'000 alone, 19'800 must still show beside the
    // counter.
    EXPECT_GE(besideTheCounter, alone * 0.99) << "the counter hides " << alone - besideTheCounter << " of its pixels";
  }
}

TEST_F(FacilitiesTest, EveryFacilityHasASlotAndEveryDestinationStaysInReach) {
  for (const int tier : {1, 2, 3}) {
    InstallEverything(tier);
    for (const auto& facility : GameDataHelp::Instance().GetAllFacilityConfig()) {
      if (IsSkin(facility->id)) continue;  // worn by the slot of its skin group, never standing in one of its own
      ASSERT_TRUE(SlotOf(facility->id) && SlotOf(facility->id)->FacilityGo()) << facility->id;
    }
    const Vec2 gate = engine::Scenes::FindNode("entrance")->Position();
    const Vec2 landing = engine::Scenes::FindNode("stairsTop")->Position();
    for (const auto& destination : engine::Scenes::FindComponents<Destination>()) {
      const Vec2 goal = destination->GetNode().Position();
      // Goals nearer to the top of the stairs are approached from there, the others from the
      // entrance, by straight distance.
      const Vec2 start = glm::distance(goal, landing) < glm::distance(goal, gate) ? landing : gate;
      const auto path = engine::PathGraph::Active()->FindPath(start, goal);
      // With no path the walk ends where it began, so an unreachable goal fails on its distance
      // like a path that stops short.
      const Vec2 end = path.empty() ? start : path.back();
      // Guests cover the last step onto a chair by sitting down.
      EXPECT_LT(glm::distance(end, goal), destination.As<Seat>() ? 0.5f : 0.15f) << destination->GetNode().Path();
    }
  }
}

}  // namespace
