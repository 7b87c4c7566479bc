#include "season/LeagueRound.h"

#include <algorithm>
#include <cstdint>

#include "data/Random.h"
#include "data/Squad.h"
#include "data/Translatable.h"
#include "season/QuickResult.h"

namespace turvel {
namespace {

using RoundTable = std::array<std::array<std::uint8_t, kFirstHalfRounds>, kLeagueSize>;

/// The opponent of team t (row) in first-half round c (column).
constexpr RoundTable kFixtures = {{
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {1, 8, 7, 6, 5, 4, 3, 10, 9, 16, 15, 14, 13, 12, 11},
    {4, 1, 5, 8, 7, 6, 2, 11, 12, 9, 13, 16, 15, 14, 10},
    {3, 5, 1, 7, 8, 2, 6, 12, 11, 13, 9, 15, 16, 10, 14},
    {6, 4, 3, 1, 2, 8, 7, 13, 14, 12, 11, 9, 10, 16, 15},
    {5, 7, 8, 2, 1, 3, 4, 14, 13, 15, 16, 10, 9, 11, 12},
    {8, 6, 2, 4, 3, 1, 5, 15, 16, 14, 10, 12, 11, 9, 13},
    {7, 2, 6, 3, 4, 5, 1, 16, 15, 10, 14, 11, 12, 13, 9},
    {10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8},
    {9, 16, 15, 14, 13, 12, 11, 2, 1, 8, 7, 6, 5, 4, 3},
    {12, 9, 13, 16, 15, 14, 10, 3, 4, 1, 5, 8, 7, 6, 2},
    {11, 13, 9, 15, 16, 10, 14, 4, 3, 5, 1, 7, 8, 2, 6},
    {14, 12, 11, 9, 10, 16, 15, 5, 6, 4, 3, 1, 2, 8, 7},
    {13, 15, 16, 10, 9, 11, 12, 6, 5, 7, 8, 2, 1, 3, 4},
    {16, 14, 10, 12, 11, 9, 13, 7, 8, 6, 2, 4, 3, 1, 5},
    {15, 10, 14, 11, 12, 13, 9, 8, 7, 2, 6, 3, 4, 5, 1},
}};

/// 0 when team t (row) plays at home in first-half round c (column), 1 away.
constexpr RoundTable kHomeFlags = {{
    {0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0},
    {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1},
    {0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0},
    {1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0},
    {0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0},
    {1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1},
    {1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1},
    {0, 1, 0, 1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0},
    {1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1},
    {0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0},
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0},
    {0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0},
    {1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0, 1},
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1},
    {1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1},
}};

/// Dates of league rounds 1..30, "dd.mm".
constexpr std::array<std::string_view, kRoundsPerSeason> kRoundDates = {
    "29.03", "04.04", "11.04", "18.04", "25.04", "02.05", "09.05", "16.05", "23.05", "03.06",
    "10.06", "17.06", "21.06", "24.06", "01.07", "15.07", "22.07", "29.07", "02.08", "08.08",
    "15.08", "22.08", "30.08", "09.09", "20.09", "26.09", "03.10", "17.10", "25.10", "30.10",
};

/// Skill gains after a win stop here; the adjustment after a loss has no upper cap.
constexpr int kWinSkillCap = 99;
/// No rule takes a skill below this.
constexpr int kSkillFloor = 11;
/// Players that each skill procedure changes.
constexpr int kPlayersChangedPerResult = 3;

