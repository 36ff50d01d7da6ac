#include "framework/ui/display/HeldTapPop.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiSpace.h"

void HeldTapPop::OnPointerClick(const engine::PointerEvent& event) {
  // The blocker holds the frame; the dimming lies beside the window, in the shell that holds both.
  engine::Ref<engine::Node> frame = GetNode().FindDeep("frame");
  if (const engine::Node* shell = GetNode().ParentNode(); !frame && shell) frame = shell->FindDeep("frame");
  if (!frame || !frame->IsActiveInHierarchy()) return;
  if (const auto rect = frame->GetRect();
      rect && engine::UiSpace::ToScreen(rect->WorldRect()).Contains(event.position)) {
    return;
  }
  engine::Tweens::Kill(*frame);
  frame->SetLocalScale({1, 1, 1});
  engine::Tweens::PunchScale(*frame, {kPop, kPop, 0}, kPopSeconds);
}
