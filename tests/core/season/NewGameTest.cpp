// A new game: the first round of season 2001.
#include <gtest/gtest.h>

#include <set>

#include "ScriptedRandom.h"
#include "StateFixtures.h"
#include "data/Cp1251.h"
#include "data/LeagueData.h"
#include "data/Squad.h"
#include "season/NewGame.h"

namespace turvel {
namespace {

// Slot 1 gets 67 and slot 32 gets 38. Two pairs of neighbours share a value, 58 for slots 10 and
// 11 and 40 for slots 29 and 30, which is where halves round to even.
TEST(NewGame, SkillRangeTableRoundsHalvesToEven) {
  const int expected[kClubCount + 1] = {0,  67, 66, 65, 64, 63, 62, 61, 60, 59, 58, 58, 57, 56, 55, 54, 53,
                                        52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 40, 39, 38};
  for (int c = 1; c <= kClubCount; ++c) EXPECT_EQ(SkillRange(c), expected[c]) << c;
}

// For three seeds each slot holds the club of the same number. Club c owns players 18(c−1)+1 to
// 18c, and each skill lies in 11..SkillRange(c)+10, for example 11..77 for club 1 and 11..48 for
// club 32.
TEST(NewGame, ClubsSquadsAndSkillsAreGradedBySlot) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    auto state = NewGameState(1, seed);
    std::vector<int> highest(kClubCount + 1, 0);
    for (int c = 1; c <= kClubCount; ++c) {
      EXPECT_EQ(state->Slots[c].SlotKey, c);
      EXPECT_EQ(state->Slots[c].ClubId, c);
      for (int p = 18 * (c - 1) + 1; p <= 18 * c; ++p) {
        for (int k = 0; k < kSkillCount; ++k) {
          ASSERT_GE(state->Skill(p, k), 11);
          ASSERT_LE(state->Skill(p, k), SkillRange(c) + 10);
          highest[static_cast<std::size_t>(c)] = std::max(highest[static_cast<std::size_t>(c)], state->Skill(p, k));
        }
      }
    }
    // 72 draws a club: the top of the range is reached or nearly so.
    EXPECT_GE(highest[1], 70);
    // 48 is exactly the upper bound for slot 32 (38 + 10).
    EXPECT_LE(highest[32], 48);
  }
}

// For three user slots and four seeds, exactly ten squads have 17 players, with place 18 empty.
// The user's squad is never one of them, and no player id appears in two places; empty places read
// as 0 and are skipped.
TEST(NewGame, TenComputerClubsLosePlaceEighteen) {
  for (int user : {1, 20, 32}) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
      auto state = NewGameState(user, seed);
      int shortened = 0;
      std::set<int> players;
      for (int s = 1; s <= kClubCount; ++s) {
        const int count = SquadCount(*state, s);
        if (count == 17) {
          ++shortened;
          EXPECT_EQ(PlayerAt(*state, s, 18), 0);
          EXPECT_NE(s, user);
        } else {
          EXPECT_EQ(count, 18);
        }
        for (int place = 1; place <= kSquadSize; ++place) {
          const int p = PlayerAt(*state, s, place);
          EXPECT_TRUE(p == 0 || players.insert(p).second) << p;
        }
      }
      EXPECT_EQ(shortened, 10);
      EXPECT_EQ(SquadCount(*state, user), 18);
    }
  }
}

TEST(NewGame, MoneyStadiumSeasonAndSettings) {
  struct Case {
    int user;
    int seats;
    int homeClubChosen;
  };
  // The stadium seats depend on the user's slot, and HomeClubChosen is 1 only for slot 20.
  for (const Case c : {Case{1, 37400, 0}, Case{20, 16500, 1}, Case{32, 3300, 0}}) {
    auto state = NewGameState(c.user, 9);
    SCOPED_TRACE(c.user);
    EXPECT_EQ(state->StadiumSeats, c.seats);
    EXPECT_EQ(state->HomeClubChosen, c.homeClubChosen);
    EXPECT_EQ(state->UserTeam, c.user);
    // Cash runs from 20000 to 24900 in steps of 100, fifty values, which matches the first draw
    // being Random(50).
    EXPECT_GE(state->Cash, 20000);
    EXPECT_LE(state->Cash, 24900);
    EXPECT_EQ(state->Cash % 100, 0);
    EXPECT_EQ(state->CurrentRound, 1);
    EXPECT_EQ(state->SeasonYear, 2001);
    EXPECT_EQ(state->PitchQuality, 90);
    EXPECT_EQ(state->Tactic[c.user], kTacticDefence);
    EXPECT_EQ(state->SellScreenUsed, 0);
    // Category 0 income is a tenth of the seats (37400 gives 3740), categories 1 and 2 start with
    // expenses of 700 and 900, and the rest are zero.
    const FinanceLine expected[kFinanceCategoryCount] = {{c.seats / 10, 0}, {0, 700}, {0, 900},
                                                         {0, 0},            {0, 0},   {0, 0}};
    for (int g = 0; g < kFinanceCategoryCount; ++g) {
      EXPECT_EQ(state->Finance[static_cast<std::size_t>(g)].Income, expected[g].Income) << g;
      EXPECT_EQ(state->Finance[static_cast<std::size_t>(g)].Expense, expected[g].Expense) << g;
    }
    for (int s = 1; s <= kClubCount; ++s) {
      EXPECT_LE(state->Tactic[s], 3);
      EXPECT_EQ(state->StandingOrder[s], s);
      EXPECT_EQ(state->LeagueTable[s].Points + state->LeagueTable[s].Won, 0);
    }
    for (int p = 1; p <= kPlayerCount; ++p) {
      ASSERT_GE(state->TrainingFocus[p], 1);
      ASSERT_LE(state->TrainingFocus[p], 4);
      ASSERT_EQ(state->PlayerSeasonStats[p].InjuryRounds, 0);
    }
  }
}

