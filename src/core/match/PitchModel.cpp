/*
 * Builds and rearranges the places of objects 1..22 and the ball. InitMatch zeroes the match
 * counters and hands over to SetupMatch, which places the kick-off layout, scatters it with
 * jitter, seeds speeds and fills every sprite frame; each Place* function then rearranges
 * MatchObjects for one set piece. Player places come from three constant tables indexed by object
 * number minus one, where kStays leaves an object where it is; the table-based set pieces then
 * jitter the players and reset every target to the new position. Sprite frames are copied from
 * four digit masks, mirrored for SideA's figures. The two goal-line functions give the slanted x
 * of each end at a given height.
 */
#include "match/PitchModel.h"

#include <string_view>

#include "data/Random.h"
#include "data/Rounding.h"

namespace turvel {
namespace {

/// A layout position; `Moved` false means the object keeps its place.
struct LayoutPoint {
  int X;
  int Y;
  bool Moved = true;
};

// An entry PlaceLayout skips, so object 12 in kPenaltyForALayout and object 1 in
// kPenaltyForBLayout stay wherever play left them.
constexpr LayoutPoint kStays{0, 0, false};

/// Players' places at kick-off and for every free kick, objects 1..22.
constexpr LayoutPoint kKickOffLayout[kPlayersOnPitch] = {
    {40, 55},   {90, 15},  {70, 54},  {65, 75},   {120, 35},  {115, 55}, {140, 95}, {170, 75},
    {200, 115}, {250, 25}, {360, 35}, {415, 55},  {400, 15},  {380, 55}, {396, 75}, {350, 75},
    {358, 105}, {201, 55}, {285, 35}, {135, 88},  {200, 85},  {165, 33}};

/// Penalty for SideA; goal kicks use it for the outfield players.
constexpr LayoutPoint kPenaltyForALayout[kPlayersOnPitch] = {
    {40, 55},   {90, 15},  {70, 54},  {65, 75},   {120, 35},  {115, 55}, {140, 95}, {170, 75},
    {200, 115}, {250, 25}, {310, 85}, kStays,     {400, 15},  {380, 37}, {396, 85}, {350, 75},
    {358, 105}, {201, 55}, {285, 35}, {135, 88},  {200, 85},  {165, 33}};

/// Penalty for SideB.
constexpr LayoutPoint kPenaltyForBLayout[kPlayersOnPitch] = {
    kStays,     {90, 15},  {75, 33},  {65, 79},   {120, 35},  {115, 55}, {140, 95}, {170, 75},
    {200, 115}, {250, 25}, {360, 35}, {415, 55},  {400, 15},  {380, 55}, {396, 75}, {350, 75},
    {358, 105}, {201, 55}, {285, 35}, {135, 88},  {200, 85},  {165, 33}};

/// The four built-in masks; digits are colour values.
using Mask = std::string_view[kSpriteSize];
// Each row is kSpriteSize digit characters; BuildFrame subtracts '0' to get colour values, and
// DrawObject paints only values 1..4, so 0 stays transparent. The figures sit in the left columns,
// which mirroring moves to the right.
constexpr Mask kKeeperFigure = {
    "0002220000000", "0002220000000", "0111220000000", "1001110000000", "1001111000000",
    "0001100100000", "0001100100000", "0011110000000", "0110110000000", "1100110000000",
    "0110110000000", "0000110000000", "0001110000000"};
constexpr Mask kRunPoseA = {
    "0002220000000", "0002220000000", "0002220000000", "0001110000000", "0011111000000",
    "0101110100000", "1001110100000", "1001101000000", "0001110000000", "0011110000000",
    "0010001100000", "0010001000000", "1100010000000"};
constexpr Mask kRunPoseB = {
    "0002220000000", "0002220000000", "0002220000000", "0001110000000", "1011111000000",
    "1101110100000", "0001110100000", "0001100010000", "0001110000000", "0111111100000",
    "1100000110000", "1100000010000", "0000000000000"};
constexpr Mask kBallFigure = {
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000", "0033000000000",
    "0333300000000", "0333300000000", "0033000000000"};

/// draw(a) - draw(b), drawn in that order.
int DrawDifference(int a, int b) {
  // The first draw is stored before the second because C++ leaves the evaluation order of a
  // subtraction's operands unspecified; this keeps the sequence of draws fixed.
  const int first = Random(a);
  return first - Random(b);
}

/// Moves the listed objects 1..22 to a layout; objects marked as staying keep their place.
void PlaceLayout(MatchState& match, const LayoutPoint (&layout)[kPlayersOnPitch], int first, int last) {
  for (int i = first; i <= last; ++i) {
    // Slot i - 1 holds object i, since objects are numbered from 1 and the tables from 0.
    const LayoutPoint& point = layout[i - 1];
    if (!point.Moved) continue;
    match.MatchObjects[i].X = point.X;
    match.MatchObjects[i].Y = point.Y;
  }
}

void PlaceBall(MatchState& match, int x, int y) {
  match.MatchObjects[kBall].X = x;
  match.MatchObjects[kBall].Y = y;
}

void StopBall(MatchState& match) {
  match.MatchObjects[kBall].VX = 0;
  match.MatchObjects[kBall].VY = 0;
}

/// Moves every outfield player by draw(plusRange) - draw(minusRange) on each
/// axis (small jitter 10 and 9, large 15 and 15), then the goalkeepers by their own range.
void Jitter(MatchState& match, int plusRange, int minusRange) {
  for (int side = 0; side < 2; ++side) {
    // Side 0 covers objects 2..11 and side 1 covers 13..22; objects 1 and 12 are not moved by this
    // loop.
    for (int i = 2 + 11 * side; i <= 11 + 11 * side; ++i) {
      MatchObject& player = match.MatchObjects[i];
      player.X += DrawDifference(plusRange, minusRange);
      player.Y += DrawDifference(plusRange, minusRange);
    }
  }
  for (int keeper : {kKeeperA, kKeeperB}) {
    MatchObject& player = match.MatchObjects[keeper];
    player.X += DrawDifference(5, 4);
    player.Y += DrawDifference(10, 9);
  }
}

void SmallJitter(MatchState& match) { Jitter(match, 10, 9); }
void LargeJitter(MatchState& match) { Jitter(match, 15, 15); }

/// "All targets": every object's target is its position and nobody holds the ball.
void ResetTargets(MatchState& match) {
  for (MatchObject& object : match.MatchObjects) {
    object.TargetX = object.X;
    object.TargetY = object.Y;
    object.HasBall = false;
  }
}

/// Moves a player standing close to the free-kick spot ten pixels away from it.
void ClearSpot(MatchObject& player, int fx, int fy) {
  // Each axis is tested on its own. With fx = 100, a player at x 97 moves to 87 and one at x
  // 100..105 moves 10 to the right, even if his y is far from the spot.
  if (fx - 6 < player.X && player.X < fx) {
    player.X -= 10;
  } else if (fx <= player.X && player.X < fx + 6) {
    player.X += 10;
  }
  if (fy - 6 < player.Y && player.Y < fy) {
    player.Y -= 10;
  } else if (fy <= player.Y && player.Y < fy + 6) {
    player.Y += 10;
  }
}

void ClearSide(MatchState& match, int first, int taker, int fx, int fy) {
  // Ten objects, first..first + 9, so callers pass 2 and 13 to cover each side's outfield; the
  // taker is skipped.
  for (int i = first; i < first + 10; ++i) {
    if (i != taker) ClearSpot(match.MatchObjects[i], fx, fy);
  }
}

/// The free-kick spot (FX, FY).
struct Spot {
  int X;
  int Y;
};

/// The common part of both free kicks: the taker's x limited to `limitX`
/// (a lower limit for SideB, an upper one for SideA), layout, large jitter,
/// still ball, the taker back on the spot.
Spot SetUpFreeKick(MatchState& match, int limitX, int ballOffset) {
  Randomize();
  MatchObject& taker = match.MatchObjects[match.ActiveObject];
  const bool forSideA = IsSideA(match.ActiveObject);
  // A SideA taker at x 430 is pulled back to 410, and a SideB taker at x 12 is moved up to 30; the
  // spot is read after this clamp.
  if (forSideA ? taker.X > limitX : taker.X < limitX) taker.X = limitX;
  const Spot spot{taker.X, taker.Y};
  // The layout moves the taker as well, which is why the spot is copied first and written back at
  // the end.
  PlaceLayout(match, kKickOffLayout, 1, kPlayersOnPitch);
  PlaceBall(match, spot.X + ballOffset, spot.Y);
  LargeJitter(match);
  ResetTargets(match);
  StopBall(match);
  taker.X = spot.X;
  taker.Y = spot.Y;
  return spot;
}

/// Wall height offset of wall player `rank` 0..2 by the ball's height.
int WallOffsetY(int ballY, int rank) {
  // Ball high (y < 40): offsets +24, +18, +12, so the wall stands below it. Ball low (y > 70):
  // -12, -18, -24. Otherwise: +6, 0, -6 around it.
  if (ballY < 40) return (4 - rank) * 6;
  if (ballY > 70) return (-2 - rank) * 6;
  return (1 - rank) * 6;
}

void PlaceWall(MatchState& match, int first, int x) {
  const int ballY = match.MatchObjects[kBall].Y;
  for (int rank = 0; rank < 3; ++rank) {
    MatchObject& player = match.MatchObjects[first + rank];
    player.X = x;
    player.Y = ballY + WallOffsetY(ballY, rank);
  }
}

void BuildFrame(SpriteFrame& frame, const Mask& mask, bool mirrored) {
  for (int r = 0; r < kSpriteSize; ++r) {
    for (int c = 0; c < kSpriteSize; ++c) {
      const int column = mirrored ? kSpriteSize - 1 - c : c;
      frame[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)] =
          static_cast<std::uint8_t>(mask[r][static_cast<std::size_t>(c)] - '0');
    }
  }
}

/// A corner: the ball and the taker to their places with their speeds.
struct CornerLayout {
  int BallX, BallY;
  double BallVX, BallVY;
  int TakerX, TakerY;
  double TakerVX, TakerVY;
};

void PlaceCorner(MatchState& match, int taker, const CornerLayout& layout) {
  MatchObject& ball = match.MatchObjects[kBall];
  ball.X = layout.BallX;
  ball.Y = layout.BallY;
  ball.VX = layout.BallVX;
  ball.VY = layout.BallVY;
  MatchObject& player = match.MatchObjects[taker];
  player.X = layout.TakerX;
  player.Y = layout.TakerY;
  player.VX = layout.TakerVX;
  player.VY = layout.TakerVY;
}

void PlaceGoalKick(MatchState& match, int ballX, int ballY) {
  // Only outfield objects 2..11 and 13..22 move; objects 1 and 12 keep their places, and no
  // targets are reset.
  PlaceLayout(match, kPenaltyForALayout, 2, 11);
  PlaceLayout(match, kPenaltyForALayout, 13, 22);
  PlaceBall(match, ballX, ballY);
  match.MatchObjects[kBall].VX = -1;
  match.MatchObjects[kBall].VY = 0;
}

}  // namespace

