// Speed of the live match: one engine tick, one redraw and a whole headless match.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "data/NewGame.h"
#include "data/Random.h"
#include "match/HeadlessMatch.h"
#include "match/PitchModel.h"
#include "match/PitchSurface.h"
#include "match/PlayerAi.h"

namespace turvel {
namespace {

/// A match in open play, a few hundred ticks after kick-off.
MatchState MatchInPlay() {
  SetFixedSeed(5);
  MatchState match;
  InitMatch(match);
  match.TacticA = 0;
  match.TacticB = 1;
  match.MatchEvent = kEventOpenPlay;
  for (int i = 0; i < 300; ++i) MatchTick(match);
  return match;
}

void BM_MatchTick(benchmark::State& bench) {
  MatchState start = MatchInPlay();
  MatchState match = start;
  int ticks = 0;
  for (auto _ : bench) {
    MatchTick(match);
    if (++ticks == 2000) {  // stay in open play: restart from the same position
      bench.PauseTiming();
      match = start;
      ticks = 0;
      bench.ResumeTiming();
    }
    benchmark::DoNotOptimize(match.MatchObjects[kBall].X);
  }
}
BENCHMARK(BM_MatchTick);

void BM_RedrawPitch(benchmark::State& bench) {
  const MatchState match = MatchInPlay();
  PitchImage surface;
  for (auto _ : bench) {
    RedrawPitch(match, surface);
    benchmark::DoNotOptimize(surface.Bytes().data());
  }
}
BENCHMARK(BM_RedrawPitch);

void BM_HeadlessMatch(benchmark::State& bench) {
  auto state = std::make_unique<GameState>();
  std::memset(state.get(), 0, sizeof(GameState));
  state->UserTeam = 20;
  SetFixedSeed(3);
  NewGame(*state);
  PitchImage surface;
  MatchState match;
  std::uint64_t seed = 0;
  for (auto _ : bench) {
    SetFixedSeed(++seed);
    HeadlessMatch headless(*state, match, &surface);
    benchmark::DoNotOptimize(headless.Play({.HomeSlot = 20, .AwaySlot = 21, .Cup = false}).Steps);
  }
}
BENCHMARK(BM_HeadlessMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace turvel
