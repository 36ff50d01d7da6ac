#pragma once

#include "framework/ui/panels/BaseUI.h"
#include "game/managers/talents/TalentMgr.h"

class CheckList;

// One talent: what it gives now and at the next level, and the price of that level; or, at its last level or without
// its first card, the page that says so.
class TalentDetailPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<TalentDetailPanel>& type);

  // The parameter is the engine::Shared<TalentData>.
  void OnShow(const std::any& param) override;
  void RefreshUI();
  void OnUpLevel();
  // Cards come from commissions: the way to get the first one.
  void OnGet();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowInfo(engine::Label& text, int level) const;
  void OnShowUpLevel();
  void ShowMax(bool isMax);

  engine::Ref<engine::Label> nameText, lvText, infoText, nextInfoText, nextLevelText;
  engine::Ref<engine::Label> maxNameText, maxInfoText, maxLvText;
  engine::Ref<engine::Image> icon, maxIconImage;
  engine::Ref<CheckList> checkList;
  engine::Ref<engine::Node> maxNode, noMaxNode, maxButton, getButton;
  engine::Shared<TalentData> _data;
};
