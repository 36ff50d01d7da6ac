#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/ui/display/ListItemCell.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "minigames/street/battle/StreetLineUpPanel.h"

namespace engine {
class Image;
class Label;
class ListView;
struct ListCell;
}  // namespace engine
class CheckList;
class MonopolyBattleModel;
class MonopolyBattleStimulate;
class StaffData;
class StaffFace;

// One staff member who may race for the street against a figure: job, face, name and boosted score, and the place
// in the team once picked. A tap picks or unpicks, unless the job's seats are full.
class MonopolyStaffSelectedUI : public ListItemCell {
 public:
  using OnSelect = engine::Delegate<void(const engine::Shared<StaffData>&, bool)>;

  static void Describe(engine::Type<MonopolyStaffSelectedUI>& type);

  void SetData(engine::Shared<StaffData> staff, engine::Ptr<MonopolyBattleModel> model, OnSelect setSelect);
  // The cell's tap.
  void SetSelected();
  void SetSelect(bool selected);
  bool IsSelected() const { return _isSelected; }
  engine::Shared<StaffData> Staff() const { return staffData; }

 private:
  engine::Shared<StaffData> staffData;
  bool _isSelected = false;
  OnSelect _setSelect;
  engine::Ptr<MonopolyBattleModel> _model;
  engine::Ref<engine::Image> jobIconImage, iconImage, qualityImage;
  engine::Ref<engine::Label> nameText, culinarySkillText, indexText;
  engine::Ref<engine::Node> selectedImg, indexNode;
};

// The start panel's reward row and boost.
class MonopolyBattleStartBindUI : public UIBind {
 public:
  static void Describe(engine::Type<MonopolyBattleStartBindUI>& type);

  engine::Ref<CheckList> listView;
  engine::Ref<MonopolyBattleStimulate> stimulateUI;
};

// Before a race against a figure of the street: both sides and their per-guest scores, the dishes that count, the
// job seats to fill with staff, a boost to buy, and what a win pays.
class MonopolyBattleStartPanel : public StreetLineUpPanel {
 public:
  static void Describe(engine::Type<MonopolyBattleStartPanel>& type);

  void OnShow(const std::any& arg) override;
  void SetStaffSelected(const engine::Shared<StaffData>& staff, bool selected) { OnStaffSelected(staff, selected); }
  void OnStimulate(float boost);
  // The start button: the race begins, with or without staff.
  void OnOpenPlayPanel();
  // The close button: the figure stays on its square.
  void OnHidePanel();

 protected:
  engine::Ptr<const Korvel::StreetBattleConfig> Row() const override;
  int MyScore(const Korvel::StreetBattleConfig& row) const override;
  engine::Ptr<MonopolyBattleModel> CellModel() const override { return _model; }

 private:
  void RefreshUI();

  engine::Ptr<MonopolyBattleModel> _model;
  float _boost = 0;
};
