#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"

// Splits and parses the compact lists of the tables' text cells, such as "1001+1002+1003". A number that does not
// parse counts as 0 and is logged, so that the cell can be found.
namespace StringExtension {

inline bool isNullOrEmpty(std::string_view text) { return text.empty(); }
inline bool IsEmpty(std::string_view text) { return text.empty(); }

// The pieces between the signs, empty ones included; nothing for the empty text.
std::optional<engine::List<std::string>> split(std::string_view text, char sign = '+');
engine::List<std::string> splitNoNull(std::string_view text, char sign = '+');

// One number for each piece, 0 for an empty piece. The empty text gives 0, 0, 0.
engine::List<int> splitToIntArray(std::string_view text, char sign = '+');
// The same without logging.
engine::List<int> splitToIntArrayEditor(std::string_view text, char sign = '+');
// Skips empty pieces; nothing for the empty text.
std::optional<engine::List<int>> splitStringToIntList(std::string_view text, char sign = '+');

int toInt(std::string_view text);
float toFloat(std::string_view text);

std::string ToFirstUpper(std::string_view text);
inline std::string CapitalizeFirst(std::string_view text) { return ToFirstUpper(text); }
std::string ToFirstLower(std::string_view text);

// One character to a line, for writing downward.
std::string toColumn(std::string_view text);
// What stands between the first `to` and the last `from` before it.
std::optional<std::string> GetStringWithinInner(std::string_view input, char from, char to);
// Turns backslash escapes such as \n, \x41 and \u4E00 into their characters. Throws for an unknown escape.
std::string Unescape(std::string_view text);

}  // namespace StringExtension
