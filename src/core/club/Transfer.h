// The buy screen's logic: the computer clubs' offers and buying one of them.
#pragma once

#include <array>
#include <string>

#include "data/Display.h"
#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"

namespace turvel {

constexpr Rgb kBuyNameColumnColour{64, 128, 128};  ///< background of the name column
constexpr Rgb kBuyPriceColumnColour{44, 133, 82};  ///< background of the price column

/// The offer number that stands for "no row selected": `BuyOffer` still
/// refuses a full squad, and otherwise finds no offer.
constexpr int kNoOfferSelected = 0;

/// Buys offer k (1..11): kMessageNone when the player moved to the user's club,
/// kMessageSquadFull when the squad already has 18 players (tested first, even
/// for an empty entry or a k outside 1..11), kMessageNothingDone for an entry
/// without an offer, kMessageNoCashToBuy when the price is above the cash.
MessageCode BuyOffer(GameState& state, int offer);

/// Closing the buy screen: a player bought lands on the first empty place,
/// an empty starting place among them, so the user's line strength is
/// counted again. Everything that buys for the user ends this way.
void CloseBuyScreen(GameState& state);

/// One row of the buy table; all five texts empty for an entry without an offer.
struct TransferRow {
  std::string Name;      ///< "Имя и фамилия": the offered player
  std::string Price;     ///< "Цена": the price in dollars
  std::string Position;  ///< "А": the role letter (context "SquadTable")
  std::string Injury;    ///< "Тр": " " + rounds out injured
  std::string Club;      ///< "Команда": the seller's full club entry
};
/// The eleven rows, entry 1 first.
std::array<TransferRow, kTransferOffers> TransferRows(const GameState& state);

/// "Наличные средства : " + cash + " $".
TextPattern CashLine(const GameState& state);

}  // namespace turvel
