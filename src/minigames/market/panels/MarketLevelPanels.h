#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"

namespace Korvel {
struct FoodConfig;
struct SupermarketLevel;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class ListView;
class Node;
class Slider;
struct ListCell;
}  // namespace engine

using FoodRows = engine::List<engine::Ptr<const Korvel::FoodConfig>>;

// One dish in the list of what a market level brings.
class UnLockFoodCell : public UIBind {
 public:
  static void Describe(engine::Type<UnLockFoodCell>& type);
  void SetFood(const Korvel::FoodConfig& food);

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Label> nameText;
};

// The dishes that a market level brings, in a grid.
class UnLockFoodUI : public UIBind {
 public:
  static void Describe(engine::Type<UnLockFoodUI>& type);
  void OnShow(FoodRows list);
  int Count() const { return foods.Count(); }

 private:
  void OnRender(const engine::ListCell& entry);

  engine::Ref<engine::ListView> foodList;
  engine::Ref<engine::Node> noneHint;  // shown when the level brings no dish
  FoodRows foods;
};

// The dishes of a level's row that exist; a missing one is logged.
FoodRows MarketLevelFoods(const Korvel::SupermarketLevel& level);

// The market's level: what each match earns in research, the experience toward the next level and its dishes.
class MarketLevelPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MarketLevelPanel>& type);
  void OnShow(const std::any&) override;
  // The level whose dishes are shown: the next one, or the highest.
  int ShownLevel() const { return shownLevel; }

 private:
  engine::Ref<engine::Label> levelText;
  engine::Ref<engine::Label> descText;
  engine::Ref<engine::Label> expText;
  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::Label> nextText;
  engine::Ref<UnLockFoodUI> unLockFoodUI;
  int shownLevel = 0;
};

// Shown as the market level rises: the old and new level with their research per match, and the level's dishes.
class MarketLevelUpPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MarketLevelUpPanel>& type);
  void OnShow(const std::any&) override;

 private:
  engine::Ref<engine::Label> txtMarketLevel;
  engine::Ref<engine::Label> txtOldLevel;
  engine::Ref<engine::Label> txtOldLinggan;
  engine::Ref<engine::Label> txtNewLevel;
  engine::Ref<engine::Label> txtNewLinggan;
  // What else the level brings: the shelves it opens.
  engine::Ref<engine::Label> txtShelves;
  // The research per match of both sides, shown only when the new level pays more, and the box that holds the sides.
  engine::Ref<engine::Node> oldResearch;
  engine::Ref<engine::Node> newResearch;
  engine::Ref<engine::RectTransform> levels;
  engine::Ref<UnLockFoodUI> unLockFoodUI;
};
