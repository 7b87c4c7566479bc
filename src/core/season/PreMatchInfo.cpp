/*
 * Fills the pre-match comparison for the user's next league match or cup tie. NextCupStage takes
 * the first entry of kCupStages whose cup day has not passed, and UserCupTie searches that stage's
 * tie range for the user's slot. LeaguePreMatchInfo and CupPreMatchInfo each write the top line
 * and, when a match is ahead, pass both slots through SideOf. PreMatchInfoFor chooses between the
 * two by mode.
 */
#include "season/PreMatchInfo.h"

#include "data/Display.h"
#include "data/LeagueData.h"
#include "data/Translatable.h"
#include "season/LeagueRound.h"

namespace turvel {
namespace {

/// A club's column, its place counted within its own league.
PreMatchSide SideOf(const GameState& state, int slot) {
  // Line ratings are looked up by the slot's club, while the tactic is looked up by the slot
  // itself.
  const LineRatings& lines = state.LineStrength[state.ClubOf(slot)];
  return {SlotClubName(state, slot),
          std::string(LeagueOfSlot(slot) == 1 ? Translatable("PreMatchInfo", "Высшая")
                                              : Translatable("PreMatchInfo", "Первая")),
          std::to_string(PlaceInLeague(StandingPosition(state, slot))),
          {TenthsText(lines.Goalkeeper), TenthsText(lines.Defence), TenthsText(lines.Midfield),
           TenthsText(lines.Attack)},
          std::string(TacticName(state.Tactic[slot]))};
}

}  // namespace

const CupStage* NextCupStage(int currentRound) {
  // The first stage in table order whose cup day is this round or later wins, so the result relies
  // on kCupStages being ordered by cup day.
  for (const CupStage& stage : kCupStages) {
    if (currentRound <= stage.CupDay) return &stage;
  }
  return nullptr;
}

TextArgument PreMatchStageText(const CupStage& stage) {
  // Only the final gets its own word and context; every other stage uses the cup's text.
  if (stage.Code == 1) return {std::string(Translatable("PreMatchInfo", "Финал")), "PreMatchInfo"};
  return {std::string(CupStageText(stage.Code)), "Cup"};
}

int UserCupTie(const GameState& state) {
  const CupStage* stage = NextCupStage(state.CurrentRound);
  if (!stage) return 0;
  for (int t = stage->FirstTie; t <= stage->LastTie; ++t) {
    // Either side of a tie may be the user. Tie numbers start at 1, which leaves 0 free to mean
    // none.
    if (state.CupTies[t].TeamA == state.UserTeam || state.CupTies[t].TeamB == state.UserTeam) return t;
  }
  return 0;
}

PreMatchInfo LeaguePreMatchInfo(const GameState& state) {
  const int round = state.CurrentRound;
  PreMatchInfo info;
  // Outside rounds 1..kRoundsPerSeason, only the top line is set, without a round number, and both
  // sides stay empty.
  if (round < 1 || round > kRoundsPerSeason) {
    info.TopLine = PlainText("PreMatchInfo", Translatable("PreMatchInfo", "Чемпионат России :  "));
    return info;
  }
  info.TopLine = {"PreMatchInfo", Translatable("PreMatchInfo", "Чемпионат России :  %1 тур"), {{std::to_string(round)}}};
  // The opponent plays in the user's league, so each side's own league and
  // place are the user's league and a place within it.
  const int user = state.UserTeam;
  // The fixture gives the opponent's slot and whether the user plays at home; that decides which
  // column each club takes.
  const SlotFixture fixture = FixtureOfSlot(user, round);
  info.Home = SideOf(state, fixture.Home ? user : fixture.Opponent);
  info.Guest = SideOf(state, fixture.Home ? fixture.Opponent : user);
  return info;
}

PreMatchInfo CupPreMatchInfo(const GameState& state) {
  const CupStage* stage = NextCupStage(state.CurrentRound);
  PreMatchInfo info;
  info.TopLine = stage ? TextPattern{"PreMatchInfo", Translatable("PreMatchInfo", "Кубок России :  %1"),
                                     {PreMatchStageText(*stage)}}
                       : PlainText("PreMatchInfo", Translatable("PreMatchInfo", "Кубок России :  "));
  // When the user has no tie in the stage ahead, the result keeps only the top line.
  const int tie = UserCupTie(state);
  if (tie == 0) return info;
  info.Home = SideOf(state, state.CupTies[tie].TeamA);
  info.Guest = SideOf(state, state.CupTies[tie].TeamB);
  return info;
}

PreMatchInfo PreMatchInfoFor(const GameState& state, ComparisonMode mode) {
  // Any mode other than League gives the cup comparison.
  return mode == ComparisonMode::League ? LeaguePreMatchInfo(state) : CupPreMatchInfo(state);
}

}  // namespace turvel
