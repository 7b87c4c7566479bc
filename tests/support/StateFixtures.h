// Ready-made game states for tests.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/StateCheck.h"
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

/// Puts every value the club screens show at the largest a save may hold
/// that the load check accepts: all skills, every player's season games and
/// goals and injury (so every player is hurt), the offered prices and the
/// cash (at its negative end, the longest text). Every club plays the tactic
/// with the longest name, and the user's squad holds the players with the
/// longest names, swapped in from wherever they stood.
inline void MakeOddValues(GameState& game) {
  for (int p = 1; p <= kPlayerCount; ++p) {
    for (int k = 0; k < kSkillCount; ++k) game.Skill(p, k) = kSkillLimit;
    game.PlayerSeasonStats[p] = {0xFF, 0xFF, 0xFF};
  }
  for (TransferOffer& offer : game.TransferList) {
    if (offer.Slot > 0) offer.Price = kMoneyLimit;
  }
  game.Cash = -kCashLimit;
  for (std::uint8_t& tactic : game.Tactic) tactic = kTacticFortress;

  const auto letters = [](int p) {
    const std::string name = PlayerNames(p);
    return std::count_if(name.begin(), name.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  std::vector<int> byLength(kPlayerCount);
  std::iota(byLength.begin(), byLength.end(), 1);
  std::stable_sort(byLength.begin(), byLength.end(), [&](int a, int b) { return letters(a) > letters(b); });
  const int user = game.ClubOf(game.UserTeam);
  for (int place = 1; place <= kSquadSize; ++place) {
    const int wanted = byLength[static_cast<std::size_t>(place - 1)];
    for (int club = 1; club <= kClubCount; ++club) {
      for (int q = 1; q <= kSquadSize; ++q) {
        if (game.Squads[club][q] == wanted) std::swap(game.Squads[club][q], game.Squads[user][place]);
      }
    }
  }
}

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
