/*
 * Checks the pitch model against fixed numbers: goal-line positions, match set-up, velocity and
 * sprite set-up, and the placements for kick-off, penalties, free kicks, goal kicks and corners. A
 * test that expects random draws scripts each one in order on a ScriptedRandom, as Then(bound,
 * answer) or Repeat(count, bound, answer), and installs it with ScopedRandomSource around the
 * call. The jitter helpers from MatchTestSupport cover the per-object position jitter that set-up
 * and most placements draw first. ExpectSetupAfterJitter adds the draws SetupMatch makes after the
 * jitter. Reseeds() then shows how often the code re-seeded the source.
 */
#include <gtest/gtest.h>

#include "MatchTestSupport.h"
#include "ScriptedRandom.h"
#include "data/Display.h"
#include "match/PitchModel.h"

namespace turvel {
namespace {

using match_test::ExpectLargeJitter;
using match_test::ExpectSmallJitter;

// In every case left + right = 465, so the two goal lines mirror each other about the middle of
// the pitch.
TEST(GoalLines, FollowTheTwoFormulas) {
  struct Case {
    int y, left, right;
  };
  const Case cases[] = {{5, 54, 411}, {55, 36, 429}, {140, 5, 460}, {0, 56, 409}, {72, 30, 435}, {125, 10, 455}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(LeftGoalLineX(c.y), c.left);
    EXPECT_EQ(RightGoalLineX(c.y), c.right);
  }
}

/// Expects SetupMatch's draws after its jitter: speeds then sprite orders.
void ExpectSetupAfterJitter(ScriptedRandom& random) {
  // Each outfield player makes three bound-3 draws. The expected speeds fit VX = first answer + 1,
  // signed by side (+2 for object 3, -2 for object 14), and VY = second answer - third answer = 2
  // - 0.
  for (int i = 0; i < 20; ++i) random.Then(3, 1).Then(3, 2).Then(3, 0);  // VX = +-2, VY = 2
  // The ball's VX fits first answer minus second and is drawn again while it is zero: 2 - 2 = 0,
  // then 0 - 3 = -3.
  random.Then(4, 2).Then(4, 2).Then(4, 0).Then(4, 3);                     // ball VX 0, drawn again: -3
  random.Then(4, 2).Then(4, 0);                                           // ball VY 2
  // Sprite orders take one bound-2 draw per object: 11 answered 1 for objects 1 to 11, then 10
  // answered 0 for objects 13 to 22, with none for object 12.
  random.Repeat(11, 2, 1);                                                // object 1, then 2..11
  random.Repeat(10, 2, 0);                                                // objects 13..22
}

// InitMatch is expected to re-seed once and then make SetupMatch's draws. The jitter answers are
// non-zero here, so each axis shows which pair of draws it uses.
TEST(SetupMatch, DrawsJitterSpeedsAndSpritesInOrder) {
  ScriptedRandom random;
  // Outfield jitter adds the bound-10 answer and subtracts the bound-9 answer on each axis, X
  // first. Object 2 gets 90 + 3 - 1 = 92 and 15 + 0 - 4 = 11.
  for (int i = 0; i < 20; ++i) random.Then(10, 3).Then(9, 1).Then(10, 0).Then(9, 4);
  // Keepers draw bounds 5 and 4 for X, then 10 and 9 for Y. Object 1 goes from (40, 55) to (44,
  // 46), and object 12 from 415 to 415 + 4 = 419.
  for (int k = 0; k < 2; ++k) random.Then(5, 4).Then(4, 0).Then(10, 0).Then(9, 9);
  ExpectSetupAfterJitter(random);
  ScopedRandomSource scope(random);
  MatchState match;
  // Object 5 holds the ball beforehand, so the set-up can be seen to clear HasBall.
  match.MatchObjects[5].HasBall = true;
  InitMatch(match);

  EXPECT_EQ(random.Reseeds(), 1);
  EXPECT_EQ(match.MatchObjects[2].X, 92);   // 90 + 3 - 1
  EXPECT_EQ(match.MatchObjects[2].Y, 11);   // 15 + 0 - 4
  EXPECT_EQ(match.MatchObjects[22].X, 167);
  EXPECT_EQ(match.MatchObjects[1].X, 44);   // 40 + 4 - 0
  EXPECT_EQ(match.MatchObjects[1].Y, 46);   // 55 + 0 - 9
  EXPECT_EQ(match.MatchObjects[12].X, 419);
  EXPECT_EQ(match.MatchObjects[kBall].X, 280);
  EXPECT_EQ(match.MatchObjects[kBall].Y, 44);
  // TargetX is set to the jittered position, not to the layout point.
  EXPECT_EQ(match.MatchObjects[2].TargetX, 92);
  EXPECT_FALSE(match.MatchObjects[5].HasBall);
  EXPECT_EQ(match.MatchObjects[3].VX, 2);
  EXPECT_EQ(match.MatchObjects[14].VX, -2);
  EXPECT_EQ(match.MatchObjects[14].VY, 2);
  EXPECT_EQ(match.MatchObjects[kBall].VX, -3);
  EXPECT_EQ(match.MatchObjects[kBall].VY, 2);
  EXPECT_EQ(match.TacticA, 2);
  EXPECT_EQ(match.MatchEvent, kEventWindowShown);
  EXPECT_EQ(match.AnimFrame, 1);
  // Order 1 for SideA: frame 1 is RunPoseA, mirrored (row 4 "0011111" flipped).
  EXPECT_EQ(match.SpriteFrames[3][1][4][12], 0);
  // Mirroring maps character c of the 7-wide row to column 12 - c. Character 0 ('0') lands in
  // column 12, and characters 2 and 6 ('1') land in columns 10 and 6.
  EXPECT_EQ(match.SpriteFrames[3][1][4][10], 1);
  EXPECT_EQ(match.SpriteFrames[3][1][4][6], 1);
}

// No draw is scripted for player VY at -1.5 or for ball VX at 0.3, so those values must be kept.
// The 20 bound-3 draws answered 2 give VX 2 + 1 = 3 for side A and -3 for side B. The ball's VY
// comes from 1 - 3 = -2.
TEST(RandomizeVelocities, KeepsANonZeroVerticalSpeedAndBallSpeed) {
  MatchState match;
  for (int i = 2; i <= 22; ++i) match.MatchObjects[i].VY = -1.5;
  match.MatchObjects[kBall].VX = 0.3;
  ScriptedRandom random;
  random.Repeat(20, 3, 2);     // only the VX draws
  random.Then(4, 1).Then(4, 3);  // ball VY only
  ScopedRandomSource scope(random);
  RandomizeVelocities(match);
  EXPECT_EQ(match.MatchObjects[2].VX, 3);
  EXPECT_EQ(match.MatchObjects[2].VY, -1.5);
  EXPECT_EQ(match.MatchObjects[13].VX, -3);
  EXPECT_EQ(match.MatchObjects[kBall].VX, 0.3);
  EXPECT_EQ(match.MatchObjects[kBall].VY, -2);
}

// Runner frames 1 to 3 show one pose and frames 4 to 6 the other. Order 0 starts with RunPoseB
// ('1' in column 0 of row 4), order 1 with RunPoseA. The ball shows the same unmirrored pixels in
// all six frames even with mirroring and order 1 passed. The keeper, passed mirrored, shows its
// row 3 flipped in every frame.
TEST(BuildSprites, OrderZeroStartsWithTheSecondPoseAndBallIgnoresArguments) {
  MatchState match;
  BuildSprites(match, 13, SpriteFigure::Runner, false, 0);
  BuildSprites(match, 14, SpriteFigure::Runner, false, 1);
  BuildSprites(match, kBall, SpriteFigure::Ball, true, 1);
  BuildSprites(match, kKeeperA, SpriteFigure::Goalkeeper, true, 0);
  // Row 4: RunPoseA "0011111", RunPoseB "1011111".
  for (int f = 1; f <= 6; ++f) {
    SCOPED_TRACE(f);
    const bool first = f <= 3;
    EXPECT_EQ(match.SpriteFrames[13][f][4][0], first ? 1 : 0);
    EXPECT_EQ(match.SpriteFrames[14][f][4][0], first ? 0 : 1);
    EXPECT_EQ(match.SpriteFrames[kBall][f][9][2], 3);  // "0033", not mirrored
    EXPECT_EQ(match.SpriteFrames[kBall][f][9][10], 0);
    EXPECT_EQ(match.SpriteFrames[kKeeperA][f][3][12], 1);  // "1001110" mirrored
    EXPECT_EQ(match.SpriteFrames[kKeeperA][f][3][0], 0);
  }
}

// All jitter answers are zero, so every object must land exactly on its table point for the
// kick-off, penalty-for-A and penalty-for-B layouts.
TEST(Layouts, EveryPointOfTheThreeTables) {
  constexpr Point kStays{-1, -1};
  struct Row {
    Point kickOff, penaltyForA, penaltyForB;
  };
  // Objects 1..22; a layout leaves an object marked kStays where it was.
  const Row rows[kPlayersOnPitch] = {
      {{40, 55}, {40, 55}, kStays},         {{90, 15}, {90, 15}, {90, 15}},       {{70, 54}, {70, 54}, {75, 33}},
      {{65, 75}, {65, 75}, {65, 79}},       {{120, 35}, {120, 35}, {120, 35}},    {{115, 55}, {115, 55}, {115, 55}},
      {{140, 95}, {140, 95}, {140, 95}},    {{170, 75}, {170, 75}, {170, 75}},    {{200, 115}, {200, 115}, {200, 115}},
      {{250, 25}, {250, 25}, {250, 25}},    {{360, 35}, {310, 85}, {360, 35}},    {{415, 55}, kStays, {415, 55}},
      {{400, 15}, {400, 15}, {400, 15}},    {{380, 55}, {380, 37}, {380, 55}},    {{396, 75}, {396, 85}, {396, 75}},
      {{350, 75}, {350, 75}, {350, 75}},    {{358, 105}, {358, 105}, {358, 105}}, {{201, 55}, {201, 55}, {201, 55}},
      {{285, 35}, {285, 35}, {285, 35}},    {{135, 88}, {135, 88}, {135, 88}},    {{200, 85}, {200, 85}, {200, 85}},
      {{165, 33}, {165, 33}, {165, 33}},
  };
  enum class Layout { kKickOff, kPenaltyForA, kPenaltyForB };
  struct Run {
    Layout layout;
    int taker;  // the penalty taker leaves his layout point: two runs cover every object
  };
  // The taker is skipped in the check, so each penalty layout runs twice with different takers (9
  // and 10, then 18 and 19) to cover every object. Taker 0 skips nobody.
  const Run runs[] = {{Layout::kKickOff, 0},       {Layout::kPenaltyForA, 9},  {Layout::kPenaltyForA, 10},
                      {Layout::kPenaltyForB, 18},  {Layout::kPenaltyForB, 19}};
  constexpr Point kBefore{1, 2};  // where every object stands before the layout
  for (const Run& run : runs) {
    SCOPED_TRACE(testing::Message() << "layout " << static_cast<int>(run.layout) << ", taker " << run.taker);
    ScriptedRandom random;  // every jitter draw 0
    MatchState match;
    // Every object starts at kBefore, so an object the layout leaves alone can be told apart from
    // one moved to a table point.
    for (int i = 1; i <= kPlayersOnPitch; ++i) match.MatchObjects[i] = {.X = kBefore.X, .Y = kBefore.Y};
    match.ActiveObject = run.taker;
    {
      ScopedRandomSource scope(random);
      switch (run.layout) {
        case Layout::kKickOff:
          ExpectSmallJitter(random);
          ExpectSetupAfterJitter(random);
          // SetupMatch also draws speeds and sprite orders after its jitter, hence the extra
          // script. The penalty placements draw jitter only.
          SetupMatch(match);
          break;
        case Layout::kPenaltyForA:
          ExpectSmallJitter(random);
          PlacePenaltyForA(match);
          break;
        case Layout::kPenaltyForB:
          ExpectLargeJitter(random);
          PlacePenaltyForB(match);
          break;
      }
    }
    for (int i = 1; i <= kPlayersOnPitch; ++i) {
      if (i == run.taker) continue;
      const Row& row = rows[i - 1];
      Point expected = run.layout == Layout::kKickOff       ? row.kickOff
                       : run.layout == Layout::kPenaltyForA ? row.penaltyForA
                                                            : row.penaltyForB;
      if (expected == kStays) expected = kBefore;
      EXPECT_EQ(match.MatchObjects[i].X, expected.X) << "object " << i;
      EXPECT_EQ(match.MatchObjects[i].Y, expected.Y) << "object " << i;
    }
  }
}

/// One value a placement must leave: x 'x', y 'y' or speed 'v' (VX) of an object.
struct Placed {
  int object;
  char what;
  double value;
};

// Any letter other than 'x' or 'y' reads VX.
double ValueOf(const MatchObject& object, char what) {
  return what == 'x' ? object.X : what == 'y' ? object.Y : object.VX;
}

// For A, taker 9 ends at (377, 55) with VX 2, and the ball stops 20 pixels ahead of him at 397.
// For B, taker 18 ends at 84 with VX -2, and the ball lies 20 pixels before him at 64. The
// defending keeper keeps the point set in prepare, and each placement re-seeds once.
TEST(PlacePenalty, PutsTheTakerBeforeTheStillBallAndLeavesTheKeeperInPlace) {
  struct Case {
    const char* what;
    void (*expectJitter)(ScriptedRandom&);
    void (*prepare)(MatchState&);
    void (*place)(MatchState&);
    int holder;  // the object holding the ball before: it lets go (0: none)
    std::vector<Placed> placed;
  };
  const Case cases[] = {
      {"for A: small jitter, B's keeper stays, the ball stops and its holder lets go", ExpectSmallJitter,
       [](MatchState& match) {
         match.MatchObjects[12] = {.X = 420, .Y = 60};
         // The ball is moving before the placement, so the test can see the placement stop it.
         match.MatchObjects[kBall].VX = 5;
         match.ActiveObject = 9;
       },
       PlacePenaltyForA, 4,
       {{12, 'x', 420}, {11, 'x', 310}, {14, 'y', 37}, {9, 'x', 377}, {9, 'y', 55}, {9, 'v', 2}, {kBall, 'x', 397},
        {kBall, 'v', 0}}},
      {"for B: large jitter, object one stays", ExpectLargeJitter,
       [](MatchState& match) {
         match.MatchObjects[1] = {.X = 30, .Y = 70};
         match.ActiveObject = 18;
       },
       PlacePenaltyForB, 0, {{1, 'x', 30}, {3, 'x', 75}, {4, 'y', 79}, {18, 'x', 84}, {18, 'v', -2}, {kBall, 'x', 64}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedRandom random;
    c.expectJitter(random);
    ScopedRandomSource scope(random);
    MatchState match;
    c.prepare(match);
    if (c.holder != 0) match.MatchObjects[c.holder].HasBall = true;
    c.place(match);
    EXPECT_EQ(random.Reseeds(), 1);
    for (const Placed& p : c.placed) {
      EXPECT_EQ(ValueOf(match.MatchObjects[p.object], p.what), p.value) << "object " << p.object << " " << p.what;
    }
    if (c.holder != 0) {
      EXPECT_FALSE(match.MatchObjects[c.holder].HasBall);
    }
  }
}

// A free kick for B puts its taker at x 30 or more, with the ball one pixel left of him. One for A
// puts the taker at 410 or less, with the ball 4 pixels right. Foul spots 12 and 430 are pulled
// in, while 31 and 409 are kept. The taker leaves with VX 3 toward the goal his side attacks.
TEST(PlaceFreeKick, NearTheEndsTheSpotIsLimited) {
  struct Case {
    bool forA;
    int taker, foulX, takerX, ballX;
  };
  const Case cases[] = {{false, 15, 12, 30, 29}, {false, 15, 31, 31, 30}, {true, 6, 430, 410, 414}, {true, 6, 409, 409, 413}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.foulX);
    ScriptedRandom random;
    ExpectLargeJitter(random);
    // One bound-2 draw follows the jitter in each free-kick placement tested here.
    random.Then(2, 1);
    ScopedRandomSource scope(random);
    MatchState match;
    match.ActiveObject = c.taker;
    match.MatchObjects[c.taker].X = c.foulX;
    match.MatchObjects[c.taker].Y = 60;
    if (c.forA) {
      PlaceFreeKickForA(match, false);
    } else {
      PlaceFreeKickForB(match, false);
    }
    EXPECT_EQ(random.Reseeds(), 1);
    EXPECT_EQ(match.MatchObjects[c.taker].X, c.takerX);
    EXPECT_EQ(match.MatchObjects[c.taker].Y, 60);
    EXPECT_EQ(match.MatchObjects[c.taker].VX, c.forA ? 3 : -3);
    EXPECT_EQ(match.MatchObjects[kBall].X, c.ballX);
    EXPECT_EQ(match.MatchObjects[kBall].Y, 60);
  }
}

// The three wall players stand 30 pixels goalward of the ball, six rows apart. Their rows depend
// on the ball's row: offsets +24 to +12 when it is below 40, +6 to -6 from 40 to 70, and -12 to
// -24 above 70. The wall is objects 20 to 22 for A and objects 9 to 11 for B.
TEST(PlaceFreeKick, WallOffsetsFollowTheBallHeight) {
  struct Case {
    int ballY;
    int offsets[3];
  };
  const Case cases[] = {{39, {24, 18, 12}}, {40, {6, 0, -6}}, {70, {6, 0, -6}}, {71, {-12, -18, -24}}};
  for (const Case& c : cases) {
    for (bool forA : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.ballY << (forA ? " for A" : " for B"));
      ScriptedRandom random;
      ExpectLargeJitter(random);
      random.Then(2, 0);
      ScopedRandomSource scope(random);
      MatchState match;
      match.ActiveObject = forA ? 8 : 16;
      match.MatchObjects[match.ActiveObject] = {.X = 200, .Y = c.ballY};
      const int firstWall = forA ? 20 : 9;
      if (forA) {
        PlaceFreeKickForA(match, true);
      } else {
        PlaceFreeKickForB(match, true);
      }
      const int ballX = match.MatchObjects[kBall].X;
      for (int rank = 0; rank < 3; ++rank) {
        EXPECT_EQ(match.MatchObjects[firstWall + rank].Y, c.ballY + c.offsets[rank]);
        EXPECT_EQ(match.MatchObjects[firstWall + rank].X, forA ? ballX + 30 : ballX - 30);
      }
    }
  }
}

// The switch falls between ball x 41 and 40 for B, and between 389 and 390 for A. On the goal side
// of it, the wall stands 10 pixels from the ball instead of 30.
TEST(PlaceFreeKick, WallCloseToTheGoalStandsTenPixelsAway) {
  struct Case {
    bool forA;
    int spotX, wallX;
  };
  // Ball at spot - 1 for B (41 -> 11, 40 -> 30), spot + 4 for A (385 -> 419, 386 -> 400).
  const Case cases[] = {{false, 42, 11}, {false, 41, 30}, {true, 385, 419}, {true, 386, 400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spotX);
    ScriptedRandom random;
    ExpectLargeJitter(random);
    random.Then(2, 0);
    ScopedRandomSource scope(random);
    MatchState match;
    match.ActiveObject = c.forA ? 8 : 16;
    match.MatchObjects[match.ActiveObject] = {.X = c.spotX, .Y = 100};
    if (c.forA) {
      PlaceFreeKickForA(match, true);
    } else {
      PlaceFreeKickForB(match, true);
    }
    EXPECT_EQ(match.MatchObjects[c.forA ? 20 : 9].X, c.wallX);
  }
}

// X and Y are tested apart. A spot less than 6 columns from object 3 pushes it 10 pixels in X even
// with the spot 54 rows away, and the same holds for rows in Y. A tie moves it right or down.
TEST(PlaceFreeKick, ClearsTheSpotOnlyStrictlyInsideSixPixels) {
  // Object 3 stands at (70, 54) in the kick-off layout; jitter is zero.
  struct Case {
    int fx, fy, x, y;
  };
  const Case cases[] = {
      {76, 0, 70, 54},    // FX - 6: stays
      {75, 0, 60, 54},    // FX - 5: left
      {70, 0, 80, 54},    // on FX: right
      {65, 0, 80, 54},    // FX + 5: right
      {64, 0, 70, 54},    // FX + 6: stays
      {200, 60, 70, 54},  // FY - 6: stays
      {200, 59, 70, 44},  // FY - 5: up
      {200, 54, 70, 64},  // on FY: down
      {200, 48, 70, 54},  // FY + 6: stays
      {200, 49, 70, 64},  // FY + 5: down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fx << "," << c.fy);
    ScriptedRandom random;
    ExpectLargeJitter(random);
    random.Then(2, 0);
    ScopedRandomSource scope(random);
    MatchState match;
    match.ActiveObject = 15;
    match.MatchObjects[15] = {.X = c.fx, .Y = c.fy};
    PlaceFreeKickForB(match, false);
    EXPECT_EQ(match.MatchObjects[3].X, c.x);
    EXPECT_EQ(match.MatchObjects[3].Y, c.y);
    EXPECT_EQ(match.MatchObjects[15].X, c.fx);  // the taker is never cleared away
  }
}

// The goal kick puts the ball at 44 on keeper 1's row (60) for A, or at 416 on keeper 12's row
// (50) for B, with speed (-1, 0). It moves outfield players to set points (object 11 to 310,
// object 7 to 140) but leaves keepers, HasBall and targets as they were. The empty script and
// Reseeds 0 show it neither draws nor re-seeds.
TEST(PlaceGoalKick, LeavesKeepersHoldersAndTargetsAlone) {
  ScriptedRandom random;  // no draws, no re-seeding
  ScopedRandomSource scope(random);
  for (bool forA : {true, false}) {
    MatchState match;
    match.MatchObjects[1] = {.X = 38, .Y = 60, .TargetX = 1, .TargetY = 2};
    match.MatchObjects[12] = {.X = 418, .Y = 50};
    match.MatchObjects[7].HasBall = true;
    match.MatchObjects[7].TargetX = 99;
    if (forA) {
      PlaceGoalKickForA(match);
    } else {
      PlaceGoalKickForB(match);
    }
    const MatchObject& ball = match.MatchObjects[kBall];
    EXPECT_EQ(ball.X, forA ? 44 : 416);
    EXPECT_EQ(ball.Y, forA ? 60 : 50);
    EXPECT_EQ(ball.VX, -1);
    EXPECT_EQ(ball.VY, 0);
    EXPECT_EQ(match.MatchObjects[1].X, 38);
    EXPECT_EQ(match.MatchObjects[1].TargetX, 1);
    EXPECT_EQ(match.MatchObjects[12].X, 418);
    EXPECT_EQ(match.MatchObjects[11].X, 310);
    EXPECT_EQ(match.MatchObjects[7].X, 140);
    EXPECT_EQ(match.MatchObjects[7].TargetX, 99);
    EXPECT_TRUE(match.MatchObjects[7].HasBall);
  }
  EXPECT_EQ(random.Reseeds(), 0);
}

// The ball goes to the bottom corner (row 140) when its row is 50 or more, and to the top corner
// (row 3) below that. A's corner is at x 450 or 400 with object 2 taking it, and B's at x 10 or 55
// with object 21. The ball gets VX -3 for A or +3 for B, and VY -3 from the bottom or +3 from the
// top. Object 5 is not moved.
TEST(PlaceCorner, BallAndTakerByTheBallsHalf) {
  struct Case {
    bool forA;
    int ballY;
    int bx, by;
    double bvx, bvy;
    int taker, tx, ty;
    double tvx, tvy;
  };
  const Case cases[] = {
      {true, 50, 450, 140, -3, -3, 2, 452, 143, -1.7, -1.7},
      {true, 49, 400, 3, -3, 3, 2, 402, 1, -1.0, 1.7},
      {false, 50, 10, 140, 3, -3, 21, 8, 143, 1.7, -1.7},
      {false, 49, 55, 3, 3, 3, 21, 57, 0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forA << " " << c.ballY);
    MatchState match;
    match.MatchObjects[kBall].Y = c.ballY;
    match.MatchObjects[5] = {.X = 123, .Y = 45};
    if (c.forA) {
      PlaceCornerForA(match);
    } else {
      PlaceCornerForB(match);
    }
    const MatchObject& ball = match.MatchObjects[kBall];
    const MatchObject& taker = match.MatchObjects[c.taker];
    EXPECT_EQ(ball.X, c.bx);
    EXPECT_EQ(ball.Y, c.by);
    EXPECT_EQ(ball.VX, c.bvx);
    EXPECT_EQ(ball.VY, c.bvy);
    EXPECT_EQ(taker.X, c.tx);
    EXPECT_EQ(taker.Y, c.ty);
    EXPECT_EQ(taker.VX, c.tvx);
    EXPECT_EQ(taker.VY, c.tvy);
    EXPECT_EQ(match.MatchObjects[5].X, 123);
  }
}

}  // namespace
}  // namespace turvel
