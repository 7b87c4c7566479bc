// The exact odds of a quick result: one fixture, and a whole league round.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/GameState.h"
#include "data/NewGame.h"
#include "data/Random.h"
#include "season/LeagueRound.h"
#include "season/MatchOdds.h"

namespace turvel {
namespace {

// A new game of the user's club in slot 20, seeded with 1, so every run times the same clubs.
// Neither benchmark changes this state.
std::unique_ptr<GameState> FreshGame() {
  auto state = std::make_unique<GameState>();
  state->UserTeam = 20;
  SetFixedSeed(1);
  NewGame(*state);
  return state;
}

void BM_MatchOdds(benchmark::State& bench) {
  const auto state = FreshGame();
  int home = 1;
  for (auto _ : bench) {
    const MatchOdds odds = QuickResultOdds(*state, home, 33 - home);
    benchmark::DoNotOptimize(odds);
    // The home slot cycles 1..16 and the away slot is 33 − home, giving the pairs (1,32), (2,31) …
    // (16,17). After 16, 16 % 16 + 1 brings home back to 1.
    home = home % 16 + 1;
  }
}
BENCHMARK(BM_MatchOdds)->Unit(benchmark::kMicrosecond);

void BM_RoundOdds(benchmark::State& bench) {
  const auto state = FreshGame();
  for (auto _ : bench) {
    // The state never advances, so each iteration prices the same round's fixtures of leagues 1
    // and 2.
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
