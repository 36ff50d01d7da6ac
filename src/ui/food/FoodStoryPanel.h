#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "ui/food/FoodStoryMgr.h"
#include "ui/widgets/CheckList.h"

class ItemGridCell;
class FoodStoryGroupItem;
namespace Korvel {
class StarLevelSlider;
}
namespace engine {
class Dropdown;
}

// Why the food stories were opened: from the home screen's collection, or for the story of a new recipe.
enum class FoodStorySource { Codex = 1, NewRecipe };

// The collection of food stories: the list of story types, or the stories of one type.
class FoodStoryPanel : public Korvel::BaseUI {
 public:
  // The panel's parameter; a new recipe names its story type.
  struct Param {
    FoodStorySource source = FoodStorySource::Codex;
    FoodStoryMgr::TypeRow type;
  };

  static void Describe(engine::Type<FoodStoryPanel>& type);

  void OnShow(const std::any& param) override;
  void ShowSelection();
  void ShowGroup(const Korvel::FoodStoryTypeConfig& type);

 private:
  engine::Ref<engine::Node> selectionView;
  engine::Ref<CheckList> selectionList;
  engine::Ref<FoodStoryGroupItem> groupItem;
};

// One story type in the list: locked until its level, else how many of its stories are open.
class FoodStorySelectionCell : public CheckListItem {
 public:
  static void Describe(engine::Type<FoodStorySelectionCell>& type);

  void OnShow(int typeRowId, int index) override;
  void OnOpenFoodStoryGroupItem();

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText, barText, stateText;
  engine::Ref<engine::Slider> bar;
  FoodStoryMgr::TypeRow row_;
};

// The stories of one type, the story that is selected, and the type's reward.
class FoodStoryGroupItem : public UIBind {
 public:
  static void Describe(engine::Type<FoodStoryGroupItem>& type);

  // Also pays the reward of a type that is complete and not paid yet.
  void Fill(const Korvel::FoodStoryTypeConfig& type);
  void Select(const Korvel::FoodStoryConfig& story);
  void OnFoodStoryChange(int option);

 private:
  void CheckReward(const Korvel::FoodStoryTypeConfig& type);
  void FillChoice();

  engine::Ref<CheckList> grid;
  engine::Ref<engine::Slider> rewardBar;
  engine::Ref<engine::Label> rewardBarText, storyText;
  engine::Ref<ItemGridCell> rewardCell;
  engine::Ref<engine::Dropdown> choice;
  FoodStoryMgr::TypeRow type_;
  FoodStoryMgr::Stories stories_;
  engine::Ptr<const Korvel::FoodStoryConfig> selected_;
};

// One dish's story: its picture and stars once the dish is owned, else how to get it.
class FoodStoryCell : public CheckListItem {
 public:
  static void Describe(engine::Type<FoodStoryCell>& type);

  void SetData(engine::Ptr<const Korvel::FoodStoryConfig> story, FoodStoryGroupItem& group);
  void Refresh(const Korvel::FoodStoryConfig* selected);
  void SetCurSelected();

 private:
  engine::Ref<engine::Image> icon, qualityBg;
  engine::Ref<engine::Label> nameText, lockText;
  engine::Ref<engine::Node> openGroup, lockGroup, selectMark;
  engine::Ref<Korvel::StarLevelSlider> stars;
  engine::Ptr<const Korvel::FoodStoryConfig> story_;
  engine::Ref<FoodStoryGroupItem> group_;
};
