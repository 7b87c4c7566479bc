// The training screen's logic: what each of the user's players trains.
#pragma once

#include <array>
#include <string_view>

#include "data/Display.h"
#include "data/GameState.h"

namespace turvel {

constexpr int kTrainingKinds = 5;  ///< focus values 0..4
constexpr Rgb kTrainingSelectionColour{64, 128, 128};  ///< background of the selected name row

/// The option labels, by focus value 0..4.
constexpr std::array<std::string_view, kTrainingKinds> kTrainingLabels = {
    "Нет тренировок", "Физика (скорость)", "Техника (удар)", "Техника (отбор)", "Техника (ведение)"};

/// One option label as shown.
struct TrainingOption {
  std::string_view Text;  ///< the label, or empty while no player is chosen
  Rgb Colour;             ///< red for the player's current focus, else blue
};
using TrainingOptions = std::array<TrainingOption, kTrainingKinds>;

/// Stores the training focus 0..4 of a player; nothing else.
void SetTrainingFocus(GameState& state, int playerId, int focus);

/// The five options for a player, his current focus in red (all blue for a
/// focus outside 0..4).
TrainingOptions PrintTrain(const GameState& state, int playerId);
/// Five empty labels: shown on opening and for the separator or an empty place.
TrainingOptions EmptyTrainingOptions();

/// A click on a row of the name column: the options of the player there, or
/// empty labels for the separator row or an empty place.
TrainingOptions TrainingRowClicked(const GameState& state, int row);

/// A click on option `focus` with table row `selectedRow` selected (-1 none):
/// stores the focus of the player on that row and returns his options; with
/// no row, the separator or an empty place nothing changes and the result is
/// false.
bool NewTrain(GameState& state, int selectedRow, int focus, TrainingOptions& shown);

}  // namespace turvel
