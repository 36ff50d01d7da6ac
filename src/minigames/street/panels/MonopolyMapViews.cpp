/*
 * Fills the panels that present the open street map, from its title card to its end, and the dish
 * and job widgets of a battle's start. The panels ask MonopolyMapMgr for the open map on each show
 * and fall back to blank text, zeros or an empty reward when there is none. Recipe lists work in
 * two steps: OnShow fills _listDatas and gives the list view a count and a callback, and the
 * callback reads the same member by index.
 */
#include "minigames/street/panels/MonopolyMapViews.h"

#include "data/config/rows/FoodRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/food/FoodData.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/panels/MonopolyMapPanel.h"
#include "ui/widgets/CheckList.h"
#include "ui/widgets/PropItemUI.h"

using Korvel::LocalizationManager;

namespace {

// Null both when no map is open and when the open map has no config row, so callers test one
// pointer.
engine::Ptr<const Korvel::MapConfig> OpenMapCfg() {
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  return data ? data->MapCfg() : nullptr;
}

// A recipe list of the map panels: entry `cell.index` of `foods`.
void FillFoodEntry(const engine::List<engine::Ptr<const Korvel::FoodConfig>>& foods, const engine::ListCell& cell) {
  const auto view = cell.Get<MonopolyFoodCell>();
  if (view && foods.HasIndex(cell.index)) view->UpdateData(*foods[cell.index]);
}

// The panels that a title card covers: the story and the guide's talk.
constexpr const char* kCoveredPanels[] = {"PlotPanel", "GuiPanel"};

}  // namespace

// --- MonopolyStartTipsUI ---

void MonopolyStartTipsUI::Describe(engine::Type<MonopolyStartTipsUI>& type) {
  type.Required("_txtName", &MonopolyStartTipsUI::_txtName).Required("_txtDesc", &MonopolyStartTipsUI::_txtDesc);
}

// A null config blanks both labels, so an earlier map's text does not stay on the card.
void MonopolyStartTipsUI::SetData(engine::Ptr<const Korvel::MapConfig> cfg) {
  _mapConfig = std::move(cfg);
  _txtName->SetText(_mapConfig ? LocalizationManager::GetString(_mapConfig->name) : std::string());
  _txtDesc->SetText(_mapConfig ? LocalizationManager::GetString(_mapConfig->des) : std::string());
}

// --- MonopolyStartPanel ---

void MonopolyStartPanel::Describe(engine::Type<MonopolyStartPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("startTips", &MonopolyStartPanel::startTips)
      .Field("startTipsHideTime", &MonopolyStartPanel::startTipsHideTime);
}

void MonopolyStartPanel::OnShow(const std::any&) {
  startTips->SetData(OpenMapCfg());
  // Leaves only one timer running. With the default of 5 seconds, a second show at second 3 would
  // otherwise be cut short at second 5 by the first timer.
  StopAllRoutines();
  StartRoutine(HideLater());
}

engine::Routine MonopolyStartPanel::HideLater() {
  // The street's screen opens the map's first story right after this card, so the card looks for it a frame later.
  co_await engine::WaitFrames(1);
  for (const char* name : kCoveredPanels) {
    const auto panel = Korvel::UIManager::Instance().FindUI(name);
    // Panels already switched off are not recorded, so OnHide does not turn on something that was
    // off before the card came.
    if (!panel || !panel->GetNode().IsActiveSelf()) continue;
    // Only the node is switched off; the panel is not closed through the UIManager, so OnHide can
    // undo this by switching the node on.
    panel->GetNode().SetActive(false);
    _hidden.push_back(panel->GetNode());
  }
  co_await engine::WaitSeconds(startTipsHideTime);
  Hide();
}

void MonopolyStartPanel::OnHide() {
  // Ends the wait if the card is closed early, so an old timer cannot hide a later showing.
  StopAllRoutines();
  // The exchange empties _hidden before the loop, so each covered node is restored once and the
  // next show starts afresh.
  for (const auto& node : std::exchange(_hidden, {})) {
    if (node) node->SetActive(true);
  }
}

// --- MonopolyFoodCell ---

void MonopolyFoodCell::Describe(engine::Type<MonopolyFoodCell>& type) {
  type.Required("icon", &MonopolyFoodCell::icon).Field("nameText", &MonopolyFoodCell::nameText);
}

void MonopolyFoodCell::UpdateData(const Korvel::FoodConfig& cfg) {
  EngineEx::SetSprite(icon, cfg.icon);
  if (nameText) nameText->SetText(LocalizationManager::GetString(cfg.name));
}

