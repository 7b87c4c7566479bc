// The headless player's week: resting the injured, paying the staff, buying
// (and selling first) when fit players run short, and forming a legal eleven.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "SeasonFixtures.h"
#include "club/SellPlayer.h"
#include "season/Autopilot.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

constexpr int kUser = 20;    // a first-league slot: bids use K = 7
constexpr int kSeller = 6;   // a computer club offering players
constexpr int kWeakest = 15;  // the place of the weakest field player in `Squad`

/// The user's full squad (keepers on places 1 and 12, all skills 50, the
/// field player on place 15 weaker), an empty transfer list and no cash.
class AutopilotFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pool.FullSquad(*state, kUser);
    for (int k = 0; k < kSkillCount; ++k) state->Skill(At(kWeakest), k) = 30;
  }

  int At(int place) const { return PlayerAt(*state, kUser, place); }
  void Injure(int place, int rounds = 3) {
    state->PlayerSeasonStats[At(place)].InjuryRounds = static_cast<std::uint8_t>(rounds);
  }
  /// Puts a player of a role on the seller's reserve place and offers him as entry k.
  int Offer(int k, int role, int price, int injury = 0) {
    const int place = kElevenSize + k;
    const int p = pool.Put(*state, kSeller + k, place, role, 60, 1, injury);
    state->TransferList[k] = {kSeller + k, place, price};
    return p;
  }
  std::vector<int> Squad() const {
    std::vector<int> players;
    for (int place = 1; place <= kSquadSize; ++place) players.push_back(At(place));
    return players;
  }

  std::unique_ptr<GameState> state = EmptyWorld(kUser);
  PlayerPool pool;
};

TEST_F(AutopilotFixture, FormsALegalElevenFromAnInjuredSquad) {
  state->Cash = 50000;
  const int keeper = At(1);
  Injure(1, 2);
  Injure(6, 5);
  PlayerAt(*state, kUser, 9) = 0;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), 0);
  EXPECT_EQ(state->TrainingFocus[keeper], 0);  // so he heals
  EXPECT_EQ(state->Finance[kFinanceMedical].Expense, 1300);
  EXPECT_EQ(state->Finance[kFinanceAgents].Expense, 0);

  state->PlayerSeasonStats[keeper].InjuryRounds = 0;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(state->TrainingFocus[keeper], 1);  // healed: back to training
}

TEST_F(AutopilotFixture, PaysTheMedicalStaffTheCashCovers) {
  struct Case {
    int cash;
    bool injured;
    int medicalBefore, agentsBefore;
    int medical;  // the level set
  };
  const Case cases[] = {
      {50000, true, 0, 900, 1300},   // everyone heals
      {1300, true, 700, 1500, 1300},  // the wages exactly
      {1299, true, 1300, 0, 700},     // one heals per round
      {699, true, 700, 900, 0},       // no wage the cash cannot pay
      {50000, false, 1300, 900, 0},  // nobody to heal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cash " + std::to_string(c.cash) + (c.injured ? " injured" : " fit"));
    state->Cash = c.cash;
    state->PlayerSeasonStats[At(kWeakest)].InjuryRounds = c.injured ? 4 : 0;
    state->Finance[kFinanceMedical].Expense = c.medicalBefore;
    state->Finance[kFinanceAgents].Expense = c.agentsBefore;
    ASSERT_TRUE(PrepareUserClub(*state));
    EXPECT_EQ(state->Finance[kFinanceMedical].Expense, c.medical);
    EXPECT_EQ(state->Finance[kFinanceAgents].Expense, 0);
    EXPECT_EQ(state->Cash, c.cash);  // the wages are paid by the round, not here
  }
}

