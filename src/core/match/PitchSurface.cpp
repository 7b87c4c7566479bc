#include "match/PitchSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/Rounding.h"
#include "match/PitchModel.h"

namespace turvel {
namespace {

constexpr int kTouchLineTop = 5;       ///< row of the far touch line
constexpr int kTouchLineBottom = 140;  ///< row of the near touch line
constexpr int kCircleRadiusX = 26;     ///< centre circle, half width
constexpr int kCircleRadiusY = 18;     ///< centre circle, half height (seen in perspective)
// The goal mouth spans the rows where a ball sprite (drawn 9..12 rows below its
// position) crosses the line for a goal: positions 46..66.
constexpr int kGoalTop = 55;            ///< top row of the goal mouth
constexpr int kGoalBottom = 78;         ///< bottom row of the goal mouth
constexpr int kNetDepth = 6;            ///< goal net depth beyond the line
constexpr int kPenaltyAreaTop = 36;     ///< top row of both penalty areas
constexpr int kPenaltyAreaBottom = 97;  ///< bottom row of both penalty areas
constexpr int kPenaltyAreaDepth = 40;   ///< penalty area depth from the goal line

void DrawHorizontal(PitchImage& image, int y, int fromX, int toX, Rgb colour) {
  for (int x = fromX; x <= toX; ++x) image.SetPixel(x, y, colour);
}

/// A penalty area: its inner edge runs parallel to the goal line.
void DrawPenaltyArea(PitchImage& image, int (*goalLineX)(int), int inward) {
  for (int y = kPenaltyAreaTop; y <= kPenaltyAreaBottom; ++y) {
    image.SetPixel(goalLineX(y) + inward * kPenaltyAreaDepth, y, kLineColour);
  }
  for (int y : {kPenaltyAreaTop, kPenaltyAreaBottom}) {
    const int line = goalLineX(y);
    const int inner = line + inward * kPenaltyAreaDepth;
    DrawHorizontal(image, y, std::min(line, inner), std::max(line, inner), kLineColour);
  }
}

/// A goal net beyond a goal line: white frame, hatched netting.
void DrawGoalNet(PitchImage& image, int (*goalLineX)(int), int outward) {
  for (int y = kGoalTop; y <= kGoalBottom; ++y) {
    const int line = goalLineX(y);
    for (int depth = 1; depth <= kNetDepth; ++depth) {
      const int x = line + outward * depth;
      const bool frame = y == kGoalTop || y == kGoalBottom || depth == kNetDepth;
      if (frame) {
        image.SetPixel(x, y, kLineColour);
      } else if ((x + y) % 2 == 0) {
        image.SetPixel(x, y, kNetColour);
      }
    }
  }
}

PitchImage DrawPitchPicture() {
  PitchImage image;
  for (int y = kTouchLineTop; y <= kTouchLineBottom; ++y) {
    DrawHorizontal(image, y, LeftGoalLineX(y), RightGoalLineX(y), kGrassColour);
  }
  for (int y : {kTouchLineTop, kTouchLineBottom}) {
    DrawHorizontal(image, y, LeftGoalLineX(y), RightGoalLineX(y), kLineColour);
  }
  for (int y = kTouchLineTop; y <= kTouchLineBottom; ++y) {
    image.SetPixel(LeftGoalLineX(y), y, kLineColour);
    image.SetPixel(RightGoalLineX(y), y, kLineColour);
    image.SetPixel(kPitchCentreX, y, kLineColour);
  }
  for (int degree = 0; degree < 360; ++degree) {
    const double angle = degree * std::numbers::pi / 180.0;
    image.SetPixel(kPitchCentreX + RoundHalfEven(kCircleRadiusX * std::cos(angle)),
                   kPitchCentreY + RoundHalfEven(kCircleRadiusY * std::sin(angle)), kLineColour);
  }
  DrawPenaltyArea(image, LeftGoalLineX, +1);
  DrawPenaltyArea(image, RightGoalLineX, -1);
  DrawGoalNet(image, LeftGoalLineX, -1);
  DrawGoalNet(image, RightGoalLineX, +1);
  return image;
}

/// The frame an object shows now.
int FrameOf(const MatchState& match, int object) {
  switch (match.PlayPhase) {
    case kPhaseWalkOn:
      return object <= kPlayersOnPitch && match.WalkState[object] == kWalkingOn ? match.AnimFrame : 1;
    case kPhasePenaltyForA:
    case kPhasePenaltyForB:
    case kPhaseSubstituteOut:
    case kPhaseSubstituteBack:
      return object == match.ActiveObject ? match.AnimFrame : 1;
    default:
      return match.AnimFrame;
  }
}

Rgb ColourOf(int value, int object) {
  switch (value) {
    case 1: return IsSideA(object) ? kShirtColourA : kShirtColourB;
    case 2: return kHeadColour;
    case 3: return kBallColour;
    default: return kBlackColour;
  }
}

}  // namespace

PitchImage::PitchImage() : pixels_(static_cast<std::size_t>(kBytesPerLine) * kPitchHeight, 0) {}

void PitchImage::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || x >= kPitchWidth || y < 0 || y >= kPitchHeight) return;
  const auto at = static_cast<std::size_t>(y * kBytesPerLine + x * 3);
  pixels_[at] = colour.Red;
  pixels_[at + 1] = colour.Green;
  pixels_[at + 2] = colour.Blue;
}

Rgb PitchImage::PixelAt(int x, int y) const {
  const auto at = static_cast<std::size_t>(y * kBytesPerLine + x * 3);
  return {pixels_.at(at), pixels_.at(at + 1), pixels_.at(at + 2)};
}

const PitchImage& PitchPicture() {
  static const PitchImage picture = DrawPitchPicture();
  return picture;
}

void DrawObject(const MatchState& match, int object, PitchImage& surface) {
  const SpriteFrame& frame = match.SpriteFrames[object][FrameOf(match, object)];
  const MatchObject& where = match.MatchObjects[object];
  for (int r = 0; r < kSpriteSize; ++r) {
    for (int c = 0; c < kSpriteSize; ++c) {
      const int value = frame[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (value >= 1 && value <= 4) surface.SetPixel(where.X + c, where.Y + r, ColourOf(value, object));
    }
  }
}

void RedrawPitch(const MatchState& match, PitchImage& surface) {
  surface = PitchPicture();
  if (!match.AnimationOn) return;
  if (match.PlayPhase != kPhaseWalkOn) DrawObject(match, kBall, surface);
  for (int i = 1; i <= kPlayersOnPitch; ++i) DrawObject(match, i, surface);
}

}  // namespace turvel
