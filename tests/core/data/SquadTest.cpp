// Squad helpers, the computer clubs' line-ups and their transfer market.
#include <gtest/gtest.h>

#include <set>

#include "ScriptedRandom.h"
#include "StateFixtures.h"
#include "data/LeagueData.h"
#include "data/Squad.h"

namespace turvel {
namespace {

/// Players of the built-in table by role, for building squads by hand.
struct RolePool {
  std::vector<int> byRole[5];
  RolePool() {
    for (int p = 1; p <= kPlayerCount; ++p) byRole[PlayerPositions(p)].push_back(p);
  }
  int Take(int role) {
    const int p = byRole[role].back();
    byRole[role].pop_back();
    return p;
  }
};

/// A zero state with identity slots, where tests place players by hand.
class SquadFixture : public ::testing::Test {
 protected:
  std::unique_ptr<GameState> state = ZeroState();
  RolePool pool;

  void SetUp() override {
    for (int s = 1; s <= kClubCount; ++s) state->Slots[s] = {static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s)};
  }
  /// Puts a new player of a role with all four skills = skill on a place of slot 1.
  int Put(int place, int role, int skill, int injury = 0, int slot = 1) {
    const int p = pool.Take(role);
    PlayerAt(*state, slot, place) = p;
    for (int k = 0; k < kSkillCount; ++k) state->Skill(p, k) = skill;
    state->PlayerSeasonStats[p].InjuryRounds = static_cast<std::uint8_t>(injury);
    return p;
  }
};

TEST_F(SquadFixture, CountsAndLookups) {
  const int keeper = Put(1, kGoalkeeper, 20);
  Put(12, kGoalkeeper, 30);
  Put(13, kDefender, 40);
  Put(18, kGoalkeeper, 25);
  state->Skill(keeper, kShooting) = 50;
  EXPECT_EQ(TotalSkill(*state, keeper), 20 + 50 + 20 + 20);
  EXPECT_EQ(SquadCount(*state, 1), 4);
  EXPECT_EQ(SquadCount(*state, 2), 0);
  EXPECT_EQ(ReservesOfPosition(*state, 1, kGoalkeeper), 2);  // the starter on place 1 is not a reserve
  EXPECT_EQ(ReservesOfPosition(*state, 1, kDefender), 1);
  EXPECT_EQ(ReservesOfPosition(*state, 1, kForward), 0);
  EXPECT_TRUE(IsPlayerInSquad(*state, keeper, 1));
  EXPECT_FALSE(IsPlayerInSquad(*state, keeper, 2));
  EXPECT_FALSE(IsPlayerInSquad(*state, 0, 2));  // empty places hold 0, yet 0 is in no squad
  EXPECT_FALSE(IsPlayerInSquad(*state, -1, 1));
}

TEST_F(SquadFixture, LineStrengthOfKeepersAndFieldPlayers) {
  const int keeper = Put(1, kGoalkeeper, 10);
  state->Skill(keeper, kSpeed) = 1;
  state->Skill(keeper, kShooting) = 2;
  state->Skill(keeper, kTackling) = 3;
  state->Skill(keeper, kDribbling) = 4;
  const int forward = Put(9, kForward, 0);
  state->Skill(forward, kSpeed) = 10;
  state->Skill(forward, kShooting) = 20;
  state->Skill(forward, kTackling) = 30;
  state->Skill(forward, kDribbling) = 40;
  Put(12, kDefender, 99);  // reserves do not count
  ComputeLineStrength(*state, 1);
  const LineRatings& lines = state->LineStrength[1];
  EXPECT_EQ(lines.Goalkeeper, 10);
  EXPECT_EQ(lines.Defence, (1 + 3) + (10 + 30));
  EXPECT_EQ(lines.Midfield, 10 + 40);
  EXPECT_EQ(lines.Attack, 10 + 20);

  // A second keeper in the eleven adds to Goalkeeper too; none leaves it 0.
  Put(2, kGoalkeeper, 5);
  ComputeLineStrength(*state, 1);
  EXPECT_EQ(state->LineStrength[1].Goalkeeper, 10 + 20);
  PlayerAt(*state, 1, 1) = 0;
  PlayerAt(*state, 1, 2) = 0;
  ComputeLineStrength(*state, 1);
  EXPECT_EQ(state->LineStrength[1].Goalkeeper, 0);
  EXPECT_EQ(state->LineStrength[1].Defence, 40);
}

TEST_F(SquadFixture, LineStrengthFollowsTheClubNotTheSlot) {
  state->Slots[5] = {5, 9};
  const int p = pool.Take(kDefender);
  state->Squads[9][3] = p;
  for (int k = 0; k < kSkillCount; ++k) state->Skill(p, k) = 15;
  ComputeLineStrength(*state, 5);
  EXPECT_EQ(state->LineStrength[9].Defence, 30);
  EXPECT_EQ(state->LineStrength[5].Defence, 0);
}

TEST_F(SquadFixture, AutoLineupPromotesOnlyStrongerFitReservesOfTheSameRole) {
  const int keeper = Put(1, kGoalkeeper, 30);
  const int def2 = Put(2, kDefender, 30);
  const int def3 = Put(3, kDefender, 35);
  const int mid5 = Put(5, kMidfielder, 40);
  const int fwd9 = Put(9, kForward, 50, /*injury=*/3);
  const int injuredKeeper = Put(12, kGoalkeeper, 90, /*injury=*/1);
  const int strongDef = Put(13, kDefender, 40);
  const int equalMid = Put(14, kMidfielder, 40);
  const int strongMid = Put(15, kMidfielder, 60);  // a different role from the forward
  const int equalMid2 = Put(16, kMidfielder, 40);
  AutoLineup(*state, 1);

  EXPECT_EQ(PlayerAt(*state, 1, 1), keeper);          // injured reserve never promoted
  EXPECT_EQ(PlayerAt(*state, 1, 12), injuredKeeper);
  EXPECT_EQ(PlayerAt(*state, 1, 2), strongDef);       // stronger fit reserve takes place 2
  EXPECT_EQ(PlayerAt(*state, 1, 3), def3);            // demoted def2 (30) is weaker than def3 (35)
  EXPECT_EQ(PlayerAt(*state, 1, 13), def2);
  EXPECT_EQ(PlayerAt(*state, 1, 5), strongMid);       // the strongest midfielder wins place 5
  EXPECT_EQ(PlayerAt(*state, 1, 9), fwd9);            // injured starter stays, no better forward
  EXPECT_EQ(PlayerAt(*state, 1, 14), equalMid);       // ties keep the starter
  EXPECT_EQ(PlayerAt(*state, 1, 16), equalMid2);
  EXPECT_EQ(PlayerAt(*state, 1, 15), mid5);
  EXPECT_EQ(PlayerAt(*state, 1, 4), 0);               // an empty starting place is never filled
  EXPECT_EQ(state->LineStrength[1].Midfield, 2 * (60 + 40 + 35 + 50));  // recomputed after the moves
}

TEST_F(SquadFixture, AutoLineupLetsADemotedStarterWinALaterPlace) {
  Put(6, kMidfielder, 30);
  const int mid7 = Put(7, kMidfielder, 20);
  const int star = Put(12, kMidfielder, 50);
  AutoLineup(*state, 1);
  // The star takes place 6; the demoted 30 then beats the 20 on place 7.
  EXPECT_EQ(PlayerAt(*state, 1, 6), star);
  EXPECT_EQ(TotalSkill(*state, PlayerAt(*state, 1, 7)), 120);
  EXPECT_EQ(PlayerAt(*state, 1, 12), mid7);
}

TEST(TransferList, PriceFactorByLeagueAndAgents) {
  struct Case {
    int userTeam;
    int agents;
    int factor;
  };
  const Case cases[] = {
      {16, 0, 14}, {16, 900, 11}, {16, 1500, 9}, {16, 1000, 9},
      {17, 0, 12}, {17, 900, 9},  {17, 1500, 7},
  };
  for (const auto& c : cases) {
    auto state = NewGameState(c.userTeam, 3);
    state->Finance[kFinanceAgents].Expense = c.agents;
    GenerateTransferList(*state);
    SCOPED_TRACE(c.userTeam * 10000 + c.agents);
    for (int k = 1; k <= kTransferOffers; ++k) {
      const TransferOffer& offer = state->TransferList[k];
      ASSERT_NE(offer.Slot, 0);
      const int player = PlayerAt(*state, offer.Slot, offer.Place);
      EXPECT_EQ(offer.Price, TotalSkill(*state, player) * 100 * c.factor / 4);
    }
  }
}

TEST(TransferList, OffersRolesFromQualifyingClubsOnce) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    auto state = NewGameState(20, seed);
    GenerateTransferList(*state);
    std::set<int> sellers;
    for (int k = 1; k <= kTransferOffers; ++k) {
      const TransferOffer& offer = state->TransferList[k];
      const int expectedRole = k <= 2 ? 1 : k <= 5 ? 2 : k <= 8 ? 3 : 4;
      ASSERT_NE(offer.Slot, 0);
      EXPECT_NE(offer.Slot, 20);
      EXPECT_TRUE(sellers.insert(offer.Slot).second);
      EXPECT_GE(offer.Place, 12);
      EXPECT_LE(offer.Place, 17);
      EXPECT_EQ(PlayerPositions(PlayerAt(*state, offer.Slot, offer.Place)), expectedRole);
      EXPECT_GE(ReservesOfPosition(*state, offer.Slot, expectedRole), 2);
      EXPECT_GE(SquadCount(*state, offer.Slot), 17);
      // The first reserve of that role from place 12 on.
      for (int place = 12; place < offer.Place; ++place) {
        EXPECT_NE(PlayerPositions(PlayerAt(*state, offer.Slot, place)), expectedRole);
      }
    }
  }
}

