#pragma once

#include "engine/core/Math.h"

// Vectors and colours with one component replaced, and products by component.
namespace Korvel::MathEx {

inline engine::Vec2 Mul(engine::Vec2 a, engine::Vec2 b) { return a * b; }
inline engine::Vec3 Mul(engine::Vec3 a, engine::Vec3 b) { return a * b; }

inline engine::Vec3 To(engine::Vec2 a, float z) { return {a.x, a.y, z}; }
inline engine::Vec3 To(engine::Vec3 a, float z) { return {a.x, a.y, z}; }
inline engine::Color To(engine::Color col, float alpha) { return col.WithAlpha(alpha); }

}  // namespace Korvel::MathEx
