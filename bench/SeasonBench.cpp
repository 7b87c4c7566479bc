// The season engine played headless: one week, one season and a whole career;
// and the exact odds of quick results.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/GameState.h"
#include "data/Random.h"
#include "season/Autopilot.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"
#include "season/MatchOdds.h"
#include "season/NewGame.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

std::unique_ptr<GameState> FreshGame() {
  auto state = std::make_unique<GameState>();
  state->UserTeam = 20;
  SetFixedSeed(1);
  NewGame(*state);
  return state;
}

/// Presses next-round with the autopilot until `done` holds; false when the
/// squad could not field an eleven.
template <typename Done>
bool Play(GameState& state, HeadlessUi& ui, Done done) {
  while (!done()) {
    if (state.CurrentRound <= kRoundsPerSeason && !PrepareUserClub(state)) return false;
    PlayNextRound(state, ui);
    ui.Messages.clear();
  }
  return true;
}

void BM_OneWeek(benchmark::State& bench) {
  const auto start = FreshGame();
  PrepareUserClub(*start);
  auto state = std::make_unique<GameState>(*start);
  HeadlessUi ui(*state);
  for (auto _ : bench) {
    *state = *start;  // round 1 every time; a 33 kB copy is small beside a week
    PlayNextRound(*state, ui);
    ui.Messages.clear();
    benchmark::DoNotOptimize(state->Cash);
  }
}
BENCHMARK(BM_OneWeek)->Unit(benchmark::kMicrosecond);

void BM_OneSeason(benchmark::State& bench) {
  const auto start = FreshGame();
  auto state = std::make_unique<GameState>(*start);
  HeadlessUi ui(*state);
  for (auto _ : bench) {
    *state = *start;
    SetFixedSeed(1);  // the same season every time
    if (!Play(*state, ui, [&] { return state->CurrentRound > kRoundsPerSeason; })) {
      bench.SkipWithError("no legal eleven");
      return;
    }
    benchmark::DoNotOptimize(state->Cash);
  }
}
BENCHMARK(BM_OneSeason)->Unit(benchmark::kMillisecond);

void BM_WholeCareer(benchmark::State& bench) {
  const auto start = FreshGame();
  auto state = std::make_unique<GameState>(*start);
  HeadlessUi ui(*state);
  for (auto _ : bench) {
    *state = *start;
    SetFixedSeed(1);  // the same career every time
    if (!Play(*state, ui, [&] {
          return state->SeasonYear == kLastSeasonYear && state->CurrentRound > kRoundsPerSeason;
        })) {
      bench.SkipWithError("no legal eleven");
      return;
    }
    benchmark::DoNotOptimize(state->Cash);
  }
}
BENCHMARK(BM_WholeCareer)->Unit(benchmark::kMillisecond);

void BM_MatchOdds(benchmark::State& bench) {
  const auto state = FreshGame();
  int home = 1;
  for (auto _ : bench) {
    const MatchOdds odds = QuickResultOdds(*state, home, 33 - home);
    benchmark::DoNotOptimize(odds);
    home = home % 16 + 1;
  }
}
BENCHMARK(BM_MatchOdds)->Unit(benchmark::kMicrosecond);

void BM_RoundOdds(benchmark::State& bench) {
  const auto state = FreshGame();
  for (auto _ : bench) {
    const RoundMatches pairings = RoundPairings(state->CurrentRound);
    for (int league = 1; league <= 2; ++league) {
      for (const RoundMatch& m : pairings[league]) {
        const MatchOdds odds = QuickResultOdds(*state, m.Home, m.Away);
        benchmark::DoNotOptimize(odds);
      }
    }
  }
}
BENCHMARK(BM_RoundOdds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace turvel
