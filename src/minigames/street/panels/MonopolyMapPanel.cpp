/*
 * Draws the street's maps city by city and enters the one the player taps. A refresh sets
 * MonopolyMapMgr's CompleteIndex to 1, and each city cell then raises it by one for every open map
 * it walks, so cities have to be refreshed in list order. A city cell keeps the record where its
 * walk ended for a later tap and passes its progress on to its map marks. Taps on cities and marks
 * end in one helper that enters the map and hides the panel.
 */
#include "minigames/street/panels/MonopolyMapPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/Toast.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/levels/LevelManager.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "ui/growth/talents/TalentPanel.h"

using Korvel::LocalizationManager;

namespace {

constexpr int kUnlockHintText = 1118;
constexpr int kAlreadyFinishedText = 9031;

// Takes its own reference, so the move leaves the calling cell's _data intact.
void EnterAndLeave(engine::Shared<MonopolyMapData> data) {
  MonopolyManager::Instance().Enter(std::move(data));
  Korvel::UIManager::Instance().Hide<MonopolyMapPanel>();
}

void SetShown(const engine::Ref<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// --- MonopolyMapCheckCell ---

void MonopolyMapCheckCell::Describe(engine::Type<MonopolyMapCheckCell>& type) {
  type.Required("_imgNew", &MonopolyMapCheckCell::_imgNew)
      .Required("_imgCompelete", &MonopolyMapCheckCell::_imgCompelete)
      .Required("_imgLock", &MonopolyMapCheckCell::_imgLock)
      .Field("nameText", &MonopolyMapCheckCell::nameText)
      .Field("picture", &MonopolyMapCheckCell::picture)
      .Action("OnOpenStreetPanel", &MonopolyMapCheckCell::OnOpenStreetPanel);
}

// Shows exactly one of the three state images: complete wins, then new, and lock covers the rest.
// With completeId 4, an open unfinished map 5 is new, while an unfinished map 6 is drawn as locked
// whatever IsUnlock says.
void MonopolyMapCheckCell::OnRefreshUI(int completeId, int mapId) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  _data = maps.GetMonopolyMapData(mapId);
  if (nameText) nameText->SetText(maps.GetMapDataName(mapId));
  if (const auto cfg = _data ? _data->MapCfg() : nullptr) EngineEx::SetSprite(picture, cfg->picture);
  const bool complete = _data && _data->IsComplete();
  const bool isNew = !complete && mapId == completeId + 1 && maps.IsUnlock(mapId, false);
  _imgCompelete->SetActive(complete);
  _imgNew->SetActive(isNew);
  _imgLock->SetActive(!complete && !isNew);
}

void MonopolyMapCheckCell::OnOpenStreetPanel() {
  // A locked map is not entered; the toast says what opens it.
  if (!_data || !MonopolyMapMgr::Instance().IsUnlock(_data->CfgId(), /*isShowTips=*/true)) return;
  EnterAndLeave(_data);
}

// --- MonopolyMapCityCell ---

void MonopolyMapCityCell::Describe(engine::Type<MonopolyMapCityCell>& type) {
  type.Field("noLockNode", &MonopolyMapCityCell::noLockNode)
      .Field("lockNode", &MonopolyMapCityCell::lockNode)
      .Field("completeNode", &MonopolyMapCityCell::completeNode)
      .Required("nameText", &MonopolyMapCityCell::nameText)
      .Required("numText", &MonopolyMapCityCell::numText)
      .Required("clearedText", &MonopolyMapCityCell::clearedText)
      .Required("unlockText", &MonopolyMapCityCell::unlockText)
      .Field("checkCellList", &MonopolyMapCityCell::checkCellList)
      .Action("OnOpenStreetPanel", &MonopolyMapCityCell::OnOpenStreetPanel);
}

// Walks the city's maps in order up to the first one that is locked or unfinished. For maps 4, 5
// and 6 with 4 complete and 5 open, it ends at 5 with count 2, _completeId 4 and the label 2/3,
// and the mark of 5 shows as new.
void MonopolyMapCityCell::UpdateData(const Korvel::WorldMapConfig& cfg) {
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  _worldMapConfig = GameDataHelp::Instance().GetWorldMapConfigById(cfg.id);
  nameText->SetText(LocalizationManager::GetString(cfg.name));
  numText->SetText("");
  unlockText->SetText("");
  _completeId = 0;
  _data = nullptr;
  int count = 0;
  bool stopped = false;
  for (const int mapId : cfg.map) {
    const auto record = maps.GetMonopolyMapData(mapId);
    if (!record) continue;
    // Set before the state is known, so a tap finds the map where the walk ended, or the last one
    // with a record if all are complete.
    _data = record;
    if (maps.IsUnlock(mapId, false)) {
      ++maps.CompleteIndex;
      ++count;
      if (record->IsComplete()) {
        _completeId = mapId;
        continue;
      }
      // One below the map in play, which is what the marks test for: an open first map 4 gives 3,
      // even where 3 belongs to another city.
      _completeId = mapId - 1;
      stopped = true;
      break;
    }
    // Only the city that holds the next map to open tells what opens it.
    const auto row = record->MapCfg();
    // CompleteIndex also counts the open maps of earlier cities: with maps 1 to 5 open it stands
    // at 6, so the hint goes to the city whose list holds 6.
    if (row && cfg.map.Contains(maps.CompleteIndex)) {
      unlockText->SetText(engine::Format(LocalizationManager::GetString(kUnlockHintText),
                                         LocalizationManager::GetString(row->name),
                                         LevelManager::Instance().ShowLevelTipsStr(row->unlock_level)));
    }
    stopped = true;
    break;
  }
  const int total = cfg.map.Count();
  // The count is compared as well, because maps without a record are skipped without setting
  // stopped.
  const bool cleared = !stopped && count >= total;
  numText->GetNode().SetActive(!cleared);
  clearedText->GetNode().SetActive(cleared);
  if (!cleared) numText->SetText(engine::Format("{0}/{1}", count, total));
  SetShown(noLockNode, count == 0);
  SetShown(lockNode, count > 0 && stopped);
  SetShown(completeNode, count > 0 && !stopped);
  for (int i = 0; i < checkCellList.Count(); ++i) {
    const auto& mark = checkCellList[i];
    if (!mark) continue;
    mark->GetNode().SetActive(i < total);
    if (i < total) mark->OnRefreshUI(_completeId, cfg.map[i]);
  }
}

// When the walk ended at a locked map, the tap goes to the map before it: for locked map 5, map 4
// is entered if complete, otherwise nothing happens. Map 1 has none before it, so the unlock tip
// is asked for instead.
void MonopolyMapCityCell::OnOpenStreetPanel() {
  if (!_data) return;
  MonopolyMapMgr& maps = MonopolyMapMgr::Instance();
  const int mapId = _data->CfgId();
  if (!maps.IsUnlock(mapId, false)) {
    if (mapId <= 1) {
      maps.IsUnlock(mapId, /*isShowTips=*/true);
      return;
    }
    const auto previous = maps.GetMonopolyMapData(mapId - 1);
    if (previous && previous->IsComplete()) EnterAndLeave(previous);
    return;
  }
  if (_data->IsComplete()) {
    GameDataHelp& tables = GameDataHelp::Instance();
    if (mapId + 1 >= tables.GetAllMapConfig().Count()) Toast::Show(kAlreadyFinishedText);
    if (!tables.GetMapConfigById(mapId + 1)) return;
    if (maps.IsUnlock(mapId + 1, false)) {
      Toast::Show(kAlreadyFinishedText);
      return;
    }
  }
  // Reached with an open unfinished map, or with a finished one whose successor exists but is
  // still locked.
  EnterAndLeave(_data);
}

// --- MonopolyMapPanel ---

void MonopolyMapPanel::Describe(engine::Type<MonopolyMapPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Required("cityList", &MonopolyMapPanel::cityList)
      .Field("branchBtn", &MonopolyMapPanel::branchBtn)
      .Action("OnOpenBranchRewardPanel", &MonopolyMapPanel::OnOpenBranchRewardPanel)
      .Action("OnOpenCarPanel", &MonopolyMapPanel::OnOpenCarPanel);
}

void MonopolyMapPanel::OnEnable() {
  game::event().Add(this, MsgType::MonopolyMapEnd, {this, &MonopolyMapPanel::Refresh});
}

void MonopolyMapPanel::OnDisable() { game::event().RemoveAll(this); }

void MonopolyMapPanel::OnShow(const std::any&) { Refresh(); }

void MonopolyMapPanel::Refresh() {
  SetShown(branchBtn, !BranchStoreMgr::Instance().GetBranchStoreDataUnlockList().empty());
  // Without this reset a second refresh would count on from the last total, and the unlock hint
  // would miss its city.
  MonopolyMapMgr::Instance().CompleteIndex = 1;
  const auto& cities = GameDataHelp::Instance().GetAllWorldMapConfig();
  for (int i = 0; i < cityList.Count(); ++i) {
    const auto& city = cityList[i];
    if (!city) continue;
    city->GetNode().SetActive(i < cities.Count());
    if (i < cities.Count()) city->UpdateData(*cities[i]);
  }
}

void MonopolyMapPanel::OnOpenBranchRewardPanel() {
  Korvel::UIManager::Instance().Show("MonopolyFendianPanel", {.layer = Korvel::PanelLayer::kMain});
}

void MonopolyMapPanel::OnOpenCarPanel() {
  if (FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Card, /*isShowTips=*/true)) {
    Korvel::UIManager::Instance().Show<TalentPanel>({.layer = Korvel::PanelLayer::kMain});
  }
}
