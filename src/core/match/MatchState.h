// The live match's world: the 23 moving objects, their sprite frames and the
// match state shared by the pitch model, the engine and the match window.
#pragma once

#include <array>
#include <cstdint>

#include "data/OneBased.h"

namespace turvel {

constexpr int kPitchWidth = 465;                 ///< pixels across the pitch picture
constexpr int kPitchHeight = 145;                ///< pixels down the pitch picture
constexpr int kPitchCentreX = kPitchWidth / 2;   ///< 232: halfway line, kick-off after a goal, substitution point
constexpr int kPitchCentreY = kPitchHeight / 2;  ///< 72: the height an ordinary kick aims at
constexpr int kMaxObjectY = 125;                 ///< lowest row an object may stand on in play

constexpr int kFullTime = 90;  ///< the minute of the final whistle; a cup tie level then goes on from 91

constexpr int kObjectCount = 23;  ///< 22 players and the ball
constexpr int kPlayersOnPitch = 22;  ///< players of both sides on the pitch
constexpr int kKeeperA = 1;       ///< SideA's goalkeeper
constexpr int kKeeperB = 12;      ///< SideB's goalkeeper
constexpr int kBall = 23;         ///< the ball's object index

constexpr int kSpriteSize = 13;       ///< sprite side in pixels
constexpr int kSpriteFrameCount = 6;  ///< animation frames per object

/// `MatchEvent` codes raised by the engine and the match window.
enum MatchEventCode : int {
  kEventKickOff = 0,          ///< walk-on finished: "Старт"
  kEventOpenPlay = 2,         ///< nothing to handle
  kEventGoal = 3,             ///< "Гол"
  kEventFreeKickForB = 10,    ///< foul by SideA
  kEventFreeKickForA = 11,    ///< foul by SideB
  kEventPenaltyForB = 12,     ///< penalty foul by SideA
  kEventPenaltyForA = 13,     ///< penalty foul by SideB
  kEventSubstitution = 20,    ///< a substitution was confirmed
  kEventCornerForA = 22,      ///< ball out right, SideB touched it last
  kEventCornerForB = 23,      ///< ball out left, SideA touched it last
  kEventGoalKickForB = 24,    ///< ball out right, SideA touched it last
  kEventGoalKickForA = 25,    ///< ball out left, SideB touched it last
  kEventExtraTime = 30,       ///< cup tie level at minute 90: "Дополнительно"
  kEventWindowShown = 77,     ///< the window opened; the walk-on starts
  kEventWalkOff = 78,         ///< after the final whistle; the walk-off starts
  kEventFinalWhistle = 100,   ///< "Финиш"
  kEventMatchOver = 101,      ///< walk-off finished, or no animation
  kEventWalking = 999,        ///< a walk is in progress
};

/// `PlayPhase` codes.
enum PlayPhaseCode : int {
  kPhaseOpenPlay = 0,
  kPhasePenaltyForA = 1,       ///< only the taker, the ball and object 12 move
  kPhasePenaltyForB = 2,       ///< only the taker, the ball and object 1 move
  kPhaseFreeKickForBWall = 3,  ///< free kick for SideB pending, with wall
  kPhaseFreeKickForB = 4,      ///< free kick for SideB pending, no wall
  kPhaseFreeKickForAWall = 5,  ///< free kick for SideA pending, with wall
  kPhaseFreeKickForA = 6,      ///< free kick for SideA pending, no wall
  kPhaseSubstituteOut = 7,     ///< substitute walks to the touch-line point
  kPhaseSubstituteBack = 8,    ///< substitute walks back to his place
  kPhaseWalkOn = 20,           ///< both teams walk on
  kPhaseWalkOff = 21,          ///< both teams walk off
};

/// `CupState` values.
enum CupStateCode : int {
  kLeagueMatch = 0,   ///< a league match
  kCupRunning = 1,    ///< a cup tie being played
  kCupDecided = 2,    ///< a cup tie with a winner
  kCupExtraTime = 3,  ///< a cup tie in extra time, ended by the first goal
};

/// `WalkState` values of a player.
enum WalkStateCode : int {
  kWalkArrived = 0,
  kWalkingOn = 1,
  kWalkingOff = 2,
};

/// One of the 23 objects on the pitch.
struct MatchObject {
  std::int32_t X = 0;             ///< sprite's top-left pixel, x
  std::int32_t Y = 0;             ///< sprite's top-left pixel, y
  std::int32_t TargetX = 0;       ///< walk destination; in play the x held before the last move
  std::int32_t TargetY = 0;       ///< walk destination; in play the y held before the last move
  bool HasBall = false;           ///< this player holds the ball
  double VX = 0;                  ///< speed in pixels per tick, x
  double VY = 0;                  ///< speed in pixels per tick, y
  std::int32_t ShotCooldown = 0;  ///< moves until another shot of this player counts
};

/// One animation frame: 13 rows of 13 colour values (0 transparent, 1 shirt,
/// 2 head, 3 ball, 4 black).
using SpriteFrame = std::array<std::array<std::uint8_t, kSpriteSize>, kSpriteSize>;
/// The six frames of one object.
using ObjectFrames = OneBased<SpriteFrame, kSpriteFrameCount>;

/// The live match, one instance for the program's lifetime; not saved.
struct MatchState {
  OneBased<MatchObject, kObjectCount> MatchObjects{};   ///< 1 and 12 goalkeepers, 2..11 and 13..22 outfield, 23 the ball
  OneBased<ObjectFrames, kObjectCount> SpriteFrames{};  ///< six frames per object
  std::int32_t HomeSlot = 0;      ///< TeamSlot of SideA, the home club
  std::int32_t AwaySlot = 0;      ///< TeamSlot of SideB, the away club
  std::int32_t ResultA = 0;       ///< quick score on entry, final score on exit (SideA)
  std::int32_t ResultB = 0;       ///< quick score on entry, final score on exit (SideB)
  std::int32_t LiveGoalsA = 0;    ///< live goals of SideA (left score digit)
  std::int32_t LiveGoalsB = 0;    ///< live goals of SideB (right score digit)
  std::int32_t TacticA = 0;       ///< TacticCode SideA plays with
  std::int32_t TacticB = 0;       ///< TacticCode SideB plays with
  std::int32_t MatchEvent = 0;    ///< MatchEventCode to dispatch at the end of the step
  std::int32_t PlayPhase = 0;     ///< PlayPhaseCode
  std::int32_t ActiveObject = 0;  ///< set-piece taker or walking substitute, 0 = none
  std::int32_t Minute = 0;        ///< match clock minutes
  std::int32_t CupState = 0;      ///< CupStateCode
  std::int32_t AnimFrame = 1;     ///< current animation frame 1..6
  OneBased<std::int32_t, kPlayersOnPitch> WalkState{};  ///< per player: WalkStateCode
  std::int32_t SubPlace = 0;      ///< starting-list line 1..11 of the last substitution
  std::int32_t SubReserve = 0;    ///< reserve-list line 1..7 of the last substitution
  std::int32_t PenaltiesA = 0;     ///< penalties awarded to SideA
  std::int32_t PenaltiesB = 0;     ///< penalties awarded to SideB
  std::int32_t PenaltyGoalsA = 0;  ///< penalties SideA scored
  std::int32_t PenaltyGoalsB = 0;  ///< penalties SideB scored
  std::int32_t ShotsA = 0;         ///< shots of SideA
  std::int32_t ShotsB = 0;         ///< shots of SideB
  std::int32_t PossessionA = 0;    ///< clock ticks in which a SideA player held the ball
  std::int32_t PossessionB = 0;    ///< clock ticks in which a SideB player held the ball
  std::int32_t CornersA = 0;       ///< corners for SideA
  std::int32_t CornersB = 0;       ///< corners for SideB
  std::int32_t FreeKicksA = 0;     ///< free kicks for SideA
  std::int32_t FreeKicksB = 0;     ///< free kicks for SideB
  bool AnimationOn = true;         ///< the match-animation switch, copied in when the match is prepared
  bool SubstituteReturned = false;  ///< raised by the engine when a substitute is back on his place; the window clears it
};

/// True for objects 1..11 (SideA, blue, attacking the right-hand goal).
constexpr bool IsSideA(int object) { return object >= 1 && object <= 11; }
/// True for objects 12..22 (SideB, red, attacking the left-hand goal).
constexpr bool IsSideB(int object) { return object >= 12 && object <= 22; }
/// True for the two goalkeepers.
constexpr bool IsKeeper(int object) { return object == kKeeperA || object == kKeeperB; }

}  // namespace turvel
