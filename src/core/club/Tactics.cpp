/*
 * Holds the figure layouts of the four tactics and the label colours of the tactics screen.
 * SetUserTactic writes the code into the user's entry of state.Tactic, where the squad screen
 * reads it back.
 */
#include "club/Tactics.h"

namespace turvel {
namespace {

// Indexed by tactic code 0..3. Each row gives eight top-left corners in drawing order.
constexpr std::array<Formation, kTacticCount> kFormations = {{
    {{{50, 170}, {90, 160}, {167, 160}, {214, 170}, {80, 100}, {132, 120}, {180, 100}, {132, 70}}},  // "Штурм"
    {{{50, 170}, {85, 120}, {172, 120}, {214, 170}, {70, 90}, {132, 155}, {190, 90}, {132, 75}}},    // "Атака"
    {{{60, 150}, {98, 120}, {165, 120}, {205, 150}, {40, 75}, {95, 80}, {170, 80}, {220, 75}}},      // "Защита"
    {{{60, 110}, {103, 140}, {160, 140}, {205, 110}, {40, 55}, {95, 75}, {170, 75}, {220, 55}}},     // "Крепость"
}};

}  // namespace

void SetUserTactic(GameState& state, int tacticCode) {
  // The code is stored unchecked. FormationFigures and TacticLabelColours handle codes outside
  // 0..3.
  state.Tactic[state.UserTeam] = static_cast<std::uint8_t>(tacticCode);
}

std::optional<Formation> FormationFigures(int tacticCode) {
  // The range check comes before indexing, so a bad code draws only the pitch.
  if (tacticCode < 0 || tacticCode >= kTacticCount) return std::nullopt;
  return kFormations[static_cast<std::size_t>(tacticCode)];
}

std::array<Rgb, kTacticCount> TacticLabelColours(int tacticCode) {
  std::array<Rgb, kTacticCount> colours{};
  // This is the LinkColours pattern with a 0-based index. Code 2 turns only the third label red.
  for (int k = 0; k < kTacticCount; ++k) colours[static_cast<std::size_t>(k)] = k == tacticCode ? kRgbLinkRed : kRgbLinkBlue;
  return colours;
}

}  // namespace turvel
