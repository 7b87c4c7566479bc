#include <gtest/gtest.h>

#include "match/PitchModel.h"
#include "match/PitchSurface.h"

namespace turvel {
namespace {

TEST(PitchPicture, GreenTrapezoidWithWhiteLinesOnBlack) {
  const PitchImage& picture = PitchPicture();
  EXPECT_EQ(picture.PixelAt(0, 0), kBlackColour);
  EXPECT_EQ(picture.PixelAt(100, 30), kGrassColour);
  EXPECT_EQ(picture.PixelAt(kPitchCentreX, 30), kLineColour);  // halfway line
  for (int y : {5, 55, 140}) {
    EXPECT_EQ(picture.PixelAt(LeftGoalLineX(y), y), kLineColour) << y;
    EXPECT_EQ(picture.PixelAt(RightGoalLineX(y), y), kLineColour) << y;
  }
  EXPECT_EQ(picture.PixelAt(LeftGoalLineX(30) - 1, 30), kBlackColour);   // beyond the line, off the goal
  EXPECT_EQ(picture.PixelAt(RightGoalLineX(60) + 6, 60), kLineColour);  // back of the right net
}

TEST(RedrawPitch, DrawsBallFirstAndPlayersOverIt) {
  MatchState match;
  BuildSprites(match, kBall, SpriteFigure::Ball, false, 0);
  BuildSprites(match, 5, SpriteFigure::Runner, true, 1);
  BuildSprites(match, 15, SpriteFigure::Runner, false, 1);
  match.MatchObjects[kBall] = {.X = 100, .Y = 50};
  match.MatchObjects[5] = {.X = 100, .Y = 47};  // covers the ball's rows 9.. with his body
  match.MatchObjects[15] = {.X = 460, .Y = 140};  // mostly off the picture: clipped
  PitchImage surface;
  RedrawPitch(match, surface);
  EXPECT_EQ(surface.PixelAt(100 + 12 - 3, 47 + 0), kHeadColour);  // "0002220" mirrored
  EXPECT_EQ(surface.PixelAt(100 + 12, 47 + 12), kShirtColourA);   // row 12 "1100010" mirrored
  EXPECT_EQ(surface.PixelAt(100 + 2, 50 + 12), kBallColour);       // ball row 12 "0033"
  EXPECT_EQ(surface.PixelAt(463, 140), kHeadColour);  // the visible corner of the clipped sprite
  EXPECT_EQ(surface.PixelAt(464, 144), kShirtColourB);

  match.PlayPhase = kPhaseWalkOn;  // no ball during the walk-on
  RedrawPitch(match, surface);
  EXPECT_EQ(surface.PixelAt(100 + 2, 50 + 12), PitchPicture().PixelAt(102, 62));

  match.AnimationOn = false;  // the bare picture
  RedrawPitch(match, surface);
  EXPECT_TRUE(surface == PitchPicture());
}

TEST(DrawObject, FramesDuringSetPiecesAndWalks) {
  struct Case {
    int phase, active, walkState;
    bool animated;
  };
  const Case cases[] = {{kPhaseOpenPlay, 0, 0, true},     {kPhasePenaltyForA, 13, 0, true}, {kPhasePenaltyForA, 9, 0, false},
                        {kPhaseSubstituteBack, 13, 0, true}, {kPhaseWalkOn, 0, kWalkingOn, true}, {kPhaseWalkOn, 13, 0, false},
                        {kPhaseWalkOff, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.active);
    MatchState match;
    BuildSprites(match, 13, SpriteFigure::Runner, false, 1);  // frames 1..3 pose A, 4..6 pose B
    match.MatchObjects[13] = {.X = 200, .Y = 60};
    match.PlayPhase = c.phase;
    match.ActiveObject = c.active;
    match.WalkState[13] = c.walkState;
    match.AnimFrame = 5;
    PitchImage surface = PitchPicture();
    DrawObject(match, 13, surface);
    // Row 4: pose A "0011111", pose B "1011111": column 0 tells the frame.
    EXPECT_EQ(surface.PixelAt(200, 64) == kShirtColourB, c.animated);
  }
}

}  // namespace
}  // namespace turvel
