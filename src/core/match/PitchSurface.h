// The live match's drawing surface: a 465 x 145 RGB pixel buffer holding the
// pitch picture with the players and the ball drawn over it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/Display.h"
#include "match/MatchState.h"

namespace turvel {


constexpr Rgb kShirtColourA{0, 0, 255};    ///< sprite value 1, objects 1..11
constexpr Rgb kShirtColourB{255, 0, 0};    ///< sprite value 1, objects 12..23
constexpr Rgb kHeadColour{255, 255, 165};  ///< sprite value 2
constexpr Rgb kBallColour{192, 192, 192};  ///< sprite value 3
constexpr Rgb kBlackColour{0, 0, 0};       ///< sprite value 4 and the ground beyond the pitch
constexpr Rgb kGrassColour{0, 128, 0};     ///< the pitch
constexpr Rgb kLineColour{255, 255, 255};  ///< the pitch markings
constexpr Rgb kNetColour{200, 200, 200};   ///< the goal nets

/// A 465 x 145 RGB image, rows top to bottom, three bytes per pixel.
class PitchImage {
 public:
  static constexpr int kBytesPerLine = kPitchWidth * 3;  ///< bytes of one row

  PitchImage();
  /// Sets one pixel; pixels outside the image are ignored, as a canvas clips them.
  void SetPixel(int x, int y, Rgb colour);
  /// The colour of a pixel inside the image.
  Rgb PixelAt(int x, int y) const;
  /// All bytes, row after row.
  std::span<const std::uint8_t> Bytes() const { return pixels_; }
  std::span<std::uint8_t> Bytes() { return pixels_; }
  friend bool operator==(const PitchImage&, const PitchImage&) = default;

 private:
  std::vector<std::uint8_t> pixels_;  // kBytesPerLine * kPitchHeight bytes
};

/// The pitch picture: a green perspective trapezoid on black between the two
/// goal lines, touch lines, halfway line, centre circle, penalty areas and
/// goal nets beyond both goal lines. Drawn once, on first use.
const PitchImage& PitchPicture();

/// Draws an object's current frame onto the surface.
void DrawObject(const MatchState& match, int object, PitchImage& surface);
/// Copies the pitch picture onto the surface, then draws the objects when
/// match animation is on (the ball first, or not at all during the walk-on).
void RedrawPitch(const MatchState& match, PitchImage& surface);

}  // namespace turvel
