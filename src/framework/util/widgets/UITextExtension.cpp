/*
 * Writes texts, numbers and colours into labels and fits a label's rectangle to its text. Numbers
 * become text in `SetNumber` and pass through `SetText`, which makes the check for a live label.
 */
#include "framework/util/widgets/UITextExtension.h"

#include "engine/scene/RectTransform.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "framework/util/StringExtension.h"

namespace UITextExtension {

void SetText(Ref<Label> widget, std::string_view content) {
  // The label is handed a string of its own, so the caller's view need not outlive the call.
  if (widget) widget->SetText(std::string(content));
}

void SetNumber(Ref<Label> widget, float number, NumberFormat format) {
  switch (format) {
    case NumberFormat::none: return SetText(widget, engine::FormatValue(number));
    // The fraction goes before formatting, so 2.75 shows as 2.
    case NumberFormat::integer: return SetText(widget, engine::FormatValue(engine::ToInt(number)));
    case NumberFormat::decimal1: return SetText(widget, engine::FormatValue(number, "0.#"));
    case NumberFormat::decimal2: return SetText(widget, engine::FormatValue(number, "0.##"));
    case NumberFormat::BigNum: return;
  }
}

void SetColor(Ref<Label> widget, engine::Color color) {
  if (widget) widget->SetColor(color);
}

// The label's node must have a rectangle, as it is used without a check. A preferred width of 120
// with `space` 10 gives 132. A side that is not chosen keeps its length.
Label& FixWithContentText(Label& widget, bool doWidth, bool doHeight, float space) {
  constexpr float kSlack = 2;
  engine::RectTransform& rect = *widget.GetNode().GetRect();
  // The width goes first, since it decides where the lines break.
  if (doWidth) rect.SetSize({widget.PreferredWidth() + space + kSlack, rect.Size().y});
  if (doHeight) rect.SetSize({rect.Size().x, widget.PreferredHeight() + space + kSlack});
  return widget;
}

}  // namespace UITextExtension

void RichTextEx::SetTxt(engine::Ref<engine::Label> widget, std::string_view content, bool unescape) {
  if (widget) widget->SetText(unescape ? StringExtension::Unescape(content) : std::string(content));
}