class TransferMarket : public SquadFixture {
 protected:
  /// Fills places 1..size of a slot: defenders in the eleven, keepers on 12 and 13,
  /// then forwards and midfielders in turn (14 F, 15 M, 16 F, 17 M, 18 F).
  void Fill(int slot, int size) {
    for (int place = 1; place <= size; ++place) {
      const int role = place <= 11 ? kDefender : place <= 13 ? kGoalkeeper : place % 2 == 0 ? kForward : kMidfielder;
      Put(place, role, 20, 0, slot);
    }
  }
};

TEST_F(TransferMarket, ListDrawsUntilAClubQualifiesAndLeavesOffersNoClubCanMakeEmpty) {
  // Slot 3 is the user's; slots 4 and 6 keep two reserve keepers; slot 8 only 16 players.
  state->UserTeam = 3;
  Fill(3, 18);
  Fill(4, 18);
  Fill(6, 17);
  Fill(8, 16);
  state->Skill(PlayerAt(*state, 4, 12), kSpeed) = 21;  // TotalSkill 81, not a multiple of 4
  ScriptedRandom script;
  script.Then(32, 2)   // slot 3: the user's club
      .Then(32, 7)     // slot 8: only 16 players
      .Then(32, 0)     // slot 1: no reserves at all
      .Then(32, 3)     // slot 4: offer 1
      .Then(32, 3)     // slot 4 again: a club offers one player only
      .Then(32, 5);    // slot 6: offer 2
  // Offers 3..11 need two reserves of a role in a club that has not offered yet:
  // none exists, so they stay empty and nothing more is drawn.
  {
    ScopedRandomSource use(script);
    GenerateTransferList(*state);
  }
  // Top league, no agents: factor 9 + 5; multiplied before the division, so
  // TotalSkill 81 costs 81 x 100 x 14 div 4 = 28350, not 20 x 1400 = 28000.
  EXPECT_EQ(state->TransferList[1].Slot, 4);
  EXPECT_EQ(state->TransferList[1].Place, 12);
  EXPECT_EQ(state->TransferList[1].Price, 28350);
  EXPECT_EQ(state->TransferList[2].Slot, 6);
  EXPECT_EQ(state->TransferList[2].Place, 12);
  EXPECT_EQ(state->TransferList[2].Price, 28000);  // TotalSkill 80
  for (int k = 3; k <= kTransferOffers; ++k) {
    EXPECT_EQ(state->TransferList[k].Slot, 0) << k;
    EXPECT_EQ(state->TransferList[k].Place, 0) << k;
  }
}

