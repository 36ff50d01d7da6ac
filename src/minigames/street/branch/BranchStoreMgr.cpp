/*
 * Keeps the branch stores in memory, lets the open ones accrue income and pays it out. Init fills
 * a table by id and a list in order over the same shared store objects, and has to run before the
 * rest, since without it there is no table to save. The periodic tick then updates the open
 * stores, and a collection adds up what is pending, credits the bag and resets the stores. A
 * change in rewards is announced with MonopolyBranchRewardChange and followed by OnSave, which
 * hands the table to GameData.
 */
#include "minigames/street/branch/BranchStoreMgr.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/save/GameData.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/ui/panels/UIManager.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/branch/BranchStaffLook.h"
#include "minigames/street/branch/MonopolyStaffFPanel.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

constexpr int kTickFrames = 180;

}  // namespace

// --- Start-up ---

void BranchStoreMgr::Init() {
  GameData& save = GameData::Instance();
  const auto saved = save.GetMonopolyBranchStoreDatas();
  _branchMap = engine::MakeShared<StoreTable>();
  _branchDataList.clear();
  // AddStore counts the open stores into the level again, so without this reset a second Init
  // would count them twice.
  _level = 0;
  if (saved) {
    for (const auto& [id, store] : *saved) {
      // A store whose row is gone is dropped.
      if (store && BranchCfgMap().Contains(store->CfgId()) && !_branchMap->Contains(store->CfgId())) AddStore(store);
    }
  }
  // The loop above lets in only ids that have a row, and each of them once, so equal counts mean
  // that no row lacks a store.
  if (_branchMap->Count() < BranchCfgMap().Count()) {
    for (const auto& [id, cfg] : BranchCfgMap()) {
      if (!_branchMap->Contains(id)) AddStore(engine::MakeShared<BranchStoreData>(id));
    }
  }
  OnSave();
  // The exchange returns the old flag while setting it, so running Init again does not register a
  // second tick.
  if (!std::exchange(_ticking, true)) game::update().Add(this, kTickFrames);
}

void BranchStoreMgr::AddStore(const StorePtr& store) {
  if (store->IsUnlock()) ++_level;
  store->Init();
  (*_branchMap)[store->CfgId()] = store;
  _branchDataList.push_back(store);
}

const engine::OrderedMap<int, engine::Ptr<const Korvel::BranchStoreConfig>>& BranchStoreMgr::BranchCfgMap() {
  if (_branchCfgMap.empty()) {
    for (const auto row : GameDataHelp::Instance().GetAllBranchStoreConfig()) _branchCfgMap[row->id] = row;
  }
  return _branchCfgMap;
}

void BranchStoreMgr::OnSave() {
  // Before Init the table is null, and saving it would replace the stored one with nothing.
  if (_branchMap) GameData::Instance().SetMonopolyBranchStoreDatas(_branchMap);
}

// --- What the stores hold ---

const engine::List<BranchStoreMgr::StorePtr>& BranchStoreMgr::GetBranchStoreDataUnlockList() {
  _branchDataUnlockList = _branchDataList.Where([](const StorePtr& store) { return store->IsUnlock(); });
  return _branchDataUnlockList;
}

bool BranchStoreMgr::IsMaxReward() const {
  for (const StorePtr& store : _branchDataList) {
    if (store->IsUnlock() && store->IsMaxReward()) return true;
  }
  return false;
}

const IntMap& BranchStoreMgr::GetRewardMap() {
  _rewardMap.clear();
  for (const StorePtr& store : _branchDataList) {
    const IntList& pairs = store->_totalRewards;
    // The list is flat: item id, amount, item id, amount. A store with {1, 50, 2, 3} and one with
    // {1, 20} give 1 → 70 and 2 → 3. A trailing id without an amount is skipped, and the sum is
    // made in 64 bits so that it is clamped instead of overflowing.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
      _rewardMap[pairs[i]] = engine::ClampToInt(static_cast<int64_t>(_rewardMap.Get(pairs[i])) + pairs[i + 1]);
    }
  }
  return _rewardMap;
}

int BranchStoreMgr::PendingCash() { return GetRewardMap().Get(PropsManager::ItemId::Cash); }

int BranchStoreMgr::GetGoldNum() const {
  int sum = 0;
  for (const StorePtr& store : _branchDataList) sum += store->RewardScore();
  return sum;
}

