// The invariants of the season engine's state, checked by the long tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "data/GameState.h"
#include "data/LeagueData.h"
#include "data/Squad.h"
#include "season/Cup.h"

namespace turvel {

/// The table rows of both leagues recomputed from the results grid.
inline OneBased<TableRow, kClubCount> TableFromResults(const GameState& state) {
  // Starts from all-zero rows, so a slot with no played match keeps an all-zero row.
  OneBased<TableRow, kClubCount> table{};
  for (int league = 1; league <= 2; ++league) {
    for (int h = 1; h <= kLeagueSize; ++h) {
      for (int a = 1; a <= kLeagueSize; ++a) {
        const MatchResult& m = state.LeagueResults[league][h][a];
        // Only played results count; the grid is indexed by league and home and away place.
        if (!m.Played) continue;
        // Rows are indexed by slot, so both leagues fill the one array.
        TableRow& home = table[SlotOfPlace(league, h)];
        TableRow& away = table[SlotOfPlace(league, a)];
        home.GoalsFor += m.HomeGoals;
        home.GoalsAgainst += m.AwayGoals;
        away.GoalsFor += m.AwayGoals;
        away.GoalsAgainst += m.HomeGoals;
        // A win is worth 3 points and a draw 1 to each side: a 2-1 home win adds Won and 3 Points
        // to home and Lost to away.
        if (m.HomeGoals > m.AwayGoals) {
          home.Won++, away.Lost++, home.Points += 3;
        } else if (m.HomeGoals < m.AwayGoals) {
          away.Won++, home.Lost++, away.Points += 3;
        } else {
          home.Drawn++, away.Drawn++, home.Points++, away.Points++;
        }
      }
    }
  }
  return table;
}

/// Checks what must hold after every week: 32 clubs on 32 slots, no player on
/// two places, both standings complete, rounds and years in range, no skill
/// below 11, table rows equal to the results grid, every played cup tie
/// decided and, after a played week, up-to-date line ratings.
inline void ExpectInvariants(const GameState& state, bool weekPlayed) {
  // 32 distinct ids whose least is 1 and greatest is 32 can only be 1 to 32, each once.
  std::set<int> clubs;
  for (const SlotEntry& entry : state.Slots) clubs.insert(entry.ClubId);
  EXPECT_EQ(clubs.size(), 32u);
  EXPECT_EQ(*clubs.begin(), 1);
  EXPECT_EQ(*clubs.rbegin(), 32);

  std::set<int> players;
  int placed = 0;
  for (int c = 1; c <= kClubCount; ++c) {
    for (int place = 1; place <= kSquadSize; ++place) {
      const int p = state.Squads[c][place];
      // Zero marks an empty place; an id out of range stops the check at once.
      if (p == 0) continue;
      ASSERT_GE(p, 1);
      ASSERT_LE(p, kPlayerCount);
      players.insert(p);
      ++placed;
    }
  }
  // The set is smaller than the count only when some id was counted twice.
  EXPECT_EQ(players.size(), static_cast<std::size_t>(placed)) << "a player stands on two places";

  for (int league = 1; league <= 2; ++league) {
    std::set<int> slots;
    for (int p = 1; p <= kLeagueSize; ++p) {
      // Each league's 16 standing positions must hold 16 distinct slots of that same league.
      const int slot = state.StandingOrder[SlotOfPlace(league, p)];
      EXPECT_EQ(LeagueOfSlot(slot), league);
      slots.insert(slot);
    }
    EXPECT_EQ(slots.size(), 16u);
  }

  EXPECT_GE(state.CurrentRound, 1);
  EXPECT_LE(state.CurrentRound, 31);
  EXPECT_GE(state.SeasonYear, 2001);
  EXPECT_LE(state.SeasonYear, 2011);
  EXPECT_GE(state.UserTeam, 1);
  EXPECT_LE(state.UserTeam, 32);
  for (int p = 1; p <= kPlayerCount; ++p) {
    for (int k = 0; k < kSkillCount; ++k) ASSERT_GE(state.Skill(p, k), 11) << "player " << p;
  }
  for (int s = 1; s <= kClubCount; ++s) EXPECT_EQ(state.Slots[s].SlotKey, s);

  const auto table = TableFromResults(state);
  for (int s = 1; s <= kClubCount; ++s) {
    const TableRow& row = state.LeagueTable[s];
    const TableRow& expected = table[s];
    // memcmp compares every byte, so the stored row must match the recomputed one in full.
    EXPECT_EQ(std::memcmp(&row, &expected, sizeof row), 0) << "table row of slot " << s;
    // Each club plays once per finished round: at round 5, Won + Drawn + Lost must be 4.
    EXPECT_EQ(row.Won + row.Drawn + row.Lost, state.CurrentRound - 1) << "slot " << s;
  }
  for (int t = 1; t <= kCupTieCount; ++t) {
    const CupTie& tie = state.CupTies[t];
    const CupStage* stage = nullptr;
    // Finds the cup stage whose tie range holds tie t.
    for (const CupStage& s : kCupStages) {
      if (t >= s.FirstTie && t <= s.LastTie) stage = &s;
    }
    // Once the round is past that stage's cup day, the tie must have a team and a winner, so its
    // goals can't be level.
    if (state.CurrentRound > stage->CupDay) {
      EXPECT_NE(tie.GoalsA, tie.GoalsB) << "cup tie " << t;
      EXPECT_NE(tie.TeamA, 0);
    }
  }
  if (weekPlayed) {
    // Recomputes on a copy so the checked state stays unchanged; line ratings are kept per club,
    // hence ClubOf.
    GameState recomputed = state;
    for (int s = 1; s <= kClubCount; ++s) {
      ComputeLineStrength(recomputed, s);
      const int c = state.ClubOf(s);
      EXPECT_EQ(std::memcmp(&recomputed.LineStrength[c], &state.LineStrength[c], sizeof(LineRatings)), 0)
          << "line ratings of slot " << s;
    }
  }
}

}  // namespace turvel