TEST_F(TransferMarket, ComputerTransfersMoveOfferedPlayersToClubsWithRoom) {
  state->UserTeam = 3;
  Fill(3, 17);  // the user's club has room but never buys this way
  Fill(4, 18);
  Fill(6, 18);
  Fill(8, 16);
  const int keeper4 = PlayerAt(*state, 4, 12);
  const int keeper6 = PlayerAt(*state, 6, 13);
  state->TransferList[1] = {4, 12, 1000};
  state->TransferList[2] = {6, 13, 1000};
  state->TransferList[3] = {0, 14, 1000};  // bought by the user: skipped
  ScriptedRandom script;
  script.Then(32, 2)   // slot 3: the user's club
      .Then(32, 3)     // slot 4: the seller itself (and full)
      .Then(32, 7)     // slot 8: room on place 17
      .Then(32, 5)     // slot 6 is the seller
      .Then(32, 3);    // slot 4 has room now (17 players)
  {
    ScopedRandomSource use(script);
    ExecuteComputerTransfers(*state);
  }
  EXPECT_EQ(PlayerAt(*state, 8, 17), keeper4);
  EXPECT_EQ(PlayerAt(*state, 4, 12), keeper6);  // the first empty place of the buyer
  EXPECT_EQ(PlayerAt(*state, 6, 13), 0);
  for (const auto& offer : state->TransferList) EXPECT_EQ(offer.Slot, 0);
  EXPECT_EQ(SquadCount(*state, 3), 17);
}

