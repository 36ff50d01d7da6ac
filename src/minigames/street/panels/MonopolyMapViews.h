#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/panels/BaseUI.h"
#include "ui/tasks/CheckpointCells.h"

namespace Korvel {
struct FoodConfig;
struct MapConfig;
}  // namespace Korvel
namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
class Slider;
}  // namespace engine
class CheckList;
class PropItemUI;

// The title card of a map: its name and a line about it.
class MonopolyStartTipsUI : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyStartTipsUI>& type);

  void SetData(engine::Ptr<const Korvel::MapConfig> cfg);

 private:
  engine::Ref<engine::Label> _txtName, _txtDesc;
  engine::Ptr<const Korvel::MapConfig> _mapConfig;
};

// Shown over the board at a map's first visit; it hides the story and the guide's talk while it stands, and goes by
// itself after a few seconds.
class MonopolyStartPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyStartPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;

 private:
  engine::Routine HideLater();

  engine::Ref<MonopolyStartTipsUI> startTips;
  float startTipsHideTime = 5;
  engine::List<engine::Ref<engine::Node>> _hidden;
};

// One recipe that a map's progress teaches.
class MonopolyFoodCell : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyFoodCell>& type);

  void UpdateData(const Korvel::FoodConfig& cfg);

 private:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText;
};

// How far the open map is: its score towards the last boss, the reward for finishing it and its recipes.
class MonopolyPassPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyPassPanel>& type);

  void OnShow(const std::any&) override;

 private:
  void FillFood(const engine::ListCell& cell);

  engine::Ref<engine::Label> streetNameText, sliderText;
  engine::Ref<engine::Slider> slider;
  engine::Ref<PropItemUI> completeRewardCell;
  engine::Ref<engine::ListView> contentListView;
  engine::List<engine::Ptr<const Korvel::FoodConfig>> _listDatas;
};

// The open map is done: its picture, what it paid and its recipes. Closing it leaves the board for the map choice.
class MonopolyMapEndPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<MonopolyMapEndPanel>& type);

  void OnShow(const std::any&) override;
  void OnHide() override;

 private:
  void FillFood(const engine::ListCell& cell);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::ListView> contentListView;
  engine::Ref<CheckList> rewardList;
  engine::List<engine::Ptr<const Korvel::FoodConfig>> _listDatas;
  engine::List<int> rewards;
};

// A dish of a street battle's start panel, scored with the bonus of the chefs picked for it.
class MonopolyDishesUI : public CheckDishesUI {
 public:
  static void Describe(engine::Type<MonopolyDishesUI>& type);

  int SetScore(const FoodData& dish) override;
};

// A job of a street battle's start panel: its name with the picked count, and its seats.
class MonopolyJobUI : public CheckJobUI {
 public:
  static void Describe(engine::Type<MonopolyJobUI>& type);

  void RefreshUI() override;
};