TEST(NewGame, HistoryStartsFromTheInitialSlots) {
  auto state = NewGameState(20, 4);
  for (int c = 1; c <= kClubCount; ++c) {
    // Slots 17 to 32 form the second league of 16, so they are numbered 1 to 16 there (slot 20 is
    // 4).
    EXPECT_EQ(state->PositionHistory[c][1][0], c <= 16 ? c : c - 16);
    EXPECT_EQ(state->PositionHistory[c][1][1], 0);
    EXPECT_EQ(state->PositionHistory[c][2][0], 0);
    for (int i = 1; i <= kSeasonCount; ++i) {
      EXPECT_EQ(state->SeasonHistory[c][i].Year, 2000 + i);
      EXPECT_EQ(state->SeasonHistory[c][i].FinalPosition, c);
      EXPECT_EQ(state->SeasonHistory[c][i].CupStage, 16);
      EXPECT_EQ(state->SeasonHistory[c][i].CupWon, 0);
    }
  }
}

// 32 distinct values with a smallest of 1 and a largest of 32 can only be every slot from 1 to 32
// once. Ties after the 16th stay empty.
TEST(NewGame, CupDrawUsesEverySlotOnce) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    auto state = NewGameState(20, seed);
    std::set<int> drawn;
    for (int t = 1; t <= 16; ++t) {
      EXPECT_TRUE(drawn.insert(state->CupTies[t].TeamA).second);
      EXPECT_TRUE(drawn.insert(state->CupTies[t].TeamB).second);
      EXPECT_EQ(state->CupTies[t].GoalsA + state->CupTies[t].GoalsB, 0);
    }
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 32);
    for (int t = 17; t <= kCupTieCount; ++t) {
      EXPECT_EQ(state->CupTies[t].TeamA, 0);
      EXPECT_EQ(state->CupTies[t].TeamB, 0);
    }
  }
}

TEST(NewGame, ElevensAreOrderedAndRatedAndAListIsOffered) {
  auto state = NewGameState(20, 6);
  for (int s = 1; s <= kClubCount; ++s) {
    GameState copy = *state;
    // AutoLineup on a copy changes neither squads nor line ratings, so NewGame has already applied
    // it to every club.
    AutoLineup(copy, s);
    EXPECT_EQ(std::memcmp(&copy.Squads, &state->Squads, sizeof copy.Squads), 0) << s;
    EXPECT_EQ(std::memcmp(&copy.LineStrength, &state->LineStrength, sizeof copy.LineStrength), 0) << s;
    EXPECT_GT(state->LineStrength[s].Goalkeeper, 0);
  }
  for (int k = 1; k <= kTransferOffers; ++k) EXPECT_NE(state->TransferList[k].Slot, 0) << k;
}

