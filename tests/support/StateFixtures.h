// Ready-made game states for tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "data/GameState.h"
#include "data/Random.h"
#include "season/NewGame.h"

namespace turvel {

/// An all-zero state, as at program start.
inline std::unique_ptr<GameState> ZeroState() {
  auto state = std::make_unique<GameState>();
  std::memset(state.get(), 0, sizeof(GameState));
  return state;
}

/// A new game for `userTeam` under a fixed seed; the built-in source is left
/// in fixed-seed mode so what the test does next replays too.
inline std::unique_ptr<GameState> NewGameState(int userTeam, std::uint64_t seed = 1) {
  auto state = ZeroState();
  state->UserTeam = static_cast<std::uint8_t>(userTeam);
  SetFixedSeed(seed);
  NewGame(*state);
  return state;
}

/// A byte-for-byte copy of a game, to compare with after a screen has shown it.
inline std::unique_ptr<GameState> CopyOf(const GameState& state) {
  auto copy = std::make_unique<GameState>();
  std::memcpy(copy.get(), &state, sizeof(GameState));
  return copy;
}

/// Whether two games are the same byte for byte.
inline bool SameGame(const GameState& a, const GameState& b) { return std::memcmp(&a, &b, sizeof(GameState)) == 0; }

/// Passes every draw to the built-in source and records the ranges asked for.
class RecordingRandom final : public RandomSource {
 public:
  int Next(int n) override {
    ranges.push_back(n);
    return inner_.Below(n);
  }
  void Reseed() override { ++reseeds; }

  std::vector<int> ranges;  ///< n of every Random(n) call, in order
  int reseeds = 0;          ///< Randomize() calls seen

 private:
  Xoshiro256 inner_{12345};
};

}  // namespace turvel