int BranchStoreMgr::GetBranchScore() {
  int sum = 0;
  for (const StorePtr& store : GetBranchStoreDataUnlockList()) {
    if (const auto cfg = store->Cfg()) sum += cfg->score;
  }
  return sum;
}

int BranchStoreMgr::GetBranchStoreAttrVal(int skillType, int branchId) const {
  int sum = 0;
  engine::List<engine::Shared<StaffData>> staff;
  for (const StorePtr& store : _branchDataList) {
    // A branchId of 0 or less takes in all stores.
    if (branchId > 0 && store->CfgId() != branchId) continue;
    store->GetWorkStaffDataList(staff);
    for (const auto& member : staff) {
      sum += engine::ToInt(member->OutboardRate(static_cast<BranchStoreSkillType>(skillType)));
    }
  }
  return sum;
}

// --- Income and collection ---

void BranchStoreMgr::UpdateReward() {
  bool changed = false;
  for (const StorePtr& store : _branchDataList) {
    // Comparing the count before and after keeps a tick that earned nothing from sending an event
    // and saving.
    const int before = store->RewardCount();
    if (store->IsUnlock()) store->UpdateReward();
    changed = changed || store->RewardCount() != before;
  }
  if (!changed) return;
  game::event().Send(MsgType::MonopolyBranchRewardChange);
  OnSave();
}

// Works on a copy of the totals, because the map behind GetRewardMap is refilled by other calls
// such as PendingCash. At rate 2, 150 pending pays 300.
void BranchStoreMgr::GetBranchStoreReward(float rate) {
  // The bag, the stores and the save change in one frame, so a save holds either all of a collection or none of it.
  const IntMap totals = GetRewardMap();
  PropsManager& props = PropsManager::Instance();
  PropsManager::Rewards shown;
  for (const auto& [itemId, amount] : totals) {
    const int paid = engine::ToInt(static_cast<double>(amount) * rate);
    props.AddProps(itemId, paid);
    RewardItemData reward = props.GetEverythingItemData(itemId, paid);
    // An item that is not to be shown is still credited; it is only left out of the popup.
    if (reward.isShow) shown.push_back(std::move(reward));
  }
  if (!shown.empty()) GetEverythingPanel::ShowPanel(std::move(shown), {}, BranchView::kPanelLayer);
  RestReward();
  TaskUtil::Send(TaskType::GetBranchReward, {}, 1);
}

void BranchStoreMgr::RestReward() {
  // Closed stores are reset too, matching GetRewardMap, which also counts them.
  for (const StorePtr& store : _branchDataList) store->RestReward();
  game::event().Send(MsgType::MonopolyBranchRewardChange);
  OnSave();
}

// --- Staff ---

void BranchStoreMgr::OnDisStaff(int staffId) {
  for (const StorePtr& store : _branchDataList) store->OnDisStaff(staffId);
}

void BranchStoreMgr::OnOpenBranchIdPanel(int branchId) {
  const StorePtr store = GetBranchStoreData(branchId);
  if (!store) return;
  // The model is filled before Show, because the panel takes its store from there in OnShow.
  Korvel::BaseUI::GetModel<MonopolyStaffFModel>().BranchData = store;
  Korvel::UIManager::Instance().Show<MonopolyStaffFPanel>({.layer = BranchView::kPanelLayer});
}

// --- Same-character bonuses ---

namespace {

// The flag tells a table that was built but found no rows from one not built yet, so an empty
// configuration is not read again on each lookup.
struct FettersByCharacter {
  engine::OrderedMap<int, engine::Ptr<const Korvel::StaffFettersConfig>> rows;
  bool built = false;
};

}  // namespace

engine::Ptr<const Korvel::StaffFettersConfig> BranchStaffFettersCenter::GetStaffFettersConfig(int characterId) {
  FettersByCharacter& map = engine::PerRun<FettersByCharacter>();
  if (!std::exchange(map.built, true)) {
    // A later row of the same character replaces an earlier one.
    for (const auto row : Korvel::ConfigMgr::GetAll<Korvel::StaffFettersConfig>()) map.rows[row->character_id] = row;
  }
  const auto row = map.rows.Get(characterId);
  if (!row) engine::Log::Error("StaffFettersConfig不存character_id:{}", characterId);
  return row;
}
