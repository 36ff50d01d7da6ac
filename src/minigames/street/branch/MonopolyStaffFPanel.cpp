/*
 * Shows one store with its staff slots and lets the player pick a slot to work on. The store
 * arrives through MonopolyStaffFModel, and the area cell draws its slots. A tap on a slot fills
 * MonopolyStaffWorkModel and sends MonopolyBranchStaffWork, which the panel passes to the work
 * view, while a callback moves the highlight in the list. The arrows step through the stores that
 * were open when the panel was shown. A new store or a staff event goes through OnRefreshUI, which
 * also drops the selection, so view and highlight start again together.
 */
#include "minigames/street/branch/MonopolyStaffFPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/util/widgets/EngineEx.h"
#include "game/managers/staff/StaffData.h"
#include "game/managers/staff/StaffManager.h"
#include "minigames/street/branch/BranchStaffLook.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/branch/MonopolyStaffWorkView.h"

using namespace BranchView;

// --- MonopolyStaffCell ---

void MonopolyStaffCell::Describe(engine::Type<MonopolyStaffCell>& type) {
  using Self = MonopolyStaffCell;
  type.Base<Component>()
      .Field("_imgFetter", &Self::_imgFetter)
      .Field("_imgJob", &Self::_imgJob)
      .Field("iconImage", &Self::iconImage)
      .Field("qualityImage", &Self::qualityImage)
      .Required("noneNode", &Self::noneNode)
      .Required("workNode", &Self::workNode)
      .Required("noUnlockNode", &Self::noUnlockNode)
      .Required("selectedNode", &Self::selectedNode)
      .Field("nameText", &Self::nameText)
      .Field("scoreText", &Self::scoreText)
      .Field("unlockText", &Self::unlockText)
      .Action("OpenMonopolyStaffWork", &Self::OpenMonopolyStaffWork);
}

// Fills the cell for one slot. The store must not be null, and `backCall` receives the index to
// select, or -1 for none.
void MonopolyStaffCell::SetData(engine::Shared<BranchStoreData> store, int index, bool isSelected,
                                std::function<void(int)> backCall) {
  _branchStoreData = std::move(store);
  _index = index;
  _isSelected = isSelected;
  _backCall = std::move(backCall);
  const BranchStoreData& data = *_branchStoreData;
  const auto cfg = data.Cfg();
  // An index past the end of the staff or job list reads as 0, which stands for nobody and no job.
  _staffId = data.WorkStaffIds().HasIndex(index) ? data.WorkStaffIds()[index] : 0;
  _job = data.WorkStaffJobs().HasIndex(index) ? data.WorkStaffJobs()[index] : 0;
  _unlockLevel = cfg && cfg->work_unlock.HasIndex(index) ? cfg->work_unlock[index] : 0;
  if (_imgJob) {
    _imgJob->GetNode().SetActive(_job > 0);
    if (const auto job = _job > 0 ? GameDataHelp::Instance().GetJobConfigById(_job) : nullptr) {
      EngineEx::SetSprite(_imgJob, job->ico);
    }
  }
  _staffData = _staffId > 0 ? StaffManager::Instance().GetStaffData(_staffId) : nullptr;
  // An earlier fill may have hidden this cell as a locked slot, so it is switched on again before
  // its state is worked out.
  GetNode().SetActive(true);
  SetActive(selectedNode, _isSelected);
  // An occupied slot counts as unlocked even if the store's level is below the slot's, so its
  // staff member stays visible and can be tapped.
  if (_staffData) {
    _isUnlock = true;
    ShowStaff(*_staffData);
    return;
  }
  // Reaching the level is enough: at store level 3, an empty slot that needs 3 is free, while one
  // that needs 5 is locked.
  _isUnlock = data.Level() >= _unlockLevel;
  SetActive(workNode, false);
  SetActive(noneNode, _isUnlock);
  SetActive(noUnlockNode, !_isUnlock);
  if (_isUnlock) return;
  SetText(unlockText, engine::Format(Korvel::LocalizationManager::GetString(kLockedSlotText), _unlockLevel));
  // A slot that the store's level does not reach yet is not shown here.
  GetNode().SetActive(false);
}

// Sets the three state nodes each time, because a reused cell may still show the state of another
// slot.
void MonopolyStaffCell::ShowStaff(const StaffData& staff) {
  SetActive(workNode, true);
  SetActive(noneNode, false);
  SetActive(noUnlockNode, false);
  BranchStaffLook{nameText, scoreText, iconImage, qualityImage, _imgFetter}.Show(staff);
}

