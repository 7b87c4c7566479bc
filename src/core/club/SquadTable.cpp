/*
 * Builds the player table one column at a time: a header, and 19 strings with the separator at row
 * kSeparatorRow and places 1..18 at the rows RowOfPlace gives them. PlaceOfRow and RowOfPlace
 * convert between table rows and squad places, skipping the separator row, so a click there maps
 * to no place. ClubHeadingOf and LineRatingTexts supply the club name, the city line and the four
 * ratings that the squad and club views show beside the table.
 */
#include "club/SquadTable.h"

#include "data/Cp1251.h"
#include "data/Display.h"
#include "data/LeagueData.h"
#include "data/Squad.h"
#include "data/Translatable.h"

namespace turvel {
namespace {

/// Longest name text a row shows before the mark.
constexpr std::size_t kNameWidth = 40;

// A value outside the enum gets an empty header.
std::string_view HeaderOf(SquadColumn column) {
  switch (column) {
    case SquadColumn::Number: return Translatable("SquadTable", "Номер");
    case SquadColumn::Name: return Translatable("SquadTable", "Имя и фамилия");
    case SquadColumn::Speed: return Translatable("SquadTable", "С");
    case SquadColumn::Shooting: return Translatable("SquadTable", "У");
    case SquadColumn::Tackling: return Translatable("SquadTable", "О");
    case SquadColumn::Dribbling: return Translatable("SquadTable", "В");
    case SquadColumn::Games: return Translatable("SquadTable", "И");
    case SquadColumn::Goals: return Translatable("SquadTable", "М");
    case SquadColumn::Position: return Translatable("SquadTable", "А");
    case SquadColumn::Injury: return Translatable("SquadTable", "Пи");
  }
  return {};
}

/// The separator row's text: 41 dashes in the name column, 5 in the number
/// and letter columns, 6 elsewhere.
std::string SeparatorOf(SquadColumn column) {
  switch (column) {
    case SquadColumn::Name: return std::string(41, '-');
    case SquadColumn::Number:
    case SquadColumn::Position: return std::string(5, '-');
    default: return std::string(6, '-');
  }
}

std::string CellOf(const GameState& state, SquadColumn column, int place, int player, bool marked) {
  // The number column is filled for every place, even an empty one. Every other column stays empty
  // where the place holds no player.
  if (column == SquadColumn::Number) return " " + std::to_string(place);
  if (player <= 0) return {};
  const PlayerSeasonRecord& stats = state.PlayerSeasonStats[player];
  switch (column) {
    case SquadColumn::Name: {
      // The name is cut to 40 characters before the "* " mark is added, so a marked name can be 42
      // characters long.
      std::string name = Utf8Left(PlayerNames(player), kNameWidth);
      return marked ? "* " + name : name;
    }
    // Skills show in tenths after one space; games, goals and injury rounds show after two.
    case SquadColumn::Speed: return " " + TenthsText(state.Skill(player, kSpeed));
    case SquadColumn::Shooting: return " " + TenthsText(state.Skill(player, kShooting));
    case SquadColumn::Tackling: return " " + TenthsText(state.Skill(player, kTackling));
    case SquadColumn::Dribbling: return " " + TenthsText(state.Skill(player, kDribbling));
    case SquadColumn::Games: return "  " + std::to_string(stats.Games);
    case SquadColumn::Goals: return "  " + std::to_string(stats.Goals);
    case SquadColumn::Position: return std::string(PositionLetter(PlayerPositions(player)));
    case SquadColumn::Injury: return "  " + std::to_string(stats.InjuryRounds);
    case SquadColumn::Number: break;
  }
  return {};
}

}  // namespace

int PlaceOfRow(int row) {
  // Row 0 gives place 1, row 10 gives place 11, row 11 (the separator) gives 0, row 12 gives place
  // 12 and row 18 gives place 18.
  if (row >= 0 && row < kSeparatorRow) return row + 1;
  if (row > kSeparatorRow && row < kSquadTableRows) return row;
  return 0;
}

// This is the inverse of PlaceOfRow for places 1..18: place 11 goes to row 10 and place 12 to row
// 12.
int RowOfPlace(int place) { return place <= kElevenSize ? place - 1 : place; }

std::string_view PositionLetter(int positionCode) {
  switch (positionCode) {
    case kGoalkeeper: return Translatable("SquadTable", " В");
    case kDefender: return Translatable("SquadTable", " З");
    case kMidfielder: return Translatable("SquadTable", " П");
    case kForward: return Translatable("SquadTable", " А");
    // Any other role code gets no letter.
    default: return {};
  }
}

std::vector<TableColumn> BuildSquadTable(const GameState& state, int slot, std::span<const SquadColumn> columns,
                                         const PlaceMarks* marks) {
  std::vector<TableColumn> table;
  for (SquadColumn column : columns) {
    TableColumn list{column, std::string(HeaderOf(column)), {}};
    list.Rows[kSeparatorRow] = SeparatorOf(column);
    for (int place = 1; place <= kSquadSize; ++place) {
      // A null pointer means no place is marked. The marks are indexed by place, not by row.
      const bool marked = marks != nullptr && (*marks)[place];
      // Writing through RowOfPlace never touches row 11, which keeps the separator set above.
      list.Rows[static_cast<std::size_t>(RowOfPlace(place))] =
          CellOf(state, column, place, PlayerAt(state, slot, place), marked);
    }
    table.push_back(std::move(list));
  }
  return table;
}

ClubHeading ClubHeadingOf(const GameState& state, int slot) {
  const std::string& entry = SlotClubName(state, slot);
  // The short name and the city both come from the slot's one club-name entry.
  return {ShortClubName(entry), {"SquadTable", Translatable("SquadTable", "г. %1"), {{ClubCity(entry)}}}};
}

std::array<std::string, 4> LineRatingTexts(const GameState& state, int slot) {
  // These are the ratings stored by the last ComputeLineStrength for this club. ShowSquad and
  // CreateInfoTable recompute them before calling this.
  const LineRatings& lines = state.LineStrength[state.ClubOf(slot)];
  return {TenthsText(lines.Goalkeeper), TenthsText(lines.Defence), TenthsText(lines.Midfield),
          TenthsText(lines.Attack)};
}

}  // namespace turvel
