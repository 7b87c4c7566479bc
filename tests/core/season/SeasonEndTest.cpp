// The season end: its screen, promotion and relegation, the histories and the new season.
#include <gtest/gtest.h>

#include <cstring>

#include "SeasonFixtures.h"
#include "season/Cup.h"
#include "season/HeadlessUi.h"
#include "season/LeagueRound.h"
#include "season/Messages.h"
#include "season/SeasonEnd.h"

namespace turvel {
namespace {

/// A finished season: every league's standing is the reverse of the slot order,
/// the whole cup has been played and every club's last history entry is its place.
std::unique_ptr<GameState> FinishedSeason(int userTeam, std::uint64_t seed = 4) {
  auto state = NewGameState(userTeam, seed);
  for (int p = 1; p <= kLeagueSize; ++p) {
    // Position p of the top league holds slot 17 - p, and position p of the first league holds
    // slot 33 - p. So slot 16 is champion, slot 1 is 16th and slot 17 is last of all.
    state->StandingOrder[p] = static_cast<std::uint8_t>(kLeagueSize + 1 - p);
    state->StandingOrder[kLeagueSize + p] = static_cast<std::uint8_t>(kClubCount + 1 - p);
  }
  for (const CupStage& stage : kCupStages) {
    // Each stage is played on its own cup day, so every tie through the final has a result.
    state->CurrentRound = static_cast<std::uint8_t>(stage.CupDay);
    PlayCupStage(*state);
  }
  for (int s = 1; s <= kClubCount; ++s) {
    const int position = StandingPosition(*state, s);
    // History keeps the place within the league, so position 20 is stored as 4; index 1 is the
    // first season, and the entry is its last round.
    state->PositionHistory[state->ClubOf(s)][1][kRoundsPerSeason] =
        static_cast<std::uint8_t>(position > kLeagueSize ? position - kLeagueSize : position);
  }
  state->CurrentRound = 31;
  return state;
}

TEST(StartNewSeason, PromotionRelegationAndRenumbering) {
  struct Case {
    int userTeam;     // slot in the finished season
    int position;     // its final position (standings are reversed)
    int nextSlot;     // its slot next season
  };
  const Case cases[] = {
      {1, 16, 18},   // 16th of the top league goes down to the first league's second place
      {2, 15, 17},
      {31, 18, 16},  // 2nd of the first league comes up to slot 16
      {32, 17, 15},
      {16, 1, 1},    // the champion plays in slot 1
      {20, 29, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userTeam);
    auto state = FinishedSeason(c.userTeam);
    ASSERT_EQ(StandingPosition(*state, c.userTeam), c.position);
    const GameState before = *state;
    StartNewSeason(*state);
    EXPECT_EQ(state->UserTeam, c.nextSlot);
    EXPECT_EQ(state->ClubOf(c.nextSlot), before.ClubOf(c.userTeam));
    // Next season's slots follow the final standings, except that positions 15 and 16 go down to
    // slots 17 and 18, and positions 17 and 18 come up to slots 15 and 16. Standings restart in
    // slot order, and each slot keeps its tactic whoever plays in it.
    for (int p = 1; p <= kClubCount; ++p) {
      const int club = before.ClubOf(before.StandingOrder[p]);
      int expectedSlot = p;
      if (p == 15) expectedSlot = 17;
      if (p == 16) expectedSlot = 18;
      if (p == 17) expectedSlot = 15;
      if (p == 18) expectedSlot = 16;
      EXPECT_EQ(state->ClubOf(expectedSlot), club) << "position " << p;
      EXPECT_EQ(state->Slots[p].SlotKey, p);
      EXPECT_EQ(state->StandingOrder[p], p);
      EXPECT_EQ(state->Tactic[p], before.Tactic[p]) << "tactics stay with the slot";
      // History: the season's final position, and next season's starting place.
      EXPECT_EQ(state->SeasonHistory[club][1].FinalPosition, p);
      // The starting place is again the place within the league: the relegated pair starts 1st and
      // 2nd of the first league, and the promoted pair starts 15th and 16th of the top league.
      int start = p > kLeagueSize ? p - kLeagueSize : p;
      if (p == 15) start = 1;
      if (p == 16) start = 2;
      if (p == 17) start = 15;
      if (p == 18) start = 16;
      EXPECT_EQ(state->PositionHistory[club][2][0], start) << "position " << p;
    }
  }
}

TEST(StartNewSeason, CupRecordOfEveryClub) {
  auto state = FinishedSeason(20);
  const GameState before = *state;
  StartNewSeason(*state);
  // Tie 31 is the final, tie 29 a semi-final and tie 1 a first-round tie.
  const CupTie& final = before.CupTies[31];
  const int winner = CupTieWinner(final);
  const int finalist = winner == final.TeamA ? final.TeamB : final.TeamA;
  const CupTie& semi = before.CupTies[29];
  const int semiLoser = CupTieWinner(semi) == semi.TeamA ? semi.TeamB : semi.TeamA;
  const CupTie& first = before.CupTies[1];
  const int firstLoser = CupTieWinner(first) == first.TeamA ? first.TeamB : first.TeamA;
  auto record = [&](int oldSlot) { return state->SeasonHistory[before.ClubOf(oldSlot)][1]; };
  // CupStage holds the furthest stage as its code: 1 for both finalists, 2 for a semi-final loser
  // and 16 for a first-round loser. Only the winner has CupWon set, which the sum below checks.
  EXPECT_EQ(record(winner).CupStage, 1);
  EXPECT_EQ(record(winner).CupWon, 1);
  EXPECT_EQ(record(finalist).CupStage, 1);
  EXPECT_EQ(record(finalist).CupWon, 0);
  EXPECT_EQ(record(semiLoser).CupStage, 2);
  EXPECT_EQ(record(firstLoser).CupStage, 16);
  EXPECT_EQ(record(firstLoser).CupWon, 0);
  int won = 0;
  for (int c = 1; c <= kClubCount; ++c) won += state->SeasonHistory[c][1].CupWon;
  EXPECT_EQ(won, 1);
}

TEST(StartNewSeason, ResetsTheSeasonAndDrawsANewCup) {
  auto state = FinishedSeason(20);
  state->LeagueTable[3].Points = 40;
  state->PlayerSeasonStats[7] = {20, 5, 3};
  state->LeagueResults[2][4][5] = {1, 2, 2};
  state->SellScreenUsed = 1;
  state->PitchQuality = 61;
  StartNewSeason(*state);
  // The year moves on by one from 2001, and the pitch comes back to 90 however worn it was.
  EXPECT_EQ(state->SeasonYear, 2002);
  EXPECT_EQ(state->CurrentRound, 1);
  EXPECT_EQ(state->PitchQuality, 90);
  EXPECT_EQ(state->SellScreenUsed, 0);
  EXPECT_EQ(state->LeagueTable[3].Points, 0);
  EXPECT_EQ(state->PlayerSeasonStats[7].InjuryRounds, 0);
  EXPECT_EQ(state->PlayerSeasonStats[7].Games, 0);
  EXPECT_EQ(state->LeagueResults[2][4][5].Played, 0);
  // The new draw fills only the 16 first-round ties; ties 17 to 31 stay empty.
  for (int t = 1; t <= 16; ++t) EXPECT_NE(state->CupTies[t].TeamA, 0);
  for (int t = 17; t <= 31; ++t) EXPECT_EQ(state->CupTies[t].TeamA, 0);
}

TEST(StartNewSeason, AgeingBonusAndTrainingAtTheExtremes) {
  struct Case {
    const char* name;
    int (*rule)(int);
    int cash;
    int cashAfter;
    int skill71, skill41, skill100, skill70;
    int focus;
  };
  // Highest and Lowest force each draw to an end of its range. A club under 20000 gets a bonus of
  // 10000 to 19900, and one from 20000 gets 4000 to 10900. A skill above 70 loses 0 to 29, one
  // from 41 to 70 loses 0 to 19, and focus 2 becomes 4 or 1.
  const Case cases[] = {
      {"poor club, highest draws", Highest, 19999, 19999 + 19900, 42, 22, 71, 51, 4},
      {"poor club, lowest draws", Lowest, 19999, 19999 + 10000, 71, 41, 100, 70, 1},
      {"richer club, highest draws", Highest, 20000, 20000 + 10900, 42, 22, 71, 51, 4},
      {"richer club, lowest draws", Lowest, 20000, 20000 + 4000, 71, 41, 100, 70, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = FinishedSeason(20);
    state->Cash = c.cash;
    const int p = 100;
    state->Skill(p, kSpeed) = 71;
    state->Skill(p, kShooting) = 41;
    state->Skill(p, kTackling) = 40;  // 40 or less never changes
    state->Skill(p, kDribbling) = 100;
    state->Skill(p + 1, kSpeed) = 5;  // below 11 becomes 11
    state->Skill(p + 1, kShooting) = 70;  // 70 is not above 70: loses at most 19
    state->TrainingFocus[p] = 2;
    state->TrainingFocus[p + 1] = 0;  // no training stays
    RuleRandom source(c.rule);
    {
      ScopedRandomSource use(source);
      StartNewSeason(*state);
    }
    // StartNewSeason reseeds the random source exactly once.
    EXPECT_EQ(source.reseeds, 1);
    EXPECT_EQ(state->Cash, c.cashAfter);
    EXPECT_EQ(state->Skill(p, kSpeed), c.skill71);
    EXPECT_EQ(state->Skill(p, kShooting), c.skill41);
    EXPECT_EQ(state->Skill(p, kTackling), 40);
    EXPECT_EQ(state->Skill(p, kDribbling), c.skill100);
    EXPECT_EQ(state->Skill(p + 1, kSpeed), 11);
    EXPECT_EQ(state->Skill(p + 1, kShooting), c.skill70);
    EXPECT_EQ(state->TrainingFocus[p], c.focus);
    EXPECT_EQ(state->TrainingFocus[p + 1], 0);
  }
}

class SeasonEndScreen : public ::testing::Test {
 protected:
  /// Puts the user's club at a final position by exchanging standings.
  static void PlaceUser(GameState& state, int position) {
    const int at = StandingPosition(state, state.UserTeam);
    // The user's slot takes the wanted position and the slot that held it takes the user's old
    // one, so each position is still held once.
    std::swap(state.StandingOrder[at], state.StandingOrder[position]);
  }
  static std::vector<int> Codes(const HeadlessUi& ui) {
    std::vector<int> codes;
    for (const ShownMessage& m : ui.Messages) codes.push_back(m.Code);
    return codes;
  }
};

TEST_F(SeasonEndScreen, ShowsLeadersOutsidersAndCupWinner) {
  auto state = FinishedSeason(20);
  const SeasonEndView view = ShowSeasonEnd(*state);
  // With reversed standings, the leaders are slots 16, 15 and 14 of the top league, then 32 and 31
  // of the first league. The outsiders are the top league's last two and slot 17, last of the
  // first league.
  EXPECT_EQ(view.Leaders, (std::array<int, 5>{16, 15, 14, 32, 31}));
  EXPECT_EQ(view.Outsiders, (std::array<int, 3>{2, 1, 17}));
  EXPECT_EQ(view.CupWinner, CupTieWinner(state->CupTies[31]));
  EXPECT_TRUE(view.NewSeasonOffered);
  EXPECT_FALSE(view.LastSeason);
}

TEST_F(SeasonEndScreen, ChampionOfTheLastSeason) {
  auto state = FinishedSeason(5);
  state->SeasonYear = 2011;
  PlaceUser(*state, 1);
  HeadlessUi ui(*state);
  const SeasonEndView view = ShowSeasonEnd(*state);
  EXPECT_FALSE(view.NewSeasonOffered);
  EXPECT_TRUE(view.LastSeason);
  // In the final season a champion hears of both the title and the end of the game, and no new
  // season is offered.
  ActivateSeasonEnd(*state, ui);
  EXPECT_EQ(Codes(ui), (std::vector<int>{kMessageChampion, kMessageLastSeasonOver}));
  CloseSeasonEndByButton(*state);
  EXPECT_EQ(state->SeasonYear, 2011);
  // The button leaves the year alone; SeasonEndClosed then starts a new game in slot 20, year
  // 2001, round 1.
  SeasonEndClosed(*state, view);  // after the last season a new game begins
  EXPECT_EQ(state->UserTeam, 20);
  EXPECT_EQ(state->SeasonYear, 2001);
  EXPECT_EQ(state->CurrentRound, 1);
}

TEST_F(SeasonEndScreen, LastOfTheFirstLeagueIsFired) {
  for (int year : {2004, 2011}) {
    SCOPED_TRACE(year);
    auto state = FinishedSeason(5);
    state->SeasonYear = year;
    // Position 32 is last of the first league. The user is fired whether or not it is the last
    // season, and the button alone starts a new game.
    PlaceUser(*state, 32);
    HeadlessUi ui(*state);
    const SeasonEndView view = ShowSeasonEnd(*state);
    EXPECT_FALSE(view.NewSeasonOffered);
    ActivateSeasonEnd(*state, ui);
    EXPECT_EQ(Codes(ui), (std::vector<int>{kMessageFired}));
    CloseSeasonEndByButton(*state);
    EXPECT_EQ(state->UserTeam, 20);
    EXPECT_EQ(state->SeasonYear, 2001);
  }
}

TEST_F(SeasonEndScreen, ClosingWithoutANewSeasonKeepsEverything) {
  auto state = FinishedSeason(5);
  PlaceUser(*state, 1);
  const GameState before = *state;
  HeadlessUi ui(*state);
  ui.StartsNewSeason = false;
  ui.ShowSeasonEnd();
  ui.ShowSeasonEnd();
  // With no new season taken, each opening shows the message again and the state stays equal byte
  // for byte.
  EXPECT_EQ(Codes(ui), (std::vector<int>{kMessageChampion, kMessageChampion}));  // shown at every opening
  EXPECT_EQ(std::memcmp(&before, state.get(), sizeof(GameState)), 0);
  ui.StartsNewSeason = true;
  ui.ShowSeasonEnd();
  // Taking the new season moves the champion from slot 5 to slot 1 in 2002.
  EXPECT_EQ(state->SeasonYear, 2002);
  EXPECT_EQ(state->UserTeam, 1);
}

}  // namespace
}  // namespace turvel
