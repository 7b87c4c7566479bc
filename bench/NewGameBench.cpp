// New game, squad helpers, the transfer market and the quick result.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "data/GameState.h"
#include "data/Random.h"
#include "data/Squad.h"
#include "season/NewGame.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

// Zero-fills the state before NewGame, gives the user slot 20 and fixes the seed at 1. The seed is
// set only here, so the benchmarks below draw further along the same stream.
std::unique_ptr<GameState> StartedGame() {
  auto state = std::make_unique<GameState>();
  std::memset(state.get(), 0, sizeof(GameState));
  state->UserTeam = 20;
  SetFixedSeed(1);
  NewGame(*state);
  return state;
}

void BM_NewGame(benchmark::State& bench) {
  auto state = StartedGame();
  for (auto _ : bench) {
    // Reruns NewGame over a state that has already been started. Nothing is reset between
    // iterations.
    NewGame(*state);
    benchmark::DoNotOptimize(state->Cash);
  }
}
BENCHMARK(BM_NewGame);

void BM_QuickResult(benchmark::State& bench) {
  auto state = StartedGame();
  int home = 1;
  for (auto _ : bench) {
    const Score score = QuickResult(*state, home, 33 - home);
    benchmark::DoNotOptimize(score);
    // This is the same home/away cycle as the odds benchmark: (1,32) through (16,17), then back to
    // 1.
    home = home % 16 + 1;
  }
}
BENCHMARK(BM_QuickResult);

void BM_AutoLineupAllSlots(benchmark::State& bench) {
  auto state = StartedGame();
  for (auto _ : bench) {
    // Builds a lineup for every slot from 1 to kClubCount on each iteration.
    for (int s = 1; s <= kClubCount; ++s) AutoLineup(*state, s);
    benchmark::DoNotOptimize(state->LineStrength[1]);
  }
}
BENCHMARK(BM_AutoLineupAllSlots);

void BM_TransferMarketWeek(benchmark::State& bench) {
  auto state = StartedGame();
  for (auto _ : bench) {
    // The list is generated before the computer clubs trade from it. The state carries over, so
    // each week starts from the previous week's squads.
    GenerateTransferList(*state);
    ExecuteComputerTransfers(*state);
    benchmark::DoNotOptimize(state->Squads[1][1]);
  }
}
BENCHMARK(BM_TransferMarketWeek);

}  // namespace
}  // namespace turvel
