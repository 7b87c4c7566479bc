/*
 * Runs the cup. The first stage draws clubs 1..kClubCount at random into ties 1..16. Each stage's
 * ties FirstTie..LastTie get quick results, and their winners are drawn into the ties that follow
 * LastTie. When the user's club plays, its tie is replaced by the live result and the next stage
 * is patched to carry the real winner.
 */
#include "season/Cup.h"

#include <array>
#include <cstring>
#include <vector>

#include "data/Random.h"
#include "data/Translatable.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

/// Scores a tie until the two goal counts differ.
Score DecideTie(const GameState& state, int teamA, int teamB) {
  Score score = QuickResult(state, teamA, teamB);
  // Replays up to kMaxQuickTieAttempts results while level. A tie still level, say 1-1, becomes
  // 2-1 or 1-2 by coin flip, since CupTieWinner needs a difference.
  for (int attempt = 1; score.Home == score.Away && attempt < kMaxQuickTieAttempts; ++attempt) {
    score = QuickResult(state, teamA, teamB);
  }
  if (score.Home == score.Away) (Random(2) == 0 ? score.Home : score.Away)++;
  return score;
}

/// Fills the ties that follow `stage` from its winners, drawn at random.
void DrawNextStage(GameState& state, const CupStage& stage) {
  std::vector<int> winners;
  // Winners are kept in tie order, and n winners fill n/2 following ties: 16 ties give 8 next
  // ties. A final has n = 1 and fills none.
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) winners.push_back(CupTieWinner(state.CupTies[t]));
  const int n = static_cast<int>(winners.size());
  std::vector<bool> drawn(static_cast<std::size_t>(n), false);
  auto drawWinner = [&] {
    int i;
    // Redraws until it finds an unused winner; each winner lands in exactly one next-stage tie.
    do {
      i = Random(n);
    } while (drawn[static_cast<std::size_t>(i)]);
    drawn[static_cast<std::size_t>(i)] = true;
    return static_cast<std::uint8_t>(winners[static_cast<std::size_t>(i)]);
  };
  for (int t = stage.LastTie + 1; t <= stage.LastTie + n / 2; ++t) {
    state.CupTies[t].TeamA = drawWinner();
    state.CupTies[t].TeamB = drawWinner();
  }
}

/// Puts the winner of the watched tie where the quick winner was drawn into the
/// next stage: in the first next-stage tie holding either club of the tie.
void CorrectNextStage(GameState& state, const CupStage& stage, const CupTie& watched) {
  const int winner = CupTieWinner(watched);
  auto ofWatched = [&watched](int slot) { return slot == watched.TeamA || slot == watched.TeamB; };
  // Scans Code/2 ties after the stage and stops at the first one holding either club of the
  // watched tie. Only one such tie exists, because the loser never advanced and each winner is
  // drawn once.
  for (int t = stage.LastTie + 1; t <= stage.LastTie + stage.Code / 2; ++t) {
    CupTie& next = state.CupTies[t];
    bool corrected = false;
    if (ofWatched(next.TeamA)) {
      next.TeamA = static_cast<std::uint8_t>(winner);
      corrected = true;
    }
    if (ofWatched(next.TeamB)) {
      next.TeamB = static_cast<std::uint8_t>(winner);
      corrected = true;
    }
    if (corrected) return;
  }
}

}  // namespace

const CupStage* CupStageOfRound(int round) {
  for (const CupStage& stage : kCupStages) {
    if (stage.CupDay == round) return &stage;
  }
  return nullptr;
}

const CupStage* CupStageOfTie(int tie) {
  for (const CupStage& stage : kCupStages) {
    if (tie >= stage.FirstTie && tie <= stage.LastTie) return &stage;
  }
  return nullptr;
}

std::string_view CupStageText(int stageCode) {
  switch (stageCode) {
    case 16: return Translatable("Cup", "1/16 финала");
    case 8: return Translatable("Cup", "1/8 финала");
    case 4: return Translatable("Cup", "1/4 финала");
    case 2: return Translatable("Cup", "1/2 финала");
    case 1: return Translatable("Cup", "финал");
    default: return {};
  }
}

// When the goals are equal, TeamB counts as the winner.
int CupTieWinner(const CupTie& tie) { return tie.GoalsA > tie.GoalsB ? tie.TeamA : tie.TeamB; }

void DrawCupFirstStage(GameState& state) {
  // Clears the teams and goals of every tie, the later stages included.
  std::memset(&state.CupTies, 0, sizeof state.CupTies);
  std::array<bool, kClubCount + 1> drawn{};  // per TeamSlot, index 0 unused
  auto drawUndrawn = [&drawn] {
    int s;
    do {
      // Slots range over 1..kClubCount, and none repeats across the 32 places.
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

void PlayCupStage(GameState& state) {
  // Must run only in a round matching some stage's CupDay, since the pointer is dereferenced
  // unchecked.
  const CupStage& stage = *CupStageOfRound(state.CurrentRound);
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
    CupTie& tie = state.CupTies[t];
    const Score score = DecideTie(state, tie.TeamA, tie.TeamB);
    tie.GoalsA = static_cast<std::uint8_t>(score.Home);
    tie.GoalsB = static_cast<std::uint8_t>(score.Away);
  }
  DrawNextStage(state, stage);
}

const CupStage& PlayCupRound(GameState& state, GameUi& ui) {
  const CupStage& stage = *CupStageOfRound(state.CurrentRound);
  // Every tie, the user's included, gets a quick result, and the next stage is drawn before the
  // live match is played.
  PlayCupStage(state);
  for (int t = stage.FirstTie; t <= stage.LastTie; ++t) {
    CupTie& tie = state.CupTies[t];
    if (tie.TeamA != state.UserTeam && tie.TeamB != state.UserTeam) continue;
    const LiveMatchResult live = ui.PlayUserMatch({tie.TeamA, tie.TeamB, {tie.GoalsA, tie.GoalsB}, true});
    tie.GoalsA = static_cast<std::uint8_t>(live.Final.Home);
    tie.GoalsB = static_cast<std::uint8_t>(live.Final.Away);
    CorrectNextStage(state, stage, tie);
    // Only the first tie containing the user's club is played live.
    break;
  }
  return stage;
}

}  // namespace turvel
