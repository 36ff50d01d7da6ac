/*
 * Draws one dish in a guest's list of favourites and opens the dish's details on a tap.
 * `UpdateData` keeps the guest's favour data, the dish's row and the favour level that reveals it;
 * `OnClick` later judges the tap by these. Two questions decide the look: has the favour reached
 * that level, and is the dish on the menu?
 */
#include "ui/home/handbook/HandbookDetailFoodCell.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/ui/display/DisplayWidgets.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/food/FoodManager.h"
#include "game/restaurant/guests/CustomerData.h"
#include "ui/food/FoodDetailModel.h"
#include "ui/food/FoodDetailPanel.h"

namespace {

constexpr int kTipsText = 708;
// The tip is kept in hundredths of a percent: 250 is shown as 2.5%.
constexpr float kTipHundredths = 100;

}  // namespace

void HandbookDetailFoodCell::Describe(engine::Type<HandbookDetailFoodCell>& type) {
  type.Base<UIBind>()
      .Required("nameText", &HandbookDetailFoodCell::nameText)
      .Field("priceText", &HandbookDetailFoodCell::priceText)
      .Required("iconImage", &HandbookDetailFoodCell::iconImage)
      .Field("qualityImage", &HandbookDetailFoodCell::qualityImage)
      .Required("lvText", &HandbookDetailFoodCell::lvText)
      .Field("scoreText", &HandbookDetailFoodCell::scoreText)
      .Required("lockNode", &HandbookDetailFoodCell::lockNode)
      .Required("unlockNode", &HandbookDetailFoodCell::unlockNode)
      .Required("getNode", &HandbookDetailFoodCell::getNode)
      .Field("starSlider", &HandbookDetailFoodCell::starSlider)
      .Action("OnClick", &HandbookDetailFoodCell::OnClick);
}

// A kind that has never come reveals none of its dishes, not even those of favour level 0.
int HandbookDetailFoodCell::FavourLevel() const { return customerData ? customerData->FavoLv() : -1; }

void HandbookDetailFoodCell::UpdateData(int customerId, int foodId, int unlockLv) {
  _unlockLv = unlockLv;
  customerData = GameData::Instance().GetUnlockCustomerData(customerId);
  foodConfig = GameDataHelp::Instance().GetFoodConfigById(foodId);
  if (foodConfig) {
    nameText->SetText(Korvel::LocalizationManager::GetString(foodConfig->name));
    EngineEx::SetSprite(iconImage, foodConfig->icon);
    if (qualityImage && !foodConfig->qualitybg.empty()) EngineEx::SetSprite(qualityImage, foodConfig->qualitybg);
  } else {
    // An unknown dish clears the name and icon, so that a cell used before does not go on showing
    // its former dish.
    nameText->SetText("");
    EngineEx::SetSprite(iconImage, "");
    GameDebug::LogError("不存在食谱id:" + std::to_string(foodId));
  }
  lvText->SetText(std::to_string(unlockLv));
  const bool revealed = FavourLevel() >= unlockLv;
  const bool onMenu = FoodManager::Instance().IsUnlockFood(foodId);
  // Exactly one of the three nodes is on. At favour level 3, a dish with unlock level 2 shows
  // `unlockNode` while it is off the menu and `getNode` once it is on it; a dish with unlock level
  // 4 shows `lockNode`.
  lockNode->SetActive(!revealed);
  unlockNode->SetActive(revealed && !onMenu);
  getNode->SetActive(revealed && onMenu);

  const engine::Shared<FoodData> dish = FoodManager::Instance().GetFoodData(foodId);
  if (!dish || !foodConfig) return;
  if (starSlider && !foodConfig->score.empty()) {
    // Dish levels count from 0, hence the + 1: level 2 with five scores fills 3/5, or 0.6. The
    // check for an empty list above keeps the divisor from being zero.
    starSlider->SetValue(static_cast<float>(dish->Level() + 1) / static_cast<float>(foodConfig->score.Count()));
  }
  // The level is the index into the tips, so a level past the end of the list leaves the text
  // alone.
  if (priceText && dish->Level() < foodConfig->gratuity.Count()) {
    const float tip = static_cast<float>(foodConfig->gratuity[dish->Level()]) / kTipHundredths;
    priceText->SetText(Korvel::LocalizationManager::GetString(kTipsText) + engine::Format("+{0}%", tip));
  }
}

void HandbookDetailFoodCell::OnClick() {
  // The same conditions as for `getNode`, so a tap works only on a dish shown as being on the
  // menu.
  if (!foodConfig || FavourLevel() < _unlockLv || !FoodManager::Instance().IsUnlockFood(foodConfig->id)) return;
  // The model is filled before the panel is shown, so the dish is in place when the panel opens.
  Core::UI::GetModel<FoodDetailModel>().SetData(FoodManager::Instance().GetFoodData(foodConfig->id),
                                                FoodDetailSource::None);
  Korvel::UIManager::Instance().Show<FoodDetailPanel>({.layer = 11});
}
