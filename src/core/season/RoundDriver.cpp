#include "season/RoundDriver.h"

#include <algorithm>
#include <vector>

#include "club/SellPlayer.h"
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

bool IsFit(const GameState& state, int player) { return state.PlayerSeasonStats[player].InjuryRounds == 0; }

int StarterCount(const GameState& state) {
  int starters = 0;
  for (int place = 1; place <= kElevenSize; ++place) starters += PlayerAt(state, state.UserTeam, place) > 0;
  return starters;
}

bool StartersInjured(const GameState& state) {
  for (int place = 1; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p > 0 && !IsFit(state, p)) return true;
  }
  return false;
}

/// The fit goalkeepers and fit field players of the user's squad.
struct FitPlayers {
  int Keepers = 0;
  int Field = 0;
};

FitPlayers CountFit(const GameState& state) {
  FitPlayers fit;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p <= 0 || !IsFit(state, p)) continue;
    (PlayerPositions(p) == kGoalkeeper ? fit.Keepers : fit.Field)++;
  }
  return fit;
}

/// Field players a legal eleven of fit players needs: ten beside a fit
/// goalkeeper, eleven when a field player keeps goal.
int FieldNeeded(const FitPlayers& fit) { return fit.Keepers > 0 ? kElevenSize - 1 : kElevenSize; }

/// The prices of the fit goalkeepers and of the fit field players on the
/// transfer list, each cheapest first.
struct OfferedPrices {
  std::vector<std::int64_t> Keepers;
  std::vector<std::int64_t> Field;
};

OfferedPrices FitOffers(const GameState& state) {
  OfferedPrices prices;
  for (int k = 1; k <= kTransferOffers; ++k) {
    const TransferOffer& offer = state.TransferList[k];
    const int p = offer.Slot > 0 ? PlayerAt(state, offer.Slot, offer.Place) : 0;
    if (p <= 0 || !IsFit(state, p)) continue;
    (PlayerPositions(p) == kGoalkeeper ? prices.Keepers : prices.Field).push_back(offer.Price);
  }
  std::sort(prices.Keepers.begin(), prices.Keepers.end());
  std::sort(prices.Field.begin(), prices.Field.end());
  return prices;
}

/// Whether purchases within `cash` and `freePlaces` bring a legal eleven of
/// fit players to a squad with `fit` players: field players alone, or, with
/// no fit goalkeeper, a goalkeeper and the field players then still missing.
bool PurchasesCure(const OfferedPrices& offers, FitPlayers fit, std::int64_t cash, int freePlaces) {
  auto affordable = [&](int field, std::int64_t spent, int bought) {
    if (field > static_cast<int>(offers.Field.size()) || bought + field > freePlaces) return false;
    for (int i = 0; i < field; ++i) spent += offers.Field[static_cast<std::size_t>(i)];
    return spent <= cash;
  };
  if (affordable(std::max(0, FieldNeeded(fit) - fit.Field), 0, 0)) return true;
  if (fit.Keepers > 0 || offers.Keepers.empty()) return false;
  return affordable(std::max(0, kElevenSize - 1 - fit.Field), offers.Keepers.front(), 1);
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
  if (StarterCount(state) < kElevenSize) ui.ShowMessage(kMessageShortEleven);
  if (StartersInjured(state)) ui.ShowMessage(kMessageInjuredPlay);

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

bool FitElevenOutOfReach(const GameState& state) {
  const FitPlayers fit = CountFit(state);
  if (fit.Field >= FieldNeeded(fit)) return false;
  const OfferedPrices offers = FitOffers(state);
  const int user = state.UserTeam;
  const int freePlaces = kSquadSize - SquadCount(state, user);
  if (PurchasesCure(offers, fit, state.Cash, freePlaces)) return false;
  if (state.SellScreenUsed != 0) return true;
  // The round's one sale of any player the sell screen accepts (never the
  // last goalkeeper), at the best bid there could be, then purchases.
  int keepers = 0;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, user, place);
    keepers += p > 0 && PlayerPositions(p) == kGoalkeeper;
  }
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (p <= 0) continue;
    const bool keeper = PlayerPositions(p) == kGoalkeeper;
    if (keeper && keepers == 1) continue;
    FitPlayers left = fit;
    if (IsFit(state, p)) (keeper ? left.Keepers : left.Field)--;
    if (PurchasesCure(offers, left, std::int64_t{state.Cash} + HighestPossibleBid(state, p), freePlaces + 1)) {
      return false;
    }
  }
  return true;
}

bool InjuredMayStart(const GameState& state) {
  if (!FitElevenOutOfReach(state)) return false;
  const FitPlayers fit = CountFit(state);
  // The most fit players a legal eleven can hold: a fit goalkeeper and the
  // fit field players, or the fit field players alone with one of them in goal.
  const int most = fit.Keepers > 0 ? 1 + std::min(kElevenSize - 1, fit.Field) : std::min(kElevenSize, fit.Field);
  int starting = 0;
  for (int place = 1; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    starting += p > 0 && IsFit(state, p);
  }
  return starting >= most;
}

bool ShortElevenMayPlay(const GameState& state) {
  int keepers = 0;
  int field = 0;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p > 0) (PlayerPositions(p) == kGoalkeeper ? keepers : field)++;
  }
  // A legal eleven holds one goalkeeper at most; a squad without one puts a
  // field player in goal.
  const int most = std::min(kElevenSize, field + std::min(keepers, 1));
  return most < kElevenSize && StarterCount(state) == most && FitElevenOutOfReach(state);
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
  if (starters < kElevenSize && !ShortElevenMayPlay(state)) return kMessageNoEleven;
  if (goalkeepers == 0 && !FieldPlayerMayKeepGoal(state)) return kMessageNoGoalkeeper;
  if (goalkeepers > 1) return kMessageTwoGoalkeepers;
  if (goalkeepers == 1 && PlayerPositions(first) != kGoalkeeper) return kMessageGoalkeeperNotFirst;
  if (injured && !InjuredMayStart(state)) return kMessageInjuredStarter;
  return kMessageNone;
}

WeekOutcome PlayNextRound(GameState& state, GameUi& ui) {
  const WeekOutcome outcome = PlayWeek(state, ui);
  // Every week and season end leaves the game one its save check accepts.
  KeepStateInBounds(state);
  return outcome;
}

}  // namespace turvel

