#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace GraphicEx {

// Draws the graphic in grey, or plainly again.
void SetGray(engine::Ref<engine::Graphic> graphic, bool gray);
inline bool IsNull(engine::Ref<engine::Graphic> graphic) { return !graphic; }
// Only labels show a text, through UITextExtension::SetLocal; any other graphic ignores it.
inline void SetLocal(engine::Ref<engine::Graphic>, std::string_view) {}

}  // namespace GraphicEx
