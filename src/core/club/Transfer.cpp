/*
 * Carries out the buy screen's actions: BuyOffer moves an offered player from a computer club's
 * squad into the user's squad and pays for it, CloseBuyScreen recounts the user's line strength
 * afterwards, and TransferRows and CashLine produce the texts the screen shows. Each offer lives
 * in state.TransferList[1..11] as a seller slot and squad place, so the player shown is always
 * whoever now stands on that place.
 */
#include "club/Transfer.h"

#include "club/SquadTable.h"
#include "data/LeagueData.h"
#include "data/Squad.h"
#include "data/Translatable.h"

namespace turvel {

MessageCode BuyOffer(GameState& state, int offer) {
  // The full-squad test comes before every other check, so a full squad answers kMessageSquadFull
  // even for offer 0 or a bought entry.
  if (SquadCount(state, state.UserTeam) >= kSquadSize) return kMessageSquadFull;
  if (offer < 1 || offer > kTransferOffers) return kMessageNothingDone;
  TransferOffer& entry = state.TransferList[offer];
  if (entry.Slot <= 0) return kMessageNothingDone;
  const int player = PlayerAt(state, entry.Slot, entry.Place);
  if (player <= 0) return kMessageNothingDone;  // nobody left on the offered place
  if (entry.Price > state.Cash) return kMessageNoCashToBuy;

  for (int place = 1; place <= kSquadSize; ++place) {
    if (PlayerAt(state, state.UserTeam, place) == 0) {
      PlayerAt(state, state.UserTeam, place) = player;
      break;
    }
  }
  // Cash, the players expense, the seller's place and the offer are cleared together; with Slot
  // set to 0, a second buy of the same offer answers kMessageNothingDone.
  state.Cash -= entry.Price;
  state.Finance[kFinancePlayers].Expense += entry.Price;
  PlayerAt(state, entry.Slot, entry.Place) = 0;
  entry.Slot = 0;
  return kMessageNone;
}

void CloseBuyScreen(GameState& state) { ComputeLineStrength(state, state.UserTeam); }

std::array<TransferRow, kTransferOffers> TransferRows(const GameState& state) {
  std::array<TransferRow, kTransferOffers> rows{};
  for (int k = 1; k <= kTransferOffers; ++k) {
    const TransferOffer& entry = state.TransferList[k];
    if (entry.Slot <= 0) continue;
    const int player = PlayerAt(state, entry.Slot, entry.Place);
    // Row k-1 holds offer k; an offer whose place is empty shows only price and club.
    TransferRow& row = rows[static_cast<std::size_t>(k - 1)];
    row.Price = std::to_string(entry.Price);
    row.Club = SlotClubName(state, entry.Slot);
    if (player > 0) {
      row.Name = PlayerNames(player);
      row.Position = PositionLetter(PlayerPositions(player));
      row.Injury = " " + std::to_string(state.PlayerSeasonStats[player].InjuryRounds);
    }
  }
  return rows;
}

TextPattern CashLine(const GameState& state) {
  return {"Transfer", Translatable("Transfer", "Наличные средства : %1 $"), {{std::to_string(state.Cash)}}};
}

}  // namespace turvel
