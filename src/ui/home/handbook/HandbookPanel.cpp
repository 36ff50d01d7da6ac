#include "ui/home/handbook/HandbookPanel.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/localization/LocalizationManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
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
  if (totalLvDescText) {
    const auto title = GameDataHelp::Instance().GetCustomerScroreConfigByScore(total);
    totalLvDescText->SetText(title ? Korvel::LocalizationManager::GetString(title->des) : std::string());
  }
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

void FrameCover::Apply(Korvel::BaseUI& panel) {
  const auto frame = panel.GetNode().Find("frame");
  const auto rect = frame ? frame->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  if (!own_) own_ = std::pair{rect->SizeDelta(), rect->AnchoredPosition()};
  auto [size, at] = *own_;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const int layer = panels.FindUILayerInfo(&panel);
  const engine::List<std::string> shown = panels.GetCurrentShowPanel();
  for (auto name = shown.rbegin(); name != shown.rend(); ++name) {
    if (*name == panel.PanelName()) continue;
    const auto beneath = panels.FindUI(*name);
    if (!beneath || panels.FindUILayerInfo(beneath) != layer) continue;
    const auto theirs = beneath->GetNode().Find("frame");
    const auto other = theirs ? theirs->GetComponent<engine::RectTransform>() : nullptr;
    if (!other) continue;
    size = other->SizeDelta();
    at = other->AnchoredPosition();
    break;
  }
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
}
