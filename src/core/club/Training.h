// The training screen's logic: what each of the user's players trains.
#pragma once

#include <array>
#include <string_view>

#include "data/Display.h"
#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"

namespace turvel {

constexpr int kTrainingKinds = kTrainingFocusCount;  ///< the screen's options, one per focus
constexpr Rgb kTrainingSelectionColour{64, 128, 128};  ///< background of the selected name row

/// The option labels (context "Training"), top to bottom: option k sets `TrainingOptionFocus(k)`.
constexpr std::array<std::string_view, kTrainingKinds> kTrainingLabels = {
    Translatable("Training", "Нет тренировок"),
    Translatable("Training", "Физика (скорость)"),
    Translatable("Training", "Техника (удар)"),
    Translatable("Training", "Техника (отбор)"),
    Translatable("Training", "Техника (ведение)")};

/// One option label as shown.
struct TrainingOption {
  std::string_view Text;  ///< the label, or empty while no player is chosen
  Rgb Colour;             ///< red for the player's current focus, else blue
  bool Current = false;   ///< the player's current focus, said to a screen reader as the colour cannot be
};
using TrainingOptions = std::array<TrainingOption, kTrainingKinds>;

/// The focus option 0..4 sets: the options stand in the order of the focus values.
constexpr TrainingFocus TrainingOptionFocus(int option) { return static_cast<TrainingFocus>(option); }

/// A focus on one of the four skills, drawn evenly: one draw, Random(4).
TrainingFocus DrawSkillFocus();

/// The five options for a player, his current focus in red (all blue for a
/// stored value that is no focus).
TrainingOptions PrintTrain(const GameState& state, int playerId);
/// Five empty labels: shown on opening and for the separator or an empty place.
TrainingOptions EmptyTrainingOptions();

/// A click on a row of the name column: the options of the player there, or
/// empty labels for the separator row or an empty place.
TrainingOptions TrainingRowClicked(const GameState& state, int row);

/// A click on the option of `focus` with table row `selectedRow` selected (-1
/// none): stores the focus of the player on that row and answers kMessageNone
/// (his options are then `TrainingRowClicked` of the row); with no row, the
/// separator or an empty place nothing changes: kMessageNothingDone.
MessageCode NewTrain(GameState& state, int selectedRow, TrainingFocus focus);

}  // namespace turvel
