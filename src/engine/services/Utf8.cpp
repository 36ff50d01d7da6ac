/*
 * Converts between UTF-8 and code points, with Next as the one decoder and Append as the one
 * encoder; the other functions loop over these two. The caller's byte position is the only state
 * carried between calls to Next. The loops test that position rather than the result, since a 0
 * may also be a NUL inside the text.
 */
#include "engine/services/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

int EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

char32_t Next(std::string_view text, size_t& position) {
  if (position >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[position++]);
  // The leading one bits give the sequence length: 0xE2 has three. A single one marks a
  // continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || position + length - 1 > text.size()) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 0; i < length - 1; ++i) {
    const auto next = static_cast<unsigned char>(text[position + i]);
    // Position is past the lead byte alone here, so the next call resumes at the byte that did not
    // fit.
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  // Rejects surrogates and overlong forms: C0 80 decodes to 0, which needs one byte rather than
  // two.
  if (!IsCharacter(code) || EncodedLength(code) != length) return kReplacement;
  position += length - 1;
  return code;
}

char32_t First(std::string_view text) {
  size_t position = 0;
  return Next(text, position);
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  const int length = EncodedLength(character);
  // The cast keeps only the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves 0xE0.
  const unsigned leadMark = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(leadMark | character >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t position = 0; position < text.size();) characters += Next(text, position);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

int Length(std::string_view text) {
  int length = 0;
  for (size_t position = 0; position < text.size(); ++length) Next(text, position);
  return length;
}

std::string_view Prefix(std::string_view text, int count) {
  size_t position = 0;
  for (; count > 0 && position < text.size(); --count) Next(text, position);
  return text.substr(0, position);
}

// For an empty text the count is -1, and Prefix then returns an empty view.
std::string_view WithoutLast(std::string_view text) { return Prefix(text, Length(text) - 1); }

}  // namespace engine::Utf8