std::size_t Index(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

/// The column of the schedule tables that league round 1..30 uses.
int ScheduleColumn(int round) { return round > kFirstHalfRounds ? round - kFirstHalfRounds : round; }

bool IsFit(const GameState& state, int player) { return state.PlayerSeasonStats[player].InjuryRounds == 0; }

/// Whether some place 1..18 of the club in a slot holds a player accepted by `qualifies`.
template <typename Qualifies>
bool AnySquadPlayer(const GameState& state, int slot, Qualifies qualifies) {
  for (int place = 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(state, slot, place);
    if (p > 0 && qualifies(p)) return true;
  }
  return false;
}

/// Draws places 1..18 until one holds a player accepted by `qualifies`. The
/// caller makes sure with AnySquadPlayer that one exists, so the draw ends.
template <typename Qualifies>
int DrawSquadPlayer(const GameState& state, int slot, Qualifies qualifies) {
  for (;;) {
    const int p = PlayerAt(state, slot, Random(kSquadSize) + 1);
    if (p > 0 && qualifies(p)) return p;
  }
}

/// Table of one result from the home side's view; the away row gets the mirror.
void BookResult(TableRow& row, int goalsFor, int goalsAgainst) {
  CountUp(row.GoalsFor, goalsFor);
  CountUp(row.GoalsAgainst, goalsAgainst);
  if (goalsFor > goalsAgainst) {
    CountUp(row.Won);
    CountUp(row.Points, 3);
  } else if (goalsFor < goalsAgainst) {
    CountUp(row.Lost);
  } else {
    CountUp(row.Drawn);
    CountUp(row.Points);
  }
}

/// The skill changes and table rows of one match.
void ProcessMatch(GameState& state, const RoundMatch& m) {
  if (m.HomeGoals < m.AwayGoals) {
    TrainAfterWin(state, m.Away);
    AdjustAfterLoss(state, m.Home);
  } else if (m.HomeGoals > m.AwayGoals) {
    TrainAfterWin(state, m.Home);
    AdjustAfterLoss(state, m.Away);
  } else {
    TrainAfterWin(state, m.Away);
    AdjustAfterLoss(state, m.Home);
    TrainAfterWin(state, m.Home);
    AdjustAfterLoss(state, m.Away);
  }
  BookResult(state.LeagueTable[m.Home], m.HomeGoals, m.AwayGoals);
  BookResult(state.LeagueTable[m.Away], m.AwayGoals, m.HomeGoals);
}

/// How a table row ranks, packed so that a larger number ranks higher: points,
/// then wins, fewer defeats, goals scored and fewer goals conceded.
std::uint64_t RankKey(const TableRow& row) {
  constexpr std::uint64_t kByteMax = 0xFF;
  return std::uint64_t{row.Points} << 32 | std::uint64_t{row.Won} << 24 | (kByteMax - row.Lost) << 16 |
         std::uint64_t{row.GoalsFor} << 8 | (kByteMax - row.GoalsAgainst);
}

}  // namespace

int FixtureOpponent(int team, int column) { return kFixtures[Index(team)][Index(column)]; }

bool IsHomeInFirstHalf(int team, int column) { return kHomeFlags[Index(team)][Index(column)] == 0; }

SlotFixture FixtureOfSlot(int slot, int round) {
  const bool secondHalf = round > kFirstHalfRounds;
  const int column = ScheduleColumn(round);
  const int team = PlaceInLeague(slot);
  return {SlotOfPlace(LeagueOfSlot(slot), FixtureOpponent(team, column)),
          IsHomeInFirstHalf(team, column) != secondHalf};
}

RoundMatches RoundPairings(int round) {
  RoundMatches matches{};
  const int column = ScheduleColumn(round);
  int made = 0;
  // Each pair once, met from the team the home-flag table puts at home in the
  // first half; the records follow the order of those teams.
  for (int t = 1; t <= kLeagueSize && made < kMatchesPerLeagueRound; ++t) {
    if (!IsHomeInFirstHalf(t, column)) continue;
    ++made;
    for (int league = 1; league <= 2; ++league) {
      const int slot = SlotOfPlace(league, t);
      const SlotFixture fixture = FixtureOfSlot(slot, round);
      matches[league][made] = {fixture.Home ? slot : fixture.Opponent, fixture.Home ? fixture.Opponent : slot, 0, 0};
    }
  }
  return matches;
}

RoundMatches BuildRoundFixtures(const GameState& state) {
  RoundMatches matches = RoundPairings(state.CurrentRound);
  for (int league = 1; league <= 2; ++league) {
    for (RoundMatch& m : matches[league]) {
      const Score score = QuickResult(state, m.Home, m.Away);
      m.HomeGoals = score.Home;
      m.AwayGoals = score.Away;
    }
  }
  return matches;
}

Score SettleUserLeagueScore(Score quick, const LiveMatchResult& live) {
  if (live.Minute == 90) return live.Final;
  return {std::max(quick.Home, live.Final.Home), std::max(quick.Away, live.Final.Away)};
}

