#include "season/Autopilot.h"

#include <algorithm>
#include <vector>

#include "club/Finance.h"
#include "club/SellPlayer.h"
#include "club/SquadTable.h"
#include "club/Team.h"
#include "club/Training.h"
#include "club/Transfer.h"
#include "data/LeagueData.h"
#include "data/MessageCodes.h"
#include "data/Squad.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

constexpr TrainingFocus kHealedFocus = TrainingFocus::Speed;  // speed counts in every line of the eleven
constexpr int kMedicalAllHeal = 1300;  // the medical staff level at which all injured players heal
constexpr int kMedicalOneHeals = 700;  // the level at which one injured player heals per round

bool IsFit(const GameState& state, int player) {
  return player > 0 && state.PlayerSeasonStats[player].InjuryRounds == 0;
}

bool IsKeeper(int player) { return PlayerPositions(player) == kGoalkeeper; }
bool IsFieldPlayer(int player) { return !IsKeeper(player); }

/// The place in first..18 holding the strongest fit player accepted by
/// `wanted`, 0 if none.
template <typename Wanted>
int BestFitPlace(const GameState& state, int slot, int first, Wanted wanted) {
  int best = 0;
  for (int place = first; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    if (!IsFit(state, p) || !wanted(p)) continue;
    if (best == 0 || TotalSkill(state, p) > TotalSkill(state, PlayerAt(state, slot, best))) best = place;
  }
  return best;
}

/// How many fit players of the user's squad `wanted` accepts.
template <typename Wanted>
int FitCount(const GameState& state, Wanted wanted) {
  int count = 0;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    count += IsFit(state, p) && wanted(p);
  }
  return count;
}

/// The kind of player the user's club is short of; goalkeepers come first.
enum class Shortage { None, Goalkeeper, FieldPlayer };

Shortage ShortageOf(const GameState& state) {
  if (FitCount(state, IsKeeper) < kWantedFitKeepers) return Shortage::Goalkeeper;
  if (FitCount(state, IsFieldPlayer) < kWantedFitFieldPlayers) return Shortage::FieldPlayer;
  return Shortage::None;
}

bool Fills(Shortage shortage, int player) {
  return shortage == Shortage::Goalkeeper ? IsKeeper(player) : IsFieldPlayer(player);
}

const char* KindName(Shortage shortage) {
  return shortage == Shortage::Goalkeeper ? "goalkeeper" : "field player";
}

/// The player offered by entry k of the transfer list, 0 if none.
int OfferedPlayer(const GameState& state, int offer) {
  const TransferOffer& entry = state.TransferList[offer];
  return entry.Slot > 0 ? PlayerAt(state, entry.Slot, entry.Place) : 0;
}

/// The entry (1..11) offering the cheapest fit player who ends the shortage, 0 if none.
int CheapestOffer(const GameState& state, Shortage shortage) {
  int best = 0;
  for (int k = 1; k <= kTransferOffers; ++k) {
    const int p = OfferedPlayer(state, k);
    if (!IsFit(state, p) || !Fills(shortage, p)) continue;
    if (best == 0 || state.TransferList[k].Price < state.TransferList[best].Price) best = k;
  }
  return best;
}

/// The cash a purchase must leave. A spare player is bought only with a
/// cushion left over; when the eleven cannot be formed without the purchase
/// it may take everything, since the autopilot pays no wage the cash does not
/// cover and so never goes bankrupt.
int CashToKeep(const GameState& state) {
  const bool elevenPossible =
      FitCount(state, IsKeeper) >= 1 && FitCount(state, IsFieldPlayer) >= kElevenSize - 1;
  return elevenPossible ? kAutopilotSafeCash : 0;
}

bool Affordable(std::int64_t cash, int price, int keep) { return cash - price >= keep; }

