/*
 * Checks Pbkdf2HmacSha256 against fixed hex results and against OpenSSL's own PBKDF2, comparing as
 * hex so that a mismatch prints readably.
 */
#include "server/Pbkdf2.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "engine/services/Crypto.h"

namespace server {
namespace {

using engine::Crypto::ToHex;

TEST(Pbkdf2Test, DerivesThePublishedVectors) {
  // 64 bytes are two SHA-256 outputs of 32, so both vectors also cover the joining of blocks.
  EXPECT_EQ(ToHex(Pbkdf2HmacSha256("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  EXPECT_EQ(ToHex(Pbkdf2HmacSha256("Password", "NaCl", 80000, 64)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

// The hashes stored by the library's own PBKDF2 stay valid: keys longer than a block, empty parts, a second block of
// output and a part of one.
TEST(Pbkdf2Test, DerivesWhatTheCryptoLibraryDerives) {
  struct Case {
    std::string password, salt;
    int rounds;
    size_t bytes;
  };
  // HMAC-SHA256 works on blocks of 64 bytes: a 64-byte password is used as it is, one of 65 is
  // hashed first. Output comes 32 bytes at a time, so 33 takes one byte of a second block and 20
  // cuts the first short.
  const Case cases[] = {
      {"pw", "0123456789abcdef0123456789abcdef", 1000, 32},
      {std::string(64, 'k'), "salt", 3, 32},
      {std::string(65, 'k'), "salt", 3, 32},
      {std::string(300, '\xff'), std::string(200, '\0'), 2, 32},
      {"", "", 5, 32},
      {"pw", "salt", 7, 33},
      {"pw", "salt", 7, 20},
  };
  for (const Case& c : cases) {
    std::string expected(c.bytes, '\0');
    // Sizes go along with the pointers because one salt is all zero bytes, which a C string would
    // end at.
    ASSERT_TRUE(PKCS5_PBKDF2_HMAC(c.password.data(), static_cast<int>(c.password.size()),
                                  reinterpret_cast<const unsigned char*>(c.salt.data()),
                                  static_cast<int>(c.salt.size()), c.rounds, EVP_sha256(), static_cast<int>(c.bytes),
                                  reinterpret_cast<unsigned char*>(expected.data())));
    EXPECT_EQ(ToHex(Pbkdf2HmacSha256(c.password, c.salt, c.rounds, c.bytes)), ToHex(expected))
        << c.password.size() << " " << c.salt.size() << " " << c.rounds << " " << c.bytes;
  }
  EXPECT_THROW(Pbkdf2HmacSha256("pw", "salt", 0, 32), std::invalid_argument);
}

}  // namespace
}  // namespace server
