/*
 * Makes holes in the interface: one widget refuses taps inside its own rectangle, the other hides
 * drawing inside the nearest mask above it.
 */
#include "framework/ui/display/InvertedMasks.h"

#include "engine/ui/UiSpace.h"

bool MaskInverter::StopsTapAt(engine::Vec2 screen) const {
  return !GetRect().LocalRect().Contains(engine::UiSpace::ToLocal(GetNode(), screen));
}

void MaskInverterNormal::Restyle(engine::WidgetContext& context) const {
  // Starts at the parent, so a mask on this same node does not count.
  for (const engine::Node* above = GetNode().ParentNode(); above; above = above->ParentNode()) {
    if (!above->GetComponent<MaskInverter>() && !above->GetComponent<engine::RectMask>()) continue;
    context.hole = above->GetRect()->WorldRect();
    context.clip = engine::UiSpace::WorldBounds();
    return;
  }
}
