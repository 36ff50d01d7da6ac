/*
 * Binds each name to the type_info of the C++ type that stands for it here. The references stay
 * valid for the whole run; compare through ==, as type_info addresses need not be unique.
 */
#include "framework/core/tools/CSType.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace CSType {

Id VisualElement = typeid(engine::RectTransform);
Id EngineObject = typeid(engine::Object);
Id SceneObject = typeid(engine::Node);
// A chain of tests that tries SceneObject first never reaches a later branch for this one.
Id Transform = typeid(engine::Node);  // a node holds its own placement
Id Component = typeid(engine::Component);
Id Sprite = typeid(engine::Sprite);
Id Audio = typeid(engine::AudioClip);
Id Texture = typeid(engine::Texture);
Id Boolean = typeid(bool);
Id Integer = typeid(int);
Id String = typeid(std::string);
Id Vector2 = typeid(engine::Vec2);
Id Vector3 = typeid(engine::Vec3);
Id Vector4 = typeid(glm::vec4);
Id Rect = typeid(engine::Rect);
Id RectOffset = typeid(engine::Slices);
Id Quaternion = typeid(glm::quat);
Id Float = typeid(float);
// The same type as Integer, so a test for either matches both.
Id Int = typeid(int);
Id Uint = typeid(uint32_t);
Id Long = typeid(int64_t);
Id Ulong = typeid(uint64_t);
Id Double = typeid(double);
Id Color = typeid(engine::Color);
Id Color32 = typeid(glm::u8vec4);

}  // namespace CSType