void MonopolyStaffCell::OpenMonopolyStaffWork() {
  // A closed store takes nobody: it would pay them nothing, and lets them go at the next start.
  if (!_isUnlock || !_branchStoreData || !_branchStoreData->IsUnlock()) return;
  // The model is filled before the event goes out, so that receivers can find the slot there; the
  // event itself carries only job, staff id and selection.
  MonopolyStaffWorkModel& model = Korvel::BaseUI::GetModel<MonopolyStaffWorkModel>();
  model._mapConfig = _branchStoreData->MapCfg();
  model._staffId = _staffId;
  model._workIndex = _index;
  // A second tap on the same slot takes the selection back. For slot 2, the first tap reports 2
  // and the next one -1. In both cases the event goes first, because the callback refreshes the
  // list and may rewrite this cell's fields.
  if (_isSelected) {
    game::event().Send(MsgType::MonopolyBranchStaffWork, 0, 0, false);
    if (_backCall) _backCall(-1);
  } else {
    game::event().Send(MsgType::MonopolyBranchStaffWork, _job, _staffId, true);
    if (_backCall) _backCall(_index);
  }
}

// --- MonopolyStaffFAreaCell ---

void MonopolyStaffFAreaCell::Describe(engine::Type<MonopolyStaffFAreaCell>& type) {
  using Self = MonopolyStaffFAreaCell;
  type.Base<Component>()
      .Field("_txtScore", &Self::_txtScore)
      .Field("_txtEarnings", &Self::_txtEarnings)
      .Field("_txtTypeName", &Self::_txtTypeName)
      .Field("_txtStaffNum", &Self::_txtStaffNum)
      .Field("_txtAddition", &Self::_txtAddition)
      .Field("_txtLock", &Self::_txtLock)
      .Field("_imgStaffType", &Self::_imgStaffType)
      .Required("listView", &Self::listView)
      .Required("unlockNode", &Self::unlockNode)
      .Required("lockNode", &Self::lockNode)
      .Field("tipsNode", &Self::tipsNode)
      .Field("typeNode", &Self::typeNode)
      .Action("OnTips", &Self::OnTips);
}

void MonopolyStaffFAreaCell::SetData(engine::Shared<BranchStoreData> store) {
  _branchStoreData = std::move(store);
  if (!_branchStoreData) return;
  const BranchStoreData& data = *_branchStoreData;
  _titleStr = StoreName(data);
  _isShowTips = false;
  SetActive(tipsNode, false);
  // Cleared before the list is filled, since FillSlot compares against it and would otherwise
  // highlight a slot chosen in the previous store.
  _selectedIndex = -1;
  SetText(_txtScore, std::to_string(data.StaffBaseScore()));
  SetText(_txtEarnings, std::to_string(data.RewardScore()) + " ");
  // The bonus row is looked up only when there are staff to count, as the lookup logs an error for
  // a character without a row.
  const bool hasType = data.HomologyStaffCount > 0;
  SetActive(typeNode, hasType);
  if (hasType) {
    if (const auto fetters = BranchStaffFettersCenter::GetStaffFettersConfig(data.CookStyleId)) {
      EngineEx::SetSprite(_imgStaffType, fetters->icon);
      SetText(_txtTypeName, Korvel::LocalizationManager::GetString(fetters->name));
    }
    SetText(_txtStaffNum, std::to_string(static_cast<int>(data.HomologyStaffCount)));
  }
  SetText(_txtAddition, engine::Format("+{0:f0}%", data.ProfitRatio));
  const auto cfg = data.Cfg();
  const int slots = cfg ? cfg->work_unlock.Count() : 0;
  // Three or four slots share the row.
  listView->columns = std::max(slots, 3);
  listView->Init(slots, {this, &MonopolyStaffFAreaCell::FillSlot});
  // The slots are filled for a closed store too; only the lock and unlock nodes differ.
  const bool open = data.IsUnlock();
  SetActive(lockNode, !open);
  SetActive(unlockNode, open);
  SetText(_txtLock, engine::Format(Korvel::LocalizationManager::GetString(kFinishMapText), _titleStr));
}

void MonopolyStaffFAreaCell::FillSlot(const engine::ListCell& cell) {
  const auto slot = cell.Get<MonopolyStaffCell>();
  if (!slot || !_branchStoreData) return;
  // The selection is passed in on each fill, so a refresh of the list is enough to move the
  // highlight.
  slot->SetData(_branchStoreData, cell.index, cell.index == _selectedIndex, [this](int index) { OnSelected(index); });
}

void MonopolyStaffFAreaCell::OnSelected(int index) {
  // An index of -1 matches no cell and so clears the highlight.
  _selectedIndex = index;
  listView->Refresh();
}

// Opens a slot as if the player had tapped it: the first one without staff in the first half of
// the shown cells, or else the first cell. Of four cells it looks at 0 and 1, of three only at 0;
// a single cell gives a half of 0 and is taken by the fallback. It needs the list to be filled
// already.
void MonopolyStaffFAreaCell::PreSelect() {
  if (!_branchStoreData) return;
  const engine::List<engine::ListCell> cells = listView->ShownCells();
  if (cells.empty()) return;
  engine::Ref<MonopolyStaffCell> chosen;
  const int half = cells.Count() / 2;
  for (int i = 0; i < half && !chosen; ++i) {
    const auto slot = cells[i].Get<MonopolyStaffCell>();
    if (slot && slot->StaffId() <= 0) chosen = slot;
  }
  if (!chosen) chosen = cells[0].Get<MonopolyStaffCell>();
  if (chosen) chosen->OpenMonopolyStaffWork();
}

