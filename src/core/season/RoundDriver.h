// The round driver: one press of the next-round command plays one week.
#pragma once

#include "data/GameState.h"
#include "season/GameUi.h"

namespace turvel {

/// What one press of the next-round command did.
enum class WeekOutcome {
  kSeasonEndShown,  ///< all 30 rounds were played: the season-end screen was shown instead
  kRefused,         ///< the user's eleven failed a check: a message was shown, nothing else changed
  kPlayed,          ///< the week was played in full
};

/// True when the user's squad holds no fit goalkeeper. A fit field player on
/// place 1 then keeps goal, and the eleven needs no goalkeeper: a club whose
/// keepers are all hurt, and who cannot buy one, is never stuck in its week,
/// which alone lets the injured heal and brings a new transfer list.
bool FieldPlayerMayKeepGoal(const GameState& state);

/// True when the user's squad cannot field a legal eleven of fit players and
/// nothing the player may do before the week changes that: no purchase from
/// the transfer list, not even after the round's one sale at the highest bid
/// any club could make, brings the fit players it lacks. The injured heal
/// only when weeks are played, so such a week is played with injured starters.
bool FitElevenOutOfReach(const GameState& state);

/// True when the week may be played with injured starters: a fit eleven is
/// out of reach and the eleven holds as many fit players as the squad allows.
bool InjuredMayStart(const GameState& state);

/// True when the week may be played with fewer than eleven starters: the
/// squad has fewer than eleven men a legal eleven can hold (a sale took
/// them), every one of them is in the eleven, and a fit eleven is out of reach
/// (`FitElevenOutOfReach`), so nothing the player may do fills it before the week.
bool ShortElevenMayPlay(const GameState& state);

/// The first line-up check the user's eleven fails (message code 1, 2, 3, 4
/// or 8), or 0 when it passes. Injured starters pass while `InjuredMayStart`,
/// an eleven short of men while `ShortElevenMayPlay`.
MessageCode LineupRefusal(const GameState& state);

/// One week: line-up checks (when the eleven is short of men, message 112
/// says so and what would fill it; when injured starters play, message 111
/// says so and what would heal them), the computer clubs' transfers, the cup stage on cup
/// days, the league round, healing, random events, the week's money, bankruptcy,
/// the computer clubs' line-ups and transfer list, and the position history.
/// After round 30 it shows the season-end screen instead. Either way it ends
/// with the bounded values held within the bounds of the save check.
WeekOutcome PlayNextRound(GameState& state, GameUi& ui);

}  // namespace turvel
