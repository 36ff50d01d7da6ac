/*
 * Splits marked-up text into plain text and a list of colour changes by byte position. The
 * constructor repairs the UTF-8, then keeps a stack of open colours while it copies. ColorAt reads
 * the changes back against the plain text.
 */
#include "engine/render/RichText.h"

#include <glib.h>

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";

std::string ValidUtf8(std::string_view text) {
  if (text.empty()) return {};
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result = valid;
  g_free(valid);
  return result;
}

// Takes an opening tag off the front of the text, if one is there.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpening)) return {};
  const char* digits = text.data() + kOpening.size();
  const char* last = text.data() + text.size();
  uint32_t rgba = 0;
  const char* end = std::from_chars(digits, last, rgba, 16).ptr;
  // The end is tested before it is read. Nine or more digits overflow, but the count rejects them.
  if (end == last || *end != '>' || (end - digits != 6 && end - digits != 8)) return {};
  // Six digits mean opaque: FF8000 becomes FF8000FF.
  if (end - digits == 6) rgba = rgba << 8 | 0xFF;
  text = {end + 1, last};
  return Color::FromRgb(rgba >> 8, (rgba & 0xFF) / 255.f);
}

}  // namespace

RichText::RichText(std::string_view text, bool obeyTags) {
  std::string valid = ValidUtf8(text);
  if (!obeyTags) {
    plain_ = std::move(valid);
    return;
  }
  // The bottom entry stands for no colour and is never popped; a closing tag without an opening
  // one stays as text.
  std::vector<std::optional<Color>> open{std::nullopt};
  for (std::string_view rest = valid; !rest.empty();) {
    if (const std::optional<Color> color = TakeOpeningTag(rest)) {
      open.push_back(color);
    } else if (open.size() > 1 && rest.starts_with(kClosing)) {
      open.pop_back();
      rest.remove_prefix(kClosing.size());
    } else {
      plain_ += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    // "a<color=#FF0000>b</color>c" leaves "abc", with red from byte 1 and no colour from byte 2.
    changes_.push_back({plain_.size(), open.back()});
  }
}

std::optional<Color> RichText::ColorAt(size_t byte) const {
  std::optional<Color> color;
  for (const Change& change : changes_) {
    // Changes may share a byte, as with nested tags, and the last one wins.
    if (change.byte <= byte) color = change.color;
  }
  return color;
}

}  // namespace engine
