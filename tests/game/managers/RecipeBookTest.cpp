/*
 * Checks how dishes enter the recipe book, what a repeated one turns into, and what a restart
 * keeps. Research and draws both report a result type that tells a new dish from a converted
 * duplicate, and the dish objects carry level, experience and score. The last test needs no booted
 * game, as it works on a lone FoodData.
 */
#include "data/config/rows/FoodRows.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/items/PropsManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using Result = FoodManager::ResearchFoodResult::ResultType;

constexpr int kEggs = 10001, kNewDish = 10004;

class RecipeBookTest : public GameTest {
 protected:
  static FoodManager& Book() { return FoodManager::Instance(); }
  static IntList OwnedIds() {
    IntList ids;
    for (const auto& dish : Book().GetFoodDataList()) ids.push_back(dish->Id());
    return ids;
  }
};

TEST_F(RecipeBookTest, ResearchGivesTheDishAndThenExperienceAndItems) {
  EXPECT_EQ(Book().ResearchOneFood(kNewDish).type, Result::NoConversion);
  const auto dish = Book().GetFoodData(kNewDish);
  const Korvel::FoodConfig& row = *dish->Config();
  EXPECT_EQ(Book().ResearchOneFood(kNewDish).type, Result::NormalConversion);

  // Asks for more levels than the dish has, so it stops at the top, where the score is the row's
  // last entry.
  dish->OnUpLevel(99);
  EXPECT_EQ(dish->Score(), row.score.back());
  EXPECT_EQ(Book().ResearchOneFood(kNewDish).type, Result::MaxLevelConversion);
  // Both duplicates, the one before and the one at the top level, give experience as well as
  // items, hence twice each amount.
  EXPECT_EQ(dish->Exp(), 2 * row.repeat);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(row.repeatItem[0]), 2 * row.repeatItem[1]);
}

TEST_F(RecipeBookTest, ADrawNeedsACandidateButNotANewOne) {
  // Zero stands for no candidate.
  EXPECT_EQ(Book().GetLotteryFoodId({static_cast<int>(FoodType::Snack), 1}), 0);
  for (const auto row : Book().GetFoodConfigs({}, {})) {
    if (Book().IsUnlockFood(row)) Book().UnlockFood(row->id);
  }
  // With every dish that can be unlocked already owned, the draw still succeeds and yields a
  // duplicate.
  EXPECT_EQ(Book().RateFood().type, Result::NormalConversion);
}

TEST_F(RecipeBookTest, TheBookComesBackReversedWithItsProgress) {
  EXPECT_THAT(OwnedIds(), ElementsAre(10001, 10002, 10003));
  Book().UpLevel(kEggs, {});
  Book().AddExp(kEggs, 7);
  const int score = Book().Score();

  Restart();
  // Loading turns the order round, so code must not rely on a dish's position across restarts.
  EXPECT_THAT(OwnedIds(), ElementsAre(10003, 10002, 10001));
  EXPECT_EQ(Book().GetFoodData(kEggs)->Level(), 1);
  EXPECT_EQ(Book().GetFoodData(kEggs)->Exp(), 7);
  EXPECT_EQ(Book().Score(), score);
}

TEST(FoodDataTest, EachJobCreditsAServingOnce) {
  FoodData serving;
  serving.AddStaffScore(3.7f, 2);
  serving.AddStaffScore(5, 2);
  serving.AddStaffScore(1, 0);
  serving.AddStaffScore(1, 0);
  serving.AddStaffScore(9, 6);
  // All five scores would add up to 19.7; the second one for job 2 is not added on top of the
  // first.
  EXPECT_EQ(serving.StaffScore(), 14);
  EXPECT_EQ(serving.GetStaffJob(/*largest=*/true), 6);
  // Job 0 was credited too, yet it is passed over when the smallest job is sought.
  EXPECT_EQ(serving.GetStaffJob(/*largest=*/false), 2);
}

}  // namespace