RoundMatches PlayLeagueRound(GameState& state, GameUi& ui) {
  RoundMatches matches = BuildRoundFixtures(state);
  const int user = state.UserTeam;
  int userGoals = 0;  // the user's goals of the round, each one given to a scorer below

  for (RoundMatch& m : matches[LeagueOfSlot(user)]) {
    if (m.Home != user && m.Away != user) continue;
    const Score quick{m.HomeGoals, m.AwayGoals};
    const Score final = SettleUserLeagueScore(quick, ui.PlayUserMatch({m.Home, m.Away, quick, false}));
    m.HomeGoals = final.Home;
    m.AwayGoals = final.Away;
    userGoals = m.Home == user ? final.Home : final.Away;
    break;
  }

  for (int i = 1; i <= kMatchesPerLeagueRound; ++i) {
    ProcessMatch(state, matches[1][i]);
    ProcessMatch(state, matches[2][i]);
  }
  for (int league = 1; league <= 2; ++league) {
    for (const RoundMatch& m : matches[league]) {
      state.LeagueResults[league][PlaceInLeague(m.Home)][PlaceInLeague(m.Away)] = {
          1, static_cast<std::uint8_t>(m.HomeGoals), static_cast<std::uint8_t>(m.AwayGoals)};
    }
  }

  // Only the user's club keeps scorers; the goalkeeper on place 1 never scores.
  for (int n = userGoals; n > 0; --n) {
    const int scorer = PlayerAt(state, user, Random(10) + 2);
    if (scorer > 0) CountUp(state.PlayerSeasonStats[scorer].Goals);
  }
  for (int place = 1; place <= kElevenSize; ++place) {
    const int p = PlayerAt(state, user, place);
    if (p > 0) CountUp(state.PlayerSeasonStats[p].Games);
  }
  SortStandings(state);
  ComputeLineStrength(state, user);
  return matches;
}

void CloseRoundResults(GameState& state) {
  if (state.CurrentRound <= kRoundsPerSeason) state.CurrentRound++;
}

// When no squad member qualifies (for instance every player is set to no
// training), the procedures change nothing and draw nothing.
void TrainAfterWin(GameState& state, int slot) {
  auto trains = [&state](int p) { return IsFit(state, p) && state.Focus(p) != TrainingFocus::None; };
  if (!AnySquadPlayer(state, slot, trains)) return;
  for (int n = 0; n < kPlayersChangedPerResult; ++n) {
    const int p = DrawSquadPlayer(state, slot, trains);
    std::int32_t& skill = state.Skill(p, TrainedSkill(state.Focus(p)));
    skill = std::min(skill + Random(3) + 1, kWinSkillCap);
  }
}

void AdjustAfterLoss(GameState& state, int slot) {
  auto fit = [&state](int p) { return IsFit(state, p); };
  if (!AnySquadPlayer(state, slot, fit)) return;
  const int kind = Random(kSkillCount);
  for (int n = 0; n < kPlayersChangedPerResult; ++n) {
    const int p = DrawSquadPlayer(state, slot, fit);
    std::int32_t& skill = state.Skill(p, kind);
    skill = std::max(skill - Random(3) + 1, kSkillFloor);
  }
}

void SortStandings(GameState& state) {
  // A stable insertion sort by the packed key, so rows equal in all five keys
  // keep the previous order; the standings change little from round to round.
  for (int first = 1; first <= kClubCount; first += kLeagueSize) {
    std::uint8_t* order = &state.StandingOrder[first];
    for (int i = 1; i < kLeagueSize; ++i) {
      const std::uint8_t slot = order[i];
      const std::uint64_t key = RankKey(state.LeagueTable[slot]);
      int j = i;
      for (; j > 0 && RankKey(state.LeagueTable[order[j - 1]]) < key; --j) order[j] = order[j - 1];
      order[j] = slot;
    }
  }
}

int StandingPosition(const GameState& state, int slot) {
  for (int p = 1; p <= kClubCount; ++p) {
    if (state.StandingOrder[p] == slot) return p;
  }
  return 0;
}

std::string_view RoundDate(int round) { return kRoundDates[Index(round)]; }

TextPattern RoundDateText(int round, int year) {
  static constexpr std::array<std::string_view, 8> kMonths = {  // months 3..10
      Translatable("LeagueRound", "марта"),   Translatable("LeagueRound", "апреля"),
      Translatable("LeagueRound", "мая"),     Translatable("LeagueRound", "июня"),
      Translatable("LeagueRound", "июля"),    Translatable("LeagueRound", "августа"),
      Translatable("LeagueRound", "сентября"), Translatable("LeagueRound", "октября")};
  const std::string_view date = RoundDate(round);
  const int day = (date[0] - '0') * 10 + (date[1] - '0');
  const int month = (date[3] - '0') * 10 + (date[4] - '0');
  return {"LeagueRound",
          Translatable("LeagueRound", "%1 %2 %3 года"),
          {{std::to_string(day)}, {std::string(kMonths[static_cast<std::size_t>(month - 3)]), "LeagueRound"},
           {std::to_string(year)}}};
}

}  // namespace turvel
