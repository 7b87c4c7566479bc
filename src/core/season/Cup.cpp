#include "season/Cup.h"

#include <array>
#include <cstring>

#include "data/Random.h"

namespace turvel {

void DrawCupFirstStage(GameState& state) {
  std::memset(&state.CupTies, 0, sizeof state.CupTies);
  std::array<bool, kClubCount + 1> drawn{};  // per TeamSlot, index 0 unused
  auto drawUndrawn = [&drawn] {
    int s;
    do {
      s = Random(kClubCount) + 1;
    } while (drawn[static_cast<std::size_t>(s)]);
    drawn[static_cast<std::size_t>(s)] = true;
    return static_cast<std::uint8_t>(s);
  };
  for (int t = 1; t <= 16; ++t) {
    state.CupTies[t].TeamA = drawUndrawn();
    state.CupTies[t].TeamB = drawUndrawn();
  }
}

}  // namespace turvel
