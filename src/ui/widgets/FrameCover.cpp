#include "ui/widgets/FrameCover.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIManager.h"

bool FrameCover::Apply(Korvel::BaseUI& panel) {
  const auto frame = panel.GetNode().Find("frame");
  const auto rect = frame ? frame->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  if (!own_) own_ = std::pair{rect->SizeDelta(), rect->AnchoredPosition()};
  auto [size, at] = *own_;
  bool covers = false;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const int layer = panels.FindUILayerInfo(&panel);
  const engine::List<Korvel::UIInfo>& shown = panels.ShowingList();
  for (auto beneath = shown.rbegin(); beneath != shown.rend(); ++beneath) {
    if (!beneath->ui || beneath->layer != layer || beneath->ui->PanelName() == panel.PanelName()) continue;
    const auto theirs = beneath->ui->GetNode().Find("frame");
    const auto other = theirs ? theirs->GetComponent<engine::RectTransform>() : nullptr;
    if (!other) continue;
    size = other->SizeDelta();
    at = other->AnchoredPosition();
    covers = true;
    break;
  }
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return covers;
}
