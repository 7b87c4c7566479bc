/*
 * Links the training table to the five focus options. A row becomes a player through PlaceOfRow
 * and the user's squad. PrintTrain colours the option that equals his stored focus, and NewTrain
 * stores a new one. The separator row and empty places give empty labels or no change.
 */
#include "club/Training.h"

#include "club/SquadTable.h"
#include "data/Random.h"
#include "data/Squad.h"

namespace turvel {
namespace {

/// The player on a table row of the user's squad, 0 for none.
int PlayerOnRow(const GameState& state, int row) {
  const int place = PlaceOfRow(row);
  // The separator or a row outside the table gives place 0, and so no player.
  return place == 0 ? 0 : PlayerAt(state, state.UserTeam, place);
}

}  // namespace

// One draw over the four skills picks the skill to focus on.
TrainingFocus DrawSkillFocus() { return FocusOnSkill(static_cast<SkillIndex>(Random(kSkillCount))); }

TrainingOptions PrintTrain(const GameState& state, int playerId) {
  TrainingOptions options{};
  const TrainingFocus focus = state.Focus(playerId);
  for (int k = 0; k < kTrainingKinds; ++k) {
    // A stored value equal to no option's focus leaves every label blue and none current.
    const bool current = TrainingOptionFocus(k) == focus;
    options[static_cast<std::size_t>(k)] = {kTrainingLabels[static_cast<std::size_t>(k)],
                                            current ? kRgbLinkRed : kRgbLinkBlue, current};
  }
  return options;
}

TrainingOptions EmptyTrainingOptions() {
  TrainingOptions options{};
  // Current keeps its default of false, so no option is reported as current.
  for (auto& option : options) option = {{}, kRgbLinkBlue};
  return options;
}

TrainingOptions TrainingRowClicked(const GameState& state, int row) {
  const int player = PlayerOnRow(state, row);
  return player > 0 ? PrintTrain(state, player) : EmptyTrainingOptions();
}

MessageCode NewTrain(GameState& state, int selectedRow, TrainingFocus focus) {
  const int player = PlayerOnRow(state, selectedRow);
  // No selected row (-1), the separator or an empty place leaves every focus as it was.
  if (player <= 0) return kMessageNothingDone;
  state.SetFocus(player, focus);
  return kMessageNone;
}

}  // namespace turvel
