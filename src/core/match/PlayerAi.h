// The engine of the live match: one 50 ms tick of the 22 players and the ball,
// and the rules for holding, kicking, shooting, fouls, goals and the ball going out.
#pragma once

#include "match/MatchState.h"

namespace turvel {

/// A speed pair in pixels per tick.
struct Speed {
  double X;  ///< horizontal speed
  double Y;  ///< vertical speed
};

/// The movement part of one step: walks, or every object moved in the fixed order.
void MatchTick(MatchState& match);
/// One tick of one object 1..23.
void MoveObject(MatchState& match, int object);
/// One tick of a player 1..22 walking toward (TargetX, TargetY).
void WalkStep(MatchState& match, int player);
/// A speed toward (targetX, targetY) measured from `object`: 1..4 pixels per
/// axis by distance, signed toward the target.
Speed Steer(const MatchState& match, int targetX, int targetY, int object);
/// Goal, corner and goal-kick detection on the ball before its move.
void CheckBallOut(MatchState& match);
/// Keeps a goalkeeper (1 or 12) level with the ball within rows 30..85.
void KeeperFollow(MatchState& match, int keeper);
/// True when the player runs on with the ball at his feet.
bool TryDribble(MatchState& match, int player);
/// Passes to the nearest team-mate in the forward cone up to 49 columns ahead;
/// leaves the ball's speed alone when there is none.
void PassForward(MatchState& match, int player);

/// How far a player reaches for the ball: by his side's tactic and whether he
/// stands in his own half.
int Reach(int tacticCode, bool ownHalf);

}  // namespace turvel