/// The place of the weakest field player the club can do without, 0 if none:
/// a fit one only while more fit field players than wanted remain (so a sale
/// never makes up for a field player bought).
int ExpendablePlace(const GameState& state) {
  const int fitField = FitCount(state, IsFieldPlayer);
  int best = 0;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p <= 0 || IsKeeper(p)) continue;
    if (IsFit(state, p) && fitField <= kWantedFitFieldPlayers) continue;
    if (best == 0 || TotalSkill(state, p) < TotalSkill(state, PlayerAt(state, state.UserTeam, best))) best = place;
  }
  return best;
}

/// Marks the player on `place` on the squad screen and opens the sell screen;
/// sells him to the highest bidder when that bid lets the club pay `price`.
/// Closing the screen uses up the round's sale either way.
bool SellToAfford(GameState& state, int place, int price, int keep) {
  SquadMarks marks;
  marks.ClickRow(RowOfPlace(place));
  SaleChoice choice;
  if (CheckSaleChoice(state, marks, choice) != kMessageNone) return false;
  const SaleOffers offers = MakeSaleOffers(state, choice.SellPlayerId);
  int best = -1;  // the row of the highest bid
  for (int k = 0; k < kSaleOfferCount; ++k) {
    const SaleOffer& bid = offers[static_cast<std::size_t>(k)];
    if (bid.BuyerSlot > 0 && (best < 0 || bid.OfferPrice > offers[static_cast<std::size_t>(best)].OfferPrice)) best = k;
  }
  const int bestBid = best >= 0 ? offers[static_cast<std::size_t>(best)].OfferPrice : 0;
  const bool sold = best >= 0 && Affordable(std::int64_t{state.Cash} + bestBid, price, keep) &&
                    SellToBidder(state, choice, offers, best) == kMessageNone;
  CloseSellScreen(state);
  return sold;
}

/// One purchase against a shortage, selling first where needed. True when a
/// player was bought.
bool BuyAgainst(GameState& state, Shortage shortage) {
  if (shortage == Shortage::None || CanOpenBuyScreen(state) != kMessageNone) return false;
  const int offer = CheapestOffer(state, shortage);
  if (offer == 0) return false;
  const int price = state.TransferList[offer].Price;
  const int keep = CashToKeep(state);
  if (SquadCount(state, state.UserTeam) >= kSquadSize || !Affordable(state.Cash, price, keep)) {
    const int place = ExpendablePlace(state);
    if (place == 0 || state.SellScreenUsed != 0) return false;
    // Every bid lies below the asking price: no point in a sale that cannot pay.
    const int seller = PlayerAt(state, state.UserTeam, place);
    if (!Affordable(std::int64_t{state.Cash} + AskingPrice(state, seller), price, keep)) return false;
    if (!SellToAfford(state, place, price, keep)) return false;
  }
  if (!Affordable(state.Cash, price, keep) || BuyOffer(state, offer) != kMessageNone) return false;
  CloseBuyScreen(state);
  return true;
}

/// One purchase against the club's shortage; goalkeepers come first.
bool BuyAgainstShortage(GameState& state) { return BuyAgainst(state, ShortageOf(state)); }

/// Injured players rest so they can heal; healed ones train again.
void RestInjured(GameState& state) {
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p <= 0) continue;
    if (state.PlayerSeasonStats[p].InjuryRounds > 0) {
      state.SetFocus(p, TrainingFocus::None);
    } else if (state.Focus(p) == TrainingFocus::None) {
      state.SetFocus(p, kHealedFocus);
    }
  }
}

/// Medical staff that heals everyone while someone is injured, as far as the
/// cash pays this week's wages; no transfer agents.
void SetStaff(GameState& state) {
  bool anyInjured = false;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    anyInjured = anyInjured || (p > 0 && state.PlayerSeasonStats[p].InjuryRounds > 0);
  }
  int medical = 0;
  if (anyInjured && state.Cash >= kMedicalAllHeal) {
    medical = kMedicalAllHeal;
  } else if (anyInjured && state.Cash >= kMedicalOneHeals) {
    medical = kMedicalOneHeals;
  }
  // The finance screen's links step through the levels in a cycle.
  while (state.Finance[kFinanceMedical].Expense != medical) StepMedicalStaff(state);
  while (state.Finance[kFinanceAgents].Expense != 0) StepTransferAgents(state);
}