// Linear from 54 at y = 5 down to 5 at y = 140. At y = 72 it is 54 - 49 * 67 / 135 = 29.68,
// rounded to 30, and RightGoalLineX gives 435.
int LeftGoalLineX(int y) { return RoundHalfEven(54.0 - 49.0 * (y - 5) / 135.0); }
int RightGoalLineX(int y) { return RoundHalfEven(411.0 + 49.0 * (y - 5) / 135.0); }

void InitMatch(MatchState& match) {
  match.PenaltiesA = match.PenaltiesB = 0;
  match.PenaltyGoalsA = match.PenaltyGoalsB = 0;
  match.ShotsA = match.ShotsB = 0;
  match.PossessionA = match.PossessionB = 0;
  match.CornersA = match.CornersB = 0;
  match.FreeKicksA = match.FreeKicksB = 0;
  match.TacticA = match.TacticB = 2;
  match.MatchEvent = kEventWindowShown;
  match.Minute = 0;
  match.PlayPhase = kPhaseOpenPlay;
  match.ActiveObject = 0;
  match.AnimFrame = 1;
  match.SubstituteReturned = false;
  SetupMatch(match);
}

void SetupMatch(MatchState& match) {
  Randomize();
  PlaceLayout(match, kKickOffLayout, 1, kPlayersOnPitch);
  PlaceBall(match, 280, 44);
  SmallJitter(match);
  ResetTargets(match);
  RandomizeVelocities(match);
  // The calls run kKeeperA, 2..11, kKeeperB, kBall, 13..22. Each Random(2) pose draw follows the
  // jitter and speed draws in that fixed sequence. Only SideA's figures are mirrored.
  BuildSprites(match, kKeeperA, SpriteFigure::Goalkeeper, true, Random(2));
  for (int i = 2; i <= 11; ++i) BuildSprites(match, i, SpriteFigure::Runner, true, Random(2));
  BuildSprites(match, kKeeperB, SpriteFigure::Goalkeeper, false, 1);
  BuildSprites(match, kBall, SpriteFigure::Ball, false, 0);
  for (int i = 13; i <= 22; ++i) BuildSprites(match, i, SpriteFigure::Runner, false, Random(2));
}

