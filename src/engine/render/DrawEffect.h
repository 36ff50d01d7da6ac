#pragma once

#include "engine/core/TextCodec.h"

namespace engine {

// A change to the colours of what is drawn.
enum class DrawEffect {
  None,
  Grey,
  Silhouette,  // only the shape, in the colour that would have tinted it
};
ENGINE_ENUM_NAMES(DrawEffect, None, Grey, Silhouette)

}  // namespace engine
