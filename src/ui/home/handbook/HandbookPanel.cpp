/*
 * Lists one cell per customer row and shows the guests' summed favour level with the title
 * configured for it. Fill does all the reading, both when the component is enabled and when the
 * panel is shown. Cells find their row by index in listDatas, so the list's count has to match it.
 * The reward event only redraws cells and leaves the rows and the total as the last Fill left
 * them.
 */
#include "ui/home/handbook/HandbookPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/roles/RoleManager.h"
#include "ui/home/handbook/HandbookCell.h"

void HandbookComp::Describe(engine::Type<HandbookComp>& type) {
  type.Base<UIBind>()
      .Required("totalLvText", &HandbookComp::totalLvText)
      .Field("totalLvDescText", &HandbookComp::totalLvDescText)
      .Required("contentListView", &HandbookComp::contentListView);
}

void HandbookComp::OnEnable() {
  Fill();
  game::event().Add(this, MsgType::GetCustomerLvReward, {this, &HandbookComp::Redraw});
}

void HandbookComp::OnDisable() { game::event().RemoveAll(this); }

void HandbookComp::Fill() {
  const int total = RoleManager::Instance().TotalFavoLv();
  totalLvText->SetText(std::to_string(total));
  // The title label is optional, and a total with no matching score row blanks it instead of
  // keeping an older title.
  if (totalLvDescText) {
    const auto title = GameDataHelp::Instance().GetCustomerScroreConfigByScore(total);
    totalLvDescText->SetText(title ? Korvel::LocalizationManager::GetString(title->des) : std::string());
  }
  // One opening can fill twice, from OnEnable and from OnShow; without the clear, each guest would
  // be listed again.
  listDatas.clear();
  for (const auto& row : GameDataHelp::Instance().GetAllCustomerConfig()) listDatas.push_back(row);
  contentListView->Init(0, {this, &HandbookComp::OnCellRender});
  contentListView->SetCount(listDatas.Count());
}

void HandbookComp::OnCellRender(const engine::ListCell& entry) const {
  entry.node->SetName("guest" + std::to_string(listDatas[entry.index]->id));
  entry.Get<HandbookCell>()->UpdateData(listDatas[entry.index]);
}

void HandbookComp::Redraw() { contentListView->Refresh(); }

void HandbookPanel::Describe(engine::Type<HandbookPanel>& type) {
  type.Base<BaseUI>().Required("handbook", &HandbookPanel::handbook);
}

// The grid fills itself as the panel opens; a panel shown again while open is filled afresh.
void HandbookPanel::OnShow(const std::any&) {
  cover_.Apply(*this);
  handbook->Fill();
}
