// The cup: the draw of its stages, the playing of its ties and the cup round
// with the user's tie in the live match window.
#pragma once

#include <array>
#include <string_view>

#include "data/GameState.h"
#include "season/GameUi.h"

namespace turvel {

/// A stage of the cup.
struct CupStage {
  int Code;      ///< number of ties: 16, 8, 4, 2, or 1 for the final
  int FirstTie;  ///< first tie of the stage in `CupTies`
  int LastTie;   ///< last tie of the stage
  int CupDay;    ///< the league round on whose week the stage is played
};

/// The five stages, 1/16 finals first.
constexpr std::array<CupStage, 5> kCupStages = {{
    {16, 1, 16, 6},
    {8, 17, 24, 11},
    {4, 25, 28, 16},
    {2, 29, 30, 21},
    {1, 31, 31, 26},
}};

/// Quick results of one tie beyond which a tie that has stayed level all along
/// is settled by a coin toss: the first side when Random(2) is 0, else the
/// second, scores one more. Two elevens with equal line ratings and defensive
/// tactics can never score, so repeating alone would not end; any other pair
/// gets a winner long before this.
constexpr int kMaxQuickTieAttempts = 1000;

/// The stage played on a league round, or null when the round is no cup day.
const CupStage* CupStageOfRound(int round);
/// The stage a tie 1..31 belongs to, or null for any other number.
const CupStage* CupStageOfTie(int tie);
/// True on rounds 6, 11, 16, 21 and 26.
inline bool IsCupDay(int round) { return CupStageOfRound(round) != nullptr; }
/// "1/16 финала", "1/8 финала", "1/4 финала", "1/2 финала" or "финал" (context "Cup").
std::string_view CupStageText(int stageCode);
/// The winner of a played tie: TeamA when it scored more, else TeamB.
int CupTieWinner(const CupTie& tie);

/// Clears all 31 ties and draws the 1/16 finals: for ties 1..16 in order,
/// TeamA then TeamB, each a slot not drawn before.
void DrawCupFirstStage(GameState& state);

/// Plays the stage of `state.CurrentRound` with quick results, each tie repeated
/// until it has a winner, then draws the next stage from the winners.
void PlayCupStage(GameState& state);

/// Runs when the cup round screen is shown: plays the stage, hands the user's tie
/// (if the club is still in the cup) to the live match window and puts the winner
/// of the watched tie into the already drawn next stage. Returns the stage played;
/// the caller must call it on a cup day only.
const CupStage& PlayCupRound(GameState& state, GameUi& ui);

}  // namespace turvel
