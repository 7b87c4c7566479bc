#include "season/RoundDriver.h"

#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/SoundNames.h"
#include "data/Squad.h"
#include "data/StateCheck.h"
#include "season/Cup.h"
#include "season/LeagueRound.h"
#include "season/Messages.h"
#include "season/SeasonEnd.h"

namespace turvel {
namespace {

constexpr int kFinalCupDay = 26;          // the cup final is played on this round's week
constexpr int kBonusCashLimit = 30000;    // below this the club may get television and sponsor money
constexpr int kFineCashLimit = 100000;    // above this the club may be fined for rough play
constexpr int kMedicalAllHeal = 1300;     // medical staff level at which all the user's injured heal
constexpr int kMedicalOneHeals = 700;     // level at which one of the user's injured heals per round

bool UserWonCupFinal(const GameState& state) {
  const CupTie& final = state.CupTies[kCupTieCount];
  return (final.TeamA == state.UserTeam && final.GoalsA > final.GoalsB) ||
         (final.TeamB == state.UserTeam && final.GoalsB > final.GoalsA);
}

/// Injured players who train nothing heal one round: the computer clubs' always,
/// the user's by the medical staff level.
void HealInjuries(GameState& state) {
  const int medical = state.Finance[kFinanceMedical].Expense;
  bool userPlayerHealed = false;
  for (int p = 1; p <= kPlayerCount; ++p) {
    PlayerSeasonRecord& stats = state.PlayerSeasonStats[p];
    if (stats.InjuryRounds == 0 || state.Focus(p) != TrainingFocus::None) continue;
    if (IsPlayerInSquad(state, p, state.UserTeam)) {
      if (medical == kMedicalAllHeal || (medical == kMedicalOneHeals && !userPlayerHealed)) {
        stats.InjuryRounds--;
        userPlayerHealed = true;
      }
    } else {
      stats.InjuryRounds--;
    }
  }
}

void BookWeeklyFinance(GameState& state) {
  auto& finance = state.Finance;
  finance[kFinanceTickets].Income = state.StadiumSeats / 10;
  state.Cash += finance[kFinanceTickets].Income - finance[kFinanceAgents].Expense - finance[kFinanceMedical].Expense;
  finance[kFinanceStadium].Expense = 0;
  finance[kFinancePlayers].Income = 0;
  finance[kFinancePlayers].Expense = 0;
}

void RecordPositions(GameState& state) {
  const int season = SeasonIndex(state.SeasonYear);
  const int roundsPlayed = state.CurrentRound - 1;
  for (int s = 1; s <= kClubCount; ++s) {
    const int position = StandingPosition(state, s);
    const int inLeague = position <= kLeagueSize ? position : position - kLeagueSize;
    state.PositionHistory[state.ClubOf(s)][season][static_cast<std::size_t>(roundsPlayed)] =
        static_cast<std::uint8_t>(inLeague);
  }
}

/// One press of the next-round command, without the bounds kept.
WeekOutcome PlayWeek(GameState& state, GameUi& ui) {
  ui.PlaySound(kSoundClick);
  if (state.CurrentRound > kRoundsPerSeason) {
    ui.ShowSeasonEnd();
    return WeekOutcome::kSeasonEndShown;
  }
  if (const MessageCode refusal = LineupRefusal(state); refusal != kMessageNone) {
    ui.ShowMessage(refusal);
    return WeekOutcome::kRefused;
  }

  ExecuteComputerTransfers(state);
  if (IsCupDay(state.CurrentRound)) {
    ui.ShowCupRound();
    if (state.CurrentRound == kFinalCupDay && UserWonCupFinal(state)) ui.ShowMessage(kMessageCupWon);
  }
  ui.ShowRoundResults();

  HealInjuries(state);
  if (Random(1000) < 300 - 2 * state.PitchQuality) ui.ShowMessage(kMessageInjury);
  state.Finance[kFinanceMisc] = {0, 0};
  if (state.Cash < kBonusCashLimit) {
    if (Random(1000) < 30) ui.ShowMessage(kMessageTelevision);
    if (Random(1000) < 40) ui.ShowMessage(kMessageSponsors);
  }
  if (state.Cash > kFineCashLimit && Random(700) < 70) ui.ShowMessage(kMessageFine);
  BookWeeklyFinance(state);
  if (state.PitchQuality > 0) state.PitchQuality--;

  if (state.Cash < 0) {
    ui.ShowMessage(kMessageBankrupt);
    StartDefaultNewGame(state);
  }
  AutoLineupComputerClubs(state);
  GenerateTransferList(state);
  state.SellScreenUsed = 0;
  RecordPositions(state);
  return WeekOutcome::kPlayed;
}

}  // namespace

bool FieldPlayerMayKeepGoal(const GameState& state) {
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p > 0 && PlayerPositions(p) == kGoalkeeper && state.PlayerSeasonStats[p].InjuryRounds == 0) return false;
  }
  return true;
}

MessageCode LineupRefusal(const GameState& state) {
  int starters = 0;
  int goalkeepers = 0;
  bool injured = false;
  for (int place = 1; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p <= 0) continue;
    ++starters;
    goalkeepers += PlayerPositions(p) == kGoalkeeper;
    injured = injured || state.PlayerSeasonStats[p].InjuryRounds > 0;
  }
  const int first = PlayerAt(state, state.UserTeam, 1);
  if (starters < kElevenSize) return kMessageNoEleven;
  if (goalkeepers == 0 && !FieldPlayerMayKeepGoal(state)) return kMessageNoGoalkeeper;
  if (goalkeepers > 1) return kMessageTwoGoalkeepers;
  if (goalkeepers == 1 && PlayerPositions(first) != kGoalkeeper) return kMessageGoalkeeperNotFirst;
  if (injured) return kMessageInjuredStarter;
  return kMessageNone;
}

WeekOutcome PlayNextRound(GameState& state, GameUi& ui) {
  const WeekOutcome outcome = PlayWeek(state, ui);
  // Every week and season end leaves the game one its save check accepts.
  KeepStateInBounds(state);
  return outcome;
}

}  // namespace turvel

