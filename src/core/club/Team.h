// The squad screen's logic: the user's squad table, marking two places,
// exchanging them and choosing a player for sale.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "club/SquadTable.h"
#include "data/GameState.h"
#include "data/MessageCodes.h"

namespace turvel {

/// The player chosen for sale on the squad screen, handed to the sell screen.
struct SaleChoice {
  int SellPlayerId = 0;  ///< the player
  int SellPlace = 0;     ///< his SquadPlace in the user's squad
};

/// The marks of the squad screen; they live only while the screen is open.
class SquadMarks {
 public:
  /// What a click on a row of the name column did.
  enum class Click {
    Separator,  ///< the separator row: remembered, nothing else
    Marked,     ///< the place is now marked
    Unmarked,   ///< the place was marked and is not any more
    Ignored,    ///< a third mark, or a row outside the table: nothing changes
  };

  /// A click on a row of the name column (the screen plays "Click" for every one).
  Click ClickRow(int row);
  /// Clears every mark and the separator flag.
  void Clear();

  int Count() const;
  bool IsMarked(int place) const { return marked_[place]; }
  bool SeparatorClicked() const { return separatorClicked_; }
  /// The marked places in increasing order.
  std::vector<int> MarkedPlaces() const;
  const PlaceMarks& Marks() const { return marked_; }

 private:
  PlaceMarks marked_{};            ///< per SquadPlace
  bool separatorClicked_ = false;  ///< the separator row was clicked since the last clear
};

/// Exchanges the players on two places of the user's squad; nothing else.
void ExchangePlaces(GameState& state, int placeA, int placeB);

/// "Замена": exchanges the two marked places and clears the marks:
/// kMessageNone ("Click" is played and the screen redraws with `ShowSquad`).
/// kMessageNothingDone leaves the game as it was: with not exactly two marks
/// the marks stay; when the separator row had been clicked the marks are
/// cleared without an exchange. The screen then shows the table with the marks
/// as they are, without a sound.
MessageCode ExchangeMarkedPlaces(GameState& state, SquadMarks& marks);

/// "Продажа": kMessageNone after filling `choice`, or the refusal:
/// kMessageSellLimit when the sell screen was used this round,
/// kMessageChoosePlayer when nothing (or an empty place) is marked,
/// kMessageChooseOnePlayer when two places are marked, kMessageSellGoalkeeper
/// when the marked player is the club's only goalkeeper.
MessageCode CheckSaleChoice(const GameState& state, const SquadMarks& marks, SaleChoice& choice);

/// The user club's tactic as the squad screen shows it; empty for an unknown
/// code (the screen then keeps the text it had).
std::string_view SquadTacticLine(const GameState& state);

/// Everything the squad screen shows.
struct SquadScreen {
  std::string ClubName;                    ///< the club name without the city
  TextPattern CityLine;                    ///< "г. " + city
  std::array<std::string, 4> Ratings;      ///< goalkeeper, defence, midfield, attack
  std::string_view Tactic;                 ///< the tactic name; empty for an unknown code (keep the old text)
  std::vector<TableColumn> Table;          ///< the ten column lists
};
/// Recomputes the user club's line ratings, clears the marks and returns the
/// screen's content.
SquadScreen ShowSquad(GameState& state, SquadMarks& marks);
/// The table with the current marks, after a click changed them.
std::vector<TableColumn> SquadTableWithMarks(const GameState& state, const SquadMarks& marks);

}  // namespace turvel