void RandomizeVelocities(MatchState& match) {
  for (int side = 0; side < 2; ++side) {
    for (int i = 2 + 11 * side; i <= 11 + 11 * side; ++i) {
      MatchObject& player = match.MatchObjects[i];
      const int speed = 1 + Random(3);
      player.VX = side == 0 ? speed : -speed;
      while (player.VY == 0) player.VY = DrawDifference(3, 3);
    }
  }
  // The ball's VX is redrawn only while it is 0, so a non-zero VX is kept; VY is always redrawn
  // and may come out 0.
  MatchObject& ball = match.MatchObjects[kBall];
  while (ball.VX == 0) ball.VX = DrawDifference(4, 4);
  ball.VY = DrawDifference(4, 4);
}

void BuildSprites(MatchState& match, int object, SpriteFigure figure, bool mirrored, int order) {
  ObjectFrames& frames = match.SpriteFrames[object];
  for (int f = 1; f <= kSpriteFrameCount; ++f) {
    const Mask* mask = &kBallFigure;
    if (figure == SpriteFigure::Goalkeeper) {
      mask = &kKeeperFigure;
    } else if (figure == SpriteFigure::Runner) {
      const bool firstHalf = f <= 3;
      // Order 1 gives frames 1..3 kRunPoseA and the later frames kRunPoseB; order 0 gives the
      // reverse, so runners with different orders stride out of step.
      mask = (firstHalf == (order == 1)) ? &kRunPoseA : &kRunPoseB;
    }
    BuildFrame(frames[f], *mask, figure != SpriteFigure::Ball && mirrored);
  }
}

