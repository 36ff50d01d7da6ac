#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 throughout; these step through them by character. A malformed byte counts as one U+FFFD.
namespace engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at byte `position`, which is moved past it. 0 at the end of the text.
char32_t Next(std::string_view text, size_t& position);
// 0 for the empty text.
char32_t First(std::string_view text);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// The number of characters.
int Length(std::string_view text);
// The first `count` characters, or the whole of a shorter text.
std::string_view Prefix(std::string_view text, int count);
std::string_view WithoutLast(std::string_view text);

}  // namespace engine::Utf8
