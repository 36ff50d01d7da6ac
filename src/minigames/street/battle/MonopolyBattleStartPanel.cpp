/*
 * Runs the screen where the player fills a team before a street battle. OnShow takes the shared
 * MonopolyBattleModel, clears its boost and draws the battle found in StreetBattleCfg; without
 * that row the sides and lists stay undrawn. The picks live in MonopolyMapMgr: a tapped cell
 * changes them there, then calls back into the base panel, which redraws lists and score. A bought
 * boost is kept twice, in the model for the cells and in _boost for the panel's score. Starting
 * leaves the model filled for the race, while closing resets it.
 */
#include "minigames/street/battle/MonopolyBattleStartPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/BattleRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/battle/ui/BattleSelectRolePanelNew.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/battle/MonopolyBattleModel.h"
#include "minigames/street/battle/MonopolyBattlePlayPanel.h"
#include "ui/staff/StaffFace.h"
#include "ui/widgets/CheckList.h"

namespace {

constexpr int kJobFullToast = 9009;
constexpr int kPlayPanelLayer = 11;

// The boost is an added share, so 0 leaves the score as it is. A boost of 0.5 on 85 gives 1.5 * 85
// = 127.5, and the cast drops the fraction: 127.
int Boosted(float boost, int score) { return static_cast<int>((boost + 1) * static_cast<float>(score)); }

}  // namespace

// --- A candidate ---

void MonopolyStaffSelectedUI::Describe(engine::Type<MonopolyStaffSelectedUI>& type) {
  type.Base<ListItemCell>()
      .Required("jobIconImage", &MonopolyStaffSelectedUI::jobIconImage)
      .Required("nameText", &MonopolyStaffSelectedUI::nameText)
      .Required("culinarySkillText", &MonopolyStaffSelectedUI::culinarySkillText)
      .Required("iconImage", &MonopolyStaffSelectedUI::iconImage)
      .Field("qualityImage", &MonopolyStaffSelectedUI::qualityImage)
      .Required("selectedImg", &MonopolyStaffSelectedUI::selectedImg)
      .Field("indexNode", &MonopolyStaffSelectedUI::indexNode)
      .Field("indexText", &MonopolyStaffSelectedUI::indexText)
      .Action("SetSelected", &MonopolyStaffSelectedUI::SetSelected);
}

void MonopolyStaffSelectedUI::SetData(engine::Shared<StaffData> staff, engine::Ptr<MonopolyBattleModel> model,
                                      OnSelect setSelect) {
  staffData = std::move(staff);
  _model = model;
  _setSelect = std::move(setSelect);
  // The fields are already replaced here, so a cell given no staff keeps its old picture but
  // ignores taps.
  if (!staffData) return;
  StaffFace::ShowJobIcon(jobIconImage, static_cast<int>(staffData->JobType()));
  nameText->SetText(staffData->Name());
  culinarySkillText->SetText(std::to_string(Boosted(_model ? _model->StimulateBoost : 0, staffData->Score())));
  if (const auto skin = staffData->SkinConfig()) EngineEx::SetSprite(iconImage, skin->icon);
  if (const auto quality = GameDataHelp::Instance().GetStaffQualityConfigById(staffData->Quality())) {
    EngineEx::SetSprite(qualityImage, quality->picture);
  }
  // Reads the pick back from MonopolyMapMgr. SetSelect also writes it there, so each redraw
  // repeats the add or the removal for the same id.
  if (indexNode) SetSelect(MonopolyMapMgr::Instance().IsSelectedStaff(staffData->Id()));
}

void MonopolyStaffSelectedUI::SetSelect(bool selected) {
  _isSelected = selected;
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  if (staffData && selected) {
    maps.AddStaffSelected(staffData->Id(), staffData->JobType());
    // The place is asked for only after the add, when the staff member is already among the picks.
    if (indexText) indexText->SetText(std::to_string(maps.GetStaffIndex(staffData->Id())));
  } else if (staffData) {
    maps.RemoveStaffSelected(staffData->Id(), staffData->JobType());
  }
  if (indexNode) indexNode->SetActive(selected);
  selectedImg->SetActive(selected);
}

void MonopolyStaffSelectedUI::SetSelected() {
  if (!staffData) return;
  const StaffJobType job = staffData->JobType();
  // Only a new pick meets the seat limit. Tapping a picked cell skips the check, so a full job can
  // be emptied again.
  if (!_isSelected && MonopolyMapMgr::Instance().IsMaxStaff(job)) {
    Toast::Show(engine::Format(Korvel::LocalizationManager::GetString(kJobFullToast), StaffManager::GetJobName(job)));
    return;
  }
  SetSelect(!_isSelected);
  // Runs after SetSelect, because the listener redraws the job counts from the picks just stored.
  if (_setSelect) _setSelect(staffData, _isSelected);
}

// --- The start panel ---

void MonopolyBattleStartBindUI::Describe(engine::Type<MonopolyBattleStartBindUI>& type) {
  type.Base<UIBind>()
      .Required("listView", &MonopolyBattleStartBindUI::listView)
      .Required("stimulateUI", &MonopolyBattleStartBindUI::stimulateUI);
}

void MonopolyBattleStartPanel::Describe(engine::Type<MonopolyBattleStartPanel>& type) {
  type.Base<StreetLineUpPanel>()
      .Action("OnOpenPlayPanel", &MonopolyBattleStartPanel::OnOpenPlayPanel)
      .Action("OnHidePanel", &MonopolyBattleStartPanel::OnHidePanel);
}

void MonopolyBattleStartPanel::OnShow(const std::any& /*arg*/) {
  _model = &GetModel<MonopolyBattleModel>();
  // Both copies of the boost are cleared before anything is drawn, so one bought at an earlier
  // showing does not count here.
  _model->StimulateBoost = 0;
  _boost = 0;
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  const auto mapCfg = map ? map->MapCfg() : nullptr;
  bind->stimulateUI->OnShow({this, &MonopolyBattleStartPanel::OnStimulate},
                            mapCfg ? mapCfg->stimulate_cost : engine::List<int>{});
  RefreshUI();
}

engine::Ptr<const Korvel::StreetBattleConfig> MonopolyBattleStartPanel::Row() const {
  return _model ? _model->StreetBattleCfg : nullptr;
}

int MonopolyBattleStartPanel::MyScore(const Korvel::StreetBattleConfig& row) const {
  // Rounds down once, on the whole of the base panel's score, whereas each cell rounds down its
  // own.
  return Boosted(_boost, StreetLineUpPanel::MyScore(row));
}

void MonopolyBattleStartPanel::RefreshUI() {
  const auto row = Row();
  if (!row) return;
  ShowSides(*row, row->score);
  // The candidates come before RefreshLists, which takes its cell count from them.
  RebuildCandidates(*row);
  RefreshLists();
}

void MonopolyBattleStartPanel::OnStimulate(float boost) {
  _model->StimulateBoost = boost;
  _boost = boost;
  // A boost changes numbers but neither candidates nor picks, so the lists are not rebuilt; the
  // cells read the new value from the model.
  contentListView->Refresh();
  SetMyScore();
}

void MonopolyBattleStartPanel::OnOpenPlayPanel() {
  Korvel::UIManager::Instance().Show<MonopolyBattlePlayPanel>({.layer = kPlayPanelLayer});
  Hide();
}

void MonopolyBattleStartPanel::OnHidePanel() {
  if (_model) {
    // Called before the reset, while the model still holds this battle.
    if (_model->Call) _model->Call();
    _model->OnReset();
  }
  Hide();
}
