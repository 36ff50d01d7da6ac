/*
 * Passes a node's position, scale and rotation, and a rectangle's anchored position and size
 * delta, to and from callers as separate floats. The setters pack their arguments into one vector
 * and make one call, while the getters read a vector and spread it over reference arguments
 * through detail::Unpack. Rotation can be set here but has no getter. No state is kept between
 * calls.
 */
#pragma once

#include "engine/scene/RectTransform.h"
#include "framework/util/scene/SceneObjectExtension.h"

// A node's placement as plain numbers, for callers that hold no vectors.
namespace ScriptTransform {

using engine::Node;
using engine::RectTransform;
using engine::Vec3;
using SceneObjectExtension::DestroyChildren;
using TransformExtension::IsNull;

namespace detail {
// The right side is a temporary pair of copies, so both numbers are read before either output is
// written.
inline void Unpack(engine::Vec2 vector, float& x, float& y) { std::tie(x, y) = std::pair(vector.x, vector.y); }
inline void Unpack(Vec3 vector, float& x, float& y, float& z) {
  std::tie(x, y, z) = std::tuple(vector.x, vector.y, vector.z);
}
}  // namespace detail

inline void ScriptSetPosition(Node& t, float x, float y, float z) { t.SetPosition(Vec3(x, y, z)); }
inline void ScriptSetLocalPosition(Node& t, float x, float y, float z) { t.SetLocalPosition(Vec3(x, y, z)); }
inline void ScriptSetLocalScale(Node& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
// Angles are in degrees, and all three are replaced at once.
inline void SetRotationEuler(Node& t, float x, float y, float z) { t.SetEulerAngles({x, y, z}); }
inline void SetLocalRotationEuler(Node& t, float x, float y, float z) { t.SetLocalEulerAngles({x, y, z}); }
inline void ScriptSetAnchoredPosition(RectTransform& rect, float x, float y) { rect.SetAnchoredPosition({x, y}); }
inline void ScriptSetSizeDelta(RectTransform& rect, float x, float y) { rect.SetSizeDelta({x, y}); }

// The outputs are overwritten whatever they held, so callers need not initialise them.
inline void ScriptGetPosition(const Node& t, float& x, float& y, float& z) { detail::Unpack(t.Position(), x, y, z); }
inline void ScriptGetLocalPosition(const Node& t, float& x, float& y, float& z) {
  detail::Unpack(t.LocalPosition(), x, y, z);
}
inline void ScriptGetLocalScale(const Node& t, float& x, float& y, float& z) {
  detail::Unpack(t.LocalScale(), x, y, z);
}
inline void ScriptGetAnchoredPosition(const RectTransform& rect, float& x, float& y) {
  detail::Unpack(rect.AnchoredPosition(), x, y);
}
inline void ScriptGetSizeDelta(const RectTransform& rect, float& x, float& y) {
  detail::Unpack(rect.SizeDelta(), x, y);
}

}  // namespace ScriptTransform
