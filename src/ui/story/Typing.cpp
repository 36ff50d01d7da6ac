#include "ui/story/Typing.h"

#include "engine/services/Utf8.h"

namespace {

// From the "/" of a closing tag to its ">", as in "</color>".
constexpr int kClosingTagReach = 6;

}  // namespace

size_t TypeNextStep(std::string_view text, size_t shown) {
  size_t at = shown;
  if (at < text.size() && text[at] == '<') {
    if (const size_t slash = text.find('/', at); slash != text.npos) {
      at = slash;
      for (int i = 0; i < kClosingTagReach && at < text.size(); ++i) engine::Utf8::Next(text, at);
    }
  }
  if (at < text.size()) engine::Utf8::Next(text, at);
  return at;
}
