// Whole careers played headless by the autopilot, 2001 to the end of 2011,
// checking the game state's invariants after every week.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SeasonFixtures.h"
#include "data/MessageCodes.h"
#include "season/Autopilot.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

/// The table rows of both leagues recomputed from the results grid.
OneBased<TableRow, kClubCount> TableFromResults(const GameState& state) {
  OneBased<TableRow, kClubCount> table{};
  for (int league = 1; league <= 2; ++league) {
    for (int h = 1; h <= kLeagueSize; ++h) {
      for (int a = 1; a <= kLeagueSize; ++a) {
        const MatchResult& m = state.LeagueResults[league][h][a];
        if (!m.Played) continue;
        TableRow& home = table[SlotOfPlace(league, h)];
        TableRow& away = table[SlotOfPlace(league, a)];
        home.GoalsFor += m.HomeGoals;
        home.GoalsAgainst += m.AwayGoals;
        away.GoalsFor += m.AwayGoals;
        away.GoalsAgainst += m.HomeGoals;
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

void ExpectInvariants(const GameState& state, bool weekPlayed) {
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
      if (p == 0) continue;
      ASSERT_GE(p, 1);
      ASSERT_LE(p, kPlayerCount);
      players.insert(p);
      ++placed;
    }
  }
  EXPECT_EQ(players.size(), static_cast<std::size_t>(placed)) << "a player stands on two places";

  for (int league = 1; league <= 2; ++league) {
    std::set<int> slots;
    for (int p = 1; p <= kLeagueSize; ++p) {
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
    EXPECT_EQ(std::memcmp(&row, &expected, sizeof row), 0) << "table row of slot " << s;
    EXPECT_EQ(row.Won + row.Drawn + row.Lost, state.CurrentRound - 1) << "slot " << s;
  }
  for (int t = 1; t <= kCupTieCount; ++t) {
    const CupTie& tie = state.CupTies[t];
    const CupStage* stage = nullptr;
    for (const CupStage& s : kCupStages) {
      if (t >= s.FirstTie && t <= s.LastTie) stage = &s;
    }
    if (state.CurrentRound > stage->CupDay) {
      EXPECT_NE(tie.GoalsA, tie.GoalsB) << "cup tie " << t;
      EXPECT_NE(tie.TeamA, 0);
    }
  }
  if (weekPlayed) {
    GameState recomputed = state;
    for (int s = 1; s <= kClubCount; ++s) {
      ComputeLineStrength(recomputed, s);
      const int c = state.ClubOf(s);
      EXPECT_EQ(std::memcmp(&recomputed.LineStrength[c], &state.LineStrength[c], sizeof(LineRatings)), 0)
          << "line ratings of slot " << s;
    }
  }
}

struct Career {
  int club;
  std::uint64_t seed;
};

#ifdef TURVEL_SHORT_CAREERS
// Sanitizer builds run slowly: one career per branch of the game's end, and
// one in which both goalkeepers are hurt at once.
const std::vector<Career> kCareers = {{20, 1}, {32, 2}, {16, 1}};
#else
// Every club (each starts with two goalkeepers) with three seeds.
const std::vector<Career> kCareers = [] {
  std::vector<Career> careers;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (int club = 1; club <= kClubCount; ++club) careers.push_back({club, seed});
  }
  return careers;
}();
#endif

/// What the autopilot leaves before a press: a legal eleven, the injured
/// resting, and no staff wage the cash cannot pay.
void ExpectPreparedClub(const GameState& state) {
  EXPECT_EQ(LineupRefusal(state), 0);
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, state.UserTeam, place);
    if (p > 0 && state.PlayerSeasonStats[p].InjuryRounds > 0) {
      EXPECT_EQ(state.TrainingFocus[p], 0) << "player " << p;
    }
  }
  EXPECT_LE(state.Finance[kFinanceMedical].Expense + state.Finance[kFinanceAgents].Expense, state.Cash);
}

TEST(Career, WholeCareersKeepTheInvariantsEveryWeek) {
  constexpr int kMaxWeeks = 20000;  // far beyond eleven seasons and a few restarts
  for (const Career& career : kCareers) {
    SCOPED_TRACE("club " + std::to_string(career.club) + " seed " + std::to_string(career.seed));
    auto state = NewGameState(career.club, career.seed);
    HeadlessUi ui(*state);
    int weeks = 0, seasonsEnded = 0;
    while (!(state->SeasonYear == kLastSeasonYear && state->CurrentRound == 31)) {
      ASSERT_LT(++weeks, kMaxWeeks);
      if (state->CurrentRound <= kRoundsPerSeason) {
        ASSERT_TRUE(PrepareUserClub(*state)) << "no legal eleven in " << state->SeasonYear << " round "
                                             << int(state->CurrentRound) << ": " << NoLegalElevenReason(*state);
        ExpectPreparedClub(*state);
      }
      const WeekOutcome outcome = PlayNextRound(*state, ui);
      ASSERT_NE(outcome, WeekOutcome::kRefused);
      seasonsEnded += outcome == WeekOutcome::kSeasonEndShown;
      ExpectInvariants(*state, outcome == WeekOutcome::kPlayed);
      for (const ShownMessage& m : ui.Messages) EXPECT_NE(m.Code, kMessageBankrupt) << "the autopilot never overspends";
      ui.Messages.clear();
      if (HasFatalFailure() || HasFailure()) return;
    }
    EXPECT_GE(seasonsEnded, 10);
  }
}

}  // namespace
}  // namespace turvel
