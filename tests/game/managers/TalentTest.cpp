/*
 * Checks that a talent is activated by a card, grows for cards and points, stops at its last level
 * and comes back after a restart.
 */
#include "game/managers/talents/TalentMgr.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"

namespace {

constexpr int kKnifeWork = 1, kKnifeCard = 60001;
constexpr int kPoints = PropsManager::ItemId::StreetPoints;

class TalentTest : public GameTest {
 protected:
  static TalentMgr& Talents() { return TalentMgr::Instance(); }
  static PropsManager& Items() { return PropsManager::Instance(); }
  static TalentData& Knife() { return *Talents().TalentDatas().At(kKnifeWork); }
};

TEST_F(TalentTest, ACardActivatesATalentAndFurtherLevelsAlsoCostPoints) {
  Items().AddProps(kKnifeCard, 3);
  Talents().CheckAutoActivation();
  EXPECT_FLOAT_EQ(Talents().CompAttribute().PrepEfficiency(), 0.03f);

  // Activation took one of the three cards. Without points this step is refused as a whole: the
  // level stays 1 and both remaining cards are kept.
  Talents().OnUpLevel(kKnifeWork);
  EXPECT_EQ(Knife().Lv(), 1);
  EXPECT_EQ(Items().GetPropsCount(kKnifeCard), 2);

  // The second level costs exactly 2 cards and 100 points, so both stocks end at 0.
  Items().AddProps(kPoints, 100);
  Talents().OnUpLevel(kKnifeWork);
  EXPECT_EQ(Items().GetPropsCount(kKnifeCard) + Items().GetPropsCount(kPoints), 0);
  Restart();
  EXPECT_FLOAT_EQ(Talents().CompAttribute().PrepEfficiency(), 0.04f);
}

TEST_F(TalentTest, TheLastLevelTakesNothingMore) {
  while (Knife().HasNextLevel()) Knife().OnUpLevel();
  Items().AddPropsList({kKnifeCard, 500, kPoints, 500});
  Talents().OnUpLevel(kKnifeWork);
  EXPECT_TRUE(Knife().IsMax());
  EXPECT_EQ(Items().GetPropsCount(kKnifeCard) + Items().GetPropsCount(kPoints), 1000);
}

}  // namespace
