#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/core/TextCodec.h"
#include "engine/services/Random.h"

namespace engine {
class Bitmap;
class Button;
class Camera;
class Collider;
class Label;
class ListView;
class Node;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

enum class StrColorType { White, Green, Blue, Red, None = 100 };
ENGINE_ENUM_NAMES(StrColorType, White, Green, Blue, Red, None)

// The game's everyday helpers: amount texts, weighted picks, and positions between the world and the interface.
namespace UtilTool {

// --- Texts. A label that is passed along gets the outline that suits the text's colour, but not the text. ---

// 99999, 1234.6K, 150.0M. A cost is shortened from 100,001 on, other amounts from 1,000,001.
std::string GetGoldStr(int val, bool isCost = false);
// 9999, 12.3K, 1.2M, 2.0B.
std::string GetShopStr(int val);

// "owned/needed", red when it falls short. With a label both amounts are coloured, without one only the first.
std::string StrNeedFormat2(int cur, int need, engine::Ref<engine::Label> txt = {},
                           StrColorType type = StrColorType::White);
// Only the needed amount, coloured in the same way.
std::string StrNeedFormat(int cur, int need, engine::Ref<engine::Label> txt = {},
                          StrColorType type = StrColorType::White);
std::string StrFormatWhite(int cur, int need);
// A shortened amount in a colour, or bare for `None`.
std::string StrFormatColor(int val, StrColorType type);
// The whole number in a colour; red from 0 down.
std::string StrFormatValColor(int val, engine::Ref<engine::Label> txt = {},
                              StrColorType colorType = StrColorType::Green);
std::string GetColorFormatStr(std::string_view val, engine::Ref<engine::Label> txt = {},
                              StrColorType colorType = StrColorType::Green);

// Whether a name is written the Chinese way: it starts with a Chinese character and holds no kana or hangul, so that
// a Japanese or Korean name counts as theirs whichever letter it starts with. The empty text counts as Chinese.
bool IsChineseString(std::string_view text);

// The name of a staff or facility attribute; empty for a type without one.
std::string GetAttrName(int type);
template <class AttributeType>
requires std::is_enum_v<AttributeType> std::string GetAttrName(AttributeType type) {
  return GetAttrName(static_cast<int>(type));
}

// --- Random picks ---

// An index drawn by weight; 0 when no weight is positive.
int RandomIndex(std::span<const int> probs);
// An id drawn from "id, weight, id, weight...". Throws for an empty list or one of odd length.
int RandomId(std::span<const int> list);

// Shuffles, despite its name, and leaves the main random stream alone.
template <class T>
void Sort(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Side().Range(i, count)]);
}

// A point in the sprite's bounding box.
engine::Vec2 RandomPoint(const engine::SpriteRenderer& sr);
// A point inside the shape; nothing when that many tries all missed it.
std::optional<engine::Vec3> RandomPoint(const engine::Collider& collider2D, int maxAttempts);

// --- World and interface ---

// True for a point of the restaurant's world, false for one of the interface, which lies far off.
bool IsScenePos(engine::Vec3 pos);
bool IsInScreen(const engine::Camera& main, engine::Vec3 pos);
// The interface point that covers what `camera` shows at `pos`, with the z of `transform`.
engine::Vec3 ConvertUI(const engine::Camera& camera, const engine::Node& transform, engine::Vec3 pos);
// ConvertUI for a world point that is on screen; any other comes back as it is.
engine::Vec3 GetScreenToUIPos(engine::Vec3 pos, const engine::Node& transform);
engine::Rect RectTransToScreenPos(const engine::RectTransform& rt, const engine::Camera& cam);
// The camera's view, drawn at the size of `rect` and read from the corner of `rect`. It is opaque.
engine::Bitmap CaptureCamera(const engine::Camera& camera, engine::Rect rect);
inline engine::Vec2 RatioZoom(engine::Vec2 a, engine::Vec2 b) { return a * (a.x / b.x); }

// Redraws the list in place when the count is the same; else sets the count and scrolls back to the start.
void RefreshListView(engine::ListView& listView, int itemCount);
// Makes the button the guide's target of that name, in place of any other.
void AddGuideTargetCollect(const std::string& str, engine::Button& btn);

}  // namespace UtilTool