/// The place of the player to keep goal: the strongest fit goalkeeper; when
/// none is fit, the fit field player already in goal, else the strongest fit
/// field reserve; 0 if there is nobody.
int KeeperPlace(const GameState& state) {
  const int user = state.UserTeam;
  const int keeper = BestFitPlace(state, user, 1, IsKeeper);
  if (keeper != 0 || !FieldPlayerMayKeepGoal(state)) return keeper;
  if (IsFit(state, PlayerAt(state, user, 1))) return 1;
  return BestFitPlace(state, user, kElevenSize + 1, IsFieldPlayer);
}

/// Exchanges places until the eleven is legal; false, with the squad as it
/// was, when the fit players do not make one.
bool FormEleven(GameState& state) {
  const int user = state.UserTeam;
  const auto before = state.Squads[state.ClubOf(user)];
  const int keeperPlace = KeeperPlace(state);
  if (keeperPlace == 0) return false;
  const int first = PlayerAt(state, user, 1);
  if (!IsFit(state, first) || !IsKeeper(first)) ExchangePlaces(state, 1, keeperPlace);
  for (int place = 2; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (IsFit(state, p) && !IsKeeper(p)) continue;
    const int role = p > 0 && !IsKeeper(p) ? PlayerPositions(p) : 0;
    int reserve = BestFitPlace(state, user, kElevenSize + 1, [role](int q) { return PlayerPositions(q) == role; });
    if (reserve == 0) reserve = BestFitPlace(state, user, kElevenSize + 1, IsFieldPlayer);
    if (reserve == 0) {
      state.Squads[state.ClubOf(user)] = before;
      return false;
    }
    ExchangePlaces(state, place, reserve);
  }
  AutoLineup(state, user);
  return LineupRefusal(state) == kMessageNone;
}

/// When only the round's sale may still bring a fit eleven: offers the
/// strongest injured field player (the highest bids, and no fit player lost)
/// and sells him when the best bid pays the cheapest fit player missing.
/// The sale is used either way. True when he was sold.
bool SellInjuredForAFitEleven(GameState& state) {
  const int user = state.UserTeam;
  int place = 0;
  for (int p = 1; p <= kSquadSize; ++p) {
    const int player = PlayerAt(state, user, p);
    if (player <= 0 || IsKeeper(player) || IsFit(state, player)) continue;
    if (place == 0 || TotalSkill(state, player) > TotalSkill(state, PlayerAt(state, user, place))) place = p;
  }
  const Shortage shortage = FitCount(state, IsKeeper) == 0 ? Shortage::Goalkeeper : Shortage::FieldPlayer;
  const int offer = CheapestOffer(state, shortage);
  if (place == 0 || offer == 0 || state.SellScreenUsed != 0) return false;
  return SellToAfford(state, place, state.TransferList[offer].Price, 0);
}

/// Whether player a is fitter than b: fewer rounds out injured, then stronger.
bool Fitter(const GameState& state, int a, int b) {
  const int injuryA = state.PlayerSeasonStats[a].InjuryRounds;
  const int injuryB = state.PlayerSeasonStats[b].InjuryRounds;
  return injuryA != injuryB ? injuryA < injuryB : TotalSkill(state, a) > TotalSkill(state, b);
}

