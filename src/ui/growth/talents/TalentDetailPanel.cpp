/*
 * Shows one talent in one of two views: an upgrade view with the cost and the next level, or a
 * single-level view with one button. OnShow stores the talent and RefreshUI redraws everything
 * from it, choosing the view by level and cost. The same redraw runs on each TalentUpLevel event
 * while the panel is enabled.
 */
#include "ui/growth/talents/TalentDetailPanel.h"

#include "data/config/rows/GrowthRows.h"
#include "data/localization/LocalizationId.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/world/GameWorld.h"
#include "ui/commission/CommissionPanel.h"
#include "ui/growth/talents/TalentTexts.h"
#include "ui/widgets/CheckList.h"

using namespace TalentTexts;

void TalentDetailPanel::Describe(engine::Type<TalentDetailPanel>& type) {
  using Self = TalentDetailPanel;
  type.Base<BaseUI>()
      .Required("nameText", &Self::nameText)
      .Required("lvText", &Self::lvText)
      .Required("infoText", &Self::infoText)
      .Required("nextInfoText", &Self::nextInfoText)
      .Required("nextLevelText", &Self::nextLevelText)
      .Required("maxNameText", &Self::maxNameText)
      .Required("maxInfoText", &Self::maxInfoText)
      .Required("maxLvText", &Self::maxLvText)
      .Required("icon", &Self::icon)
      .Required("maxIconImage", &Self::maxIconImage)
      .Required("checkList", &Self::checkList)
      .Required("maxNode", &Self::maxNode)
      .Required("noMaxNode", &Self::noMaxNode)
      .Required("maxButton", &Self::maxButton)
      .Required("getButton", &Self::getButton)
      .Action("OnUpLevel", &Self::OnUpLevel)
      .Action("OnGet", &Self::OnGet);
}

void TalentDetailPanel::OnEnable() {
  game::event().Add(this, MsgType::TalentUpLevel, {this, &TalentDetailPanel::RefreshUI});
}

void TalentDetailPanel::OnDisable() { game::event().RemoveAll(this); }

void TalentDetailPanel::OnShow(const std::any& param) {
  // The parameter must hold exactly a shared TalentData; any_cast throws on an empty or different
  // one.
  _data = std::any_cast<engine::Shared<TalentData>>(param);
  RefreshUI();
}

void TalentDetailPanel::RefreshUI() {
  // The event can also call this, so without a talent the panel stays as it is.
  if (!_data) return;
  const Korvel::TalentConfig& row = *_data->TalentConfig();
  std::string name = Text(row.name);
  if (GameWorld::Instance().CanGM()) name += fmt::format("Id:{0},物品id:{1}", row.id, row.cardid);
  nameText->SetText(name);
  maxNameText->SetText(name);
  const int level = _data->Lv();
  lvText->SetText(LevelLine(level));
  maxLvText->SetText(LevelLine(level));
  ShowInfo(*infoText, level);
  // A talent at level 0 has no attributes to list, so this view previews those of level 1.
  ShowInfo(*maxInfoText, level == 0 ? 1 : level);
  EngineEx::SetSprite(icon, row.icon);
  EngineEx::SetSprite(maxIconImage, row.icon);

  // At level 0 the cost picks the view: if covered, the upgrade view opens towards level 1, else
  // the single-level view offers the get button. From level 1 up the cost no longer matters: level
  // 2 below the maximum shows the upgrade view even when items are short.
  if (level <= 0) {
    if (PropsManager::Instance().CheckRewardNum(_data->UpLevelCost())) return OnShowUpLevel();
    return ShowMax(false);
  }
  if (!_data->IsMax()) return OnShowUpLevel();
  ShowMax(true);
}

void TalentDetailPanel::ShowMax(bool isMax) {
  maxNode->SetActive(true);
  noMaxNode->SetActive(false);
  maxButton->SetActive(isMax);
  getButton->SetActive(!isMax);
}

void TalentDetailPanel::ShowInfo(engine::Label& text, int level) const {
  const Korvel::TalentConfig& row = *_data->TalentConfig();
  std::string info = Text(row.desc);
  // At level 0 the description stands alone; above it, each attribute adds a line.
  if (level > 0) {
    for (const IndivAttribute& attribute : TalentMgr::GetTalentAttrList(row, level)) {
      info += "\n" + attribute.NameString() + "：" + attribute.ValueString();
    }
  }
  text.SetText(info);
}

void TalentDetailPanel::OnShowUpLevel() {
  maxNode->SetActive(false);
  noMaxNode->SetActive(true);
  checkList->Show2(_data->UpLevelCost());
  nextLevelText->SetText(LevelLine(_data->Lv() + 1));
  ShowInfo(*nextInfoText, _data->Lv() + 1);
}

void TalentDetailPanel::OnUpLevel() {
  // Nothing is redrawn here; the labels change when TalentUpLevel is raised.
  if (_data) TalentMgr::Instance().OnUpLevel(_data->TalentId());
}

void TalentDetailPanel::OnGet() {
  // Checked before hiding, so the panel stays open under the tip while commissions are closed.
  if (!FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Commission, /*isShowTips=*/true)) return;
  Hide();
  Korvel::UIManager::Instance().Show<CommissionPanel>();
}
