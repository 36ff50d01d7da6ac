#pragma once

#include <cstddef>
#include <string_view>

// How much of a text shows after one more step of typing it out, given that `shown` bytes show now. A step is one
// character, except that a "<" reveals everything up to the character after the closing tag that follows it, so that
// "<color=#E8594A>hot</color>" shows in one step. A "<" with no closing tag after it is an ordinary character.
size_t TypeNextStep(std::string_view text, size_t shown);
