#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everyday operations on texts. None of them depends on the locale.
namespace engine {

// Decimal numbers with an optional sign and white space around them; nothing when malformed or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The pieces between the separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// A ',' before every three characters, counted from the right.
std::string GroupThousands(std::string_view digits);

}  // namespace engine