TEST(NewGame, OverwritesEverythingButSavedAtAndTheTailOfSaveName) {
  auto state = ZeroState();
  // Every byte is first filled with 0x5A, so any byte NewGame leaves alone shows up as 0x5A.
  std::memset(state.get(), 0x5A, sizeof(GameState));
  WriteText(state->SavedAt, "12.03.2004  10:11:12");
  WriteText(state->SaveName, "Очень длинное название игры");  // 27 characters
  state->UserTeam = 7;
  // Injuries are cleared only after the elevens are ordered, so the first
  // line-up still sees those of the game before; start from none here.
  std::memset(&state->PlayerSeasonStats, 0, sizeof state->PlayerSeasonStats);
  // Seed 5 and user 7 match the NewGameState(7, 5) built below, so both runs see the same draws.
  SetFixedSeed(5);
  NewGame(*state);
  EXPECT_EQ(ReadText(state->SavedAt), "12.03.2004  10:11:12");
  EXPECT_EQ(ReadText(state->SaveName), "Master Of Universe");
  // The old 27-character name's bytes from 18 onward survive: "ание игры" plus one byte still
  // holding the fill.
  EXPECT_EQ(std::string(state->SaveName.Chars + 18, 10), Utf8ToCp1251("ание игры") + "\x5A");
  const auto reserved = reinterpret_cast<const std::uint8_t*>(&state->Reserved);
  for (std::size_t i = 0; i < sizeof state->Reserved; ++i) EXPECT_EQ(reserved[i], 0);
  for (int l = 1; l <= 2; ++l) {
    for (int h = 1; h <= 16; ++h) {
      for (int a = 1; a <= 16; ++a) EXPECT_EQ(state->LeagueResults[l][h][a].Played, 0);
    }
  }
  // The whole state is a function of UserTeam and the draws.
  auto fresh = NewGameState(7, 5);
  WriteText(fresh->SavedAt, "12.03.2004  10:11:12");
  // Bytes NewGame does not write are copied or filled as in the old state before the byte-wise
  // comparison: the save-name tail, the SavedAt tail, the padding fields and each season record's
  // padding.
  std::memcpy(fresh->SaveName.Chars + 18, state->SaveName.Chars + 18, 10);
  std::memcpy(fresh->SavedAt.Chars + 20, state->SavedAt.Chars + 20, 10);
  fresh->Padding929[0] = fresh->Padding929[1] = fresh->Padding929[2] = 0x5A;
  fresh->Padding20327 = fresh->Padding33279 = 0x5A;
  for (int c = 1; c <= kClubCount; ++c) {
    for (int i = 1; i <= kSeasonCount; ++i) std::memset(fresh->SeasonHistory[c][i].Padding, 0x5A, 3);
  }
  const auto* a = reinterpret_cast<const std::uint8_t*>(fresh.get());
  const auto* b = reinterpret_cast<const std::uint8_t*>(state.get());
  for (std::size_t i = 0; i < sizeof(GameState); ++i) ASSERT_EQ(a[i], b[i]) << "offset " << i;
}

TEST(NewGame, DrawsInTheStatedOrder) {
  RecordingRandom record;
  auto state = ZeroState();
  state->UserTeam = 20;
  {
    ScopedRandomSource use(record);
    NewGame(*state);
  }
  // NewGame reseeds exactly once.
  EXPECT_EQ(record.reseeds, 1);
  std::vector<int> expected{50};
  // All 32 slots draw a tactic, the user's too, even though the user's result is replaced by
  // defence.
  expected.insert(expected.end(), 32, 4);  // tactics
  // Each club draws 18 players × 4 skills = 72 values, each from Random(SkillRange(c)).
  for (int c = 1; c <= kClubCount; ++c) expected.insert(expected.end(), 18 * 4, SkillRange(c));
  ASSERT_GT(record.ranges.size(), expected.size());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), record.ranges.begin()));
  // Then Random(32) for the free places and the transfer list, Random(4) for the
  // 576 training choices, and Random(32) for the cup draw.
  auto it = record.ranges.begin() + static_cast<std::ptrdiff_t>(expected.size());
  // This works only because no Random(4) appears among the Random(32) draws before training.
  const auto training = std::find(it, record.ranges.end(), 4);
  EXPECT_GE(training - it, 10 + 11);
  EXPECT_TRUE(std::all_of(it, training, [](int n) { return n == 32; }));
  EXPECT_TRUE(std::all_of(training, training + kPlayerCount, [](int n) { return n == 4; }));
  EXPECT_GE(record.ranges.end() - (training + kPlayerCount), 32);
  EXPECT_TRUE(std::all_of(training + kPlayerCount, record.ranges.end(), [](int n) { return n == 32; }));
}

TEST(NewGame, TacticOfTheUserIsDefenceAndOthersAreDrawn) {
  ScriptedRandom script;
  // The first draw is Random(50): 49 gives 20000 + 49 × 100 = 24900.
  script.Then(50, 49);  // cash 24,900
  for (int s = 1; s <= kClubCount; ++s) script.Then(4, s % 4);
  auto state = ZeroState();
  state->UserTeam = 5;
  // Only the first 33 draws are scripted here; the rest come from a recorder.
  class Chain final : public RandomSource {
   public:
    Chain(ScriptedRandom& first, int count) : first_(first), count_(count) {}
    // The post-decrement sends exactly the first 33 calls (1 cash and 32 tactics) to the script
    // and every later call to the generator.
    int Next(int n) override { return count_-- > 0 ? first_.Next(n) : rest_.Below(n); }
    // A no-op, so the reseed inside NewGame does not upset the scripted order.
    void Reseed() override {}

   private:
    ScriptedRandom& first_;
    int count_;
    // The fixed seed 99 makes the unscripted draws repeat from run to run.
    Xoshiro256 rest_{99};
  } chain(script, 33);
  {
    ScopedRandomSource use(chain);
    NewGame(*state);
  }
  EXPECT_EQ(state->Cash, 24900);
  // Slot 5 draws 1 like the others but gets defence; every other slot keeps its s % 4.
  for (int s = 1; s <= kClubCount; ++s) EXPECT_EQ(state->Tactic[s], s == 5 ? kTacticDefence : s % 4) << s;
}

}  // namespace
}  // namespace turvel