// Random squads with random injuries and gaps: whenever the fit players make
// a legal eleven, the autopilot forms one; when they do not, the fittest
// players play if they make an eleven at all; otherwise every man a legal
// eleven can hold plays. No player is ever lost or doubled.
TEST_F(AutopilotFixture, LegalElevenWheneverTheSquadAllowsOne) {
  std::mt19937 rng(7);
  const std::vector<int> all = Squad();
  int legal = 0, injuredPlay = 0, shortPlay = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<int> players = all;
    std::shuffle(players.begin(), players.end(), rng);
    int fitKeepers = 0, fitField = 0;
    for (int place = 1; place <= kSquadSize; ++place) {
      const int p = players[static_cast<std::size_t>(place - 1)];
      const bool gap = rng() % (round % 2 == 0 ? 10 : 3) == 0;  // every other squad thin
      PlayerAt(*state, kUser, place) = gap ? 0 : p;
      state->PlayerSeasonStats[p].InjuryRounds = static_cast<std::uint8_t>(rng() % 3 == 0 ? 1 + rng() % 9 : 0);
      if (gap || state->PlayerSeasonStats[p].InjuryRounds > 0) continue;
      (PlayerPositions(p) == kGoalkeeper ? fitKeepers : fitField)++;
    }
    // Without a fit goalkeeper a field player keeps goal: eleven field players then.
    const bool possible = fitField >= (fitKeepers >= 1 ? kElevenSize - 1 : kElevenSize);
    // With nothing on the transfer list no purchase helps: the injured then
    // play when the squad holds a goalkeeper and ten field players, or eleven
    // field players; a squad with fewer men plays short with all of them.
    int keepers = 0, field = 0;
    for (int place = 1; place <= kSquadSize; ++place) {
      const int p = PlayerAt(*state, kUser, place);
      if (p > 0) (PlayerPositions(p) == kGoalkeeper ? keepers : field)++;
    }
    const bool withInjured = field >= (keepers >= 1 ? kElevenSize - 1 : kElevenSize);
    std::vector<int> before = Squad();
    ASSERT_TRUE(PrepareUserClub(*state)) << "squad " << round;
    ASSERT_EQ(LineupRefusal(*state), 0) << "squad " << round;
    std::vector<int> after = Squad();
    int starters = 0;
    for (int place = 1; place <= kElevenSize; ++place) starters += PlayerAt(*state, kUser, place) > 0;
    ASSERT_EQ(starters, std::min(kElevenSize, field + std::min(keepers, 1))) << "squad " << round;
    (possible ? legal : withInjured ? injuredPlay : shortPlay)++;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    ASSERT_EQ(after, before) << "squad " << round;
  }
  EXPECT_GT(legal, 50);  // every outcome was really tried
  EXPECT_GT(injuredPlay, 20);
  EXPECT_GT(shortPlay, 5);
}

TEST_F(AutopilotFixture, BuysTheCheapestFitGoalkeeperWhenBothAreOut) {
  PlayerAt(*state, kUser, 18) = 0;  // room for one more
  Injure(1);
  Injure(12);
  Offer(1, kGoalkeeper, 1000, 4);  // cheaper, but injured
  const int keeper = Offer(2, kGoalkeeper, 30000);
  Offer(3, 2, 500);  // a defender does not help
  state->Cash = 30000;  // without him no eleven: the whole cash may go

  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(At(1), keeper);
  EXPECT_EQ(LineupRefusal(*state), 0);
  EXPECT_EQ(state->Cash, 0);
  EXPECT_EQ(state->Finance[kFinancePlayers].Expense, 30000);
  EXPECT_EQ(state->TransferList[2].Slot, 0);
  EXPECT_EQ(PlayerAt(*state, kSeller + 2, kElevenSize + 2), 0);
  EXPECT_NE(state->TransferList[1].Slot, 0);
  EXPECT_NE(state->TransferList[3].Slot, 0);
  EXPECT_EQ(state->SellScreenUsed, 0);  // no sale was needed
  EXPECT_EQ(state->Finance[kFinanceMedical].Expense, 0);  // nothing left for wages
}

TEST_F(AutopilotFixture, CountsFitGoalkeepersAndFindsTheCheapestFitOne) {
  EXPECT_EQ(FitGoalkeeperCount(*state), 2);
  EXPECT_EQ(CheapestFitGoalkeeperOffer(*state), 0);  // nothing on the list
  Injure(12);
  EXPECT_EQ(FitGoalkeeperCount(*state), 1);
  Offer(1, kGoalkeeper, 1000, 4);  // cheapest, but injured
  Offer(2, kGoalkeeper, 9000);
  Offer(3, 2, 500);  // a defender is no goalkeeper
  EXPECT_EQ(CheapestFitGoalkeeperOffer(*state), 2);
}

TEST_F(AutopilotFixture, SellsTheWeakestFieldPlayerFirstWhenTheSquadIsFull) {
  Injure(1);
  Injure(12);
  const int keeper = Offer(2, kGoalkeeper, 6500);
  const int weakest = At(kWeakest);
  // Five bids: slots 1..5, the best from slot 2. The bid factor is
  // (7 - 4 - 1) x 100 without agents: 120 skill points bid 30 x 200 + Random(1000).
  ScriptedRandom script;
  script.Then(32, 0).Then(1000, 100).Then(32, 1).Then(1000, 900);
  script.Then(32, 2).Then(1000, 0).Then(32, 3).Then(1000, 0).Then(32, 4).Then(1000, 0);
  ScopedRandomSource scope(script);

  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(PlayerAt(*state, 2, 1), weakest);
  EXPECT_EQ(At(1), keeper);
  EXPECT_EQ(LineupRefusal(*state), 0);
  EXPECT_EQ(state->Cash, 6900 - 6500);
  EXPECT_EQ(state->Finance[kFinancePlayers].Income, 6900);
  EXPECT_EQ(state->Finance[kFinancePlayers].Expense, 6500);
  EXPECT_EQ(state->SellScreenUsed, 1);
}

