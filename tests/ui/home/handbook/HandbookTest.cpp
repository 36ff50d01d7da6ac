/*
 * Drives the handbook's guest list and a guest's own page by taps, and checks what they show
 * against the config rows and save that the game itself reads. The tests put the shared singletons
 * (save, foods, items) into the wanted state first and open the panel after, so that the page is
 * built from that state. Expected texts and amounts come from the tables, not from literals, so a
 * change of balance leaves the tests standing.
 */
#include <utility>

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "support/GameTest.h"
#include "ui/home/handbook/HandbookDetailPanel.h"
#include "ui/home/handbook/HandbookPanel.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

constexpr int kMrsLin = 1;  // likes Sunny Eggs from the start and the tea before it is on the menu
constexpr int kSunnyEggs = 10001;
constexpr int kJasmineTea = 20003;

Korvel::UIManager& Panels() { return Korvel::UIManager::Instance(); }
// The node must be on screen and carry a Label, since front() has no answer for an empty result:
// await it first.
std::string TextOf(const std::string& name) {
  return play::FindShown(name).front()->GetComponent<engine::Label>()->Text();
}
bool IsShown(const std::string& name) { return !play::FindShown(name).empty(); }
std::string Localized(int id) { return Korvel::LocalizationManager::GetString(id); }
const Korvel::CustomerLevelConfig& LevelRow(int level) {
  return *GameDataHelp::Instance().GetCustomerLevelConfigByLv(level);
}

class HandbookTest : public GameTest {
 protected:
  // Unlocks the guest before fetching their data, then adds one row's exp for each level, from row
  // 0 up: three levels take rows 0, 1 and 2 and end at level 3. With zero levels the guest is
  // merely known. A claim made on the page shows in the returned object.
  engine::Shared<CustomerData> Favour(int kind, int levels) {
    GameData::Instance().UnlockCustomer(kind);
    const engine::Shared<CustomerData> favour = GameData::Instance().GetUnlockCustomerData(kind);
    for (int level = 0; level < levels; ++level) favour->AddFavoExp(LevelRow(level).exp);
    return favour;
  }
  void OpenPage(int kind) {
    Panels().Show<HandbookDetailPanel>({.layer = 11, .param = GameDataHelp::Instance().GetCustomerConfigById(kind)});
    Await("HandbookDetailPanel/name");
  }
};

TEST_F(HandbookTest, AGuestWhoHasNeverComeIsAShadowWithAHintAndAllTheirDishesLocked) {
  const auto& guests = GameDataHelp::Instance().GetAllCustomerConfig();
  const auto stranger = guests.back();
  ASSERT_FALSE(GameData::Instance().IsUnlockCustomer(stranger->id));
  Panels().Show<HandbookPanel>();
  Await("HandbookPanel/guests");
  // The stranger is the table's last row, so the list goes to its end before their card is awaited
  // and tapped.
  Panels().FindUI<HandbookPanel>()->GetComponentInChildren<engine::ListView>()->ScrollToIndex(guests.Count() - 1);
  const std::string cell = "HandbookPanel/guest" + std::to_string(stranger->id);
  Await(cell + "/hint");
  EXPECT_EQ(TextOf(cell + "/name"), "？？？");
  EXPECT_EQ(TextOf(cell + "/hint"), Localized(stranger->unlockNotice));
  EXPECT_FALSE(IsShown(cell + "/known"));

  Tap(cell);
  Await("HandbookDetailPanel/dishes/cell0/locked");
  EXPECT_FALSE(IsShown("HandbookDetailPanel/favour"));
  EXPECT_FALSE(IsShown("HandbookDetailPanel/reward"));
  for (int i = 0; i < stranger->favorite.Count(); ++i) {
    EXPECT_TRUE(IsShown("HandbookDetailPanel/dishes/cell" + std::to_string(i) + "/locked")) << i;
  }
}

// A card tells the level that lets its guest come only until the restaurant has it; from then on, with the guest
// still unmet, it says they are due, not a level that is already reached.
TEST_F(HandbookTest, AnUnmetGuestsHintNamesTheirLevelOnlyUntilItIsReached) {
  constexpr int kFromLevelFour = 7;
  const auto guest = GameDataHelp::Instance().GetCustomerConfigById(kFromLevelFour);
  // The levels tried below mean something only while this guest's first condition is 4: 3 is just
  // short, 4 the threshold itself, 9 well past it.
  ASSERT_EQ(guest->unlockConditions.at(0), 4);
  const std::string hint = "HandbookPanel/guest" + std::to_string(kFromLevelFour) + "/hint";
  for (const auto& [level, text] : {std::pair{3, guest->unlockNotice}, std::pair{4, 440191}, std::pair{9, 440191}}) {
    GameData::Instance().SetPlayerLevel(level);
    Panels().Show<HandbookPanel>();
    Await(hint);
    EXPECT_EQ(TextOf(hint), Localized(text)) << level;
    Panels().Hide<HandbookPanel>();
    // Gives the closing panel time to go, so that the next round reads the hint of a newly opened
    // one.
    RunFor(1);
  }
}

