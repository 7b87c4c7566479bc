// Opening the screens of the user's club on the offscreen platform: from the
// call that opens a screen until its first paint is on the surface, the
// filling from the game included. Each is reported as a share of one frame
// of a 60 Hz display (16.7 ms) in the counter "frame_%".
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

#include "ScreenBench.h"
#include "club/uPlayersTrain.h"
#include "club/uSelectTactic.h"
#include "club/uSellPlayer.h"
#include "club/uTeam.h"
#include "season/NewGame.h"
#include "data/Random.h"
#include "data/Squad.h"
#include "media/SoundInterface.h"
#include "season/uError.h"
#include "widgets/ScreenContext.h"

namespace turvel {
namespace {

using screen_bench::kFrameSeconds;
using screen_bench::SilentSound;

/// Closes a screen as soon as its first paint has been done, and notes when.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& screen) : screen_(screen) { screen.installEventFilter(this); }
  ~FirstPaint() override { screen_.removeEventFilter(this); }

  std::chrono::steady_clock::time_point PaintedAt{};  ///< when the first paint had ended

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &screen_ && event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // Runs right after this paint (and its children's, in the same pass) is done.
      QTimer::singleShot(0, &screen_, [this] {
        PaintedAt = std::chrono::steady_clock::now();
        screen_.close();
      });
    }
    return false;
  }

 private:
  QWidget& screen_;
  bool painted_ = false;
};

/// The four screens over a new game of the default club, one club with a free
/// place so that the sell screen lists a bid.
struct Screens {
  Screens() {
    std::memset(game.get(), 0, sizeof(GameState));
    game->UserTeam = 20;
    SetFixedSeed(3);
    NewGame(*game);
    PlayerAt(*game, 1, 18) = 0;
    context.MessageScreen = &message;
  }
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  Switches switches;
  SilentSound sound;
  ScreenContext context{*game, switches, sound, {}};
  TfmError message{context};
  TfmPlayersTrain training{context};
  TfmSelectTactic tactics{context};
  TfmSellPlayer sale{context};
  TfmTeam team{context};
};

Screens& TheScreens() {
  static Screens screens;
  return screens;
}

void OpenUntilFirstPaint(benchmark::State& bench, QWidget& screen, const std::function<void()>& open) {
  double total = 0;
  for (auto _ : bench) {
    FirstPaint watch(screen);
    const auto start = std::chrono::steady_clock::now();
    open();
    const double seconds = std::chrono::duration<double>(watch.PaintedAt - start).count();
    bench.SetIterationTime(seconds);
    total += seconds;
  }
  bench.counters["frame_%"] = 100.0 * total / static_cast<double>(bench.iterations()) / kFrameSeconds;
}

void BM_OpenSquadScreen(benchmark::State& bench) {
  Screens& s = TheScreens();
  OpenUntilFirstPaint(bench, s.team, [&] { s.team.Open(); });
}
BENCHMARK(BM_OpenSquadScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenTrainingScreen(benchmark::State& bench) {
  Screens& s = TheScreens();
  OpenUntilFirstPaint(bench, s.training, [&] { s.training.Open(); });
}
BENCHMARK(BM_OpenTrainingScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenTacticsScreen(benchmark::State& bench) {
  Screens& s = TheScreens();
  OpenUntilFirstPaint(bench, s.tactics, [&] { s.tactics.Open(); });
}
BENCHMARK(BM_OpenTacticsScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenSellScreen(benchmark::State& bench) {
  Screens& s = TheScreens();
  const SaleChoice choice{PlayerAt(*s.game, 20, 9), 9};
  OpenUntilFirstPaint(bench, s.sale, [&] { s.sale.Open(choice); });
}
BENCHMARK(BM_OpenSellScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace turvel

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