TEST_F(AutopilotFixture, BuysAFieldPlayerAndSellsOnlyAnInjuredOne) {
  // Six field players out leave ten fit ones: the eleven plays, but without a
  // spare; the weakest of the squad is fit and stays.
  for (int place : {2, 3, 4, 5, 6, 7}) Injure(place);
  for (int k = 0; k < kSkillCount; ++k) state->Skill(At(6), k) = 40;
  const int injuredWeakest = At(6);
  const int fitWeakest = At(kWeakest);
  const int midfielder = Offer(6, 3, 10000);
  state->Cash = 20000;
  ScriptedRandom script;  // 40 x 4 skill points: 40 x 200 + Random(1000); one bidder per draw
  for (int bid = 0; bid < kSaleOfferCount; ++bid) script.Then(32, bid).Then(1000, bid == 0 ? 500 : 0);
  ScopedRandomSource scope(script);

  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(PlayerAt(*state, 1, 1), injuredWeakest);
  EXPECT_TRUE(IsPlayerInSquad(*state, fitWeakest, kUser));
  EXPECT_TRUE(IsPlayerInSquad(*state, midfielder, kUser));
  EXPECT_EQ(state->Cash, 20000 + 8500 - 10000);
  EXPECT_EQ(LineupRefusal(*state), 0);
}

TEST_F(AutopilotFixture, SpendsOnlyWhatTheClubCanSpare) {
  struct Case {
    const char* name;
    bool bothKeepersOut;
    int cash, price;
    bool bought;
  };
  const Case cases[] = {
      {"a spare keeper leaves the safe cash", false, 30000 + kAutopilotSafeCash, 30000, true},
      {"a spare keeper below the safe cash", false, 30000 + kAutopilotSafeCash - 1, 30000, false},
      {"the only keeper may take all the cash", true, 30000, 30000, true},
      {"the only keeper above the cash", true, 29999, 30000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = EmptyWorld(kUser);
    pool = PlayerPool();
    pool.FullSquad(*state, kUser);
    PlayerAt(*state, kUser, 18) = 0;
    Injure(1);
    if (c.bothKeepersOut) Injure(12);
    const int keeper = Offer(1, kGoalkeeper, c.price);
    state->Cash = c.cash;
    state->SellScreenUsed = 1;  // this round's sale is gone: only the cash counts
    ScriptedRandom script;     // nothing is drawn
    ScopedRandomSource scope(script);

    EXPECT_TRUE(PrepareUserClub(*state));  // without a keeper to buy, a field player keeps goal
    EXPECT_EQ(IsPlayerInSquad(*state, keeper, kUser), c.bought);
    EXPECT_EQ(state->Cash, c.bought ? c.cash - c.price : c.cash);
    EXPECT_GE(state->Cash, 0);
  }
}

TEST_F(AutopilotFixture, AFieldPlayerKeepsGoalWhenNoGoalkeeperCanBeHad) {
  // Both goalkeepers hurt, the one offered too dear, the squad full and the
  // week's sale used: the strongest fit field reserve goes in goal.
  const int keeper = At(1);
  Injure(1);
  Injure(12);
  Offer(2, kGoalkeeper, 90000);
  state->Cash = 1000;
  state->SellScreenUsed = 1;
  for (int k = 0; k < kSkillCount; ++k) state->Skill(At(16), k) = 70;
  const int standIn = At(16);
  std::vector<int> before = Squad();
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(At(1), standIn);
  EXPECT_EQ(LineupRefusal(*state), 0);
  EXPECT_EQ(state->Cash, 1000);
  std::vector<int> after = Squad();
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);

  // Next week he stays in goal; a goalkeeper back from injury takes over.
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(At(1), standIn);
  state->PlayerSeasonStats[keeper].InjuryRounds = 0;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(At(1), keeper);
  EXPECT_EQ(LineupRefusal(*state), 0);
}

