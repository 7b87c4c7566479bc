// The squad screen: its table, the marks, exchanging places and choosing a
// player for sale.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "ClubFixtures.h"
#include "club/Team.h"
#include "data/Display.h"
#include "data/MessageCodes.h"

namespace turvel {
namespace {

// Looks a column up by its Kind rather than by its index, so the checks below do not depend on
// column order. Throwing makes a missing kind fail the test instead of returning a wrong column.
const TableColumn& Column(const std::vector<TableColumn>& table, SquadColumn kind) {
  for (const auto& column : table) {
    if (column.Kind == kind) return column;
  }
  throw std::logic_error("column missing");
}

// Slot 1 holds only a goalkeeper on place 1 and a forward on place 12, and every other place is
// empty. The table has 19 rows: rows 0 to 10 are places 1 to 11, row 11 is the separator, and rows
// 12 to 18 are places 12 to 18.
TEST(SquadTable, NineteenRowsWithSeparatorAndEmptyPlaces) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  const int keeper = built.Put(1, 1, kGoalkeeper);
  // Skills are shown in tenths with a leading space: 77 becomes " 7.7", 5 becomes " 0.5" and 120
  // becomes " 12.0".
  state.Skill(keeper, kSpeed) = 77;
  state.Skill(keeper, kShooting) = 5;
  state.Skill(keeper, kTackling) = 120;
  state.Skill(keeper, kDribbling) = 11;
  // The three values are read back below as games (3), goals (12) and injury (4).
  state.PlayerSeasonStats[keeper] = {3, 12, 4};
  const int forward = built.Put(1, 12, kForward);
  SquadMarks marks;
  const SquadScreen screen = ShowSquad(state, marks);

  // Headers are checked by position here; row contents are checked by Kind below.
  ASSERT_EQ(screen.Table.size(), 10u);
  const char* heads[] = {"Номер", "Имя и фамилия", "С", "У", "О", "В", "И", "М", "А", "Пи"};
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(screen.Table[i].Header, heads[i]);

  const auto& number = Column(screen.Table, SquadColumn::Number);
  EXPECT_EQ(number.Rows[0], " 1");
  // Row 10 is place 11, which is empty, yet the number column still shows its number.
  EXPECT_EQ(number.Rows[10], " 11");  // an empty place still shows its number
  EXPECT_EQ(number.Rows[11], "-----");
  EXPECT_EQ(number.Rows[12], " 12");
  EXPECT_EQ(number.Rows[18], " 18");
  // The separator row fills each column with dashes of its own width: 5 for number and position,
  // 41 for the name and 6 for the columns looped over below.
  EXPECT_EQ(Column(screen.Table, SquadColumn::Name).Rows[11], std::string(41, '-'));
  EXPECT_EQ(Column(screen.Table, SquadColumn::Position).Rows[11], "-----");
  for (SquadColumn c : {SquadColumn::Speed, SquadColumn::Games, SquadColumn::Injury}) {
    EXPECT_EQ(Column(screen.Table, c).Rows[11], "------");
  }

  EXPECT_EQ(Column(screen.Table, SquadColumn::Name).Rows[0], PlayerNames(keeper));
  EXPECT_EQ(Column(screen.Table, SquadColumn::Speed).Rows[0], " 7.7");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Shooting).Rows[0], " 0.5");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Tackling).Rows[0], " 12.0");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Dribbling).Rows[0], " 1.1");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Games).Rows[0], "  3");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Goals).Rows[0], "  12");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Position).Rows[0], " В");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Injury).Rows[0], "  4");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Position).Rows[12], " А");
  EXPECT_EQ(Column(screen.Table, SquadColumn::Name).Rows[12], PlayerNames(forward));
  // An empty place leaves every column except Number blank.
  for (const auto& column : screen.Table) {
    if (column.Kind != SquadColumn::Number) {
      EXPECT_EQ(column.Rows[1], "") << column.Header;  // place 2 is empty
    }
  }
  EXPECT_EQ(screen.ClubName, ShortClubName(ClubNames(1)));
  EXPECT_EQ(Rendered(screen.CityLine), "г. " + ClubCity(ClubNames(1)));
}

