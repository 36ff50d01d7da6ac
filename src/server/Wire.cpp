/*
 * Decodes what clients send, encodes what they get back, and opens signed tokens. Both readers go
 * through Unpack, which undoes Base64 and then the scrambling, and end in ParseObject, so callers
 * get a JSON object or a Refusal. ReadRequest checks a sum between those two steps. Text, Integer
 * and OpenToken refuse bad input in the same way, by throwing with the status to answer.
 */
#include "server/Wire.h"

#include <nlohmann/json.hpp>

#include "engine/services/Clock.h"
#include "engine/services/Crypto.h"
#include "engine/services/Strings.h"

namespace server::Wire {
namespace {

namespace Crypto = engine::Crypto;

constexpr size_t kCheckDigits = 5;
constexpr int kMaxDepth = 8;

// XOR with the repeated key is its own inverse, so the same function scrambles and unscrambles.
// The key must not be empty, because the index is taken modulo its length.
std::string Scramble(std::string bytes, std::string_view key) {
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

std::string Unpack(std::string_view data, std::string_view key) {
  std::optional<std::string> bytes = Crypto::FromBase64(data);
  if (!bytes) throw Refusal(kBadRequest, "the data is not Base64");
  return Scramble(std::move(*bytes), key);
}

Json ParseObject(const std::string& text) {
  // The outermost object starts at depth 0 and its members are at depth 1. Throwing from the
  // callback ends the parse at once, before the deeper levels are built.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw Refusal(kBadRequest, "the data is nested too deeply");
    return true;
  };
  // Without exceptions, malformed text gives a discarded value, which is no object and so is
  // refused by the next line.
  Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (!json.is_object()) throw Refusal(kBadRequest, "the data is no JSON object");
  return json;
}

}  // namespace

Json ReadWebCall(std::string_view data, std::string_view key) { return ParseObject(Unpack(data, key)); }

std::string WriteWebAnswer(const Json& answer, std::string_view key) {
  return Crypto::ToBase64(Scramble(answer.dump(), key));
}

Json ReadRequest(std::string_view data, std::string_view key) {
  const std::optional<int> check =
      data.size() > kCheckDigits ? engine::ParseInt(data.substr(0, kCheckDigits)) : std::nullopt;
  if (!check) throw Refusal(kBadRequest, "the check digits are missing");
  const std::string text = Unpack(data.substr(kCheckDigits), key);
  int64_t sum = 0;
  // The bytes are read as unsigned, because a signed char would make those above 127 lower the
  // sum.
  for (const unsigned char byte : text) sum += byte;
  // Only the first three of the five digits count. For the text {} the sum is 123 + 125 = 248, so
  // 24800 to 24899 all pass.
  if (*check / 100 != sum % 1000) throw Refusal(kBadRequest, "the check digits are wrong");
  return ParseObject(text);
}

std::string WriteAnswerLine(const Json& answer) { return Crypto::ToBase64(answer.dump()) + "\n"; }

std::string Text(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || !member->is_string()) throw Refusal(kBadRequest, "a text is missing");
  return member->get<std::string>();
}

int Integer(const Json& object, const char* name) {
  const auto member = object.find(name);
  // The number goes through its decimal text, since get<int> would silently convert a value that
  // does not fit. JSON such as 3.0 is a float and is refused.
  const std::optional<int> number =
      member != object.end() && member->is_number_integer() ? engine::ParseInt(member->dump()) : std::nullopt;
  if (!number) throw Refusal(kBadRequest, "a number is missing");
  return *number;
}

std::vector<std::string> OpenToken(std::string_view token, std::string_view salt) {
  const std::vector<std::string> fields = engine::Split(token, ':');
  if (fields.size() < 3) throw Refusal(kForbidden, "the token is malformed");
  // Everything after the first colon is signed, the expiry included. In D:900:7:a the digest D
  // covers 900:7:a, and the caller gets 7 and a.
  const std::string_view signedPart = token.substr(fields[0].size() + 1);
  if (!Crypto::SecretsEqual(fields[0], Crypto::Md5Hex(fmt::format("{}:{}", signedPart, salt)))) {
    throw Refusal(kForbidden, "the token is forged");
  }
  // An expiry that is no number counts as 0 and so has expired. A token is still good during the
  // very second of its expiry.
  if (engine::ParseLong(fields[1]).value_or(0) < engine::Clock::UnixSeconds())
    throw Refusal(kForbidden, "the token has expired");
  return {fields.begin() + 2, fields.end()};
}

}  // namespace server::Wire
