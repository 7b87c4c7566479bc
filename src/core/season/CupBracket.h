// The cup bracket: the ties of any stage of the running cup, read-only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "data/Translatable.h"
#include "season/Cup.h"

namespace turvel {

constexpr int kCupStageCount = static_cast<int>(kCupStages.size());

/// The captions of the five stage links, 1/16 finals first (context "CupBracket").
constexpr std::array<std::string_view, kCupStageCount> kBracketStageLinks = {
    Translatable("CupBracket", "1/16"), Translatable("CupBracket", "1/8"), Translatable("CupBracket", "1/4"),
    Translatable("CupBracket", "1/2"), Translatable("CupBracket", "Финал")};

/// Whether stage 0..4 is offered in a round: the 1/16 finals always, a later
/// stage once the stage before it has been played (and so it has been drawn).
bool BracketStageVisible(int currentRound, int stage);
/// Whether stage 0..4 has been played: its cup day is behind the current round.
bool CupStagePlayed(int currentRound, int stage);

/// One tie as the bracket lists it.
struct BracketLine {
  std::string TeamA;   ///< full club entry of TeamA; empty when not drawn
  std::string TeamB;   ///< full club entry of TeamB; empty when not drawn
  std::string GoalsA;  ///< TeamA's goals, "?" while the stage is ahead
  std::string GoalsB;  ///< TeamB's goals, "?" while the stage is ahead
};

/// What the bracket shows with stage 0..4 selected.
struct CupBracket {
  TextPattern Caption;                                ///< "Кубок России: " + the stage text
  std::array<bool, kCupStageCount> StageVisible{};    ///< which stage links are offered
  std::vector<BracketLine> Lines;                     ///< the stage's ties in order
};
CupBracket CupBracketOf(const GameState& state, int stage);

}  // namespace turvel
