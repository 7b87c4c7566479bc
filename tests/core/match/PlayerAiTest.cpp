/*
 * Tests the player logic that drives a live match. Most tests start from ParkedPitch, move one
 * object through MoveObject or run whole MatchTick calls, and compare positions, speeds, counters,
 * events and phases with hand-traced numbers. MoveObject is exercised through movement rounding,
 * ball friction, speed regulation, pitch limits, taking the ball with shots, kicks and clearances,
 * fouls and team-mate bumps. Random draws are scripted in order with ScriptedRandom and installed
 * with ScopedRandomSource.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchTestSupport.h"
#include "ScriptedRandom.h"
#include "match/PitchModel.h"
#include "match/PlayerAi.h"

namespace turvel {
namespace {

using match_test::ParkedPitch;

// Each axis steps by distance band: 0 gives 0, 1 to 9 give 1, 10 to 29 give 2, 30 to 49 give 3,
// and 50 or more give 4, signed toward the target.
TEST(Steer, StepGrowsWithDistanceOnEachAxis) {
  struct Case {
    int distance;
    double step;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {49, 3}, {50, 4}, {300, 4}};
  MatchState match;
  match.MatchObjects[4] = {.X = 100, .Y = 60};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(Steer(match, 100 + c.distance, 60 - c.distance, 4).X, c.step);
    EXPECT_EQ(Steer(match, 100 + c.distance, 60 - c.distance, 4).Y, -c.step);
    EXPECT_EQ(Steer(match, 100 - c.distance, 60, 4).X, -c.step);
  }
}

TEST(Reach, ByTacticAndHalf) {
  struct Case {
    int tactic, own, away;
  };
  // The second argument picks the own-half value. Tactics 0 to 3 have their own pairs, and any
  // other value, such as 4 or -1, gives 6 both ways.
  const Case cases[] = {{0, 4, 10}, {1, 4, 9}, {2, 8, 5}, {3, 9, 4}, {4, 6, 6}, {-1, 6, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(Reach(c.tactic, true), c.own) << c.tactic;
    EXPECT_EQ(Reach(c.tactic, false), c.away) << c.tactic;
  }
}

TEST(MoveObject, PositionAdvancesByTheSpeedRoundedHalfToEven) {
  // Halves go to the even neighbour (0.5 -> 0, 2.5 -> 2, -1.5 -> -2), and other values go to the
  // nearest whole number (3.51 -> 4).
  const double speeds[] = {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, 0.49, 3.51};
  const int moves[] = {0, 2, 2, 0, -2, -2, 0, 4};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(speeds[i]);
    MatchState match = ParkedPitch();
    match.MatchObjects[5] = {.X = 150, .Y = 60, .VX = speeds[i], .VY = 1};
    MoveObject(match, 5);
    EXPECT_EQ(match.MatchObjects[5].X, 150 + moves[i]);
    // TargetX ends at 150, the X before the move, whatever the speed.
    EXPECT_EQ(match.MatchObjects[5].TargetX, 150);
    EXPECT_EQ(match.MatchObjects[5].Y, 61);
  }
}

TEST(MoveObject, BallFrictionActsBeforeTheMove) {
  struct Case {
    double vx, vy;
    int dx, dy;
    double newVx;
  };
  // Friction scales the ball's speed before it moves. With |VX| 10 or more both axes are scaled by
  // 0.2, so (12, 5) becomes (2.4, 1) and moves (2, 1). Below that the factor is 0.99, so 9.9
  // becomes 9.801 and moves 10, while VY 3 moves 3.
  const Case cases[] = {{12, 5, 2, 1, 2.4}, {10, 0, 2, 0, 2.0}, {-12, 0, -2, 0, -2.4}, {9.9, 3, 10, 3, 9.801}, {0.5, 0, 0, 0, 0.495}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    MatchState match = ParkedPitch();
    MatchObject& ball = match.MatchObjects[kBall];
    ball.VX = c.vx;
    ball.VY = c.vy;
    MoveObject(match, kBall);
    EXPECT_EQ(ball.X, 300 + c.dx);
    EXPECT_EQ(ball.Y, 20 + c.dy);
    EXPECT_DOUBLE_EQ(ball.VX, c.newVx);
  }
}

TEST(MoveObject, SpeedRegulationAfterTheMove) {
  struct Case {
    double v, after;
  };
  // After the move, a speed of 5 is cut to 4 while 4.7 stays. A speed of magnitude 1 or less grows
  // by a fifth (1.0 -> 1.2, -0.5 -> -0.6) while 1.1 stays. Both axes are treated alike.
  const Case cases[] = {{5, 4}, {4.7, 4.7}, {1.0, 1.2}, {1.1, 1.1}, {-0.5, -0.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    MatchState match = ParkedPitch();
    match.MatchObjects[5] = {.X = 150, .Y = 60, .VX = c.v, .VY = c.v};
    MoveObject(match, 5);
    EXPECT_DOUBLE_EQ(match.MatchObjects[5].VX, c.after);
    EXPECT_DOUBLE_EQ(match.MatchObjects[5].VY, c.after);
  }
}

TEST(MoveObject, EndsAndSidesTurnObjectsBack) {
  struct Case {
    int object, x, y;
    double vx, vy;
    int phase;
    int endX, endY;
    double endVx, endVy;
    int endPhase;
  };
  // At y = 60: left line 34 (limit 30), right line 431 (limit 425, ball 434).
  const Case cases[] = {
      {5, 32, 60, -3, 1, 0, 31, 61, 3, 1.2, 0},              // 29 < 30: back by 2
      {5, 424, 60, 2, 1, 0, 424, 61, -2, 1.2, 0},           // 426 > 425
      {5, 423, 60, 2, 1, 0, 425, 61, 2, 1.2, 0},            // on the limit: stays
      {kBall, 430, 60, 5.1, 0, 1, 433, 60, -5.049, 0, 0},   // 435 > 434 ends a penalty for A
      {kBall, 430, 60, 4.5, 0, 1, 434, 60, 4.455, 0, 1},    // 434 is inside
      {kBall, 32, 60, -3, 0, 2, 31, 60, 2.97, 0, 0},        // a penalty for B ends at the left end
      {5, 150, 124, 1, 3, 0, 151, 125, 1.2, -3, 0},         // 127 > 125
      {5, 150, 1, 1, -3, 0, 151, 0, 1.2, 3, 0},             // -2 < 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " at " << c.x << "," << c.y);
    MatchState match = ParkedPitch();
    match.MatchObjects[kBall] = {.X = 200, .Y = 20};
    match.PlayPhase = c.phase;
    match.ActiveObject = 5;
    MatchObject& object = match.MatchObjects[c.object];
    object = {.X = c.x, .Y = c.y, .VX = c.vx, .VY = c.vy};
    MoveObject(match, c.object);
    EXPECT_EQ(object.X, c.endX);
    EXPECT_EQ(object.Y, c.endY);
    EXPECT_DOUBLE_EQ(object.VX, c.endVx);
    EXPECT_DOUBLE_EQ(object.VY, c.endVy);
    EXPECT_EQ(match.PlayPhase, c.endPhase);
  }
}

/// `mover` (SideA's player 5 unless told) steps one pixel toward the goal he
/// attacks onto (x, y), the ball one pixel beyond him and one lower.
MatchState ShotSetUp(int x, int y, int mover = 5) {
  // ahead is +1 for SideA, whose shots aim at larger x, and -1 for the other side.
  const int ahead = IsSideA(mover) ? 1 : -1;
  MatchState match = ParkedPitch();
  // TacticA 0 gives SideA a reach of 4 in its own half and 10 beyond it, as the Reach tests show.
  match.TacticA = 0;
  // One step at VX = ahead lands the mover exactly on (x, y).
  match.MatchObjects[mover] = {.X = x - ahead, .Y = y, .VX = static_cast<double>(ahead), .VY = 0};
  match.MatchObjects[kBall] = {.X = x + ahead, .Y = y + 1};
  return match;
}

/// One step onto the shooting zones: where the mover lands, the aiming draw
/// and what the ball does then.
struct ShotCase {
  int x, y;
  int shotDraw;  // n of the aiming draw, 0 for none
  int aimDraw;   // its answer
  // 1 when the move counts a shot, 0 for a dribble.
  int shots;
  double ballVx, ballVy;
};

/// Moves `mover` onto each case's spot and checks his shot or dribble.
void ExpectShotZones(const std::vector<ShotCase>& cases, int mover) {
  const int ahead = IsSideA(mover) ? 1 : -1;
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // Taking the ball first makes the ordinary kick's two bound-4 draws, answered 0 here, before
    // any aiming draw.
    ScriptedRandom random{{4, 0}, {4, 0}};
    if (c.shotDraw != 0) random.Then(c.shotDraw, c.aimDraw);
    ScopedRandomSource scope(random);
    MatchState match = ShotSetUp(c.x, c.y, mover);
    MoveObject(match, mover);
    EXPECT_TRUE(match.MatchObjects[mover].HasBall);
    EXPECT_EQ(ahead == 1 ? match.ShotsA : match.ShotsB, c.shots);
    // A counted shot sets the mover's ShotCooldown to 10.
    EXPECT_EQ(match.MatchObjects[mover].ShotCooldown, c.shots == 1 ? 10 : 0);
    EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, c.ballVx);
    EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, c.ballVy);
    if (c.shots == 0 && ahead == 1) {
      EXPECT_EQ(match.MatchObjects[kBall].X, c.x + 12);  // SideA dribbles the ball at his feet, 12 ahead
    }
  }
}

// Worked case (341, 60): the ball at (342, 61) aims at (450, 40). 108 columns give Steer's step 4
// and 21 rows give step 2 upward, so the speed is (4.8, -2.4). SideA shoots from x 341 on with a
// bound-35 aim draw, and past 390 with a bound-30 draw.
TEST(TakeBall, ShotZonesOfSideA) {
  // The shot steers from the ball at (x + 1, y + 1) toward its aim, 1.2 times
  // Steer's step on each axis; the aim heights are chosen where one pixel more
  // or less would change the step.
  ExpectShotZones({
      {340, 60, 0, 0, 0, 1.2, 0},       // midfield: dribbles, the ball runs at his pace
      {341, 60, 35, 0, 1, 4.8, -2.4},   // at (450, 40) from (342, 61)
      {341, 60, 35, 11, 1, 4.8, -2.4},  // at (450, 51): 10 above
      {390, 60, 35, 0, 1, 4.8, -2.4},   // at (450, 40) from 391
      {390, 20, 35, 0, 1, 2.4, 2.4},    // at (410, 40) from (391, 21): 19 away, 19 below
      {360, 30, 35, 0, 1, 3.6, 1.2},    // height 30 is not mid-height: at (410, 40) from (361, 31), 9 below
      {360, 29, 35, 0, 1, 3.6, 2.4},    // at (410, 40) from (361, 30): 49 away, 10 below
      {360, 31, 35, 29, 1, 4.8, 3.6},   // height 31 is: at (450, 69), 37 below
      {370, 114, 35, 34, 1, 4.8, -3.6}, // at (450, 74) from (371, 115), 41 above
      {370, 115, 35, 26, 1, 3.6, -4.8}, // at (410, 66) from (371, 116): 39 away, 50 above
      {391, 60, 30, 0, 1, 3.6, -2.4},   // beyond 390: at (430, 45) from (392, 61), 38 away
      {399, 60, 30, 6, 1, 3.6, -2.4},   // at (430, 51) from (400, 61): 30 away, 10 above
      {391, 60, 30, 26, 1, 3.6, 2.4},   // at (430, 71), 10 below
      {391, 20, 30, 0, 1, 3.6, 2.4},    // at (430, 45) at any height, 24 below
  }, 5);
}

// SideB shoots up to x 89 with a bound-25 aim draw. Worked case (49, 60) with answer 6: from (48,
// 61) to (15, 51) is 33 columns, step 3, and 10 rows up, step 2, giving (-3.6, -2.4).
TEST(TakeBall, ShotZonesOfSideB) {
  // Player 16 steps one pixel left onto (x, y); the ball lies at (x - 1, y + 1).
  ExpectShotZones({
      {49, 60, 25, 6, 1, -3.6, -2.4},   // at (15, 51) from (48, 61): 33 away, 10 above
      {50, 60, 25, 0, 1, -3.6, -2.4},   // from 50 on: at (10, 45) from (49, 61)
      {89, 60, 25, 24, 1, -4.8, 1.2},   // at (10, 69) from (88, 61), 8 below
      {89, 58, 25, 24, 1, -4.8, 2.4},   // at (10, 69) from (88, 59), 10 below
      {49, 58, 25, 24, 1, -3.6, 2.4},   // at (15, 69) from (48, 59), 10 below
      {90, 60, 0, 0, 0, -1.2, 0},       // midfield: dribbles
      {49, 30, 25, 0, 1, -2.4, 2.4},    // height 30 is not mid-height: at (30, 45) from (48, 31)
      {45, 115, 25, 21, 1, -2.4, -4.8}, // at (30, 66) from (44, 116): 14 away, 50 above
      {41, 115, 25, 0, 1, -2.4, -4.8},  // at (30, 45) from (40, 116): 10 away
      {60, 115, 25, 21, 1, -1.2, -4.8}, // at (55, 66) from (59, 116): 4 away
      {60, 31, 25, 0, 1, -3.6, 2.4},    // at (10, 45) from (59, 32): 49 away, 13 below
  }, 16);
}

// While a cooldown is still running, the shot flies but is not counted: ShotsA stays 0 and the
// cooldown drops by one for this move.
TEST(TakeBall, ShotCooldownCountsOnceInTenMoves) {
  ScriptedRandom random{{4, 0}, {4, 0}, {35, 0}};
  ScopedRandomSource scope(random);
  MatchState match = ShotSetUp(350, 60);
  match.MatchObjects[5].ShotCooldown = 2;  // one left after this move
  MoveObject(match, 5);
  EXPECT_EQ(match.ShotsA, 0);
  EXPECT_EQ(match.MatchObjects[5].ShotCooldown, 1);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, 4.8);  // the shot still flies
}

TEST(TakeBall, PenaltyTakerRunsOffSideways) {
  {
    // A still taker draws a sideways speed until it is not zero.
    ScriptedRandom random{{4, 0}, {4, 0}, {35, 0}, {3, 1}, {3, 1}, {3, 0}, {3, 2}};
    ScopedRandomSource scope(random);
    MatchState match = ShotSetUp(380, 55);
    match.PlayPhase = kPhasePenaltyForA;
    match.ActiveObject = 5;
    MoveObject(match, 5);
    EXPECT_EQ(match.ShotsA, 1);
    // The taker's sideways VY is first answer minus second. 1 - 1 = 0 is drawn again, then 0 - 2 =
    // -2.
    EXPECT_DOUBLE_EQ(match.MatchObjects[5].VY, -2);
    // The shot alone does not end the penalty; the phase ends when the ball crosses an end limit.
    EXPECT_EQ(match.PlayPhase, kPhasePenaltyForA);
  }
  {
    // A slow one (0.8, regulated to 0.96) is sped up 2.5 times without a draw.
    ScriptedRandom random{{4, 0}, {4, 0}, {35, 0}};
    ScopedRandomSource scope(random);
    MatchState match = ShotSetUp(380, 55);
    match.MatchObjects[5].VY = 0.8;
    match.PlayPhase = kPhasePenaltyForA;
    match.ActiveObject = 5;
    MoveObject(match, 5);
    // The regulation rule turns 0.8 into 0.96, and then 0.96 * 2.5 = 2.4.
    EXPECT_DOUBLE_EQ(match.MatchObjects[5].VY, 2.4);
  }
}

TEST(TakeBall, OrdinaryKickAimsTowardTheMiddleHeight) {
  struct Case {
    int ballY;
    double vy;
  };
  // Ball rises toward 72 from above it, falls from below; +draw(4) - draw(4) = 3 - 1.
  const Case cases[] = {{72, 2}, {71, 3}, {43, 3}, {42, 4}, {73, 1}, {101, 1}, {102, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ballY);
    ScriptedRandom random{{4, 3}, {4, 1}};
    ScopedRandomSource scope(random);
    MatchState match = ParkedPitch();
    match.MatchObjects[5] = {.X = 200, .Y = c.ballY, .VX = 0, .VY = 0};
    match.MatchObjects[6] = {.X = 190, .Y = c.ballY};  // a team-mate close behind: no dribble, no pass
    match.MatchObjects[kBall] = {.X = 201, .Y = c.ballY, .VX = 0.5};
    MoveObject(match, 5);
    EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, c.vy);
    EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, 0.5);
  }
}

// Keeper 12 takes the ball from holder 9 and sends it back at VX -9. With no event raised this
// tick, the penalty ends and ActiveObject returns to 0.
TEST(TakeBall, GoalkeeperClearsAndEndsASetPiece) {
  ScriptedRandom random{{4, 2}, {4, 0}};
  ScopedRandomSource scope(random);
  MatchState match = ParkedPitch();
  match.PlayPhase = kPhasePenaltyForA;
  match.ActiveObject = 9;
  match.MatchObjects[12] = {.X = 415, .Y = 60};
  match.MatchObjects[kBall] = {.X = 413, .Y = 61, .VX = 3};
  match.MatchObjects[9].HasBall = true;
  MoveObject(match, 12);
  EXPECT_TRUE(match.MatchObjects[12].HasBall);
  EXPECT_FALSE(match.MatchObjects[9].HasBall);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, -9);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, 2 * (1 + 2));
  EXPECT_EQ(match.ActiveObject, 0);
  EXPECT_EQ(match.PlayPhase, kPhaseOpenPlay);
}

// With MatchEvent already at a free kick, the clearance still flies, but ActiveObject and
// PlayPhase keep their set-piece values.
TEST(TakeBall, GoalkeepersKickDoesNotCancelAFoulOfTheSameTick) {
  ScriptedRandom random{{4, 0}, {4, 0}};
  ScopedRandomSource scope(random);
  MatchState match = ParkedPitch();
  match.MatchEvent = kEventFreeKickForA;  // raised by an earlier mover of this tick
  match.PlayPhase = kPhaseFreeKickForAWall;
  match.ActiveObject = 9;
  match.MatchObjects[12] = {.X = 415, .Y = 60};
  match.MatchObjects[kBall] = {.X = 413, .Y = 61, .VX = 3};
  MoveObject(match, 12);
  EXPECT_TRUE(match.MatchObjects[12].HasBall);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, -9);
  EXPECT_EQ(match.ActiveObject, 9);
  EXPECT_EQ(match.PlayPhase, kPhaseFreeKickForAWall);
}

// A pending free kick is aimed at (410, 55) at three times Steer's step on each axis, where a shot
// uses 1.2 times. It also returns the phase to open play.
TEST(TakeBall, PendingFreeKickIsKickedTowardTheGoal) {
  ScriptedRandom random{{4, 0}, {4, 0}};
  ScopedRandomSource scope(random);
  MatchState match = ParkedPitch();
  match.PlayPhase = kPhaseFreeKickForA;
  match.MatchObjects[5] = {.X = 200, .Y = 40, .VX = 0, .VY = 0};
  match.MatchObjects[kBall] = {.X = 201, .Y = 41};
  MoveObject(match, 5);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, 12);  // (410 - 200) -> 4, times 3
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, 6);   // (55 - 40) -> 2, times 3
  EXPECT_EQ(match.PlayPhase, kPhaseOpenPlay);
  EXPECT_DOUBLE_EQ(match.MatchObjects[5].VY, 2);
}

// At x 231 the ball, 5 away, lies beyond reach 4, and no draw is made. At x 232 the reach is 10,
// so the ball is taken and the two kick draws follow.
TEST(Reach, HalfwayLineChangesTheReachOfSideA) {
  // TacticA 0: 4 pixels in the own half (x < 232), 10 beyond. The ball is 5 away.
  for (int x : {231, 232}) {
    SCOPED_TRACE(x);
    ScriptedRandom random;
    if (x == 232) random.Then(4, 0).Then(4, 0);
    ScopedRandomSource scope(random);
    MatchState match = ParkedPitch();
    match.TacticA = 0;
    match.MatchObjects[5] = {.X = x, .Y = 60, .VX = 0, .VY = 0};
    match.MatchObjects[kBall] = {.X = x + 5, .Y = 61};
    MoveObject(match, 5);
    EXPECT_EQ(match.MatchObjects[5].HasBall, x == 232);
  }
}

TEST(Foul, FreeKickOrPenaltyByWhereTheFoulerStands) {
  struct Case {
    int fouler, victim, x, y;
    int event, phase;
    int freeKicks, penalties;
  };
  // In these cases A's penalty area is x above 400 with rows 35 to 84. Elsewhere, past x 330 a
  // free kick gets the wall phase, and at 330 or less a plain one. For B a penalty starts below x
  // 50 and the wall phase below 130. The victim becomes ActiveObject with both speeds reversed, VX
  // -2.8 instead of -2 on a penalty.
  const Case cases[] = {
      {15, 5, 400, 35, kEventFreeKickForA, kPhaseFreeKickForAWall, 1, 0},
      {15, 5, 401, 35, kEventPenaltyForA, kPhasePenaltyForA, 0, 1},
      {15, 5, 401, 34, kEventFreeKickForA, kPhaseFreeKickForAWall, 1, 0},
      {15, 5, 401, 85, kEventFreeKickForA, kPhaseFreeKickForAWall, 1, 0},
      {15, 5, 331, 60, kEventFreeKickForA, kPhaseFreeKickForAWall, 1, 0},
      {15, 5, 330, 60, kEventFreeKickForA, kPhaseFreeKickForA, 1, 0},
      {5, 16, 49, 60, kEventPenaltyForB, kPhasePenaltyForB, 0, 1},
      {5, 16, 50, 60, kEventFreeKickForB, kPhaseFreeKickForBWall, 1, 0},
      {5, 16, 129, 60, kEventFreeKickForB, kPhaseFreeKickForBWall, 1, 0},
      {5, 16, 130, 60, kEventFreeKickForB, kPhaseFreeKickForB, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    MatchState match = ParkedPitch();
    match.MatchObjects[c.fouler] = {.X = c.x, .Y = c.y, .VX = 0, .VY = 0};
    // The fouler and the ball-holding victim share one square.
    match.MatchObjects[c.victim] = {.X = c.x, .Y = c.y, .HasBall = true, .VX = 2, .VY = 1};
    MoveObject(match, c.fouler);
    const bool forA = IsSideA(c.victim);
    EXPECT_EQ(match.MatchEvent, c.event);
    EXPECT_EQ(match.PlayPhase, c.phase);
    EXPECT_EQ(forA ? match.FreeKicksA : match.FreeKicksB, c.freeKicks);
    EXPECT_EQ(forA ? match.PenaltiesA : match.PenaltiesB, c.penalties);
    EXPECT_EQ(match.ActiveObject, c.victim);
    EXPECT_DOUBLE_EQ(match.MatchObjects[c.victim].VX, c.penalties == 1 ? -2.8 : -2);
    EXPECT_DOUBLE_EQ(match.MatchObjects[c.victim].VY, -1);
  }
}

// Only object 6, the highest-numbered SideA object on the square, is looked at. It holds no ball,
// so holder 4 is not fouled.
TEST(Foul, OnlyTheHighestNumberedOpponentOnTheSquareCounts) {
  MatchState match = ParkedPitch();
  match.MatchObjects[15] = {.X = 300, .Y = 60, .VX = 0, .VY = 0};
  match.MatchObjects[4] = {.X = 300, .Y = 60, .HasBall = true};
  match.MatchObjects[6] = {.X = 300, .Y = 60};
  MoveObject(match, 15);
  EXPECT_EQ(match.MatchEvent, kEventOpenPlay);
  EXPECT_EQ(match.FreeKicksA, 0);
}

TEST(CheckBallOut, GoalsPostsCornersAndGoalKicks) {
  struct Case {
    bool rightEnd;
    int y;
    int xFromLine;
    int holder;
    int event;
    int goalsA, goalsB, cornersA, cornersB;
  };
  // At the right end the ball counts from the line on (-1 does not); at the left end it counts
  // only 3 or more pixels past the line. Rows 46 to 66 give a goal, and rows 44, 45, 67 and 68
  // give nothing. Rows 43 and above or 69 and below give a corner, or a goal kick to the defenders
  // when the attacking side holds the ball. After a goal the ball goes back to kPitchCentreX with
  // VX -1.
  const Case cases[] = {
      {true, 46, 0, 0, kEventGoal, 1, 0, 0, 0},
      {true, 66, 0, 0, kEventGoal, 1, 0, 0, 0},
      {true, 46, -1, 0, kEventOpenPlay, 0, 0, 0, 0},
      {true, 45, 0, 0, kEventOpenPlay, 0, 0, 0, 0},
      {true, 44, 5, 0, kEventOpenPlay, 0, 0, 0, 0},
      {true, 67, 0, 0, kEventOpenPlay, 0, 0, 0, 0},
      {true, 68, 0, 0, kEventOpenPlay, 0, 0, 0, 0},
      {true, 43, 0, 0, kEventCornerForA, 0, 0, 1, 0},
      {true, 69, 0, 14, kEventCornerForA, 0, 0, 1, 0},
      {true, 69, 0, 3, kEventGoalKickForB, 0, 0, 0, 0},
      {false, 46, -3, 0, kEventGoal, 0, 1, 0, 0},
      {false, 46, -2, 0, kEventOpenPlay, 0, 0, 0, 0},
      {false, 45, -10, 0, kEventOpenPlay, 0, 0, 0, 0},
      {false, 43, -3, 0, kEventCornerForB, 0, 0, 0, 1},
      {false, 100, -3, 20, kEventGoalKickForA, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.rightEnd ? "right " : "left ") << c.y << " " << c.xFromLine);
    MatchState match = ParkedPitch();
    const int line = c.rightEnd ? RightGoalLineX(c.y) : LeftGoalLineX(c.y);
    match.MatchObjects[kBall] = {.X = line + c.xFromLine, .Y = c.y, .VX = 5};
    if (c.holder != 0) match.MatchObjects[c.holder].HasBall = true;
    CheckBallOut(match);
    EXPECT_EQ(match.MatchEvent, c.event);
    EXPECT_EQ(match.LiveGoalsA, c.goalsA);
    EXPECT_EQ(match.LiveGoalsB, c.goalsB);
    EXPECT_EQ(match.CornersA, c.cornersA);
    EXPECT_EQ(match.CornersB, c.cornersB);
    if (c.event == kEventGoal) {
      EXPECT_EQ(match.MatchObjects[kBall].X, kPitchCentreX);
      EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, -1);
    }
  }
}

// A goal for A during A's penalty counts in PenaltyGoalsA and ends the phase; in a running cup
// match at minute 91 it also sets extra time. A goal for B during A's penalty counts only in
// LiveGoalsB and leaves the phase as it was.
TEST(CheckBallOut, PenaltyGoalAndGoalInExtraTime) {
  MatchState match = ParkedPitch();
  match.PlayPhase = kPhasePenaltyForA;
  match.Minute = 91;
  match.CupState = kCupRunning;
  match.MatchObjects[kBall] = {.X = 440, .Y = 55};
  CheckBallOut(match);
  EXPECT_EQ(match.PenaltyGoalsA, 1);
  EXPECT_EQ(match.PlayPhase, kPhaseOpenPlay);
  EXPECT_EQ(match.CupState, kCupExtraTime);

  MatchState league = ParkedPitch();
  league.PlayPhase = kPhasePenaltyForA;
  league.Minute = 90;
  league.MatchObjects[kBall] = {.X = 10, .Y = 55};
  CheckBallOut(league);
  EXPECT_EQ(league.LiveGoalsB, 1);
  EXPECT_EQ(league.PenaltyGoalsB, 0);  // a goal for B does not end A's penalty
  EXPECT_EQ(league.PlayPhase, kPhasePenaltyForA);
  EXPECT_EQ(league.CupState, kLeagueMatch);
}

TEST(KeeperFollow, StaysLevelWithTheBallWithinItsRows) {
  struct Case {
    int keeperY, ballY, y;
    double vy;
  };
  // The keeper's Y moves only when he is within one row of the ball: it is set to the ball's row
  // and VY to 0. Otherwise VY becomes ±1.25 toward the ball. In both cases Y is then held within
  // rows 30 to 85 (86 -> 85, 29 -> 30).
  const Case cases[] = {{50, 60, 50, 1.25}, {50, 40, 50, -1.25}, {50, 51, 51, 0}, {50, 49, 49, 0}, {86, 100, 85, 1.25}, {31, 10, 31, -1.25}, {30, 29, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keeperY << " " << c.ballY);
    MatchState match;
    match.MatchObjects[kKeeperB].Y = c.keeperY;
    match.MatchObjects[kBall].Y = c.ballY;
    KeeperFollow(match, kKeeperB);
    EXPECT_EQ(match.MatchObjects[kKeeperB].Y, c.y);
    EXPECT_DOUBLE_EQ(match.MatchObjects[kKeeperB].VY, c.vy);
  }
}

TEST(TryDribble, RunsOnOnlyWithNobodyNear) {
  struct Case {
    int player;
    double vx;
    int otherObject, otherDx;
    bool dribbles;
    int ballX;
    double newVx;
  };
  // For SideA, with rounded VX above 0, only opponents within 30 columns ahead block. At 0 or
  // below, team-mates are looked at instead. The row gap is 30 in every case. A free player gets
  // VX ±2 toward the goal he attacks, with the ball at his feet and his VY: 12 ahead for player 5,
  // 3 ahead for player 16.
  const Case cases[] = {
      {5, 2, 14, 31, true, 212, 2},      // opponent 31 ahead: free
      {5, 2, 14, 30, false, 0, 0},       // opponent 30 ahead: blocked
      {5, 2, 7, 10, true, 212, 2},       // team-mates do not block a forward run
      {5, -2, 7, 10, false, 0, 0},       // running back, team-mates are looked at
      {5, -2, 14, 10, true, 212, 2},     // turned round toward the goal
      {16, 2, 4, -30, false, 0, 0},
      {16, 2, 4, -31, true, 197, -2},    // SideB turned round, ball at x - 3
      {5, 0.5, 7, 10, false, 0, 0},      // 0.5 rounds to 0: team-mates are looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.player << " " << c.vx << " " << c.otherObject << " " << c.otherDx);
    MatchState match = ParkedPitch();
    match.MatchObjects[c.player] = {.X = 200, .Y = 60, .VX = c.vx, .VY = 1.5};
    match.MatchObjects[c.otherObject] = {.X = 200 + c.otherDx, .Y = 90};
    EXPECT_EQ(TryDribble(match, c.player), c.dribbles);
    if (!c.dribbles) continue;
    const MatchObject& ball = match.MatchObjects[kBall];
    EXPECT_EQ(ball.X, c.ballX);
    EXPECT_EQ(ball.Y, 60);
    EXPECT_DOUBLE_EQ(ball.VX, c.newVx);
    EXPECT_DOUBLE_EQ(ball.VY, 1.5);
    EXPECT_DOUBLE_EQ(match.MatchObjects[c.player].VX, c.newVx);
  }
}

// Among players ahead inside the cone, the nearest column wins, and within that column the smaller
// Y. The ball then gets Steer's steps from its own spot to the receiver, so 29 and 9 give (2, 1).
TEST(PassForward, PicksTheNearestColumnThenTheTopmostRow) {
  MatchState match = ParkedPitch();
  match.MatchObjects[5] = {.X = 100, .Y = 60};
  match.MatchObjects[kBall] = {.X = 101, .Y = 61, .VX = 0.7, .VY = 0.3};
  match.MatchObjects[7] = {.X = 130, .Y = 75};   // column 30
  match.MatchObjects[9] = {.X = 130, .Y = 70};   // column 30, higher: chosen
  match.MatchObjects[8] = {.X = 120, .Y = 85};   // column 20 but outside the cone
  match.MatchObjects[10] = {.X = 150, .Y = 60};  // column 50: too far
  PassForward(match, 5);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, 2);  // 29 away
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, 1);  // 9 away

  match.MatchObjects[7].X = match.MatchObjects[9].X = 300;
  match.MatchObjects[kBall].VX = 0.7;
  match.MatchObjects[kBall].VY = 0.3;
  PassForward(match, 5);  // nobody in the cone: the ordinary kick stands
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, 0.7);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, 0.3);
}

// SideB passes toward smaller x. 48 columns and 48 rows both step 3.
TEST(PassForward, SideBLooksLeftAndMayFindItsGoalkeeper) {
  MatchState match = ParkedPitch();
  match.MatchObjects[16] = {.X = 300, .Y = 60};
  match.MatchObjects[kBall] = {.X = 299, .Y = 60};
  match.MatchObjects[12] = {.X = 251, .Y = 12};  // column 49, 48 rows up: inside the cone
  PassForward(match, 16);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VX, -3);
  EXPECT_DOUBLE_EQ(match.MatchObjects[kBall].VY, -3);
}

// WalkStep leaves kWalkingOn once within one pixel of the target, in under 60 steps from (232,
// 150). Three more steps settle it on the exact target.
TEST(WalkStep, ArrivesWithinOnePixelAndKeepsStepping) {
  MatchState match;
  match.WalkState[3] = kWalkingOn;
  match.MatchObjects[3] = {.X = 232, .Y = 150, .TargetX = 70, .TargetY = 54};
  int steps = 0;
  while (match.WalkState[3] == kWalkingOn && steps < 1000) {
    WalkStep(match, 3);
    ++steps;
  }
  EXPECT_LT(steps, 60);
  EXPECT_LE(std::abs(match.MatchObjects[3].X - 70), 1);
  for (int i = 0; i < 3; ++i) WalkStep(match, 3);
  EXPECT_EQ(match.MatchObjects[3].X, 70);
  EXPECT_EQ(match.MatchObjects[3].Y, 54);
}

// Object 7 starts three rows from its target and is still walking after the first tick. The second
// tick ends the walk-on: kick-off event, open play, ActiveObject cleared, and new speeds from the
// scripted draws.
TEST(MatchTick, WalkOnEndsWithKickOffAndNewSpeeds) {
  ScriptedRandom random;
  for (int i = 0; i < 20; ++i) random.Then(3, 0).Then(3, 1).Then(3, 0);  // VX 1, VY 1 (walking left it 0)
  random.Then(4, 1).Then(4, 1);                                         // the ball's VX stays, VY 0
  ScopedRandomSource scope(random);
  MatchState match = ParkedPitch();
  for (int i = 1; i <= kPlayersOnPitch; ++i) {
    MatchObject& player = match.MatchObjects[i];
    player.TargetX = player.X;
    player.TargetY = player.Y;
  }
  match.MatchObjects[kBall].VX = 2;
  match.MatchObjects[7].Y += 3;
  match.WalkState[7] = kWalkingOn;
  match.PlayPhase = kPhaseWalkOn;
  match.MatchEvent = kEventWalking;
  match.ActiveObject = 4;
  MatchTick(match);  // 3 -> 2 rows away: still walking
  EXPECT_EQ(match.MatchEvent, kEventWalking);
  MatchTick(match);
  EXPECT_EQ(match.MatchEvent, kEventKickOff);
  EXPECT_EQ(match.PlayPhase, kPhaseOpenPlay);
  EXPECT_EQ(match.ActiveObject, 0);
  EXPECT_EQ(match.MatchObjects[2].VX, 1);
  EXPECT_EQ(match.MatchObjects[13].VX, -1);
  EXPECT_EQ(match.AnimFrame, 3);
}

// Every player is one row from his walk-off target, so one tick ends the walk-off, and AnimFrame 6
// wraps back to 1.
TEST(MatchTick, WalkOffEndsWithEvent101) {
  MatchState match = ParkedPitch();
  for (int i = 1; i <= kPlayersOnPitch; ++i) {
    match.MatchObjects[i] = {.X = 232, .Y = 149, .TargetX = 232, .TargetY = 150};
    match.WalkState[i] = kWalkingOff;
  }
  match.PlayPhase = kPhaseWalkOff;
  match.MatchEvent = kEventWalking;
  match.AnimFrame = 6;
  MatchTick(match);
  EXPECT_EQ(match.MatchEvent, kEventMatchOver);
  EXPECT_EQ(match.PlayPhase, kPhaseOpenPlay);
  EXPECT_EQ(match.AnimFrame, 1);
}

// With animation off the ball stays at 300 despite VX 3. AnimFrame reaches 2 after one tick, as it
// reaches 3 after two in the walk-on test.
TEST(MatchTick, NothingMovesWithoutAnimation) {
  MatchState match = ParkedPitch();
  match.AnimationOn = false;
  match.MatchObjects[kBall].VX = 3;
  MatchTick(match);
  EXPECT_EQ(match.MatchObjects[kBall].X, 300);
  EXPECT_EQ(match.AnimFrame, 2);
}

// Only taker 9, the ball and keeper 12 move. The taker goes 180 -> 181, the ball 300 -> 301 after
// friction, and the keeper is pulled from row 125 to his limit of 85, heading up at -1.25.
// Everyone else keeps X = 20 * i.
TEST(MatchTick, PenaltyFreezesAllButTakerBallAndKeeper) {
  MatchState match = ParkedPitch();
  match.PlayPhase = kPhasePenaltyForA;
  match.ActiveObject = 9;
  for (int i = 1; i <= kObjectCount; ++i) match.MatchObjects[i].VX = 1;
  MatchTick(match);
  EXPECT_EQ(match.MatchObjects[9].X, 181);
  EXPECT_EQ(match.MatchObjects[kBall].X, 301);
  EXPECT_EQ(match.MatchObjects[12].Y, 85);  // the keeper, parked at 125, is held within his rows
  EXPECT_DOUBLE_EQ(match.MatchObjects[12].VY, -1.25);
  for (int i : {1, 2, 8, 10, 11, 13, 22}) EXPECT_EQ(match.MatchObjects[i].X, 20 * i) << i;
}

// The substitute walks out while everything else stays frozen. The four bound-3 draws then give
// his speeds once he is back on his spot and play resumes.
TEST(MatchTick, SubstituteWalksToTheTouchLineAndBack) {
  MatchState match = ParkedPitch();
  match.PlayPhase = kPhaseSubstituteOut;
  match.ActiveObject = 14;
  match.MatchObjects[14] = {.X = 300, .Y = 100, .TargetX = 300, .TargetY = 100};
  match.MatchObjects[kBall].VX = 3;
  int ticks = 0;
  while (match.PlayPhase == kPhaseSubstituteOut && ticks < 500) {
    MatchTick(match);
    ++ticks;
  }
  EXPECT_EQ(match.PlayPhase, kPhaseSubstituteBack);
  EXPECT_EQ(match.MatchObjects[kBall].X, 300);  // nothing else moves
  ScriptedRandom random{{3, 2}, {3, 0}, {3, 0}, {3, 2}};
  ScopedRandomSource scope(random);
  while (match.PlayPhase == kPhaseSubstituteBack && ticks < 1000) {
    MatchTick(match);
    ++ticks;
  }
  EXPECT_EQ(match.PlayPhase, kPhaseOpenPlay);
  EXPECT_TRUE(match.SubstituteReturned);
  EXPECT_EQ(match.MatchObjects[14].X, 300);
  EXPECT_EQ(match.MatchObjects[14].Y, 100);
  EXPECT_DOUBLE_EQ(match.MatchObjects[14].VX, 4);
  EXPECT_DOUBLE_EQ(match.MatchObjects[14].VY, 0);
}

// Object 6, two columns and one row away, gets its VY reversed. Object 7, three columns away,
// keeps its VY.
TEST(MoveObject, TeamMateBumpTurnsTheOtherPlayer) {
  MatchState match = ParkedPitch();
  match.MatchObjects[5] = {.X = 150, .Y = 60, .VX = 0, .VY = 0};
  match.MatchObjects[6] = {.X = 152, .Y = 61, .VY = 2};
  match.MatchObjects[7] = {.X = 153, .Y = 60, .VY = 2};  // 3 apart: not bumped
  MoveObject(match, 5);
  EXPECT_DOUBLE_EQ(match.MatchObjects[6].VY, -2);
  EXPECT_DOUBLE_EQ(match.MatchObjects[7].VY, 2);
  EXPECT_DOUBLE_EQ(match.MatchObjects[5].VY, 1);  // minimum drift
}

}  // namespace
}  // namespace turvel
