// What the screens need to show core results: colours as plain RGB values and
// the number forms shared by several screens.
#pragma once

#include <cstdint>
#include <string>

namespace turvel {

/// A colour as red, green and blue components.
struct Rgb {
  std::uint8_t Red;    ///< 0..255
  std::uint8_t Green;  ///< 0..255
  std::uint8_t Blue;   ///< 0..255
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kRgbLinkBlue{0, 0, 255};    ///< a link at rest
constexpr Rgb kRgbLinkRed{255, 0, 0};     ///< the link under the mouse, or the chosen option
constexpr Rgb kTextWhite{255, 255, 255};
constexpr Rgb kTextLime{0, 255, 0};
constexpr Rgb kTextYellow{255, 255, 0};
constexpr Rgb kTextAqua{0, 255, 255};
constexpr Rgb kGridGrey{128, 128, 128};

/// A point on a screen's drawing area, x to the right and y downwards, in pixels.
struct Point {
  int X;  ///< pixels from the left
  int Y;  ///< pixels from the top
  friend bool operator==(const Point&, const Point&) = default;
};

/// A skill or line rating in tenths: value div 10, ".", value mod 10 (77 -> "7.7").
inline std::string TenthsText(int value) {
  return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

}  // namespace turvel
