#include "ui/widgets/FrameCover.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/panels/BaseUI.h"
#include "framework/ui/panels/UIManager.h"

namespace {

// The frames of the windows shown on the panel's layer beneath it, the last shown first; with `atLeast`, only as far
// down as they are at least that large: windows, and not a smaller card that came with the panel.
engine::List<engine::Ref<engine::Node>> FramesBeneath(Korvel::BaseUI& panel, std::optional<engine::Vec2> atLeast = {}) {
  engine::List<engine::Ref<engine::Node>> frames;
  Korvel::UIManager& panels = Korvel::UIManager::Instance();
  const int layer = panels.FindUILayerInfo(&panel);
  const engine::List<Korvel::UIInfo>& shown = panels.ShowingList();
  for (auto beneath = shown.rbegin(); beneath != shown.rend(); ++beneath) {
    if (!beneath->ui || beneath->layer != layer || beneath->ui->PanelName() == panel.PanelName()) continue;
    const auto frame = beneath->ui->GetNode().Find("frame");
    const auto rect = frame ? frame->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    if (atLeast && (rect->SizeDelta().x < atLeast->x || rect->SizeDelta().y < atLeast->y)) break;
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace

bool FrameCover::Apply(Korvel::BaseUI& panel, bool onlyLarger) {
  const auto frame = panel.GetNode().Find("frame");
  const auto rect = frame ? frame->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  if (!own_) own_ = std::pair{rect->SizeDelta(), rect->AnchoredPosition()};
  auto [size, at] = *own_;
  const auto beneath = FramesBeneath(panel, onlyLarger ? std::optional(size) : std::nullopt);
  const auto theirs = beneath.empty() ? nullptr : beneath[0];
  if (theirs) {
    const auto other = theirs->GetComponent<engine::RectTransform>();
    size = other->SizeDelta();
    at = other->AnchoredPosition();
  }
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return theirs != nullptr;
}
