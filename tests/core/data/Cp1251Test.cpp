/*
 * Checks the conversion between UTF-8 text and the single-byte code page 1251 in both directions.
 * Characters that cannot be mapped and broken input turn into question marks instead of failing.
 * It also checks the length and cut helpers, which count characters rather than bytes, and the
 * PascalString writer, which cuts text to its capacity.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Cp1251.h"

namespace turvel {
namespace {

TEST(Cp1251, KnownCharactersBothWays) {
  struct Case {
    std::string utf8;
    std::string cp1251;
  };
  const Case cases[] = {
      {"abc 123", "abc 123"},
      {"Ёж ёж", "\xA8\xE6 \xB8\xE6"},
      {"АЯая", "\xC0\xDF\xE0\xFF"},
      {"№ «»—…", "\xB9 \xAB\xBB\x97\x85"},
      {"€ Ђ џ", "\x88 \x80 \x9F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
  }
}

TEST(Cp1251, EveryDefinedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    // Byte 0x98 has no character, so it is left out of the round trip, and decoding it gives "?".
    if (b == 0x98) continue;  // undefined in 1251
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << b;
  }
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "?");
}

// Each unmappable character or invalid sequence here turns into one "?", and the conversion goes
// on with the bytes after it. For example, a lead byte followed by "x" gives "?x".
TEST(Cp1251, CharactersOutside1251AndBrokenInputBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("😀"), "?");
  EXPECT_EQ(Utf8ToCp1251("\xFF\xFE"), "??");      // not UTF-8 at all
  EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");           // truncated sequence
  EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "?");       // overlong form of '/'
  EXPECT_EQ(Utf8ToCp1251("\xED\xA0\x80x"), "?x");  // surrogate
  EXPECT_EQ(Utf8ToCp1251("\xD0x"), "?x");          // lead byte without continuation
}

TEST(Cp1251, NoInputByteCrashesTheDecoderOrEncoder) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // Decoding never drops a byte: 256 input bytes give 256 characters.
  EXPECT_EQ(Utf8Length(Cp1251ToUtf8(all)), 256u);
  for (int b = 0; b < 256; ++b) {
    for (int c = 0; c < 256; c += 17) {
      const std::string pair{static_cast<char>(b), static_cast<char>(c)};
      // Any two input bytes encode to at most two output bytes, so broken input never grows.
      EXPECT_LE(Utf8ToCp1251(pair).size(), 2u);
    }
  }
}

TEST(Cp1251, LengthsAndCutsCountCharacters) {
  EXPECT_EQ(Utf8Length("Кубок"), 5u);
  EXPECT_EQ(Utf8Left("Кубок России", 5), "Кубок");
  EXPECT_EQ(Utf8Left("ab", 5), "ab");
  EXPECT_EQ(Utf8Left("", 0), "");
}

TEST(Cp1251, PascalStringCutsToCapacityAndKeepsTrailingBytes) {
  PascalString<5> s;
  std::memset(s.Chars, 'z', sizeof s.Chars);
  // Capacity is 5 characters, so the ten-character text is cut to "Ёлки-".
  WriteText(s, "Ёлки-палки");
  EXPECT_EQ(s.Length, 5);
  EXPECT_EQ(ReadText(s), "Ёлки-");
  // A shorter write only sets the length, so the bytes after it keep the earlier text.
  WriteText(s, "ab");
  EXPECT_EQ(s.Length, 2);
  EXPECT_EQ(ReadText(s), "ab");
  EXPECT_EQ(s.Chars[2], '\xEA');  // "к" of the earlier text is left as it was

  // Reading clamps Length to the capacity, so a length of 200 still yields 5 characters.
  s.Length = 200;  // a damaged image: never read past the capacity
  EXPECT_EQ(Utf8Length(ReadText(s)), 5u);
}

}  // namespace
}  // namespace turvel
