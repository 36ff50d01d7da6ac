#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "framework/ui/display/ListItemCell.h"
#include "game/restaurant/attributes/IndivAttribute.h"

class StaffDetailModel;

// One attribute of a staff member. It remembers the value it showed last, to tell what a level has added.
class StaffDetailAttributeCell : public ListItemCell {
 public:
  static void Describe(engine::Type<StaffDetailAttributeCell>& type);
  // A value of the attribute, in its unit: seconds, a percentage or a whole number.
  static std::string ValueText(const IndivAttribute& attribute, float value);

  void RefreshUI(const IndivAttribute& attribute, const StaffDetailModel& model);
  // Shows the gain for a while.
  void PlayValueAnim();

 private:
  engine::Routine OnShowAddText();
  // Draws the value; while a skill of the member lifts it for a while, names the lift and its time left beside it.
  void ShowValue();
  engine::Routine FollowBoost();

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> nameText, valueText, addText;
  engine::Ref<engine::Label> boostText;
  std::optional<engine::Color> valueColor_;
  float addTextShowTime = 5;
  // The value without lifts that last a while, at the previous refresh: a gain is what a level added, and a lift
  // that ended in between must not read as a loss.
  float oldVal = 0;
  IndivAttribute attribute_;
  const StaffDetailModel* model_ = nullptr;
  engine::RoutineHandle addRoutine_, boostRoutine_;
};

// The attributes of a staff member, except the ability, which is shown as their score.
class StaffDetailAttributeUI : public UIBind {
 public:
  static void Describe(engine::Type<StaffDetailAttributeUI>& type);

  void OnShow(const StaffDetailModel& model, bool isUpLevel);

 private:
  engine::Ref<StaffDetailAttributeCell> cellTemplate;
  ShownCopies<StaffDetailAttributeCell> cells_;  // first in, first out: an attribute keeps its cell
};

// What a staff member's score is worth in one discipline of a cooking battle.
class StaffScoreAddCell : public UIBind {
 public:
  static void Describe(engine::Type<StaffScoreAddCell>& type);

  // The rate is in ten-thousandths.
  void OnShow(int score, int rate);

 private:
  engine::Ref<engine::Label> numberText;
  engine::Ref<engine::Node> bonusIcon;
};

// The disciplines side by side.
class StaffScoreAddUI : public UIBind {
 public:
  static void Describe(engine::Type<StaffScoreAddUI>& type);

  // `rates` has a pair of discipline and rate for each cell.
  void OnShow(int score, const engine::List<int>& rates);

 private:
  engine::List<engine::Ref<StaffScoreAddCell>> cells;
};
