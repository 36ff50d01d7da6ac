#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// The server's side of the protocol's encodings and tokens.
namespace server::Wire {

using Json = nlohmann::json;

// A request that gets an error answer, and changes nothing.
struct Refusal : std::runtime_error {
  Refusal(int httpStatus, const char* reason) : std::runtime_error(reason), status(httpStatus) {}
  int status;
};

inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooMany = 429;
inline constexpr int kServerFault = 500;

// The web service: scrambled JSON in Base64, in both directions.
Json ReadWebCall(std::string_view data, std::string_view key);
std::string WriteWebAnswer(const Json& answer, std::string_view key);

// The game server: five check digits before the same, answered by lines of plain JSON in Base64.
Json ReadRequest(std::string_view data, std::string_view key);
std::string WriteAnswerLine(const Json& answer);

// A member that must be there, and of that type.
std::string Text(const Json& object, const char* name);
int Integer(const Json& object, const char* name);

// The fields behind the digest and the expiry of a token that is rightly signed and has not expired.
std::vector<std::string> OpenToken(std::string_view token, std::string_view salt);

}  // namespace server::Wire
