// Shared set-ups for the live-match tests.
#pragma once

#include "ScriptedRandom.h"
#include "match/MatchState.h"

namespace turvel::match_test {

/// Expects the draws of a small jitter (outfield 10 and 9, keepers 5, 4, 10, 9), all answered 0.
inline void ExpectSmallJitter(ScriptedRandom& random) {
  for (int i = 0; i < 20; ++i) random.Then(10, 0).Then(9, 0).Then(10, 0).Then(9, 0);
  for (int k = 0; k < 2; ++k) random.Then(5, 0).Then(4, 0).Then(10, 0).Then(9, 0);
}

/// Expects the draws of a large jitter (outfield 15 and 15, keepers 5, 4, 10, 9), all answered 0.
inline void ExpectLargeJitter(ScriptedRandom& random) {
  for (int i = 0; i < 20; ++i) random.Repeat(4, 15, 0);
  for (int k = 0; k < 2; ++k) random.Then(5, 0).Then(4, 0).Then(10, 0).Then(9, 0);
}

/// A pitch where every player stands apart on the bottom row, out of everyone's
/// way, with the ball at (300, 20) and open play.
inline MatchState ParkedPitch() {
  MatchState match;
  for (int i = 1; i <= kPlayersOnPitch; ++i) {
    MatchObject& player = match.MatchObjects[i];
    player.X = 20 * i;
    player.Y = kMaxObjectY;
    player.VY = 1;
  }
  match.MatchObjects[kBall].X = 300;
  match.MatchObjects[kBall].Y = 20;
  match.MatchEvent = kEventOpenPlay;
  return match;
}

}  // namespace turvel::match_test
