/*
 * Formats numbers for labels: amounts shortened to K, M or B, costs coloured by whether they can
 * be met, and attribute names found by text id. The functions for needs shorten first, then go
 * through ColoredByNeed, which picks the colour and leads to a colour tag around the text. They
 * return the text without putting it on the label, but may recolour that label's outline.
 */
#include <algorithm>
#include <string>

#include "engine/services/Format.h"
#include "engine/services/Utf8.h"
#include "engine/ui/Label.h"
#include "framework/util/IntEx.h"
#include "framework/util/UtilTool.h"

namespace UtilTool {
namespace {

using engine::Format;
using engine::Label;
using engine::Ref;

constexpr int kThousand = 1000;
constexpr int kMillion = 1'000'000;
constexpr int kBillion = 1'000'000'000;

// For text without an outline, which the usual pale red would not carry.
constexpr std::string_view kDarkRed = "#C04626";
constexpr engine::Color kRedOutline{0.59f, 0.296f, 0.23f};
constexpr engine::Color kGreenOutline{0.273f, 0.59f, 0.23f};

// A run of attribute types whose names have consecutive text ids.
struct AttributeNames {
  int firstType, lastType, firstText;
};
constexpr AttributeNames kAttributeNames[] = {{1, 22, 1'300'000},  {23, 23, 708},       {24, 25, 1'300'022},
                                              {26, 35, 1'300'035}, {47, 57, 1'300'024}, {58, 60, 710}};

// Chinese characters, as Chinese, Japanese and Korean write them: the common block and its extensions.
bool IsHan(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3134F);
}

// Letters that only Japanese or Korean write: kana and hangul, which mark a name as not Chinese wherever they stand.
bool IsKanaOrHangul(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F) ||
         (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
         (c >= 0xAC00 && c <= 0xD7FF);
}

std::string InUnits(int val, int unit, char suffix) {
  return Format("{0:f1}{1}", static_cast<float>(val) / static_cast<float>(unit), suffix);
}

std::string Cost(int val) { return GetGoldStr(val, true); }

std::string_view ColorOf(StrColorType type) {
  switch (type) {
    case StrColorType::Green: return "#37A566";
    case StrColorType::Blue: return "#716DA4";
    case StrColorType::Red: return "#FF8181";
    default: return "#FFFFFF";
  }
}

std::string Tagged(std::string_view text, std::string_view color) {
  return Format("<color={0}>{1}</color>", color, text);
}

// A shortfall overrides `type`: with a label it becomes Red, visible outline included, and without
// one the text gets the dark red directly.
std::string ColoredByNeed(std::string_view text, bool isEnough, Ref<Label> txt, StrColorType type) {
  if (!isEnough && !txt) return Tagged(text, kDarkRed);
  return GetColorFormatStr(text, txt, isEnough ? type : StrColorType::Red);
}

}  // namespace

// A cost is shortened above 100,000, other amounts only above 1,000,000: 150,000 gives "150.0K" as
// a cost and "150000" otherwise. Millions start above 100 million, so 5,000,000 is "5000.0K".
// Negative amounts stay in full.
std::string GetGoldStr(int val, bool isCost) {
  if (static_cast<float>(val) > 100.0f * kMillion) return InUnits(val, kMillion, 'M');
  if (val > (isCost ? 100 * kThousand : kMillion)) return InUnits(val, kThousand, 'K');
  return std::to_string(val);
}

// Limits are exclusive and tested from the largest down: 10,000 stays in full, 1,000,000 gives
// "1000.0K" and 2,500,000 gives "2.5M".
std::string GetShopStr(int val) {
  if (static_cast<float>(val) > static_cast<float>(kBillion)) return InUnits(val, kBillion, 'B');
  if (val > kMillion) return InUnits(val, kMillion, 'M');
  if (val > 10 * kThousand) return InUnits(val, kThousand, 'K');
  return std::to_string(val);
}

// With a label the whole "cur/need" takes one colour, to match its single outline. Without one
// only the current amount is tagged, and "/need" keeps the label's own colour.
std::string StrNeedFormat2(int cur, int need, Ref<Label> txt, StrColorType type) {
  const std::string needed = "/" + Cost(need);
  if (txt) return ColoredByNeed(Cost(cur) + needed, cur >= need, txt, type);
  return ColoredByNeed(Cost(cur), cur >= need, nullptr, type) + needed;
}

std::string StrNeedFormat(int cur, int need, Ref<Label> txt, StrColorType type) {
  return ColoredByNeed(Cost(need), cur >= need, txt, type);
}

std::string StrFormatWhite(int cur, int need) { return StrNeedFormat2(cur, need, nullptr, StrColorType::White); }

std::string StrFormatColor(int val, StrColorType type) {
  return type == StrColorType::None ? Cost(val) : Tagged(Cost(val), ColorOf(type));
}

std::string StrFormatValColor(int val, Ref<Label> txt, StrColorType colorType) {
  // Zero and below are red whatever `colorType` asks for.
  return GetColorFormatStr(std::to_string(val), txt, val <= 0 ? StrColorType::Red : colorType);
}

std::string GetColorFormatStr(std::string_view val, Ref<Label> txt, StrColorType colorType) {
  const bool isOutlined = txt && txt->OutlineColor().a > 0;
  // An outline with zero alpha stays as it is. Every colour but Red, White included, gets the
  // green one.
  if (isOutlined) txt->SetOutlineColor(colorType == StrColorType::Red ? kRedOutline : kGreenOutline);
  return Tagged(val, ColorOf(colorType));
}

bool IsChineseString(std::string_view text) {
  if (text.empty()) return true;
  const std::u32string letters = engine::Utf8::Decode(text);
  // Only the first character has to be Han, so digits or Latin letters may follow it, but a single
  // kana or hangul anywhere rejects the text.
  return IsHan(letters.front()) && std::ranges::none_of(letters, IsKanaOrHangul);
}

std::string GetAttrName(int type) {
  for (const auto& [firstType, lastType, firstText] : kAttributeNames) {
    // The offset into the run is added to its first id: type 59 gives 710 + 59 - 58 = 711. Types
    // between the runs, such as 40, get an empty name.
    if (type >= firstType && type <= lastType) return IntEx::Lang(firstText + type - firstType);
  }
  return "";
}

}  // namespace UtilTool
