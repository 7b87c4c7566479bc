/*
 * Converts between Windows-1251 bytes and UTF-8 text, and counts or cuts UTF-8 text by characters.
 * Bytes 0x80..0xFF are looked up in kUpperHalf in one direction and searched in it in the other,
 * while ASCII passes through unchanged. Anything with no counterpart becomes '?', so each
 * conversion yields output for any input.
 */
#include "data/Cp1251.h"

#include <array>
#include <cstdint>

namespace turvel {
namespace {

// Zero is also the code point of byte 0x00, which is why Cp1251ToUtf8 tests b >= 0x80 before
// treating it as undefined.
constexpr char32_t kUndefined = 0;  // marks the byte 1251 leaves undefined

/// Unicode code points of bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    kUndefined, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Two bytes for 0x80..0x7FF, three above that; no kUpperHalf value passes 0xFFFF. Example: 0x0410
// gives D0 90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A linear search over the 128 table entries; code points above 0xFFFF and letters 1251 lacks give
// '?'.
char EncodeCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

/// Reads one code point at `pos`; returns false and advances one byte for a
/// malformed, overlong or truncated sequence.
bool DecodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
  const auto lead = static_cast<std::uint8_t>(s[pos]);
  int extra;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    ++pos;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    ++pos;
    return false;
  }
  // The lead byte needs `extra` bytes after it inside the text: a lone D0 at the end has pos 0,
  // size 1, and 0 + 1 >= 1 rejects it.
  if (pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return false;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<std::uint8_t>(s[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return false;
    }
    // Each continuation byte adds six bits: D0 90 starts from 0x10 and becomes 0x410.
    cp = (cp << 6) | (next & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  // The range test runs only after pos has moved past the whole sequence, so an overlong form such
  // as C0 80 or a surrogate gives a single '?'.
  return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    // Byte 0xC0 reads kUpperHalf[0x40], which is 0x0410.
    const char32_t cp = b < 0x80 ? b : kUpperHalf[b - 0x80];
    AppendUtf8(out, cp == kUndefined && b >= 0x80 ? U'?' : cp);
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp;
    out += DecodeUtf8(utf8, pos, cp) ? EncodeCodePoint(cp) : '?';
  }
  return out;
}

std::size_t Utf8Length(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) {
    // Continuation bytes (10xxxxxx) are skipped, so each lead byte, or each stray byte, counts as
    // one character.
    if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

std::string Utf8Left(std::string_view utf8, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // The cut falls at the lead byte of character count+1: for a text of three two-byte letters
    // and count 2, lead bytes sit at 0, 2 and 4, and the prefix is bytes 0..3. With count 0 the
    // result is empty.
    if ((static_cast<std::uint8_t>(utf8[i]) & 0xC0) != 0x80 && seen++ == count) {
      return std::string(utf8.substr(0, i));
    }
  }
  return std::string(utf8);
}

}  // namespace turvel
