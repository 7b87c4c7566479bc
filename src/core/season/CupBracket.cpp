/*
 * Builds the read-only bracket view of one cup stage from the game state. The caption comes from
 * the stage code and the visibility of all five stage links from the current round. Each tie in
 * the stage's FirstTie..LastTie range gives one line with both club names. Goals stay "?" until
 * the stage's cup day lies behind the current round.
 */
#include "season/CupBracket.h"

#include "data/LeagueData.h"
#include "season/RoundScreenTexts.h"

namespace turvel {
namespace {

// The stage must be 0..4; it indexes kCupStages directly.
const CupStage& StageAt(int stage) { return kCupStages[static_cast<std::size_t>(stage)]; }

// A tie's side; a slot of 0 is a tie not drawn yet.
std::string SideName(const GameState& state, int slot) {
  // Any slot outside 1..kClubCount, including the 0 of an undrawn tie, gives an empty name.
  return slot >= 1 && slot <= kClubCount ? SlotClubName(state, slot) : std::string();
}

}  // namespace

bool BracketStageVisible(int currentRound, int stage) {
  if (stage <= 0) return true;
  // For example, stage 1 (cup day 11) is offered from round 7 on, because stage 0's cup day is 6.
  return CupStagePlayed(currentRound, stage - 1);
}

// Strictly past: on round 6 itself the 1/16 finals still count as not played.
bool CupStagePlayed(int currentRound, int stage) { return currentRound > StageAt(stage).CupDay; }

CupBracket CupBracketOf(const GameState& state, int stage) {
  CupBracket bracket;
  const CupStage& shown = StageAt(stage);
  bracket.Caption = CupRoundCaption(shown.Code);
  for (int s = 0; s < kCupStageCount; ++s) {
    bracket.StageVisible[static_cast<std::size_t>(s)] = BracketStageVisible(state.CurrentRound, s);
  }
  // This is decided once for the whole stage, so its lines show either all scores or all "?".
  const bool played = CupStagePlayed(state.CurrentRound, stage);
  for (int t = shown.FirstTie; t <= shown.LastTie; ++t) {
    const CupTie& tie = state.CupTies[t];
    bracket.Lines.push_back({SideName(state, tie.TeamA), SideName(state, tie.TeamB),
                             played ? std::to_string(tie.GoalsA) : "?", played ? std::to_string(tie.GoalsB) : "?"});
  }
  return bracket;
}

}  // namespace turvel