// Line strength is zeroed first, so a positive goalkeeper rating proves that ShowSquad recomputes
// the ratings instead of showing the stored ones. Ratings[0] is the goalkeeper and Ratings[3] the
// attack, both as tenths text.
TEST(SquadTable, RatingsAreRecomputedAndTacticNamed) {
  auto state = NewGameState(20);
  const int club = state->ClubOf(20);
  state->LineStrength[club] = {};
  state->Tactic[20] = 3;
  SquadMarks marks;
  SquadScreen screen = ShowSquad(*state, marks);
  EXPECT_GT(state->LineStrength[club].Goalkeeper, 0);
  EXPECT_EQ(screen.Ratings[0], TenthsText(state->LineStrength[club].Goalkeeper));
  EXPECT_EQ(screen.Ratings[3], TenthsText(state->LineStrength[club].Attack));
  EXPECT_EQ(screen.Tactic, "Крепость");
  // Code 7 has no name, so the tactic text comes back empty.
  state->Tactic[20] = 7;
  EXPECT_EQ(ShowSquad(*state, marks).Tactic, "");  // unknown code: the screen keeps its text
}

// The four named codes give their names, while 4 and 255 give empty text. Slot 19 is set to
// "Штурм" on every pass, so a line that read the wrong slot would show up in every case except the
// first.
TEST(SquadTable, TacticLineFollowsTheUsersSlotOnly) {
  auto state = NewGameState(20);
  for (const auto& [code, line] : {std::pair<std::uint8_t, std::string_view>{kTacticStorm, "Штурм"},
                                   {kTacticAttack, "Атака"}, {kTacticDefence, "Защита"},
                                   {kTacticFortress, "Крепость"}, {4, ""}, {255, ""}}) {
    state->Tactic[20] = code;
    state->Tactic[19] = kTacticStorm;  // another club's tactic is not the user's
    EXPECT_EQ(SquadTacticLine(*state), line) << int{code};
  }
}

// Rows map to places as in the table above, and at most two places can be marked. With places 1
// and 12 marked, the click on row 5 is ignored. The separator click is only recorded and does not
// count as a mark. A second click on a marked row unmarks it, which frees room for place 18. Row
// 19 lies past the table and is ignored.
TEST(SquadMarks, ClickRules) {
  SquadMarks marks;
  EXPECT_EQ(marks.ClickRow(0), SquadMarks::Click::Marked);      // place 1
  EXPECT_EQ(marks.ClickRow(12), SquadMarks::Click::Marked);     // place 12
  EXPECT_EQ(marks.ClickRow(5), SquadMarks::Click::Ignored);     // a third mark
  EXPECT_EQ(marks.Count(), 2);
  EXPECT_TRUE(marks.IsMarked(1));
  EXPECT_TRUE(marks.IsMarked(12));
  EXPECT_EQ(marks.ClickRow(11), SquadMarks::Click::Separator);
  EXPECT_TRUE(marks.SeparatorClicked());
  EXPECT_EQ(marks.ClickRow(12), SquadMarks::Click::Unmarked);
  EXPECT_EQ(marks.ClickRow(18), SquadMarks::Click::Marked);     // place 18
  EXPECT_EQ(marks.MarkedPlaces(), (std::vector<int>{1, 18}));
  EXPECT_EQ(marks.ClickRow(19), SquadMarks::Click::Ignored);
}

// Row 2 is place 3. Marking it puts "* " before the name, and a second click takes the star away.
TEST(SquadMarks, MarkedNamesCarryAStar) {
  HandBuiltState built(1);
  const int p = built.Put(1, 3, kDefender);
  SquadMarks marks;
  marks.ClickRow(2);
  const auto table = SquadTableWithMarks(*built.state, marks);
  EXPECT_EQ(Column(table, SquadColumn::Name).Rows[2], "* " + PlayerNames(p));
  marks.ClickRow(2);
  EXPECT_EQ(Column(SquadTableWithMarks(*built.state, marks), SquadColumn::Name).Rows[2], PlayerNames(p));
}

