// Opening the finance report, the stadium screen and the buy screen: filling
// them from the core, showing them and painting them once, on the offscreen
// platform. The counter "frame_%" is the time of one opening as a percentage
// of a 16.7 ms frame (60 frames a second), as in the other screen benchmarks;
// the aim is below 10.
#include <benchmark/benchmark.h>

#include "ScreenBench.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <memory>

#include "club/uFieldModernization.h"
#include "club/uFinance.h"
#include "club/uTransfer.h"
#include "season/NewGame.h"
#include "data/Random.h"
#include "media/SoundInterface.h"
#include "season/uError.h"
#include "shell/Switches.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

using screen_bench::EnsureApplication;
using screen_bench::kFrameSeconds;
using screen_bench::SilentSound;

/// The three screens over a new game, as the main menu creates them.
struct Screens {
  Screens() {
    std::memset(game.get(), 0, sizeof(GameState));
    game->UserTeam = 20;
    SetFixedSeed(1);
    NewGame(*game);
  }
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  Switches switches;
  SilentSound sound;
  ScreenContext context{*game, switches, sound, {}, &message};
  TfmError message{context};
  TfmFieldModernization stadium{context};
  TfmTransfer transfer{context};
  TfmFinance finance{context};
};

/// Opens `screen` as a player's click does and closes it once it has been painted.
template <typename Screen>
void OpenOnce(Screen& screen) {
  QTimer::singleShot(0, &screen, [&screen] {
    screen.repaint();
    screen.done(0);
  });
  screen.Open();
}

template <typename Screen>
void BenchOpening(benchmark::State& bench, Screen Screens::*member) {
  EnsureApplication();
  Screens screens;
  Screen& screen = screens.*member;
  OpenOnce(screen);  // the first showing creates the platform window
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : bench) OpenOnce(screen);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  bench.counters["frame_%"] = 100.0 * seconds / static_cast<double>(bench.iterations()) / kFrameSeconds;
}

void BM_OpenFinanceReport(benchmark::State& bench) { BenchOpening(bench, &Screens::finance); }
void BM_OpenStadiumScreen(benchmark::State& bench) { BenchOpening(bench, &Screens::stadium); }
void BM_OpenBuyScreen(benchmark::State& bench) { BenchOpening(bench, &Screens::transfer); }
BENCHMARK(BM_OpenFinanceReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenStadiumScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenBuyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace turvel
