#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Node;
}  // namespace engine

namespace GraphicEx {

// Draws the graphic in grey, or plainly again.
void SetGray(engine::Ref<engine::Graphic> graphic, bool gray);
// Greys every picture and text on the node and below it, or draws them plainly again: a control that cannot act now
// looks so, and still takes the tap that says why.
void SetGrayTree(engine::Node& node, bool gray);
inline bool IsNull(engine::Ref<engine::Graphic> graphic) { return !graphic; }
// Only labels show a text, through UITextExtension::SetLocal; any other graphic ignores it.
inline void SetLocal(engine::Ref<engine::Graphic>, std::string_view) {}

}  // namespace GraphicEx
