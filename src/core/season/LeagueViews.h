// The read-only league screens: the tables hub, the league table, the results
// grid and a club's calendar.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/Display.h"
#include "data/GameState.h"
#include "data/Translatable.h"
#include "season/LeagueRound.h"

namespace turvel {

/// The links of the tables hub, in screen order.
enum class TablesLink {
  TopLeague,     ///< "Высшая лига"
  FirstLeague,   ///< "Первая лига"
  Cup,           ///< "Кубок"
  Statistics,    ///< "Статистика"
  LeagueMatch,   ///< "Игра в чемпионате"
  CupMatch,      ///< "Игра в кубке"
  Calendar,      ///< "Календарь"
};
constexpr int kTablesLinkCount = 7;

/// One link of the hub.
struct HubLink {
  TablesLink Link;        ///< which link
  std::string_view Text;  ///< its caption (context "LeagueViews")
  bool Enabled;           ///< whether it can be pressed
};
/// The seven links: "Игра в чемпионате" while a league round is ahead, "Игра в
/// кубке" while the user's club has a tie in the cup stage ahead, the rest always.
std::array<HubLink, kTablesLinkCount> TablesHubLinks(const GameState& state);
/// The hub's date line: the current round's date, the year and " года"
/// ("29 марта 2001 года") while a league round is ahead, afterwards the year
/// and "-й год" ("2001-й год").
TextPattern TablesHubDateLine(const GameState& state);

/// One row of the league table.
struct LeagueTableRow {
  std::string Number;  ///< "Номер": the standing 1..16
  std::string Club;    ///< "Команда": the full club entry, a link
  std::string Won;     ///< "В"
  std::string Drawn;   ///< "Н"
  std::string Lost;    ///< "П"
  std::string Goals;   ///< "Мячи": for "-" against
  std::string Points;  ///< "Очки"
};
/// The league table of league 1 or 2.
struct LeagueTable {
  static constexpr std::array<std::string_view, 7> kHeads = {
      Translatable("LeagueViews", "Номер"), Translatable("LeagueViews", "Команда"), Translatable("LeagueViews", "В"),
      Translatable("LeagueViews", "Н"),     Translatable("LeagueViews", "П"),       Translatable("LeagueViews", "Мячи"),
      Translatable("LeagueViews", "Очки")};
  static constexpr std::string_view kResultsLink = Translatable("LeagueViews", "Результаты игр");
  std::array<LeagueTableRow, kLeagueSize> Rows;  ///< standings 1..16
};
LeagueTable LeagueTableOf(const GameState& state, int league);
/// The standing position 1..32 that pressing row 1..16 of a league's table opens.
int StandingPositionOfRow(int league, int row);
/// Colours of the 16 club names and of "Результаты игр": the name under the
/// mouse (`hoveredRow` 1..16, 0 none) blue, the others white; the results link
/// red while the mouse is over it, blue otherwise.
struct LeagueTableColours {
  std::array<Rgb, kLeagueSize> Names;  ///< rows 1..16
  Rgb ResultsLink;                     ///< "Результаты игр"
};
LeagueTableColours LeagueTableColoursFor(int hoveredRow, bool overResultsLink);

/// The results grid of league 1 or 2: rows and columns are the league's clubs
/// in slot order.
struct ResultsGrid {
  static constexpr std::string_view kNamesHead = Translatable("LeagueViews", "Команды");
  std::string_view Title;                         ///< "Результаты игр в Высшей лиге" / "... в Первой лиге"
  std::array<std::string, kLeagueSize> Numbers;   ///< row numbers 1..16 (also the column heads)
  std::array<std::string, kLeagueSize> Clubs;     ///< full club entries of the rows
  std::array<std::array<std::string, kLeagueSize>, kLeagueSize> Cells;  ///< [home - 1][away - 1]: "h-a" or empty
};
ResultsGrid ResultsGridOf(const GameState& state, int league);

/// One row of a club's calendar.
struct CalendarRow {
  std::string Round;     ///< "Тур": the league round 1..30
  std::string Date;      ///< "Дата": the round's date as stored, e.g. "29.03"
  TextPattern Opponent;  ///< "Соперник": the opponent's short name, " ", then "(д)" at home or "(г)" away
};
/// The calendar of the club in a TeamSlot: its 30 league matches of the season.
struct Calendar {
  static constexpr std::array<std::string_view, 3> kHeads = {
      Translatable("LeagueViews", "Тур"), Translatable("LeagueViews", "Дата"), Translatable("LeagueViews", "Соперник")};
  TextPattern Title;                               ///< "Календарь игр команды " + the full club entry
  TextPattern Season;                              ///< "в " + year + " году"
  std::array<CalendarRow, kFirstHalfRounds> Left;   ///< rounds 1..15
  std::array<CalendarRow, kFirstHalfRounds> Right;  ///< rounds 16..30
};
Calendar CalendarOf(const GameState& state, int slot);

}  // namespace turvel