void MonopolyStaffFAreaCell::OnTips() {
  _isShowTips = !_isShowTips;
  SetActive(tipsNode, _isShowTips);
}

// --- MonopolyStaffFPanel ---

void MonopolyStaffFPanelUIBind::Describe(engine::Type<MonopolyStaffFPanelUIBind>& type) {
  using Self = MonopolyStaffFPanelUIBind;
  type.Base<UIBind>()
      .Required("_txtName", &Self::_txtName)
      .Field("_txtShoplevel", &Self::_txtShoplevel)
      .Field("_txtStoreScore", &Self::_txtStoreScore)
      .Field("_imgShopicon", &Self::_imgShopicon)
      .Required("staffFAreaCell", &Self::staffFAreaCell)
      .Required("staffWorkView", &Self::staffWorkView);
}

void MonopolyStaffFPanel::Describe(engine::Type<MonopolyStaffFPanel>& type) {
  type.Base<Korvel::BaseUI>()
      .Action("OnLeft", &MonopolyStaffFPanel::OnLeft)
      .Action("OnRight", &MonopolyStaffFPanel::OnRight);
}

// The refresh methods use this bind unchecked, so the component has to sit on the panel's own
// node.
void MonopolyStaffFPanel::Awake() { _ui = GetComponent<MonopolyStaffFPanelUIBind>(); }

void MonopolyStaffFPanel::OnEnable() {
  game::event().Add(this, MsgType::MonopolyStaffEmploy, {this, &MonopolyStaffFPanel::OnStaffEmploy});
  game::event().Add(this, MsgType::MonopolyBranchStaffWork, {this, &MonopolyStaffFPanel::OnBranchStaffWork});
}

void MonopolyStaffFPanel::OnDisable() { game::event().RemoveAll(this); }

void MonopolyStaffFPanel::OnShow(const std::any&) {
  _branchStoreData = GetModel<MonopolyStaffFModel>().BranchData;
  // A copy, because the manager overwrites its list on the next call and the arrows keep using
  // indices into this one.
  _listData = BranchStoreMgr::Instance().GetBranchStoreDataUnlockList();
  // A closed store can be shown here as well but is not in this list. It is still drawn, because
  // drawing uses the store itself and not the index.
  _index = _listData.IndexOf(_branchStoreData);
  OnRefreshUI();
  // Comes after the refresh, which fills the cells to choose from and would clear a selection made
  // earlier.
  _ui->staffFAreaCell->PreSelect();
}

void MonopolyStaffFPanel::OnRefreshUI() {
  if (!_branchStoreData) return;
  const BranchStoreData& store = *_branchStoreData;
  // The work view is reset to nothing selected, in step with SetData below, which clears the
  // highlight.
  _ui->staffWorkView->Show(_branchStoreData, 0, 0, false);
  SetText(_ui->_txtShoplevel, "Lv." + std::to_string(store.Level()));
  const auto cfg = store.Cfg();
  if (cfg) EngineEx::SetSprite(_ui->_imgShopicon, cfg->icon);
  _ui->staffFAreaCell->SetData(_branchStoreData);
  // This is the store's configured score; the area cell shows the staff's score and the earnings.
  SetText(_ui->_txtStoreScore, cfg ? std::to_string(cfg->score) : std::string());
  SetText(_ui->_txtName, StoreName(store));
}

// Wraps past the end: with three stores, index 2 goes to 3 and then back to 0.
void MonopolyStaffFPanel::OnRight() {
  if (_listData.empty()) return;
  int index = _index + 1;
  if (index >= _listData.Count()) index = 0;
  if (!_listData[index]->IsUnlock()) index = 0;
  ShowAt(index);
}

// Wraps the other way: with three stores, index 0 goes to -1 and then to 2. From there it walks
// down past closed stores and stops at 0 at the latest.
void MonopolyStaffFPanel::OnLeft() {
  if (_listData.empty()) return;
  int index = _index - 1;
  if (index < 0) index = _listData.Count() - 1;
  while (!_listData[index]->IsUnlock() && index > 0) --index;
  ShowAt(index);
}

// The index must lie within the list. Unlike OnShow, this preselects no slot, so the player
// arrives at a store with nothing chosen.
void MonopolyStaffFPanel::ShowAt(int index) {
  _index = index;
  _branchStoreData = _listData[index];
  OnRefreshUI();
}

// The same store is drawn again from its current data, which also closes any selection that was
// open.
void MonopolyStaffFPanel::OnStaffEmploy(engine::Shared<StaffData>) { OnRefreshUI(); }

// Slots report through the event rather than to the panel directly; the store is added here, as
// the event does not carry it.
void MonopolyStaffFPanel::OnBranchStaffWork(int job, int staffId, bool isSelected) {
  _ui->staffWorkView->Show(_branchStoreData, job, staffId, isSelected);
}
