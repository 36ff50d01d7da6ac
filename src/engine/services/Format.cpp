/*
 * Fills numbered placeholders in a format text. FormatList walks the format once, copying plain
 * characters and collapsing doubled braces; what stands between a single '{' and the next '}' goes
 * to ReadField. The argument at the resulting index renders itself with the field's pattern, and
 * Aligned pads that text before it joins the output.
 */
#include "engine/services/Format.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/NumberText.h"
#include "engine/services/Strings.h"
#include "engine/services/Utf8.h"

namespace engine {
namespace {

// What stands between the braces of "{index[,width][:pattern]}".
struct Field {
  size_t index;
  int width;  // negative to align left
  std::string_view pattern;
};

std::optional<Field> ReadField(std::string_view text) {
  constexpr int kMaxWidth = 1000;
  // The comma is sought before the first colon, so the one in "{0:#,0}" belongs to the pattern and
  // sets no width.
  const std::string_view head = text.substr(0, text.find(':'));
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || !width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;
  // Without a colon the head is the whole text, and min keeps the start at its end, since substr
  // throws beyond it.
  return Field{static_cast<size_t>(*index), *width, text.substr(std::min(head.size() + 1, text.size()))};
}

std::string Aligned(std::string text, int width) {
  if (width == 0) return text;
  // Text that is already wider gets zero padding and is not cut.
  const int padding = std::max(std::abs(width) - Utf8::Length(text), 0);
  return text.insert(width > 0 ? 0 : text.size(), padding, ' ');
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_arithmetic_v<T>) {
          return NumberText(value, pattern);
        } else {
          return value.ToString(pattern);
        }
      },
      value_);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args, MissingArgument missing) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const char character = format[i];
    const bool isBrace = character == '{' || character == '}';
    if (!isBrace || (i + 1 < format.size() && format[i + 1] == character)) {
      text += character;
      if (isBrace) ++i;
      continue;
    }
    // The first '}' ends the field, so a pattern cannot contain one.
    const size_t close = format.find('}', i);
    const bool isEnclosed = character == '{' && close != std::string_view::npos;
    const std::optional<Field> field = isEnclosed ? ReadField(format.substr(i + 1, close - i - 1)) : std::nullopt;
    if (!field) throw FormatError(fmt::format("The format \"{}\" is malformed", format));

    if (field->index < args.size()) {
      text += Aligned(args[field->index].ToString(field->pattern), field->width);
    } else if (missing == MissingArgument::StaysAsWritten) {
      text += format.substr(i, close + 1 - i);
    } else {
      throw FormatError(fmt::format("The format \"{}\" lacks argument {}", format, field->index));
    }
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return text;
}

}  // namespace engine
