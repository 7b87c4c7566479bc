// Games played without windows up to a chosen moment, for the screens that
// show the season: the autopilot manages the user's club so no week is refused.
#pragma once

#include <memory>

#include "StateFixtures.h"
#include "season/Autopilot.h"
#include "season/HeadlessUi.h"
#include "season/RoundDriver.h"

namespace turvel {

constexpr std::uint64_t kSimulationSeed = 11;

/// Plays weeks until `round` of season `year` is the current one.
inline void PlayHeadlessUntil(GameState& state, int round, int year = kFirstSeasonYear) {
  HeadlessUi ui(state);
  while (state.SeasonYear < year || (state.SeasonYear == year && state.CurrentRound < round)) {
    if (state.CurrentRound <= kRoundsPerSeason) PrepareUserClub(state);
    PlayNextRound(state, ui);
  }
}

/// A new game for `userTeam` played until `round` of season `year`.
inline std::unique_ptr<GameState> SimulatedGame(int round, int year = kFirstSeasonYear, int userTeam = 20) {
  auto state = NewGameState(userTeam, kSimulationSeed);
  PlayHeadlessUntil(*state, round, year);
  return state;
}

}  // namespace turvel
