#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A text with its colour tags taken out. Whatever is not a well-formed colour tag stays, as written.
class RichText {
 public:
  // With `obeyTags` false the text is kept whole. Bytes that are not UTF-8 become U+FFFD.
  explicit RichText(std::string_view text, bool obeyTags = true);

  const std::string& Plain() const { return plain_; }
  // The colour that the tags give to a byte of the plain text.
  std::optional<Color> ColorAt(size_t byte) const;

 private:
  struct Change {
    size_t byte;
    std::optional<Color> color;
  };

  std::string plain_;
  std::vector<Change> changes_;
};

}  // namespace engine
