// The sell screen's logic: bids of computer clubs for the user's player and
// the sale to one of them.
#pragma once

#include <array>
#include <string>

#include "club/Team.h"
#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"

namespace turvel {

constexpr int kSaleOfferCount = 5;  ///< at most five clubs bid

/// One bid for the player on sale.
struct SaleOffer {
  std::int32_t BuyerSlot = 0;   ///< TeamSlot of the bidding club, 0 = no bid
  std::int32_t OfferPrice = 0;  ///< the bid in dollars
};
using SaleOffers = std::array<SaleOffer, kSaleOfferCount>;

/// The asking price: (TotalSkill div 4) x K x 100, K = 9 in the top league, 7 in the first.
int AskingPrice(const GameState& state, int playerId);

/// Draws the bids of up to five computer clubs with a free squad place. Every
/// bid is below the asking price: the factor is lowered by 4 without transfer
/// agents, by 2 at 900 dollars, and by 1 in every case; up to 999 dollars are
/// added. Draws: per bid Random(32) until a club qualifies, then Random(1000).
SaleOffers MakeSaleOffers(const GameState& state, int playerId);

/// The highest bid `MakeSaleOffers` can ever draw for the player: transfer
/// agents at the top level (which the player may set at any time) and the
/// largest addition.
int HighestPossibleBid(const GameState& state, int playerId);

/// Sells the chosen player to bid `offer` (0-based row): kMessageNone, or
/// kMessageNothingDone, with nothing changed, when the row holds no bid.
MessageCode SellToBidder(GameState& state, const SaleChoice& choice, const SaleOffers& offers, int offer);

/// Closing the sell screen by any means uses up the round's sale.
void CloseSellScreen(GameState& state);

/// The texts of the sell screen.
struct SellScreen {
  TextPattern PlayerLine;    ///< "Фамилия и имя: " + name, at most 40 characters in Russian
  TextPattern PositionLine;  ///< "Амплуа: " + " Вратарь" etc.
  TextPattern PriceLine;     ///< "Цена: " + asking price + " $"
  std::array<std::string, kSaleOfferCount> Clubs;   ///< "Команда" column; rows past the last bid are absent
  std::array<std::string, kSaleOfferCount> Prices;  ///< "Цена" column
  int OfferRows = 0;         ///< how many rows the two lists hold
};
SellScreen SellScreenTexts(const GameState& state, const SaleChoice& choice, const SaleOffers& offers);

}  // namespace turvel
