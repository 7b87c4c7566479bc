/*
 * Keeps the squad screen's marks, at most two places plus a separator flag, and turns them into
 * actions. ExchangeMarkedPlaces swaps the two marked players in the user's squad. CheckSaleChoice
 * accepts exactly one marked, non-goalkeeper-of-last-resort player for the sell screen. ShowSquad
 * recomputes ratings and clears the marks before building the table. SquadTableWithMarks rebuilds
 * the table after each ClickRow, so the "* " prefixes follow the marks.
 */
#include "club/Team.h"

#include <utility>

#include "data/LeagueData.h"
#include "data/MessageCodes.h"
#include "data/Squad.h"

namespace turvel {
namespace {

/// How many goalkeepers stand on places 1..18 of the club in a slot.
int GoalkeeperCount(const GameState& state, int slot) {
  int count = 0;
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    // Empty places (id 0) are not counted.
    count += p > 0 && PlayerPositions(p) == kGoalkeeper;
  }
  return count;
}

}  // namespace

SquadMarks::Click SquadMarks::ClickRow(int row) {
  // A separator click marks nothing. It is remembered so that a later exchange is cancelled.
  if (row == kSeparatorRow) {
    separatorClicked_ = true;
    return Click::Separator;
  }
  const int place = PlaceOfRow(row);
  if (place == 0) return Click::Ignored;
  if (marked_[place]) {
    marked_[place] = false;
    return Click::Unmarked;
  }
  // Unmarking is always allowed, but a third mark is refused.
  if (Count() >= 2) return Click::Ignored;
  marked_[place] = true;
  return Click::Marked;
}

void SquadMarks::Clear() {
  marked_ = {};
  separatorClicked_ = false;
}

int SquadMarks::Count() const {
  int count = 0;
  for (bool m : marked_) count += m;
  return count;
}

std::vector<int> SquadMarks::MarkedPlaces() const {
  std::vector<int> places;
  for (int place = 1; place <= kSquadSize; ++place) {
    if (marked_[place]) places.push_back(place);
  }
  return places;
}

void ExchangePlaces(GameState& state, int placeA, int placeB) {
  std::swap(PlayerAt(state, state.UserTeam, placeA), PlayerAt(state, state.UserTeam, placeB));
}

MessageCode ExchangeMarkedPlaces(GameState& state, SquadMarks& marks) {
  // Without exactly two marks, nothing happens and the marks stay.
  if (marks.Count() != 2) return kMessageNothingDone;
  MessageCode result = kMessageNothingDone;
  if (!marks.SeparatorClicked()) {
    const std::vector<int> places = marks.MarkedPlaces();
    // MarkedPlaces is ascending, so places[0] < places[1]. Only ids are swapped, so an empty place
    // can take part.
    ExchangePlaces(state, places[0], places[1]);
    result = kMessageNone;
  }
  // The marks are cleared both after an exchange and after a separator cancel.
  marks.Clear();
  return result;
}

MessageCode CheckSaleChoice(const GameState& state, const SquadMarks& marks, SaleChoice& choice) {
  // The round limit is checked first, so it is reported even when nothing is marked.
  if (state.SellScreenUsed != 0) return kMessageSellLimit;
  const std::vector<int> places = marks.MarkedPlaces();
  if (places.empty()) return kMessageChoosePlayer;
  if (places.size() > 1) return kMessageChooseOnePlayer;
  const int place = places.front();
  const int player = PlayerAt(state, state.UserTeam, place);
  // A marked empty place gets the same answer as no mark at all.
  if (player <= 0) return kMessageChoosePlayer;
  // Without a goalkeeper no round can be played until one is bought, and the
  // transfer list may offer none for weeks: the last one stays.
  if (PlayerPositions(player) == kGoalkeeper && GoalkeeperCount(state, state.UserTeam) == 1) {
    return kMessageSellGoalkeeper;
  }
  // `choice` is written only on success.
  choice = {player, place};
  return kMessageNone;
}

std::string_view SquadTacticLine(const GameState& state) { return TacticName(state.Tactic[state.UserTeam]); }

SquadScreen ShowSquad(GameState& state, SquadMarks& marks) {
  // Ratings are recomputed before the screen reads them, so they match the current squad.
  ComputeLineStrength(state, state.UserTeam);
  marks.Clear();
  const ClubHeading heading = ClubHeadingOf(state, state.UserTeam);
  return {heading.Name, heading.CityLine, LineRatingTexts(state, state.UserTeam),
          SquadTacticLine(state),
          BuildSquadTable(state, state.UserTeam, kSquadScreenColumns, &marks.Marks())};
}

std::vector<TableColumn> SquadTableWithMarks(const GameState& state, const SquadMarks& marks) {
  return BuildSquadTable(state, state.UserTeam, kSquadScreenColumns, &marks.Marks());
}

}  // namespace turvel
