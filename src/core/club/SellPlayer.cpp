/*
 * Prices a user's player, draws bids for him from computer clubs and carries out the sale to one
 * of them. AskingPrice and HighestPossibleBid use the same TotalSkill-div-4 formula as the bids,
 * so the screen can compare them. MakeSaleOffers fills the SaleOffers array from the front and
 * leaves BuyerSlot 0 in every row after the last bid. SellToBidder and SellScreenTexts both treat
 * that first zero as the end of the bids. CloseSellScreen sets the round flag that CheckSaleChoice
 * checks before any sale.
 */
#include "club/SellPlayer.h"

#include "data/Cp1251.h"
#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/Squad.h"
#include "data/Translatable.h"

namespace turvel {
namespace {

constexpr std::size_t kPlayerLineLength = 40;     // characters of the Russian player line at most
constexpr std::size_t kPlayerCaptionLength = 15;  // characters of "Фамилия и имя: "

/// K of the price formulas: 9 for a top-league club, 7 for a first-league one.
int LeagueFactor(const GameState& state) { return state.UserTeam <= kLeagueSize ? 9 : 7; }

constexpr int kBidAdditionRange = 1000;  // a bid adds Random(1000) dollars

// The user's own club and clubs with all 18 places filled never bid.
bool CanBid(const GameState& state, int slot) {
  return slot != state.UserTeam && SquadCount(state, slot) < kSquadSize;
}

}  // namespace

int AskingPrice(const GameState& state, int playerId) {
  // The division comes first: TotalSkill 250 gives 62, so a top-league club asks 62 x 9 x 100 =
  // 55800.
  return TotalSkill(state, playerId) / 4 * LeagueFactor(state) * 100;
}

SaleOffers MakeSaleOffers(const GameState& state, int playerId) {
  int factor = LeagueFactor(state);
  const int agents = state.Finance[kFinanceAgents].Expense;
  // Top league: no agents gives 9-4-1 = 5, so bidFactor is 400. Agents at 900 give 6, so 600. Any
  // other spending, such as 1500, gives 8, so 800. Even the best case, 62 x 800 + 999 = 50599,
  // stays under the 55800 asked.
  if (agents == 0) factor -= 4;
  if (agents == 900) factor -= 2;
  const int bidFactor = (factor - 1) * 100;

  SaleOffers offers{};
  int bidders = 0;
  // The qualifying clubs are counted first, so the draw loop below always finds an unused
  // qualifying slot and ends.
  for (int s = 1; s <= kClubCount; ++s) bidders += CanBid(state, s);
  if (bidders > kSaleOfferCount) bidders = kSaleOfferCount;

  for (int k = 0; k < bidders; ++k) {
    int slot = 0;
    bool taken = false;
    // Slots are drawn again until one can bid and has not bid earlier in this call, so no club
    // bids twice.
    do {
      slot = Random(kClubCount) + 1;
      taken = false;
      for (int earlier = 0; earlier < k; ++earlier) taken = taken || offers[static_cast<std::size_t>(earlier)].BuyerSlot == slot;
    } while (!CanBid(state, slot) || taken);
    offers[static_cast<std::size_t>(k)] = {slot, TotalSkill(state, playerId) / 4 * bidFactor + Random(kBidAdditionRange)};
  }
  return offers;
}

int HighestPossibleBid(const GameState& state, int playerId) {
  // This is the MakeSaleOffers formula with only the final minus 1 applied to the factor, plus the
  // largest addition of 999.
  return TotalSkill(state, playerId) / 4 * ((LeagueFactor(state) - 1) * 100) + kBidAdditionRange - 1;
}

MessageCode SellToBidder(GameState& state, const SaleChoice& choice, const SaleOffers& offers, int offer) {
  // An out-of-range row or a row past the last bid changes nothing.
  if (offer < 0 || offer >= kSaleOfferCount) return kMessageNothingDone;
  const SaleOffer& bid = offers[static_cast<std::size_t>(offer)];
  if (bid.BuyerSlot <= 0) return kMessageNothingDone;
  // The player goes to the buyer's first empty place.
  int freePlace = 1;
  while (freePlace <= kSquadSize && PlayerAt(state, bid.BuyerSlot, freePlace) != 0) ++freePlace;
  // The bidder had a free place when it bid; the player is never lost.
  if (freePlace > kSquadSize) return kMessageNothingDone;

  // The price counts both as cash and as player-sales income in the finance report. Only then does
  // the user's place empty and the buyer's place fill.
  state.Cash += bid.OfferPrice;
  state.Finance[kFinancePlayers].Income += bid.OfferPrice;
  PlayerAt(state, state.UserTeam, choice.SellPlace) = 0;
  PlayerAt(state, bid.BuyerSlot, freePlace) = choice.SellPlayerId;
  return kMessageNone;
}

void CloseSellScreen(GameState& state) { state.SellScreenUsed = 1; }

SellScreen SellScreenTexts(const GameState& state, const SaleChoice& choice, const SaleOffers& offers) {
  SellScreen screen;
  // The name is cut to 40 - 15 = 25 characters, so caption and name together stay within 40.
  screen.PlayerLine = {"SellPlayer", Translatable("SellPlayer", "Фамилия и имя: %1"),
                       {{Utf8Left(PlayerNames(choice.SellPlayerId), kPlayerLineLength - kPlayerCaptionLength)}}};
  const std::string_view position = PositionName(PlayerPositions(choice.SellPlayerId));
  // An unknown role gives the bare caption, without a placeholder to fill.
  screen.PositionLine = position.empty()
                            ? PlainText("SellPlayer", Translatable("SellPlayer", "Амплуа: "))
                            : TextPattern{"SellPlayer", Translatable("SellPlayer", "Амплуа:  %1"),
                                          {{std::string(position), "LeagueData"}}};
  screen.PriceLine = {"SellPlayer", Translatable("SellPlayer", "Цена: %1 $"),
                      {{std::to_string(AskingPrice(state, choice.SellPlayerId))}}};
  for (const SaleOffer& bid : offers) {
    // Bids stand from the front, so the first empty row ends the list and OfferRows counts the
    // bids.
    if (bid.BuyerSlot <= 0) break;
    const auto row = static_cast<std::size_t>(screen.OfferRows++);
    screen.Clubs[row] = SlotClubName(state, bid.BuyerSlot);
    screen.Prices[row] = std::to_string(bid.OfferPrice);
  }
  return screen;
}

}  // namespace turvel
