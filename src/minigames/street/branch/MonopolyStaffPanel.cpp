/*
 * Draws one branch store at a time, chosen by a tab, along with the earnings texts. OnShow, an
 * accepted tab change and the staff-employed event lead to RefreshList, which puts the tab's store
 * into _listData and hands the list view FillStore to draw its row. The event is listened for from
 * OnEnable until OnDisable.
 */
#include "minigames/street/branch/MonopolyStaffPanel.h"

#include "data/localization/LocalizationManager.h"
#include "data/save/records/BranchStoreData.h"
#include "engine/scene/Node.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/Game.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/TabController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/branch/BranchStaffLook.h"
#include "minigames/street/branch/BranchStoreMgr.h"
#include "minigames/street/branch/MonopolyFendianPanel.h"

using namespace BranchView;

void MonopolyStaffPanel::Describe(engine::Type<MonopolyStaffPanel>& type) {
  using Self = MonopolyStaffPanel;
  // tabs and listView are Required and used without a null check; the other three are optional, so
  // their uses test them first.
  type.Base<Korvel::BaseUI>()
      .Required("tabs", &Self::tabs)
      .Field("branchBtn", &Self::branchBtn)
      .Required("listView", &Self::listView)
      .Field("earningsText", &Self::earningsText)
      .Field("rewardText", &Self::rewardText)
      .Action("OnTabChange", &Self::OnTabChange);
}

void MonopolyStaffPanel::OnEnable() {
  game::event().Add(this, MsgType::MonopolyStaffEmploy, {this, &MonopolyStaffPanel::OnStaffEmploy});
}

void MonopolyStaffPanel::OnDisable() { game::event().RemoveAll(this); }

void MonopolyStaffPanel::OnStaffEmploy(engine::Shared<StaffData>) { RefreshList(); }

void MonopolyStaffPanel::OnShow(const std::any&) {
  if (branchBtn) branchBtn->SetActive(!MonopolyManager::Instance().IsBranchStoreOpen(BranchStoreId::Branch2, false));
  RefreshList();
}

void MonopolyStaffPanel::OnTabChange() {
  // A tab stands for the store whose id is its index plus 1, so tab 1 asks for store 2. The first
  // tab is taken without this check.
  if (tabs->SelectedIndex() >= 1 && !MonopolyManager::Instance().IsBranchStoreOpen(tabs->SelectedIndex() + 1, true)) {
    tabs->Selected(0);
    return;
  }
  RefreshList();
}

void MonopolyStaffPanel::RefreshList() {
  BranchStoreMgr& stores = BranchStoreMgr::Instance();
  const auto store = stores.GetBranchStoreData(tabs->SelectedIndex() + 1);
  _listData.clear();
  // With no store for the tab the list stays empty and Init gets 0 rows.
  if (store) _listData.push_back(store);
  listView->Init(_listData.Count(), {this, &MonopolyStaffPanel::FillStore});
  if (earningsText) {
    earningsText->SetText(engine::Format(Korvel::LocalizationManager::GetString(kEarningsText), stores.GetGoldNum()));
  }
  if (rewardText) rewardText->SetText("+" + std::to_string(stores.PendingCash()));
}

void MonopolyStaffPanel::FillStore(const engine::ListCell& cell) {
  if (const auto row = cell.Get<MonopolyBranchAreaCell>(); row && _listData.HasIndex(cell.index)) {
    row->SetData(_listData[cell.index]);
  }
}
