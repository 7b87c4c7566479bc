// Speed of the live match: one engine tick, one redraw, a whole headless match
// and a week of the round driver with the user's matches played live.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "data/Random.h"
#include "match/HeadlessLiveUi.h"
#include "match/HeadlessMatch.h"
#include "match/PitchModel.h"
#include "match/PitchSurface.h"
#include "match/PlayerAi.h"
#include "season/Autopilot.h"
#include "season/NewGame.h"
#include "season/RoundDriver.h"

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

/// One press of next-round on round `range(0)` of a new game of slot 20 (the
/// earlier rounds played with quick user matches), the user's matches live
/// without a pitch picture: round 2 has the league match, round 6 the cup tie too.
void BM_LiveWeek(benchmark::State& bench) {
  auto start = std::make_unique<GameState>();
  std::memset(start.get(), 0, sizeof(GameState));
  start->UserTeam = 20;
  SetFixedSeed(1);
  NewGame(*start);
  HeadlessUi quick(*start);
  while (start->CurrentRound < bench.range(0)) {
    PrepareUserClub(*start);
    PlayNextRound(*start, quick);
  }
  PrepareUserClub(*start);
  auto state = std::make_unique<GameState>(*start);
  for (auto _ : bench) {
    *state = *start;
    SetFixedSeed(7);  // the same week every time
    HeadlessLiveUi live(*state);
    PlayNextRound(*state, live);
    benchmark::DoNotOptimize(state->Cash);
  }
}
BENCHMARK(BM_LiveWeek)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace turvel
