#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"

// Where the interface lies in the world. Its camera stands at kCenter and sees kHalfHeight units up and down.
namespace engine::UiSpace {

inline constexpr float kCenterX = 3000;
inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kHalfHeight = Screen::kHeight / kPixelsPerUnit / 2;

inline Vec2 Center() { return {kCenterX, 0}; }
inline Vec2 ToScreen(Vec2 world) { return (world - Center()) * kPixelsPerUnit + Screen::Size() / 2.0f; }
inline Vec2 ToWorld(Vec2 screen) { return (screen - Screen::Size() / 2.0f) / kPixelsPerUnit + Center(); }
inline Rect ToScreen(const Rect& world) { return {ToScreen(world.min), ToScreen(world.max)}; }
inline Rect ToWorld(const Rect& screen) { return {ToWorld(screen.min), ToWorld(screen.max)}; }
inline Rect WorldBounds() { return {ToWorld({0, 0}), ToWorld(Screen::Size())}; }

// A screen point in a node's own space.
inline Vec2 ToLocal(const Node& node, Vec2 screen) { return node.InverseTransformPoint(Vec3(ToWorld(screen), 0)); }

}  // namespace engine::UiSpace
