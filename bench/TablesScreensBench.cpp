// Opening the season screens: filling each from the core's view and painting
// its first frame, on a game in the middle of its third season. The counter
// "frame_%" is the share of one 16.7 ms frame (60 Hz) an opening takes.
#include <benchmark/benchmark.h>

#include "ScreenBench.h"

#include <QApplication>
#include <ctime>
#include <functional>

#include "FakeSound.h"
#include "SimulatedStates.h"
#include "club/uTeamInfo.h"
#include "menu/ScreenSet.h"
#include "season/uCalendar.h"
#include "season/uGames.h"
#include "season/uGraphMonitor.h"
#include "season/uInfo.h"
#include "season/uKubok.h"
#include "season/uSelectTable.h"
#include "season/uSt.h"
#include "season/uTables.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

using screen_bench::EnsureApplication;
using screen_bench::kFrameSeconds;

/// The hub and its screens over a game in round 17 of 2003.
struct World {
  World() : game(SimulatedGame(17, kFirstSeasonYear + 2)), screens{*game, switches, sound, {}, nullptr} {}
  std::unique_ptr<GameState> game;
  FakeSound sound;
  Switches switches;
  ScreenSet screens;
  TfmSelectTable& hub = screens.TablesHub();
};

World& TheWorld() {
  EnsureApplication();
  static World world;
  return world;
}

/// The processor time this thread has used, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Times `fill` followed by painting `screen` once, as the screen's opening;
/// "frame_%" is the processor time of one opening as a share of a frame.
void TimeOpening(benchmark::State& bench, QWidget& screen, const std::function<void()>& fill) {
  const double start = ThreadSeconds();
  for (auto _ : bench) {
    fill();
    benchmark::DoNotOptimize(screen.grab());
  }
  const double perOpening = (ThreadSeconds() - start) / static_cast<double>(bench.iterations());
  bench.counters["frame_%"] = 100.0 * perOpening / kFrameSeconds;
}

void BM_OpenTablesHub(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.hub, [&] { w.hub.Fill(); });
}
void BM_OpenLeagueTable(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.screens.LeagueTable(), [&] { w.screens.LeagueTable().Fill(2); });
}
void BM_OpenResultsGrid(benchmark::State& bench) {
  World& w = TheWorld();
  TfmGames& grid = w.screens.ResultsGrid();
  TimeOpening(bench, grid, [&] { grid.Fill(2); });
}
void BM_OpenCalendar(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.screens.Calendar(), [&] { w.screens.Calendar().Fill(w.game->UserTeam); });
}
void BM_OpenCupBracket(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.screens.Cup(), [&] { w.screens.Cup().Fill(); });
}
void BM_OpenComparison(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.screens.Comparison(), [&] { w.screens.Comparison().Fill(ComparisonMode::League); });
}
void BM_OpenOtherClub(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.screens.TeamInfo(), [&] { w.screens.TeamInfo().Fill(5); });
}
void BM_OpenClubHistory(benchmark::State& bench) {
  World& w = TheWorld();
  TimeOpening(bench, w.screens.ClubHistory(), [&] { w.screens.ClubHistory().Fill(5); });
}
void BM_OpenPositionGraph(benchmark::State& bench) {
  World& w = TheWorld();
  TfmGraphMonitor& graph = w.screens.HistoryGraph();
  TimeOpening(bench, graph, [&] { graph.Fill(5, 2002); });
}

BENCHMARK(BM_OpenTablesHub)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenLeagueTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenResultsGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCalendar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCupBracket)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenComparison)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenOtherClub)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClubHistory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenPositionGraph)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace turvel
