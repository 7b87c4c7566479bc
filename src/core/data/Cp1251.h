// Windows-1251 at the byte boundaries, UTF-8 everywhere in memory.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "data/PascalString.h"

namespace turvel {

/// Decodes Windows-1251 bytes to UTF-8. The one undefined byte (0x98) becomes '?'.
std::string Cp1251ToUtf8(std::string_view bytes);
/// Encodes UTF-8 to Windows-1251. A character 1251 lacks, or a malformed
/// sequence, becomes '?'.
std::string Utf8ToCp1251(std::string_view utf8);
/// Number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);
/// The first `count` characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, std::size_t count);

/// The text of a stored string, as UTF-8.
template <int N>
std::string ReadText(const PascalString<N>& s) {
  return Cp1251ToUtf8(std::string_view(s.Chars, static_cast<std::size_t>(s.UsedLength())));
}

/// Stores UTF-8 text cut to N characters; bytes after the new text keep their values.
template <int N>
void WriteText(PascalString<N>& s, std::string_view utf8) {
  std::string bytes = Utf8ToCp1251(utf8);
  if (bytes.size() > static_cast<std::size_t>(N)) bytes.resize(N);
  s.Length = static_cast<std::uint8_t>(bytes.size());
  std::memcpy(s.Chars, bytes.data(), bytes.size());
}

}  // namespace turvel