// The fourth argument of Put is the player's skill value: a goalkeeper with 30, a starting
// defender with 20 and a reserve defender with 60.
TEST(Exchange, MarkedPlacesAndItsRefusals) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  built.Put(1, 1, kGoalkeeper, 30);
  const int starter = built.Put(1, 2, kDefender, 20);
  const int reserve = built.Put(1, 12, kDefender, 60);
  SquadMarks marks;
  // The comma runs ShowSquad first, which recomputes the line ratings, and then reads the starting
  // defence value.
  const int defenceBefore = (ShowSquad(state, marks), state.LineStrength[1].Defence);

  // One mark: nothing at all, the mark stays.
  marks.ClickRow(1);
  // Row 1 is place 2. With only one mark the exchange is refused, the game state stays the same,
  // and the mark is kept.
  const auto beforeOneMark = CopyOf(state);
  EXPECT_EQ(ExchangeMarkedPlaces(state, marks), kMessageNothingDone);
  EXPECT_TRUE(marks.IsMarked(2));
  EXPECT_TRUE(SameGame(state, *beforeOneMark));

  // A starter and a reserve: exchanged, and the ratings shown change at once.
  marks.ClickRow(12);
  // A successful exchange clears both marks. The ratings change only when ShowSquad recomputes
  // them.
  EXPECT_EQ(ExchangeMarkedPlaces(state, marks), kMessageNone);
  EXPECT_EQ(marks.Count(), 0);
  EXPECT_EQ(PlayerAt(state, 1, 2), reserve);
  EXPECT_EQ(PlayerAt(state, 1, 12), starter);
  ShowSquad(state, marks);
  // The defender rated 60 replaces the one rated 20 in the eleven, and defence rises by 2 × (60 −
  // 20) = 80.
  EXPECT_EQ(state.LineStrength[1].Defence, defenceBefore + 2 * (60 - 20));

  // The separator clicked first: the marks go, nobody moves.
  marks.ClickRow(11);
  marks.ClickRow(1);
  marks.ClickRow(12);
  const auto beforeSeparator = CopyOf(state);
  EXPECT_EQ(ExchangeMarkedPlaces(state, marks), kMessageNothingDone);
  EXPECT_TRUE(SameGame(state, *beforeSeparator));
  EXPECT_EQ(marks.Count(), 0);
  EXPECT_FALSE(marks.SeparatorClicked());

  // A player and an empty place: he moves, his old place is empty.
  marks.ClickRow(1);
  marks.ClickRow(5);
  EXPECT_EQ(ExchangeMarkedPlaces(state, marks), kMessageNone);
  EXPECT_EQ(PlayerAt(state, 1, 2), 0);
  EXPECT_EQ(PlayerAt(state, 1, 6), reserve);
}

// The cases follow the order of the checks. A used sell screen refuses even a valid defender. A
// single empty place counts as nothing chosen. Two marks are refused even when one of them is
// empty. Selling the only goalkeeper is refused.
TEST(SaleChoice, RefusalsInOrder) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  const int keeper = built.Put(1, 1, kGoalkeeper);
  const int defender = built.Put(1, 2, kDefender);

  struct Case {
    const char* what;
    std::vector<int> rows;  // rows clicked
    int sellScreenUsed;
    MessageCode expected;
  } cases[] = {
      {"limit before anything", {1}, 1, kMessageSellLimit},
      {"nothing marked", {}, 0, kMessageChoosePlayer},
      {"an empty place", {7}, 0, kMessageChoosePlayer},
      {"two marked", {1, 7}, 0, kMessageChooseOnePlayer},
      {"the only goalkeeper", {0}, 0, kMessageSellGoalkeeper},
      {"a defender", {1}, 0, kMessageNone},
  };
  // Each case starts with fresh marks and sets SellScreenUsed, so the sale limit is 0 in every
  // case after the first.
  for (const Case& c : cases) {
    state.SellScreenUsed = static_cast<std::uint8_t>(c.sellScreenUsed);
    SquadMarks marks;
    for (int row : c.rows) marks.ClickRow(row);
    SaleChoice choice;
    EXPECT_EQ(CheckSaleChoice(state, marks, choice), c.expected) << c.what;
    // The choice records the player's id and his place: row 1 gives place 2.
    if (c.expected == kMessageNone) {
      EXPECT_EQ(choice.SellPlayerId, defender);
      EXPECT_EQ(choice.SellPlace, 2);
    } else {
      // A refused choice leaves SellPlayerId at 0.
      EXPECT_EQ(choice.SellPlayerId, 0) << c.what;
    }
  }

  // With a second goalkeeper, even a reserve one, either may be sold.
  const int spare = built.Put(1, 14, kGoalkeeper);
  SquadMarks marks;
  marks.ClickRow(0);
  SaleChoice choice;
  EXPECT_EQ(CheckSaleChoice(state, marks, choice), kMessageNone);
  EXPECT_EQ(choice.SellPlayerId, keeper);
  // Clear drops the first mark. Without it the second click would make two marks and the check
  // would answer kMessageChooseOnePlayer.
  marks.Clear();
  marks.ClickRow(14);
  EXPECT_EQ(CheckSaleChoice(state, marks, choice), kMessageNone);
  EXPECT_EQ(choice.SellPlayerId, spare);
}

}  // namespace
}  // namespace turvel
