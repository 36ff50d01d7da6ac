#pragma once

#include "framework/ui/panels/UIBind.h"
#include "game/managers/staff/StaffData.h"
#include "ui/hud/BaseHudItem.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Korvel {
struct FoodConfig;
class StarLevelSlider;
}  // namespace Korvel
class FoodData;
class StaffFace;

// A staff member of a stage challenge: in the challenge panels a card that picks or unpicks them for the team, and
// over the judges' table a badge that shows them at work while the judges eat.
class CheckStaffUI : public BaseHudItem {
 public:
  static void Describe(engine::Type<CheckStaffUI>& type);

  // `index` numbers the cell; 0 over the table.
  void OnShow(engine::Shared<StaffData> staff, int index);
  using BaseHudItem::OnShow;
  // A tap: picks or unpicks, unless the staff's job has all it wants.
  void SetSelected();
  engine::Shared<StaffData> Staff() const { return staffData; }
  // A team that has been judged is only shown: taps change nothing.
  void SetReadOnly(bool value) { readOnly = value; }

 private:
  void ShowPicked();

  engine::Ref<StaffFace> face;
  engine::Ref<engine::Node> indexMark;  // only in the panels
  engine::Ref<engine::Label> indexText;
  engine::Ref<engine::Node> selectFrame;
  engine::Shared<StaffData> staffData;
  int index = 0;
  bool readOnly = false;
};

// How many staff of one job the team has, against how many the challenge wants.
class CheckJobUI : public UIBind {
 public:
  static void Describe(engine::Type<CheckJobUI>& type);

  void OnShow(StaffData::StaffJobType job);
  virtual void RefreshUI();

 protected:
  engine::Ref<engine::Label> jobText;
  engine::Ref<engine::Image> jobIcon;
  StaffData::StaffJobType jobType = StaffData::StaffJobType::None;
};

// One dish of a challenge, with what it scores with the picked chefs; grey while the player does not own it.
class CheckDishesUI : public UIBind {
 public:
  static void Describe(engine::Type<CheckDishesUI>& type);

  void OnShow(int dishId, int index);
  virtual int SetScore(const FoodData& dish);

 private:
  engine::Ref<engine::Label> nameText, scoreText, indexText, techniqueText;
  engine::Ref<engine::Image> icon, qualityBg, kitchenware;
  engine::Ref<Korvel::StarLevelSlider> stars;
  engine::Ref<engine::Node> ownedMark, missingMark;
  engine::Ptr<const Korvel::FoodConfig> row;
  engine::Shared<FoodData> record;
  int index = 0;
};
