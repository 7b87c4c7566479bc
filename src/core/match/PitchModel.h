// The pitch model: goal-line geometry, the match set-up before kick-off, the
// sprite frames and the ten set-piece layouts.
#pragma once

#include "match/MatchState.h"

namespace turvel {

/// x of the left-hand goal line at height y: 54 at y = 5, 5 at y = 140.
int LeftGoalLineX(int y);
/// x of the right-hand goal line at height y: 411 at y = 5, 460 at y = 140.
int RightGoalLineX(int y);

/// Resets the state for a new match and sets up the kick-off.
void InitMatch(MatchState& match);
/// Kick-off layout with small jitter, starting speeds and sprite frames.
void SetupMatch(MatchState& match);
/// New speeds for the outfield players and the ball; keeps a non-zero VY of a
/// player and a non-zero VX of the ball.
void RandomizeVelocities(MatchState& match);

/// The figures a sprite can show.
enum class SpriteFigure { Goalkeeper, Runner, Ball };
/// Fills the six frames of an object. Order 1 starts a runner with `RunPoseA`,
/// order 0 with `RunPoseB`; mirrored flips every frame left to right.
void BuildSprites(MatchState& match, int object, SpriteFigure figure, bool mirrored, int order);

/// Penalty for SideA, taken by `ActiveObject`.
void PlacePenaltyForA(MatchState& match);
/// Penalty for SideB, taken by `ActiveObject`.
void PlacePenaltyForB(MatchState& match);
/// Free kick for SideB taken by `ActiveObject` where he stands.
void PlaceFreeKickForB(MatchState& match, bool withWall);
/// Free kick for SideA taken by `ActiveObject` where he stands.
void PlaceFreeKickForA(MatchState& match, bool withWall);
/// Goal kick for SideA from its goalkeeper.
void PlaceGoalKickForA(MatchState& match);
/// Goal kick for SideB from its goalkeeper.
void PlaceGoalKickForB(MatchState& match);
/// Corner for SideA at the right-hand end, taken by object 2.
void PlaceCornerForA(MatchState& match);
/// Corner for SideB at the left-hand end, taken by object 21.
void PlaceCornerForB(MatchState& match);

}  // namespace turvel
