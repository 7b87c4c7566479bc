// A league round for both leagues: fixtures, scores, the table, the results
// grid, skill changes after results, the user's scorers and the standings.
#pragma once

#include <array>
#include <string>

#include "data/GameState.h"
#include "data/Translatable.h"
#include "season/GameUi.h"

namespace turvel {

constexpr int kMatchesPerLeagueRound = 8;  ///< matches of one league in a round
constexpr int kFirstHalfRounds = 15;       ///< rounds 16..30 repeat 1..15 with home and away exchanged

/// One league match of the round being played.
struct RoundMatch {
  int Home;       ///< TeamSlot of the home side
  int Away;       ///< TeamSlot of the away side
  int HomeGoals;  ///< goals of the home side
  int AwayGoals;  ///< goals of the away side
};

/// The matches of a round: [league 1..2][match 1..8].
using RoundMatches = OneBased<OneBased<RoundMatch, kMatchesPerLeagueRound>, 2>;

/// The opponent of team 1..16 (place within its league) in first-half round 1..15.
int FixtureOpponent(int team, int column);
/// True when team 1..16 is the home side in first-half round 1..15.
bool IsHomeInFirstHalf(int team, int column);

/// The league match of the club in a TeamSlot in a league round, from its side.
struct SlotFixture {
  int Opponent;  ///< TeamSlot of the opponent, in the same league
  bool Home;     ///< true when the club plays at home
};
/// The match of a TeamSlot in league round 1..30: the fixture table's opponent
/// in the round's column (the round, or the round - 15 in rounds 16..30); at
/// home by the home-flag table in rounds 1..15 and the other way round in
/// rounds 16..30, so each pair meets once at each ground.
SlotFixture FixtureOfSlot(int slot, int round);

/// The pairings of league round 1..30 for both leagues, goals 0: per league the
/// teams the home-flag table puts at home in the round's column, in their order.
RoundMatches RoundPairings(int round);
/// The pairings of `state.CurrentRound` (1..30) for both leagues, each scored with QuickResult.
RoundMatches BuildRoundFixtures(const GameState& state);

/// The whole league round, run when the round-results screen is shown. The user's
/// match goes through the live match window of `ui`. Returns the round's matches
/// for the screen to list.
RoundMatches PlayLeagueRound(GameState& state, GameUi& ui);
/// The round-results screen's close: the next round becomes current (up to 31).
void CloseRoundResults(GameState& state);

/// The user's league score once the live window has closed: the window's score
/// when the match was watched to the end, else per side the larger of the two.
Score SettleUserLeagueScore(Score quick, const LiveMatchResult& live);

/// Three times: a fit squad member with a training focus gains 1..3 in that skill, at most 99.
void TrainAfterWin(GameState& state, int slot);
/// One skill kind, then three times a fit squad member's skill changes by +1, 0 or -1, at least 11.
void AdjustAfterLoss(GameState& state, int slot);

/// Re-sorts both leagues of `StandingOrder`: points, wins, fewer defeats, goals
/// scored, fewer goals conceded, then the previous order.
void SortStandings(GameState& state);

/// Position 1..32 of a slot in `StandingOrder` (17..32: the first league).
int StandingPosition(const GameState& state, int slot);

/// The built-in date "dd.mm" of a league round 1..30.
std::string_view RoundDate(int round);
/// The date of a round of a season's year in words, e.g. "29 марта 2001 года"
/// for round 1 of 2001 (context "LeagueRound", the month marked too).
TextPattern RoundDateText(int round, int year);

}  // namespace turvel