void PlacePenaltyForA(MatchState& match) {
  Randomize();
  PlaceLayout(match, kPenaltyForALayout, 1, kPlayersOnPitch);
  // The ball sits on the right-hand spot at (397, 55). After SmallJitter the taker is set 20
  // pixels left of it, at (377, 55), running right at 2.
  PlaceBall(match, 397, 55);
  SmallJitter(match);
  ResetTargets(match);
  const MatchObject& ball = match.MatchObjects[kBall];
  MatchObject& taker = match.MatchObjects[match.ActiveObject];
  taker.X = ball.X - 20;
  taker.Y = ball.Y;
  taker.VX = 2;
  taker.VY = 0;
  StopBall(match);
}

void PlacePenaltyForB(MatchState& match) {
  Randomize();
  PlaceLayout(match, kPenaltyForBLayout, 1, kPlayersOnPitch);
  // The ball sits on the left-hand spot at (64, 55). Unlike SideA's penalty this uses LargeJitter,
  // and the taker starts at (84, 55) running left.
  PlaceBall(match, 64, 55);
  LargeJitter(match);
  ResetTargets(match);
  const MatchObject& ball = match.MatchObjects[kBall];
  MatchObject& taker = match.MatchObjects[match.ActiveObject];
  taker.X = ball.X + 20;
  taker.Y = ball.Y;
  taker.VX = -2;
  taker.VY = 0;
  StopBall(match);
}

