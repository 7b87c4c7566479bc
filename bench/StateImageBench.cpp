// Copying the game state to and from a save image.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/GameState.h"

namespace turvel {
namespace {

void BM_CopyStateToImage(benchmark::State& bench) {
  auto state = std::make_unique<GameState>();
  auto image = std::make_unique<StateImage>();
  for (auto _ : bench) {
    CopyStateToImage(*state, *image);
    benchmark::DoNotOptimize(image->data());
  }
}
BENCHMARK(BM_CopyStateToImage);

}  // namespace
}  // namespace turvel
