#pragma once

#include <typeinfo>

// Well-known types, for code that picks its behaviour by the type of a value it is handed at run time.
namespace CSType {

using Id = const std::type_info&;

extern Id VisualElement, EngineObject, SceneObject, Transform, Component, Sprite, Audio, Texture;
extern Id Boolean, Integer, String, Vector2, Vector3, Vector4, Rect, RectOffset, Quaternion;
extern Id Float, Int, Uint, Long, Ulong, Double, Color, Color32;

}  // namespace CSType
