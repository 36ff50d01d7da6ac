#include "framework/ui/display/HeldTapPop.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiSpace.h"

void HeldTapPop::OnPointerClick(const engine::PointerEvent& event) {
  // The blocker lies beside the frame in the window, and the dimming beside the window in its shell.
  const engine::Node* holder = GetNode().ParentNode();
  const engine::Ref<engine::Node> frame = holder ? holder->FindDeep("frame") : nullptr;
  if (!frame || !frame->IsActiveInHierarchy()) return;
  if (const auto rect = frame->GetRect();
      rect && engine::UiSpace::ToScreen(rect->WorldRect()).Contains(event.position)) {
    return;
  }
  engine::Tweens::Kill(*frame);
  frame->SetLocalScale({1, 1, 1});
  engine::Tweens::PunchScale(*frame, {kPop, kPop, 0}, kPopSeconds);
}