TEST_F(TransferMarket, ComputerTransferWithoutAnyBuyerLeavesThePlayer) {
  state->UserTeam = 3;
  Fill(4, 18);
  // Every other computer club is full; only the user's club has room.
  for (int slot = 1; slot <= kClubCount; ++slot) {
    for (int place = 1; place <= kSquadSize; ++place) {
      if (slot != 3 && slot != 4) PlayerAt(*state, slot, place) = kPlayerCount;
    }
  }
  const int keeper = PlayerAt(*state, 4, 12);
  state->TransferList[1] = {4, 12, 1000};
  ScriptedRandom noDraws;
  {
    ScopedRandomSource use(noDraws);
    ExecuteComputerTransfers(*state);
  }
  EXPECT_EQ(PlayerAt(*state, 4, 12), keeper);
  EXPECT_EQ(state->TransferList[1].Slot, 0);
}

TEST(TransferMarketWhole, ComputerTransfersKeepPlayerCountsAndSquadsUnique) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    auto state = NewGameState(static_cast<int>(seed * 6), seed);
    auto players = [&] {
      int total = 0;
      for (int s = 1; s <= kClubCount; ++s) total += s == state->UserTeam ? 0 : SquadCount(*state, s);
      return total;
    };
    for (int week = 0; week < 20; ++week) {
      const int before = players();
      ExecuteComputerTransfers(*state);
      EXPECT_EQ(players(), before);
      for (const auto& offer : state->TransferList) EXPECT_EQ(offer.Slot, 0);
      GenerateTransferList(*state);
    }
    std::set<int> seen;
    for (int c = 1; c <= kClubCount; ++c) {
      for (int place = 1; place <= kSquadSize; ++place) {
        const int p = state->Squads[c][place];
        EXPECT_TRUE(p == 0 || seen.insert(p).second) << p;
      }
    }
  }
}

}  // namespace
}  // namespace turvel
