// Opening the finance report, the stadium screen and the buy screen: filling
// them from the core, showing them and painting them once, on the offscreen
// platform. The counter "frame_%" is the time of one opening as a percentage
// of a 16.7 ms frame (60 frames a second), as in the other screen benchmarks;
// the aim is below 10.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <chrono>

#include "MoneyScreens.h"
#include "ScreenBench.h"
#include "StateFixtures.h"

namespace turvel {
namespace {

using screen_bench::EnsureApplication;
using screen_bench::kFrameSeconds;

/// Opens `screen` as a player's click does and closes it once it has been painted.
template <typename Screen>
void OpenOnce(Screen& screen) {
  QTimer::singleShot(0, &screen, [&screen] {
    screen.repaint();
    screen.done(0);
  });
  screen.Open();
}

/// Times opening the screen `pick` chooses of the three.
template <typename Pick>
void BenchOpening(benchmark::State& bench, Pick pick) {
  EnsureApplication();
  MoneyScreens screens(NewGameState(20, 1));  // the three screens over a new game
  auto& screen = pick(screens);
  OpenOnce(screen);  // the first showing creates the platform window
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : bench) OpenOnce(screen);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  bench.counters["frame_%"] = 100.0 * seconds / static_cast<double>(bench.iterations()) / kFrameSeconds;
}

void BM_OpenFinanceReport(benchmark::State& bench) {
  BenchOpening(bench, [](MoneyScreens& s) -> TfmFinance& { return s.finance; });
}
void BM_OpenStadiumScreen(benchmark::State& bench) {
  BenchOpening(bench, [](MoneyScreens& s) -> TfmFieldModernization& { return s.stadium; });
}
void BM_OpenBuyScreen(benchmark::State& bench) {
  BenchOpening(bench, [](MoneyScreens& s) -> TfmTransfer& { return s.transfer; });
}
BENCHMARK(BM_OpenFinanceReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenStadiumScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenBuyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace turvel
