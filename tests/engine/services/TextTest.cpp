/*
 * Pins down the exact output of number and text formatting, strict number parsing, UTF-8 handling,
 * hashes and encryption, and locale and link handling. Most checks are tables of input and
 * expected text, so a new case is usually one more row. Bad input is refused by an exception in
 * Format and the AES calls, by an empty result in the parsers, and by replacement characters in
 * Utf8.
 */
#include "engine/services/Crypto.h"
#include "engine/services/Device.h"
#include "engine/services/Format.h"
#include "engine/services/Strings.h"
#include "engine/services/Utf8.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(FormatTest, WritesNumbersByPattern) {
  // Halves round away from zero: 0.25f gives 0.3 and 2.5f gives 3. A negative value that rounds to
  // zero loses its sign, as -0.04f does. Hexadecimal shows the 32-bit two's complement of an int,
  // and INT64_MIN has no positive counterpart, so its digits can't be had by negating it first.
  const std::tuple<FormatArg, const char*, const char*> cases[] = {
      {5.0f, "", "5"},
      {0.1f, "", "0.1"},
      {-2.5, "", "-2.5"},
      {0.0f, "", "0"},
      {1200000.0f, "", "1200000"},
      {1e20, "", "1E+20"},
      {0.001f, "", "0.001"},
      {7, "D2", "07"},
      {-7, "D2", "-07"},
      {123, "D2", "123"},
      {0, "00", "00"},
      {-1, "X", "FFFFFFFF"},
      {0.25f, "f1", "0.3"},
      {0.15f, "F1", "0.2"},
      {2.5f, "f0", "3"},
      {99.96f, "f1", "100.0"},
      {-0.04f, "f1", "0.0"},
      {0.005, "f2", "0.01"},
      {0.0005, "f2", "0.00"},
      {3, "f2", "3.00"},
      {3.0f, "0.#", "3"},
      {3.14f, "0.#", "3.1"},
      {2.50f, "0.##", "2.5"},
      {0.125, "0.#%", "12.5%"},
      {1234567, "N0", "1,234,567"},
      {INT64_MIN, "D", "-9223372036854775808"},
      {true, "", "True"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
}

TEST(FormatTest, FillsFieldsAndRefusesBadFormats) {
  // Doubled braces stand for single ones. A positive width pads on the left and a negative one on
  // the right.
  EXPECT_EQ(Format("{1}天{0:D2} {{{0}}} [{1,3}|{1,-3}]", 4, "x"), "x天04 {4} [  x|x  ]");
  // 25 hours and 3 seconds carry over into 1 day, 01:00:03, and an empty optional writes nothing.
  EXPECT_EQ(
      Format("{0:yyyy-MM-dd HH:mm} {1}{2}", DateTime(2026, 1, 5, 9, 7), -TimeSpan(25, 0, 3), std::optional<int>()),
      "2026-01-05 09:07 -1.01:00:03");
  for (const char* format : {"{1}", "{0", "0}", "{}", "{-1}", "{0,9999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
  EXPECT_EQ(FormatList("{0:D2}!", {}, MissingArgument::StaysAsWritten), "{0:D2}!");
}

TEST(StringsTest, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(" +12\t"), 12);
  EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
  // 2147483648 is one more than an int can hold; it must fail rather than wrap.
  for (const char* text : {"", " ", "12a", "1,000", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Utf8Test, StepsByCharacterAndSurvivesBadBytes) {
  const std::string text = "aé店🍜";
  EXPECT_EQ(Utf8::Decode(text), U"aé店🍜");
  EXPECT_EQ(Utf8::Encode(U"aé店🍜"), text);
  EXPECT_EQ(Utf8::WithoutLast(text), "aé店");
  // C0 80 is an overlong form and E5 BA a three-byte character cut short. Each bad byte yields one
  // U+FFFD, and the valid z between them survives.
  EXPECT_EQ(Utf8::Decode("\xC0\x80z\xE5\xBA"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(CryptoTest, MatchesPublishedValues) {
  EXPECT_EQ(Crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(Crypto::ToBase64(bytes), text);
    EXPECT_EQ(Crypto::FromBase64(text), bytes);
  }
  // In turn: too little padding, a lone character that can't fill a byte, data after the padding,
  // and a character outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;

  const std::string zeros(16, '\0');
  const std::string encrypted = Crypto::AesEncrypt(zeros, zeros, zeros);
  EXPECT_THAT(Crypto::ToHex(encrypted), testing::StartsWith("66e94bd4ef8a2c3b884cfa59ca342b2e"));
  EXPECT_EQ(Crypto::AesDecrypt(encrypted, zeros, zeros), zeros);
  // 16-byte blocks are required, and dropping one byte leaves a partial one.
  EXPECT_THROW(Crypto::AesDecrypt(encrypted.substr(1), zeros, zeros), std::invalid_argument);
  EXPECT_THROW(Crypto::AesEncrypt("", "short", zeros), std::invalid_argument);
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ReadsLocalesAndOpensOnlyWebAddresses) {
  // A script tag outweighs the region, so zh-Hans-HK is Simplified, while zh_TW is judged by its
  // region. The whole language code must match: kok_IN begins with "ko" but isn't Korean.
  for (const auto& [locale, language] : {std::pair("zh_TW.UTF-8", SystemLanguage::ChineseTraditional),
                                         {"zh-Hant", SystemLanguage::ChineseTraditional},
                                         {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
                                         {"ja_JP.UTF-8", SystemLanguage::Japanese},
                                         {"ko_KR.eucKR", SystemLanguage::Korean},
                                         {"th_TH@calendar=buddhist", SystemLanguage::Thai},
                                         {"kok_IN", SystemLanguage::Unknown}}) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }

  std::vector<std::string> opened;
  Device::SetLinkHook([&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", "http://a b", "https://example.org"}) Device::OpenLink(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org"));
}

}  // namespace
}  // namespace engine
