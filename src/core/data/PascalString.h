// Length-prefixed strings of fixed capacity, as stored in the game state image.
#pragma once

#include <cstdint>

namespace turvel {

/// string[N]: one length byte, then up to N characters in Windows-1251.
/// Bytes after the last character are kept as found and never read.
template <int N>
struct PascalString {
  std::uint8_t Length;  ///< number of characters in use, 0..N
  char Chars[N];        ///< the characters, code page 1251

  /// The length to trust when reading: an image from disk may hold any byte here.
  int UsedLength() const { return Length > N ? N : Length; }
  static constexpr int Capacity() { return N; }
};

}  // namespace turvel
