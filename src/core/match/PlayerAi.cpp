/*
 * Advances the live match by one tick. MatchTick cycles the animation frame; during the walk-on or
 * walk-off it steps the walkers, and otherwise it calls MoveObject for each object in kMoveOrder.
 * MoveObject moves an object by its rounded speed and bounces it off the ends and the top and
 * bottom edges. For players it then applies the ball logic in order: chase, foul check, team-mate
 * bump, taking the ball, and keeper tracking. Taking the ball ends in a shot, a free kick, a
 * dribble or a pass, each of which only sets the ball's speed. All state lives in MatchState.
 * PlayPhase and ActiveObject decide who may move, MatchEvent reports goals, set pieces and
 * finished walks, and the counters record shots, corners, free kicks and penalties.
 */
#include "match/PlayerAi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/Random.h"
#include "data/Rounding.h"
#include "match/PitchModel.h"

namespace turvel {
namespace {

/// The order in which objects move: it decides who reaches a loose ball first;
/// the ball always moves last.
constexpr int kMoveOrder[kObjectCount] = {12, 1, 2, 13, 3, 14, 4, 15, 5, 16, 6, 17,
                                          18, 7, 19, 8, 20, 9, 21, 10, 22, 11, 23};

constexpr int kSubstitutionPointX = kPitchCentreX;      ///< where a substitute walks to
constexpr int kSubstitutionPointY = kPitchHeight - 10;  ///< 135, by the bottom touch line

/// draw(a) - draw(b), drawn in that order.
int DrawDifference(int a, int b) {
  const int first = Random(a);
  return first - Random(b);
}

/// Steer's step on one axis by distance.
int SteerStep(int distance) {
  // The step grows with distance but never exceeds it (1..9 gives 1, 10..29 gives 2, 30..49 gives
  // 3), so steering lands exactly on a target. Going from 70 to 100 steps +3.
  if (distance < 10) return 1;
  if (distance < 30) return 2;
  if (distance < 50) return 3;
  return 4;
}

double SteerAxis(int target, int from) {
  if (target == from) return 0;
  const int step = SteerStep(std::abs(from - target));
  return target > from ? step : -step;
}

void MoveBy(MatchObject& object, Speed speed) {
  object.VX = speed.X;
  object.VY = speed.Y;
  object.X += RoundHalfEven(object.VX);
  object.Y += RoundHalfEven(object.VY);
}

void SetBallSpeed(MatchState& match, Speed speed, double factor) {
  MatchObject& ball = match.MatchObjects[kBall];
  ball.VX = speed.X * factor;
  ball.VY = speed.Y * factor;
}

/// Slows a speed above 4.7 and speeds up one below 1.1; zero stays zero.
void RegulateSpeed(double& v) {
  // Both tests run in turn: 6.0 becomes 4.8 and 0.5 becomes 0.6.
  if (std::abs(v) > 4.7) v *= 0.8;
  if (std::abs(v) < 1.1) v *= 1.2;
}

/// The highest-numbered player holding the ball, 0 when none.
int BallHolder(const MatchState& match) {
  // Scans from the top down, so if several flags are set the highest number wins.
  for (int i = kPlayersOnPitch; i >= 1; --i) {
    if (match.MatchObjects[i].HasBall) return i;
  }
  return 0;
}

/// Phase 7: the substitute walks to the touch-line point; nothing else moves.
void WalkToTouchLine(MatchState& match, int player) {
  MatchObject& sub = match.MatchObjects[player];
  MoveBy(sub, Steer(match, kSubstitutionPointX, kSubstitutionPointY, player));
  // Arrival is tested in fixed coordinates, x 231..233 and y 134..137.
  if (230 < sub.X && sub.X < 234 && 133 < sub.Y && sub.Y < 138) match.PlayPhase = kPhaseSubstituteBack;
}

/// Phase 8: the substitute walks back to his place, then play resumes.
void WalkBackToPlace(MatchState& match, int player) {
  MatchObject& sub = match.MatchObjects[player];
  MoveBy(sub, Steer(match, sub.TargetX, sub.TargetY, player));
  // Exact arrival is always reached, because Steer's step never passes the target.
  if (sub.X != sub.TargetX || sub.Y != sub.TargetY) return;
  match.PlayPhase = kPhaseOpenPlay;
  sub.VX = 2 + DrawDifference(3, 3);
  sub.VY = 2 + DrawDifference(3, 3);
  match.SubstituteReturned = true;
}

/// Turns one speed component of a player toward the ball.
void ChaseBall(MatchObject& player, const MatchObject& ball) {
  // Only one component changes per call: x while the player is left or right of the ball, and y
  // only once the x values match.
  if (player.X < ball.X) {
    player.VX = std::abs(player.VX);
  } else if (player.X > ball.X) {
    player.VX = -std::abs(player.VX);
  } else if (player.Y < ball.Y) {
    player.VY = std::abs(player.VY);
  } else if (player.Y > ball.Y) {
    player.VY = -std::abs(player.VY);
  }
}

/// A foul: an opponent standing on exactly the player's square holds the ball.
void CheckFoul(MatchState& match, int player) {
  const MatchObject& fouler = match.MatchObjects[player];
  const bool byA = IsSideA(player);
  // The victim is searched among the opponents, objects 12..22 for a SideA fouler and 1..11
  // otherwise, from the highest number down.
  const int first = byA ? 12 : 1;
  int victim = 0;
  for (int j = first + 10; j >= first; --j) {
    const MatchObject& other = match.MatchObjects[j];
    if (other.X == fouler.X && other.Y == fouler.Y) {
      victim = j;
      break;
    }
  }
  // Sharing a square with an opponent who does not hold the ball is no foul.
  if (victim == 0 || !match.MatchObjects[victim].HasBall) return;

  MatchObject& fouled = match.MatchObjects[victim];
  fouled.VX = -fouled.VX;
  fouled.VY = -fouled.VY;
  match.ActiveObject = victim;
  const bool inBox = 34 < fouler.Y && fouler.Y < 85;
  if (byA) {
    match.MatchEvent = kEventFreeKickForB;
    ++match.FreeKicksB;
    // Example: a SideA foul at x 100 gives SideB a free kick with a wall. At x 40 and height 50 it
    // becomes a penalty, and the free-kick count raised above is taken back.
    match.PlayPhase = fouler.X < 130 ? kPhaseFreeKickForBWall : kPhaseFreeKickForB;
    if (fouler.X < 50 && inBox) {
      ++match.PenaltiesB;
      match.PlayPhase = kPhasePenaltyForB;
      fouled.VX *= 1.4;
      --match.FreeKicksB;
      match.MatchEvent = kEventPenaltyForB;
    }
  } else {
    match.MatchEvent = kEventFreeKickForA;
    ++match.FreeKicksA;
    match.PlayPhase = fouler.X > 330 ? kPhaseFreeKickForAWall : kPhaseFreeKickForA;
    if (fouler.X > 400 && inBox) {
      ++match.PenaltiesA;
      match.PlayPhase = kPhasePenaltyForA;
      fouled.VX *= 1.4;
      --match.FreeKicksA;
      match.MatchEvent = kEventPenaltyForA;
    }
  }
}

/// A team-mate running into the player turns away vertically.
void BumpTeamMate(MatchState& match, int player) {
  const MatchObject& self = match.MatchObjects[player];
  // Team-mates are objects 2..11 or 13..22, so objects 1 and 12 are never bumped. Only the first
  // one found within 2 pixels on x and 1 on y turns.
  const int first = IsSideA(player) ? 2 : 13;
  for (int d = first + 9; d >= first; --d) {
    if (d == player) continue;
    MatchObject& mate = match.MatchObjects[d];
    if (self.X - 3 < mate.X && mate.X < self.X + 3 && self.Y - 2 < mate.Y && mate.Y < self.Y + 2) {
      mate.VY = -mate.VY;
      return;
    }
  }
}

/// True when a foul raised in the current tick waits for its set piece; the
/// window resets the event after every dispatch, so a foul code means this tick.
bool FoulAwardedThisTick(const MatchState& match) {
  return match.MatchEvent >= kEventFreeKickForB && match.MatchEvent <= kEventPenaltyForA;
}

/// Counts a shot unless the player's last counted shot is less than ten moves ago.
void CountShot(MatchObject& player, std::int32_t& shots) {
  // MoveObject counts ShotCooldown down once per move, so one player's shots are counted at most
  // once every ten moves.
  if (player.ShotCooldown != 0) return;
  ++shots;
  player.ShotCooldown = 10;
}

/// A shot at a target, from the ball's position, 1.2 times the steered speed.
void Shoot(MatchState& match, int targetX, int targetY) {
  SetBallSpeed(match, Steer(match, targetX, targetY, kBall), 1.2);
}

/// After his kick the penalty taker runs off sideways.
void TakerRunsOff(MatchObject& taker) {
  while (std::abs(taker.VY) < 0.7) taker.VY = DrawDifference(3, 3);
  // After the loop |VY| is at least 0.7. Only a speed carried in can lie between 0.7 and 1; it is
  // scaled by 2.5, so 0.8 becomes 2.
  if (std::abs(taker.VY) < 1) taker.VY *= 2.5;
}

/// The player takes the ball and kicks it: keeper's clearance, shot, free kick,
/// dribble, pass or the ordinary kick.
void TakeBall(MatchState& match, int player, int holder) {
  MatchObject& self = match.MatchObjects[player];
  MatchObject& ball = match.MatchObjects[kBall];
  if (holder != 0) match.MatchObjects[holder].HasBall = false;
  self.HasBall = true;

  // The kick keeps the larger of the player's and the ball's x speed, pointed toward the kicker's
  // attacking end.
  ball.VX = std::max(std::abs(self.VX), std::abs(ball.VX));
  if (IsSideB(player)) ball.VX = -ball.VX;
  const int heightGap = std::abs(ball.Y - kPitchCentreY);
  // The ball is sent back toward the centre height, harder the farther away it is; for example, a
  // gap of 40 gives 2. DrawDifference(4, 4) then adds noise.
  const int stepY = heightGap < 30 ? 1 : heightGap < 70 ? 2 : heightGap < 110 ? 3 : 4;
  ball.VY = ball.Y < kPitchCentreY ? stepY : ball.Y == kPitchCentreY ? 0 : -stepY;
  ball.VY += DrawDifference(4, 4);

  const bool midHeight = 30 < self.Y && self.Y < 115;
  if (IsKeeper(player)) {
    ball.VX *= 3;
    ball.VY *= 2;
    // The kick ends a pending set piece, but not one awarded for a foul earlier
    // in this same tick: its taker must stay known to the layout that follows.
    if (!FoulAwardedThisTick(match)) {
      match.ActiveObject = 0;
      match.PlayPhase = kPhaseOpenPlay;
    }
  } else if (IsSideA(player) && self.X > 390) {
    Shoot(match, 430, 45 + Random(30));
    CountShot(self, match.ShotsA);
  } else if (IsSideA(player) && self.X > 340) {
    const int targetX = midHeight ? 450 : 410;
    Shoot(match, targetX, 40 + Random(35));
    CountShot(self, match.ShotsA);
    if (match.PlayPhase == kPhasePenaltyForA) TakerRunsOff(self);
  } else if (IsSideB(player) && self.X < 50) {
    const int targetX = midHeight ? 15 : 30;
    Shoot(match, targetX, 45 + Random(25));
    CountShot(self, match.ShotsB);
  } else if (IsSideB(player) && self.X < 90) {
    const int targetX = midHeight ? 10 : 55;
    Shoot(match, targetX, 45 + Random(25));
    CountShot(self, match.ShotsB);
    if (match.PlayPhase == kPhasePenaltyForB) TakerRunsOff(self);
  } else if (match.PlayPhase >= kPhaseFreeKickForBWall && match.PlayPhase <= kPhaseFreeKickForA) {
    SetBallSpeed(match, Steer(match, IsSideA(player) ? 410 : 30, 55, player), 3);
    match.PlayPhase = kPhaseOpenPlay;
    self.VY = 2;
  } else if (!TryDribble(match, player)) {
    PassForward(match, player);
  }
}

void ScoreGoal(MatchState& match, std::int32_t& goals, int penaltyPhase, std::int32_t& penaltyGoals) {
  MatchObject& ball = match.MatchObjects[kBall];
  // A goal after minute 90 sets CupState to kCupExtraTime. The ball returns to the centre x and
  // rebounds at a fifth of its speed.
  if (match.Minute > 90) match.CupState = kCupExtraTime;
  ++goals;
  ball.X = kPitchCentreX;
  ball.VX = -0.2 * ball.VX;
  match.MatchEvent = kEventGoal;
  // A goal scored while the matching penalty phase is still on counts as a penalty goal and ends
  // the penalty.
  if (match.PlayPhase == penaltyPhase) {
    match.PlayPhase = kPhaseOpenPlay;
    ++penaltyGoals;
  }
}

bool AnyHolds(const MatchState& match, int first, int last) {
  for (int i = first; i <= last; ++i) {
    if (match.MatchObjects[i].HasBall) return true;
  }
  return false;
}

}  // namespace

int Reach(int tacticCode, bool ownHalf) {
  switch (tacticCode) {
    case 0: return ownHalf ? 4 : 10;
    case 1: return ownHalf ? 4 : 9;
    case 2: return ownHalf ? 8 : 5;
    case 3: return ownHalf ? 9 : 4;
    default: return 6;
  }
}

Speed Steer(const MatchState& match, int targetX, int targetY, int object) {
  const MatchObject& from = match.MatchObjects[object];
  return {SteerAxis(targetX, from.X), SteerAxis(targetY, from.Y)};
}

void MatchTick(MatchState& match) {
  // The frame cycles 1..kSpriteFrameCount and advances even when animation is off.
  if (++match.AnimFrame == kSpriteFrameCount + 1) match.AnimFrame = 1;
  if (!match.AnimationOn) return;

  if (match.PlayPhase == kPhaseWalkOn || match.PlayPhase == kPhaseWalkOff) {
    const bool walkOn = match.PlayPhase == kPhaseWalkOn;
    for (int p = 1; p <= kPlayersOnPitch; ++p) WalkStep(match, p);
    const int walking = walkOn ? kWalkingOn : kWalkingOff;
    // The walk phase goes on while any WalkState entry still says walking. It ends only if
    // MatchEvent is still kEventWalking, and only the walk-on ends with fresh random speeds.
    if (std::find(match.WalkState.begin(), match.WalkState.end(), walking) != match.WalkState.end()) return;
    if (match.MatchEvent != kEventWalking) return;
    match.MatchEvent = walkOn ? kEventKickOff : kEventMatchOver;
    match.PlayPhase = kPhaseOpenPlay;
    match.ActiveObject = 0;
    if (walkOn) RandomizeVelocities(match);
    return;
  }
  for (int object : kMoveOrder) MoveObject(match, object);
}

void WalkStep(MatchState& match, int player) {
  MatchObject& walker = match.MatchObjects[player];
  MoveBy(walker, Steer(match, walker.TargetX, walker.TargetY, player));
  if (walker.TargetX - 2 < walker.X && walker.X < walker.TargetX + 2 && walker.TargetY - 2 < walker.Y &&
      walker.Y < walker.TargetY + 2) {
    match.WalkState[player] = kWalkArrived;
  }
}

void MoveObject(MatchState& match, int object) {
  const bool isBall = object == kBall;
  // The ball is checked for leaving play where the previous tick left it, before it moves.
  if (isBall) CheckBallOut(match);

  switch (match.PlayPhase) {
    case kPhasePenaltyForB:
      // During a penalty only the taker, the ball and the defending keeper move; for SideB's
      // penalty that keeper is kKeeperA.
      if (object != match.ActiveObject && !isBall && object != kKeeperA) return;
      break;
    case kPhasePenaltyForA:
      if (object != match.ActiveObject && !isBall && object != kKeeperB) return;
      break;
    case kPhaseSubstituteOut:
      if (object == match.ActiveObject) WalkToTouchLine(match, object);
      return;
    case kPhaseSubstituteBack:
      if (object == match.ActiveObject) WalkBackToPlace(match, object);
      return;
    default:
      break;
  }

  MatchObject& self = match.MatchObjects[object];
  MatchObject& ball = match.MatchObjects[kBall];
  // A keeper never moves on x by his own speed; KeeperFollow drives his y.
  if (IsKeeper(object)) self.VX = 0;
  if (isBall) {
    // Friction acts before the move: a hard kick loses most of its pace at once.
    const double friction = std::abs(self.VX) >= 10 ? 0.2 : 0.99;
    // Example: a clearance at VX 12 drops to 2.4 before the move, while VX 4 only drops to 3.96.
    self.VX *= friction;
    self.VY *= friction;
  }

  // The target is set to the place before the move, so in open play TargetX/Y hold the previous
  // position.
  self.TargetX = self.X;
  self.TargetY = self.Y;
  self.X += RoundHalfEven(self.VX);
  self.Y += RoundHalfEven(self.VY);

  const int leftEnd = LeftGoalLineX(self.Y) - 4;
  // The ends follow the slanted goal lines at the new height. Players turn 6 pixels before the
  // right line, while the ball can go 3 beyond it, so CheckBallOut can register a goal or a ball
  // out of play.
  const int rightEnd = RightGoalLineX(self.Y) - 6;
  if (self.X < leftEnd) {
    self.VX = -self.VX;
    self.X += 2;
    if (isBall && match.PlayPhase == kPhasePenaltyForB) match.PlayPhase = kPhaseOpenPlay;
  } else if (!isBall && self.X > rightEnd) {
    self.VX = -self.VX;
    self.X -= 2;
  } else if (isBall && self.X > rightEnd + 9) {
    self.VX = -self.VX;
    self.X -= 2;
    if (match.PlayPhase == kPhasePenaltyForA) match.PlayPhase = kPhaseOpenPlay;
  }
  if (self.Y < 0) {
    self.VY = -self.VY;
    self.Y = 0;
  } else if (self.Y > kMaxObjectY) {
    self.VY = -self.VY;
    self.Y = kMaxObjectY;
  }
  if (isBall) return;

  RegulateSpeed(self.VX);
  RegulateSpeed(self.VY);
  if (self.ShotCooldown > 0) --self.ShotCooldown;

  const int dx = std::abs(self.X - ball.X);
  const int dy = std::abs(self.Y - ball.Y);
  const bool sideA = IsSideA(object);
  const bool ownHalf = sideA ? self.X < kPitchCentreX : self.X >= kPitchCentreX;
  const int reach = Reach(sideA ? match.TacticA : match.TacticB, ownHalf);
  // It is read before the foul and take-ball steps, so TakeBall can clear the earlier holder's
  // flag.
  const int holder = BallHolder(match);

  // Example with reach 5: a ball 20 pixels off on both axes is chased, one 3 off on both axes is
  // taken, and at exactly 5 on either axis neither happens.
  if (reach < dx && dx < 35 && reach < dy && dy < 35) ChaseBall(self, ball);
  CheckFoul(match, object);
  BumpTeamMate(match, object);
  if (dx < reach && dy < reach) TakeBall(match, object, holder);
  if (IsKeeper(object)) KeeperFollow(match, object);
  // Every player except the active one keeps drifting vertically: a VY smaller than 0.2 in size
  // becomes 1.
  if (std::abs(self.VY) < 0.2 && object != match.ActiveObject) self.VY = 1;
}

void CheckBallOut(MatchState& match) {
  MatchObject& ball = match.MatchObjects[kBall];
  const int rightLine = RightGoalLineX(ball.Y);
  const int leftLine = LeftGoalLineX(ball.Y);
  const bool goalMouth = 45 < ball.Y && ball.Y < 67;
  // Heights 44..45 and 67..68 are neither goal mouth nor wide, so a ball there just bounces off
  // the end in MoveObject.
  const bool wide = ball.Y > 68 || ball.Y < 44;

  if (goalMouth && ball.X >= rightLine) {
    ScoreGoal(match, match.LiveGoalsA, kPhasePenaltyForA, match.PenaltyGoalsA);
  }
  if (wide && ball.X >= rightLine) {
    // If any of objects 1..11 holds the ball when it goes wide on the right, SideB gets a goal
    // kick; otherwise SideA gets a corner.
    if (AnyHolds(match, 1, 11)) {
      match.MatchEvent = kEventGoalKickForB;
    } else {
      match.MatchEvent = kEventCornerForA;
      ++match.CornersA;
    }
  }
  if (goalMouth && ball.X < leftLine - 2) {
    ScoreGoal(match, match.LiveGoalsB, kPhasePenaltyForB, match.PenaltyGoalsB);
  }
  if (wide && ball.X < leftLine - 2) {
    if (AnyHolds(match, 12, 22)) {
      match.MatchEvent = kEventGoalKickForA;
    } else {
      match.MatchEvent = kEventCornerForB;
      ++match.CornersB;
    }
  }
}

void KeeperFollow(MatchState& match, int keeper) {
  MatchObject& self = match.MatchObjects[keeper];
  const int ballY = match.MatchObjects[kBall].Y;
  // The keeper moves at 1.25 toward the ball's height. Within one pixel he snaps to it and stops,
  // and he always stays within heights 30..85.
  self.VY = self.Y > ballY ? -1.25 : self.Y == ballY ? 0 : 1.25;
  if (std::abs(ballY - self.Y) < 2) {
    self.Y = ballY;
    self.VY = 0;
  }
  self.Y = std::clamp(self.Y, 30, 85);
}

bool TryDribble(MatchState& match, int player) {
  MatchObject& self = match.MatchObjects[player];
  const int pace = RoundHalfEven(self.VX);
  const bool sideA = IsSideA(player);
  // The eleven objects from `first` are scanned, and any within 30 pixels on both axes stops the
  // dribble.
  const int first = (sideA && pace > 0) ? 12 : 1;
  for (int j = first; j <= first + 10; ++j) {
    if (j == player) continue;
    const MatchObject& other = match.MatchObjects[j];
    if (self.X - 30 <= other.X && other.X <= self.X + 30 && self.Y - 30 <= other.Y && other.Y <= self.Y + 30) {
      return false;
    }
  }
  MatchObject& ball = match.MatchObjects[kBall];
  if (sideA) {
    if (pace < 0) self.VX = -self.VX;
    // The dribbler is turned toward his attacking end, and the ball is put 12 pixels right of him
    // for SideA or 3 left for SideB, carrying his speed.
    ball.X = self.X + 12;
  } else {
    if (pace > 0) self.VX = -self.VX;
    ball.X = self.X - 3;
  }
  ball.Y = self.Y;
  ball.VX = self.VX;
  ball.VY = self.VY;
  return true;
}

void PassForward(MatchState& match, int player) {
  const MatchObject& self = match.MatchObjects[player];
  const bool sideA = IsSideA(player);
  const int first = sideA ? 1 : 12;
  const int direction = sideA ? 1 : -1;
  // The forward cone is searched column by column, each column from the top,
  // each square from the lowest object number: the best candidate is the one
  // with the smallest (column, row, object).
  int bestColumn = 50;
  int bestRow = 0;
  for (int j = first; j <= first + 10; ++j) {
    const MatchObject& mate = match.MatchObjects[j];
    const int column = (mate.X - self.X) * direction;
    // A mate counts when he is 1..49 pixels ahead and no farther off in height than he is ahead;
    // for example, 10 ahead and 12 above is outside the cone.
    if (column < 1 || column > 49 || std::abs(mate.Y - self.Y) > column) continue;
    if (column < bestColumn || (column == bestColumn && mate.Y < bestRow)) {
      bestColumn = column;
      bestRow = mate.Y;
    }
  }
  // With no mate in the cone, the ball keeps the kick TakeBall already gave it.
  if (bestColumn > 49) return;
  SetBallSpeed(match, Steer(match, self.X + bestColumn * direction, bestRow, kBall), 1);
}

}  // namespace turvel