void PlaceFreeKickForB(MatchState& match, bool withWall) {
  const int taker = match.ActiveObject;
  // SideB's taker is kept at x 30 or more, and the ball lies one pixel left of the spot, toward
  // the end SideB shoots at.
  const Spot spot = SetUpFreeKick(match, 30, -1);
  match.MatchObjects[taker].VX = -2 - Random(2);
  match.MatchObjects[taker].VY = 0;
  ClearSide(match, 2, taker, spot.X, spot.Y);
  ClearSide(match, 13, taker, spot.X, spot.Y);
  if (withWall) {
    const int ballX = match.MatchObjects[kBall].X;
    // Objects 9..11 form the wall 30 pixels left of the ball; for example, ball x 100 puts it at x
    // 70. With the ball at x 40 or less the gap is 10. The wall is placed after the clearing, so
    // it may stand near the spot.
    PlaceWall(match, 9, ballX > 40 ? ballX - 30 : ballX - 10);
  }
}

void PlaceFreeKickForA(MatchState& match, bool withWall) {
  const int taker = match.ActiveObject;
  const Spot spot = SetUpFreeKick(match, 410, 4);
  match.MatchObjects[taker].VX = 2 + Random(2);
  match.MatchObjects[taker].VY = 0;
  ClearSide(match, 13, taker, spot.X, spot.Y);
  ClearSide(match, 2, taker, spot.X, spot.Y);
  if (withWall) {
    const int ballX = match.MatchObjects[kBall].X;
    // Objects 20..22 form the wall 30 pixels right of the ball, or 10 pixels once the ball is at x
    // 390 or beyond.
    PlaceWall(match, 20, ballX < 390 ? ballX + 30 : ballX + 10);
  }
}

void PlaceGoalKickForA(MatchState& match) {
  const MatchObject& keeper = match.MatchObjects[kKeeperA];
  PlaceGoalKick(match, keeper.X + 6, keeper.Y);
}

void PlaceGoalKickForB(MatchState& match) {
  const MatchObject& keeper = match.MatchObjects[kKeeperB];
  PlaceGoalKick(match, keeper.X - 2, keeper.Y);
}

void PlaceCornerForA(MatchState& match) {
  // The ball's height picks the corner: y 50 or more uses the bottom corner, otherwise the top
  // one. The taker is set just beside the ball with his own run.
  if (match.MatchObjects[kBall].Y >= 50) {
    PlaceCorner(match, 2, {450, 140, -3, -3, 452, 143, -1.7, -1.7});
  } else {
    PlaceCorner(match, 2, {400, 3, -3, 3, 402, 1, -1.0, 1.7});
  }
}

void PlaceCornerForB(MatchState& match) {
  if (match.MatchObjects[kBall].Y >= 50) {
    PlaceCorner(match, 21, {10, 140, 3, -3, 8, 143, 1.7, -1.7});
  } else {
    PlaceCorner(match, 21, {55, 3, 3, 3, 57, 0, 1.0, 1.0});
  }
}

}  // namespace turvel