/// When no fit eleven can be had: the fittest goalkeeper in goal (a field
/// player when the squad has no goalkeeper) and the ten fittest field players
/// beside him; a squad with fewer men plays all it has, any goalkeeper left
/// over among the reserves. False, with the squad as it was, when that is no
/// legal eleven.
bool FormFittestEleven(GameState& state) {
  const int user = state.UserTeam;
  const auto before = state.Squads[state.ClubOf(user)];
  std::vector<int> keepers;
  std::vector<int> field;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (p > 0) (IsKeeper(p) ? keepers : field).push_back(p);
  }
  auto fitter = [&state](int a, int b) { return Fitter(state, a, b); };
  std::sort(keepers.begin(), keepers.end(), fitter);
  std::sort(field.begin(), field.end(), fitter);
  std::vector<int> chosen;
  if (!keepers.empty()) chosen.push_back(keepers.front());
  for (const int p : field) {
    if (static_cast<int>(chosen.size()) < kElevenSize) chosen.push_back(p);
  }

  auto placeOf = [&](int player) {
    int place = 1;
    while (PlayerAt(state, user, place) != player) ++place;
    return place;
  };
  // Each chosen player comes from a place after the ones already filled.
  const int starters = static_cast<int>(chosen.size());
  for (int place = 1; place <= starters; ++place) {
    const int p = chosen[static_cast<std::size_t>(place - 1)];
    if (PlayerAt(state, user, place) != p) ExchangePlaces(state, place, placeOf(p));
  }
  for (int place = starters + 1; place <= kElevenSize; ++place) {
    if (PlayerAt(state, user, place) == 0) continue;
    int freePlace = kElevenSize + 1;
    while (freePlace <= kSquadSize && PlayerAt(state, user, freePlace) != 0) ++freePlace;
    if (freePlace > kSquadSize) break;
    ExchangePlaces(state, place, freePlace);
  }
  AutoLineup(state, user);
  if (LineupRefusal(state) == kMessageNone) return true;
  state.Squads[state.ClubOf(user)] = before;
  return false;
}

}  // namespace

bool PrepareUserClub(GameState& state) {
  while (BuyAgainstShortage(state)) {
  }
  RestInjured(state);
  SetStaff(state);
  if (FormEleven(state)) return true;
  if (!FitElevenOutOfReach(state) && SellInjuredForAFitEleven(state)) {
    while (BuyAgainstShortage(state)) {
    }
    if (FormEleven(state)) return true;
  }
  if (FitElevenOutOfReach(state)) return FormFittestEleven(state);
  // A purchase can still bring the eleven, but the goalkeeper wanted first
  // could not be bought: the field players it lacks then.
  while (FitCount(state, IsFieldPlayer) < kWantedFitFieldPlayers && BuyAgainst(state, Shortage::FieldPlayer)) {
  }
  return FormEleven(state);
}

int FitGoalkeeperCount(const GameState& state) { return FitCount(state, IsKeeper); }

int CheapestFitGoalkeeperOffer(const GameState& state) { return CheapestOffer(state, Shortage::Goalkeeper); }

std::string NoLegalElevenReason(const GameState& state) {
  const int fitKeepers = FitCount(state, IsKeeper);
  const int fitField = FitCount(state, IsFieldPlayer);
  // Without a fit goalkeeper a field player keeps goal, so eleven are needed.
  const int fieldNeeded = fitKeepers == 0 ? kElevenSize : kElevenSize - 1;
  std::string reason;
  if (fitKeepers == 0) reason = "no fit goalkeeper";
  if (fitField < fieldNeeded) {
    reason += (reason.empty() ? "" : " and ") + std::string("only ") + std::to_string(fitField) + " fit field players";
  }
  const Shortage missing = fitKeepers == 0 ? Shortage::Goalkeeper : Shortage::FieldPlayer;
  const int offer = CheapestOffer(state, missing);
  if (offer == 0) return reason + "; the transfer list offers no fit " + KindName(missing);
  reason += "; the cheapest fit " + std::string(KindName(missing)) + " on the transfer list costs " +
            std::to_string(state.TransferList[offer].Price) + " $ and the club has " + std::to_string(state.Cash) +
            " $";
  if (SquadCount(state, state.UserTeam) >= kSquadSize) reason += "; the squad is full";
  if (state.SellScreenUsed != 0) reason += "; the round's one sale is used";
  return reason;
}

}  // namespace turvel
