#pragma once

#include <optional>

#include "framework/ui/panels/BaseUI.h"
#include "ui/food/FoodDetailModel.h"
#include "ui/widgets/FrameCover.h"

class CheckList;
namespace Korvel {
class StarLevelSlider;
struct FoodConfig;
}  // namespace Korvel

// All about one owned dish, with its next star. Openers fill `FoodDetailModel` first; from the menu the arrows page
// through the menu's dishes.
class FoodDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<FoodDetailPanel>& type);

  void OnShow(const std::any&) override;
  void RefreshUI();

  void OnLevelUp();
  // Says what opens a dish's stars, while the Upgrade button waits for that.
  void OnLevelUpLocked();
  void OnLeft();
  void OnRight();
  void OnHidePanel();

 private:
  static FoodDetailModel& Model() { return GetModel<FoodDetailModel>(); }
  // Pairs of item and amount: the gold, and cookies for the experience still missing.
  static engine::List<int> PriceList(const FoodData& dish);
  void ShowNumbers(const FoodData& dish);
  void ShowIngredients(const Korvel::FoodConfig& row);
  void ShowNextLevel(const FoodData& dish);
  void ShowLevelUpButton(bool isReached, bool canPay, const std::string& text);
  // Gold comes and goes while the panel is open: the button follows it.
  void Update() override;
  void TurnTo(int index);

  engine::Ref<engine::Image> icon, qualityBg;
  engine::Ref<engine::Label> nameText, infoText, scoreText, priceText, salesText, outTimeText, prepareTimeText;
  engine::Ref<engine::Label> cuisineText, cookingText;
  engine::Ref<Korvel::StarLevelSlider> stars;
  engine::List<engine::Ref<engine::Image>> ingredients;
  engine::Ref<engine::Node> arrows, nextGroup, maxGroup, levelUpNode, tipsNode;
  engine::Ref<engine::Button> levelUpButton;
  engine::Ref<engine::Label> levelUpText, expText, tipsText, nextScoreText, nextPriceText;
  engine::Ref<engine::Slider> expBar;
  engine::Ref<engine::Label> expNote;  // how missing experience is made up
  // Stands in the Upgrade button's place, greyed, until stars can be raised, and names what opens them.
  engine::Ref<engine::Node> lockedNode;
  engine::Ref<engine::Label> lockedText;
  std::optional<bool> shownAble_;  // whether the level-up button last looked able
  engine::Ref<CheckList> priceList;

  FrameCover cover_;
  FoodDetailModel::Dishes dishes_;  // the owned ones of the model's list
  int index_ = -1;
};