// Nine fit field players, no money, a full squad and the sale used: the
// fittest players the squad has start, the least injured among them, and
// the eleven passes the week's check.
TEST(AutopilotDeadEnd, TheFittestPlayersStartWhenNoFitElevenCanBeHad) {
  auto state = NewGameState(20, 7);
  const std::vector<int> injured = PlantDeadEnd(*state);
  int leastInjured = injured.back();
  state->PlayerSeasonStats[leastInjured].InjuryRounds = 1;
  // Put him among the reserves, so that he must come in.
  for (int place = kElevenSize + 1; place <= kSquadSize; ++place) {
    if (PlayerAt(*state, 20, place) == leastInjured) continue;
    const int p = PlayerAt(*state, 20, place);
    if (p > 0 && PlayerPositions(p) != kGoalkeeper) {
      int at = 1;
      while (PlayerAt(*state, 20, at) != leastInjured) ++at;
      std::swap(PlayerAt(*state, 20, place), PlayerAt(*state, 20, at));
      break;
    }
  }
  const GameState before = *state;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), kMessageNone);
  EXPECT_EQ(state->Cash, before.Cash);
  int fitStarters = 0;
  bool leastInjuredStarts = false;
  for (int place = 1; place <= kElevenSize; ++place) {
    const int p = PlayerAt(*state, 20, place);
    fitStarters += state->PlayerSeasonStats[p].InjuryRounds == 0;
    leastInjuredStarts = leastInjuredStarts || p == leastInjured;
  }
  EXPECT_EQ(fitStarters, 10);  // the goalkeeper and the nine fit field players
  EXPECT_TRUE(leastInjuredStarts);
  EXPECT_EQ(PlayerPositions(PlayerAt(*state, 20, 1)), kGoalkeeper);
}

// Sales left the squad short of men and no purchase fills it: every man
// plays, the goalkeeper in goal, the spare goalkeeper among the reserves.
TEST(AutopilotDeadEnd, EveryManStartsWhenTheSquadIsShort) {
  auto state = NewGameState(20, 7);
  const std::vector<int> men = PlantShortSquad(*state, 2, 8);
  // Spread them over the squad, so that they must come into the eleven.
  std::swap(PlayerAt(*state, 20, 3), PlayerAt(*state, 20, 14));
  std::swap(PlayerAt(*state, 20, 7), PlayerAt(*state, 20, 18));
  const GameState before = *state;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), kMessageNone);
  EXPECT_EQ(state->Cash, before.Cash);
  EXPECT_EQ(PlayerPositions(PlayerAt(*state, 20, 1)), kGoalkeeper);
  int starters = 0;
  for (int place = 1; place <= kElevenSize; ++place) starters += PlayerAt(*state, 20, place) > 0;
  EXPECT_EQ(starters, 9);  // a goalkeeper and the eight field players
  int reserveKeepers = 0;
  for (int place = kElevenSize + 1; place <= kSquadSize; ++place) {
    const int p = PlayerAt(*state, 20, place);
    reserveKeepers += p > 0 && PlayerPositions(p) == kGoalkeeper;
  }
  EXPECT_EQ(reserveKeepers, 1);
}

// The spare goalkeeper wanted first is not on the list, but a field player
// is, and without him no eleven can be formed: he is bought.
TEST_F(AutopilotFixture, BuysTheFieldPlayerTheElevenLacksWhenNoGoalkeeperCanBeBought) {
  PlayerAt(*state, kUser, 12) = 0;  // the reserve goalkeeper is gone: a free place
  for (const int place : {13, 14, 15, 16, 17, 18, 11}) Injure(place);  // nine fit field players left
  const int bought = Offer(1, 3, 20000);
  state->Cash = 20000;
  ASSERT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), kMessageNone);
  const std::vector<int> squad = Squad();
  EXPECT_NE(std::find(squad.begin(), squad.begin() + kElevenSize, bought), squad.begin() + kElevenSize);
  EXPECT_EQ(state->Finance[kFinancePlayers].Expense, 20000);
}

TEST_F(AutopilotFixture, NoLegalElevenSaysWhy) {
  // Eleven players left, both goalkeepers hurt: not even with the injured
  // is there a goalkeeper and ten field players, or eleven field players.
  // Nothing can be bought, so the week is played short, with one of the
  // injured goalkeepers in goal.
  Injure(1);
  Injure(12);
  for (int place = 2; place <= 8; ++place) PlayerAt(*state, kUser, place) = 0;
  EXPECT_EQ(NoLegalElevenReason(*state),
            "no fit goalkeeper and only 9 fit field players; the transfer list offers no fit goalkeeper");
  EXPECT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), kMessageNone);

  Offer(2, kGoalkeeper, 90000);
  state->Cash = 1000;
  Injure(9);
  Injure(10);
  EXPECT_EQ(NoLegalElevenReason(*state),
            "no fit goalkeeper and only 7 fit field players; the cheapest fit goalkeeper on the transfer list "
            "costs 90000 $ and the club has 1000 $");
  EXPECT_TRUE(PrepareUserClub(*state));
  EXPECT_EQ(LineupRefusal(*state), kMessageNone);
}

}  // namespace
}  // namespace turvel
