#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TextCodec.h"

namespace engine {
class Label;
}

enum class NumberFormat {
  none,         // the shortest text that reads back the same
  integer,      // the fraction dropped
  decimal1,     // at most one decimal
  decimal2,     // at most two
  BigNum = 10,  // has no text form: the label keeps what it shows
};
ENGINE_ENUM_NAMES(NumberFormat, none, integer, decimal1, decimal2, BigNum)

// Putting texts and numbers into labels. Those that take a `Ref` do nothing without a live label.
namespace UITextExtension {

using engine::Label;
using engine::Ref;

void SetText(Ref<Label> widget, std::string_view content);
inline void SetLocal(Ref<Label> widget, std::string_view content) { SetText(widget, content); }
inline void ClearText(Ref<Label> widget) { SetText(widget, ""); }
void SetNumber(Ref<Label> widget, float number, NumberFormat format = NumberFormat::none);
inline void SetBigNumber(Ref<Label> widget, float number) { SetNumber(widget, number, NumberFormat::BigNum); }
void SetColor(Ref<Label> widget, engine::Color color);
// Makes each chosen side as long as the text wants it, plus `space` and two pixels.
Label& FixWithContentText(Label& widget, bool doWidth = true, bool doHeight = true, float space = 0);

}  // namespace UITextExtension

// The same for labels that show markup.
namespace RichTextEx {

using UITextExtension::ClearText;
using UITextExtension::FixWithContentText;
using UITextExtension::SetBigNumber;
using UITextExtension::SetColor;
using UITextExtension::SetNumber;

// With `unescape`, backslash escapes such as \n first become their characters.
void SetTxt(engine::Ref<engine::Label> widget, std::string_view content, bool unescape = false);
inline void Set(engine::Ref<engine::Label> widget, std::string_view content, bool unescape = false) {
  SetTxt(widget, content, unescape);
}

}  // namespace RichTextEx