// --- MonopolyPassPanel ---

void MonopolyPassPanel::Describe(engine::Type<MonopolyPassPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("streetNameText", &MonopolyPassPanel::streetNameText)
      .Required("sliderText", &MonopolyPassPanel::sliderText)
      .Required("slider", &MonopolyPassPanel::slider)
      .Field("completeRewardCell", &MonopolyPassPanel::completeRewardCell)
      .Required("contentListView", &MonopolyPassPanel::contentListView);
}

void MonopolyPassPanel::OnShow(const std::any&) {
  const auto data = MonopolyMapMgr::Instance().OpenMapData();
  const auto cfg = data ? data->MapCfg() : nullptr;
  streetNameText->SetText(cfg ? LocalizationManager::GetString(cfg->name) : std::string());
  const int score = data ? data->Score() : 0;
  const int maxScore = data ? data->MaxScore() : 0;
  slider->SetMinValue(0);
  slider->SetMaxValue(static_cast<float>(maxScore));
  slider->SetValue(static_cast<float>(score));
  sliderText->SetText(engine::Format("{0}/{1}", score, maxScore));
  if (completeRewardCell) {
    // The reward is a flat list whose first two entries feed this cell, so a shorter list or a
    // missing config hides it. Further entries do not appear here, while the end panel passes on
    // the whole list.
    const bool hasReward = cfg && cfg->reward.Count() >= 2;
    completeRewardCell->GetNode().SetActive(hasReward);
    if (hasReward) completeRewardCell->Show(cfg->reward[0], cfg->reward[1]);
  }
  // Has to be filled before Init takes its count, and is a member because FillFood reads it after
  // that.
  MonopolyMapMgr::Instance().GetUnlockFoodConfig(_listDatas);
  contentListView->Init(_listDatas.Count(), {this, &MonopolyPassPanel::FillFood});
}

void MonopolyPassPanel::FillFood(const engine::ListCell& cell) { FillFoodEntry(_listDatas, cell); }

// --- MonopolyMapEndPanel ---

void MonopolyMapEndPanel::Describe(engine::Type<MonopolyMapEndPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Field("icon", &MonopolyMapEndPanel::icon)
      .Required("contentListView", &MonopolyMapEndPanel::contentListView)
      .Field("rewardList", &MonopolyMapEndPanel::rewardList);
}

void MonopolyMapEndPanel::OnShow(const std::any&) {
  const auto cfg = OpenMapCfg();
  if (cfg) EngineEx::SetSprite(icon, cfg->picture);
  // Kept in a member because OnHide passes the list on after hiding the board, without asking for
  // the open map again.
  rewards = cfg ? cfg->reward : engine::List<int>();
  if (rewardList) rewardList->Show2(rewards);
  MonopolyMapMgr::Instance().GetUnlockFoodConfig(_listDatas);
  contentListView->Init(_listDatas.Count(), {this, &MonopolyMapEndPanel::FillFood});
}

void MonopolyMapEndPanel::OnHide() {
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  panels.Hide("MonopolyPanel");
  panels.Show<MonopolyMapPanel>();
  // The map's end paid these already; this only shows them.
  PropsManager::Instance().ShowGetEverythingPanel(rewards, /*isShowPanel=*/true, /*isAddReward=*/false);
}

void MonopolyMapEndPanel::FillFood(const engine::ListCell& cell) { FillFoodEntry(_listDatas, cell); }

// --- The street battle's start panel widgets ---

void MonopolyDishesUI::Describe(engine::Type<MonopolyDishesUI>& type) { type.Base<CheckDishesUI>(); }

int MonopolyDishesUI::SetScore(const FoodData& dish) {
  return MonopolyMapMgr::Instance().GetStaffFoodScore(static_cast<int>(dish.SubType()),
                                                      static_cast<float>(dish.Score()));
}

void MonopolyJobUI::Describe(engine::Type<MonopolyJobUI>& type) { type.Base<CheckJobUI>(); }

void MonopolyJobUI::RefreshUI() {
  const MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  // Name and picked count are joined before formatting, so a job named Cook with 2 picked of 3
  // seats reads Cook2/3.
  jobText->SetText(engine::Format("{0}/{1}",
                                  StaffManager::GetJobName(jobType) + std::to_string(maps.GetStaffJobNum(jobType)),
                                  maps.GetMaxJobNum(jobType)));
}
