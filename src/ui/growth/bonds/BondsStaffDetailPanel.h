#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIBind.h"
#include "ui/growth/bonds/BondsPanel.h"

// How far a level of a staff bond has come.
enum class EActiveUIState : int { None = 0, NotAchieved = 2, CanActivate = 4, Activated = 8 };

// The shown bond of the detail panel, by its id.
struct BondsStaffDetailModel {
  void SetData(int bondId);

  engine::Ptr<const Korvel::BondsConfig> cfg;
  bool isChangeUI = false;
};

// One level of a staff bond: the stars that every member needs, what it brings, and its activation.
class BondsStaffDetailCell : public UIBind {
 public:
  static void Describe(engine::Type<BondsStaffDetailCell>& type);

  void SetData(engine::Ptr<const Korvel::BondsConfig> row, int kind, int index, int stars, int attributeId);
  void OnTapActivate();
  EActiveUIState State() const { return state_; }

  engine::Delegate<void()> onActivate;

 private:
  void RefreshState();

  engine::Ref<engine::Label> titleText, descText;
  engine::Ref<engine::Node> notAchievedNode, canActivateNode, activatedNode;
  engine::List<engine::Ref<BondsRoleCell>> roles;
  engine::Ptr<const Korvel::BondsConfig> row_;
  engine::Ptr<const Korvel::AttributeConfig> attribute_;
  int stars_ = 0, kind_ = 0, index_ = 0;
  EActiveUIState state_ = EActiveUIState::None;
};

// The levels of one staff bond, each with its condition and its activate button.
class BondsStaffDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<BondsStaffDetailPanel>& type);

  void OnShow(const std::any& bondId) override;
  void OnHide() override;

 private:
  void OnItemRender(const engine::ListCell& cell);

  engine::Ref<engine::ListView> levelList;
  engine::Ref<engine::Label> titleText;
  BondsStaffDetailModel model_;
};
