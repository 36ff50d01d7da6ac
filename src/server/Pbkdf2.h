#pragma once

#include <string>
#include <string_view>

namespace server {

// PBKDF2 with HMAC-SHA256, as the standard defines it: `bytes` raw bytes derived from the password and the salt in
// `rounds` rounds. The HMAC keys are set up once, so that each round costs two SHA-256 blocks and nothing more.
std::string Pbkdf2HmacSha256(std::string_view password, std::string_view salt, int rounds, size_t bytes);

}  // namespace server
