/*
 * Checks the league tables as the game reads them. Each club entry and player name is encoded to
 * code page 1251 and back to show that it fits. Its byte length, uniqueness and shape are then
 * tested on the encoded bytes. Roles, position words and tactic words are checked by index, and
 * slot names through a zeroed GameState with one slot filled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "data/Cp1251.h"
#include "data/LeagueData.h"

namespace turvel {
namespace {

/// True when the text survives encoding to 1251 (nothing turned into '?').
bool FitsCp1251(const std::string& utf8) { return Cp1251ToUtf8(Utf8ToCp1251(utf8)) == utf8; }

/// An upper-case Russian letter in code page 1251.
bool IsCapitalLetter(char b) {
  // The cast to unsigned char keeps bytes above 0x7F positive, so the range test holds whether
  // char is signed or not.
  const auto u = static_cast<unsigned char>(b);
  return (u >= 0xC0 && u <= 0xDF) || u == 0xA8;
}

// Each entry must read "name (city)". For "Ураган (Тверь)" in UTF-8 the name takes 12 bytes, so
// the blank is at 12 and "(" is at 13, and byte 11 belongs to a letter rather than to a second
// blank.
TEST(LeagueData, ClubEntriesHaveTheirFormAndFit) {
  std::set<std::string> seen;
  int quoted = 0;
  for (int c = 1; c <= kClubCount; ++c) {
    const std::string& entry = ClubNames(c);
    SCOPED_TRACE(entry);
    EXPECT_TRUE(FitsCp1251(entry));
    EXPECT_LE(Utf8ToCp1251(entry).size(), 28u);
    EXPECT_TRUE(seen.insert(entry).second) << "duplicate";
    // name, blank, "(", city, ")"
    const auto open = entry.find('(');
    ASSERT_NE(open, std::string::npos);
    // This is needed before entry[open - 2] is read, since the unsigned index would otherwise wrap
    // below zero.
    ASSERT_GE(open, 2u);
    EXPECT_EQ(entry[open - 1], ' ');
    EXPECT_NE(entry[open - 2], ' ');
    EXPECT_EQ(entry.back(), ')');
    // The first ")" must be the last byte, so no closing parenthesis comes earlier.
    EXPECT_EQ(entry.find(')'), entry.size() - 1);
    EXPECT_FALSE(ClubCity(entry).empty());
    if (entry.find('"') != std::string::npos) ++quoted;
  }
  EXPECT_GE(quoted, 3);
}

// Only the first "(" and the next ")" are used. The name is what precedes the blank before "(",
// and an entry without "(" is its own name with an empty city.
TEST(LeagueData, ShortNameAndCitySplit) {
  struct Case {
    const char* entry;
    const char* name;
    const char* city;
  };
  const Case cases[] = {
      {"Ураган (Тверь)", "Ураган", "Тверь"},
      {"\"Нива\" (Курск)", "\"Нива\"", "Курск"},
      {"Звезда Востока (Хабаровск)", "Звезда Востока", "Хабаровск"},
      {"\"Русич (2)\" (Санкт-Петербург)", "\"Русич", "2"},  // only the first "(" and the next ")" count
      {"Без города", "Без города", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortClubName(c.entry), c.name) << c.entry;
    EXPECT_EQ(ClubCity(c.entry), c.city) << c.entry;
  }
  EXPECT_EQ(ShortClubName(ClubNames(20)), "Ураган");
}

TEST(LeagueData, PlayerNamesAreDistinctAndHaveTheirForm) {
  std::set<std::string> seen;
  for (int p = 1; p <= kPlayerCount; ++p) {
    const std::string& name = PlayerNames(p);
    SCOPED_TRACE(name);
    EXPECT_TRUE(seen.insert(name).second) << "duplicate";
    EXPECT_TRUE(FitsCp1251(name));
    // Lengths and capitals are checked on the 1251 bytes, where each letter is one byte, so
    // bytes[0] and bytes[blank + 1] are whole letters.
    const std::string bytes = Utf8ToCp1251(name);
    EXPECT_LE(bytes.size(), 25u);
    EXPECT_GE(bytes.size(), 9u);
    EXPECT_LE(bytes.size(), 21u);
    const auto blank = bytes.find(' ');
    ASSERT_NE(blank, std::string::npos);
    // Finding no blank after the first means a name has exactly one.
    EXPECT_EQ(bytes.find(' ', blank + 1), std::string::npos);
    EXPECT_TRUE(IsCapitalLetter(bytes[0]));
    EXPECT_TRUE(IsCapitalLetter(bytes[blank + 1]));
  }
}

TEST(LeagueData, RolesGiveEveryElevenAKeeperAndEveryClubTwo) {
  for (int c = 1; c <= kClubCount; ++c) {
    SCOPED_TRACE(c);
    // Players are numbered 18 per club, so club c starts after 18 * (c - 1). For club 9 that is
    // 144, and place 18 is player 162.
    const int first = 18 * (c - 1);
    EXPECT_EQ(PlayerPositions(first + 1), kGoalkeeper);
    int keepers = 0;
    for (int p = 1; p <= kSquadSize; ++p) {
      const int role = PlayerPositions(first + p);
      EXPECT_GE(role, 1);
      EXPECT_LE(role, 4);
      keepers += role == kGoalkeeper;
    }
    EXPECT_GE(keepers, 2);
  }
  // A few cells of the role table that differ from the common pattern.
  EXPECT_EQ(PlayerPositions(18 * 8 + 18), kGoalkeeper);   // club 9, place 18
  EXPECT_EQ(PlayerPositions(18 * 20 + 9), kMidfielder);   // club 21, place 9
  EXPECT_EQ(PlayerPositions(18 * 30 + 11), kMidfielder);  // club 31, place 11
  EXPECT_EQ(PlayerPositions(18 * 6 + 14), kGoalkeeper);   // club 7, place 14
}

TEST(LeagueData, DisplayWords) {
  EXPECT_EQ(PositionName(1), "Вратарь");
  EXPECT_EQ(PositionName(4), "Нападающий");
  EXPECT_EQ(PositionName(0), "");
  EXPECT_EQ(TacticName(0), "Штурм");
  EXPECT_EQ(TacticName(3), "Крепость");
  EXPECT_EQ(TacticName(4), "");
}

TEST(LeagueData, SlotNamesFollowTheClubInTheSlot) {
  auto state = std::make_unique<GameState>();
  // memset zeroes every byte, so only slot 3 names a club.
  std::memset(state.get(), 0, sizeof(GameState));
  state->Slots[3] = {3, 20};
  EXPECT_EQ(SlotClubName(*state, 3), ClubNames(20));
  EXPECT_EQ(SlotShortName(*state, 3), "Ураган");
}

}  // namespace
}  // namespace turvel
