/*
 * Passes the grey flag to one graphic or a whole subtree.
 */
#include "framework/util/widgets/GraphicEx.h"

#include "engine/ui/Widget.h"

void GraphicEx::SetGray(engine::Ref<engine::Graphic> graphic, bool gray) {
  if (graphic) graphic->SetGrey(gray);
}

void GraphicEx::SetGrayTree(engine::Node& node, bool gray) {
  // Inactive graphics are included, so parts shown later already match.
  for (const auto& graphic : node.GetComponentsInChildren<engine::Graphic>(/*includeInactive=*/true)) {
    graphic->SetGrey(gray);
  }
}
