/*
 * Registers the food screens' panels, cells and groups with the engine, each under a string equal
 * to its class name; the string is separate from the class, so renaming one leaves the other as it
 * was.
 */
#include "ui/food/FoodDetailPanel.h"
#include "ui/food/FoodStoryPanel.h"
#include "ui/food/MenuPanel.h"
#include "ui/food/ResearchPanel.h"

void RegisterUiFood() {
  engine::Register<FoodDetailPanel>("FoodDetailPanel");
  engine::Register<FoodStoryCell>("FoodStoryCell");
  engine::Register<FoodStoryGroupItem>("FoodStoryGroupItem");
  engine::Register<FoodStoryPanel>("FoodStoryPanel");
  engine::Register<FoodStorySelectionCell>("FoodStorySelectionCell");
  engine::Register<MenuFoodCell>("MenuFoodCell");
  engine::Register<MenuPanel>("MenuPanel");
  engine::Register<MenuPreviewPanel>("MenuPreviewPanel");
  engine::Register<ResearchNoticePanel>("ResearchNoticePanel");
  engine::Register<ResearchPanel>("ResearchPanel");
}
