// The player table shared by the squad, training and other-club screens:
// 19 rows (places 1..11, a separator row, places 12..18), one list per column.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/Translatable.h"

namespace turvel {

constexpr int kSquadTableRows = kSquadSize + 1;  ///< 18 places and the separator row
constexpr int kSeparatorRow = kElevenSize;       ///< the row between the eleven and the reserves

/// The columns a player table can show, in their left-to-right order.
enum class SquadColumn {
  Number,     ///< "Номер": the place number
  Name,       ///< "Имя и фамилия"
  Speed,      ///< "С"
  Shooting,   ///< "У"
  Tackling,   ///< "О"
  Dribbling,  ///< "В"
  Games,      ///< "И": league games this season
  Goals,      ///< "М": league goals this season
  Position,   ///< "А": the role letter
  Injury,     ///< "Пи": rounds still out injured
};

/// The squad screen shows all ten columns.
inline constexpr std::array kSquadScreenColumns = {
    SquadColumn::Number,    SquadColumn::Name,  SquadColumn::Speed, SquadColumn::Shooting,
    SquadColumn::Tackling,  SquadColumn::Dribbling, SquadColumn::Games, SquadColumn::Goals,
    SquadColumn::Position,  SquadColumn::Injury};
/// The training screen leaves out games and goals.
inline constexpr std::array kTrainingColumns = {SquadColumn::Number,   SquadColumn::Name,     SquadColumn::Speed,
                                         SquadColumn::Shooting, SquadColumn::Tackling, SquadColumn::Dribbling,
                                         SquadColumn::Position, SquadColumn::Injury};
/// The other club's view leaves out games, goals and injuries.
inline constexpr std::array kTeamInfoColumns = {SquadColumn::Number,   SquadColumn::Name,     SquadColumn::Speed,
                                         SquadColumn::Shooting, SquadColumn::Tackling, SquadColumn::Dribbling,
                                         SquadColumn::Position};

/// Places marked on the squad screen, by SquadPlace 1..18.
using PlaceMarks = OneBased<bool, kSquadSize>;

/// One column list of a player table.
struct TableColumn {
  SquadColumn Kind;                              ///< what the column shows
  std::string Header;                            ///< its head text (context "SquadTable")
  std::array<std::string, kSquadTableRows> Rows;  ///< rows 0..18
};

/// The SquadPlace of a table row: rows 0..10 are places 1..11, rows 12..18
/// places 12..18; 0 for the separator row or a row outside the table.
int PlaceOfRow(int row);
/// The table row of a SquadPlace 1..18.
int RowOfPlace(int place);

/// The position letter of a role: " В", " З", " П", " А" (context "SquadTable");
/// empty for another code.
std::string_view PositionLetter(int positionCode);

/// The table of the club in a slot with the given columns. A marked place's
/// name carries "* " in front.
std::vector<TableColumn> BuildSquadTable(const GameState& state, int slot, std::span<const SquadColumn> columns,
                                         const PlaceMarks* marks = nullptr);

/// A club's name and city line as the squad screens head them.
struct ClubHeading {
  std::string Name;      ///< the club name without the city
  TextPattern CityLine;  ///< "г. " + city
};
ClubHeading ClubHeadingOf(const GameState& state, int slot);

/// The four line ratings of a club as shown next to "Вратарь :", "Защита :",
/// "Полузащита :" and "Атака :".
std::array<std::string, 4> LineRatingTexts(const GameState& state, int slot);

}  // namespace turvel
