#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/managers/food/FoodManager.h"
#include "ui/food/FoodDetailModel.h"

class TabController;
namespace Korvel {
class StarLevelSlider;
}
namespace engine {
class ListView;
struct ListCell;
}  // namespace engine

// The restaurant's dishes by type and sub-type: which of them the player owns, the menu's score, and the way to each
// owned dish's details.
class MenuPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MenuPanel>& type);

  void OnShow(const std::any&) override;
  // Owned dishes first, best first; then the others by id.
  static void SortRows(FoodManager::Rows& rows);
  // While the story task in hand asks for a dish's star, the dish of `rows` to open for it: the first owned one that
  // can take its star now, else the first owned one. 0 for none.
  static int DishToPoint(const FoodManager::Rows& rows);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTabSelected();
  void BuildList(int mainType, int subType);
  void RefreshScore();
  void OnDishesChange();
  void FillCell(const engine::ListCell& cell);

  engine::Ref<TabController> typeTabs;
  engine::Ref<engine::ListView> foodList;
  engine::Ref<engine::Label> countText, scoreText;

  FoodManager::Rows rows_;
  FoodDetailModel::Dishes dishes_;  // one for each row, empty for a dish not owned
  int pointed_ = 0;                 // the dish that the hand points at, for a story task to give one a star
  int mainType_ = -1;
  int subType_ = -1;
  bool wasShown_ = false;
};

// One dish of the menu or of the research preview: owned, still to get, or locked.
class MenuFoodCell : public UIBind {
 public:
  static void Describe(engine::Type<MenuFoodCell>& type);

  // Without a list, as in the preview, the details it opens have nothing to page through.
  void SetData(FoodManager::Row row, const FoodDetailModel::Dishes* dishes);
  // The hand that shows which dish to open for the task in hand.
  void ShowPointer(bool shown);
  void OnFoodInfoPanel();

 private:
  engine::Ref<engine::Image> icon, qualityBg, greyIcon, greyQualityBg;
  engine::Ref<engine::Label> nameText, awaitText, lockText;
  engine::Ref<engine::Node> ownedGroup, awaitGroup, lockGroup, tips;
  engine::Ref<Korvel::StarLevelSlider> stars;
  FoodManager::Row row_;
  const FoodDetailModel::Dishes* dishes_ = nullptr;
};

// The part of the research panel that lists what research can still bring.
class MenuPreviewPanel : public UIBind {
 public:
  static void Describe(engine::Type<MenuPreviewPanel>& type);

  void OnShow();

 private:
  void FillCell(const engine::ListCell& cell);

  engine::Ref<engine::ListView> grid;
  engine::Ref<engine::Label> countText;
  FoodManager::Rows rows_;
};