TEST_F(HandbookTest, EachFavourRewardIsClaimedOnceAndInOrder) {
  const engine::Shared<CustomerData> favour = Favour(kMrsLin, 3);
  // Level 3 is reached but only level 1's reward is taken, so two are due and the page must offer
  // the lower, level 2's.
  ASSERT_EQ(favour->FavoLv(), 3);
  ASSERT_TRUE(favour->GetReward());  // level 1's, claimed before
  OpenPage(kMrsLin);
  EXPECT_EQ(TextOf("HandbookDetailPanel/next/count"), std::to_string(LevelRow(2).rewardNum));
  EXPECT_TRUE(IsShown("HandbookDetailPanel/claim"));

  const int item = LevelRow(2).reward;
  // Counted before the tap, as the claim is judged by the difference and not by a total.
  const int before = PropsManager::Instance().GetPropsCount(item);
  Tap("HandbookDetailPanel/claim");
  Step(2);
  EXPECT_EQ(favour->MarkLv(), 2);
  EXPECT_EQ(PropsManager::Instance().GetPropsCount(item), before + LevelRow(2).rewardNum);
  EXPECT_TRUE(Panels().FindUI<GetEverythingPanel>());
  // Level 3's is due next.
  EXPECT_EQ(TextOf("HandbookDetailPanel/next/count"), std::to_string(LevelRow(3).rewardNum));
  EXPECT_TRUE(IsShown("HandbookDetailPanel/claim"));
}

TEST_F(HandbookTest, AtTheTopWithEveryRewardClaimedThePageShowsTheLastRewardAsClaimed) {
  // Levels count from 0, so the highest is one less than the number of rows: five rows would end
  // at level 4.
  const int top = GameDataHelp::Instance().GetAllCustomerLevelConfig().Count() - 1;
  const engine::Shared<CustomerData> favour = Favour(kMrsLin, top);
  ASSERT_TRUE(favour->IsMaxLv());
  // Each call claims one level's reward, and the first that finds none due ends the loop.
  while (favour->GetReward()) {
  }
  OpenPage(kMrsLin);
  EXPECT_TRUE(IsShown("HandbookDetailPanel/claimed"));
  EXPECT_FALSE(IsShown("HandbookDetailPanel/claim"));
  EXPECT_EQ(TextOf("HandbookDetailPanel/next/count"), std::to_string(LevelRow(top).rewardNum));
  EXPECT_FLOAT_EQ(play::FindShown("HandbookDetailPanel/bar").front()->GetComponent<engine::Slider>()->Value(), 1);

  // A claim with nothing due changes nothing.
  const int before = favour->MarkLv();
  // Called directly, because the claim button is hidden here and no tap could reach it.
  Panels().FindUI<HandbookDetailPanel>()->OnLvReward();
  EXPECT_EQ(favour->MarkLv(), before);
}

TEST_F(HandbookTest, ADishShowsItsTipOnceOnTheMenuAndOnlyThenOpensItsDetails) {
  Favour(kMrsLin, 0);
  ASSERT_FALSE(FoodManager::Instance().IsUnlockFood(kJasmineTea));
  const engine::Shared<FoodData> eggs = FoodManager::Instance().GetFoodData(kSunnyEggs);
  ASSERT_TRUE(eggs);
  eggs->SetLevel(2);
  OpenPage(kMrsLin);
  const auto customer = GameDataHelp::Instance().GetCustomerConfigById(kMrsLin);
  // Dish cells stand in the order of the guest's favourites, so a dish's index there names its
  // cell.
  const int eggsAt = customer->favorite.IndexOf(kSunnyEggs);
  const int teaAt = customer->favorite.IndexOf(kJasmineTea);
  const std::string eggsCell = "HandbookDetailPanel/dishes/cell" + std::to_string(eggsAt);
  const std::string teaCell = "HandbookDetailPanel/dishes/cell" + std::to_string(teaAt);
  Await(teaCell + "/unknown");

  const auto row = GameDataHelp::Instance().GetFoodConfigById(kSunnyEggs);
  // The eggs are at level 2, hence gratuity[2]. It is held in hundredths of a percent: 150 would
  // read 1.5, where a whole-number division would give 1.
  EXPECT_EQ(TextOf(eggsCell + "/tip"),
            Localized(708) + engine::Format("+{0}%", static_cast<float>(row->gratuity[2]) / 100));
  EXPECT_FALSE(IsShown(teaCell + "/known"));

  // The locked dish is tapped first: once the eggs have opened the details, their absence could no
  // longer be checked.
  Tap(teaCell);
  Step(2);
  EXPECT_FALSE(Panels().FindUI("FoodDetailPanel"));
  Tap(eggsCell);
  Await("FoodDetailPanel");
}

}  // namespace
