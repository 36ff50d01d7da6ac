#include "ui/home/handbook/HandbookPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/roles/RoleManager.h"
#include "ui/home/handbook/HandbookCell.h"

void HandbookList::Fill(engine::ListView& grid, engine::Ref<engine::Label> totalLvText,
                        engine::Ref<engine::Label> totalLvDescText) {
  const int total = RoleManager::Instance().TotalFavoLv();
  if (totalLvText) totalLvText->SetText(std::to_string(total));
  if (totalLvDescText) {
    const auto title = GameDataHelp::Instance().GetCustomerScroreConfigByScore(total);
    totalLvDescText->SetText(title ? Korvel::LocalizationManager::GetString(title->des) : std::string());
  }
  listDatas.clear();
  for (const auto& row : GameDataHelp::Instance().GetAllCustomerConfig()) listDatas.push_back(row);
  grid.SetCount(listDatas.Count());
}

void HandbookList::OnCellRender(const engine::ListCell& entry) const {
  entry.node->SetName("guest" + std::to_string(listDatas[entry.index]->id));
  entry.Get<HandbookCell>()->UpdateData(listDatas[entry.index]);
}

void HandbookPanel::Describe(engine::Type<HandbookPanel>& type) {
  type.Base<BaseUI>()
      .Required("totalLvText", &HandbookPanel::totalLvText)
      .Field("totalLvDescText", &HandbookPanel::totalLvDescText)
      .Required("contentListView", &HandbookPanel::contentListView);
}

void HandbookPanel::OnEnable() {
  game::event().Add(this, MsgType::GetCustomerLvReward, {this, &HandbookPanel::Redraw});
}

void HandbookPanel::OnDisable() { game::event().RemoveAll(this); }

void HandbookPanel::OnShow(const std::any&) {
  contentListView->Init(0, {this, &HandbookPanel::OnCellRender});
  list.Fill(*contentListView, totalLvText, totalLvDescText);
}

void HandbookPanel::Redraw() { contentListView->Refresh(); }

void HandbookComp::Describe(engine::Type<HandbookComp>& type) {
  type.Base<UIBind>()
      .Required("totalLvText", &HandbookComp::totalLvText)
      .Field("totalLvDescText", &HandbookComp::totalLvDescText)
      .Required("contentListView", &HandbookComp::contentListView);
}

void HandbookComp::OnEnable() {
  contentListView->Init(0, {this, &HandbookComp::OnCellRender});
  list.Fill(*contentListView, totalLvText, totalLvDescText);
  game::event().Add(this, MsgType::GetCustomerLvReward, {this, &HandbookComp::Redraw});
}

void HandbookComp::OnDisable() { game::event().RemoveAll(this); }

void HandbookComp::Redraw() { contentListView->Refresh(); }
