#pragma once

#include "framework/util/scene/ComponentEx.h"

// Attaching and placing the node of a component. Those that take a `Ref` do nothing without a live component.
namespace BehaviourEx {

using ComponentEx::IsNull;
using engine::Component;
using engine::Ref;

inline void SetActive(Ref<Component> behaviour, bool active) { ComponentEx::Active(behaviour, active); }
void DestroyChildren(Ref<Component> behaviour);

// Attaches the node at its parent's origin, at scale 1 and upright in the world.
void ResetParent(Ref<Component> behaviour, ParentNode parent);
// These keep the world placement. Without a parent component nothing happens; without a parent node, the node goes to
// the scene's root.
void SetParent(Ref<Component> behaviour, Ref<Component> parent);
void SetParent(Ref<Component> behaviour, Ref<engine::Node> parent);
// Attaches the node and gives it that local position.
void SetParent(Ref<Component> behaviour, ParentNode parent, float x, float y, float z);

// Rotations are Euler degrees.
void SetPosition(Ref<Component> behaviour, float x, float y, float z);
void SetLocalPosition(Ref<Component> behaviour, float x, float y, float z);
void SetScale(Ref<Component> behaviour, float x, float y, float z);
void SetRotation(Ref<Component> behaviour, float x, float y, float z);
void SetLocalRotation(Ref<Component> behaviour, float x = 0, float y = 0, float z = 0);
inline void ResetPosition(Ref<Component> behaviour) { SetPosition(behaviour, 0, 0, 0); }
inline void ResetLocalPosition(Ref<Component> behaviour) { SetLocalPosition(behaviour, 0, 0, 0); }
inline void ResetScale(Ref<Component> behaviour) { SetScale(behaviour, 1, 1, 1); }
inline void ResetRotation(Ref<Component> behaviour, float = 0, float = 0, float = 0) {
  SetRotation(behaviour, 0, 0, 0);
}
// Zero without a live component.
engine::Vec3 position(Ref<Component> behaviour);
engine::Vec3 localPosition(Ref<Component> behaviour);

// On a node without a rectangle, the setters do nothing and the getters give zeros.
void ScriptSetAnchoredPosition(Component& behaviour, float x, float y);
void ScriptSetSizeDelta(Component& behaviour, float x, float y);
void ScriptGetAnchoredPosition(const Component& behaviour, float& x, float& y);
void ScriptGetSizeDelta(const Component& behaviour, float& x, float& y);

}  // namespace BehaviourEx
