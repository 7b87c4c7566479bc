// Buying from the transfer list and selling to the computer clubs' bids.
#include <gtest/gtest.h>

#include "ClubFixtures.h"
#include "ScriptedRandom.h"
#include "club/SellPlayer.h"
#include "club/Transfer.h"
#include "data/Squad.h"

namespace turvel {
namespace {

/// The user in slot 1 with `ownPlayers` players on places 1.. (place 2 left
/// empty when `gapInEleven`), and one offer from slot 5: a defender on place 12.
struct BuyFixture {
  HandBuiltState built{1};
  GameState& state = *built.state;
  int offered = 0;

  BuyFixture(int ownPlayers, int cash, int price, bool gapInEleven = false) {
    int place = 1;
    for (int n = 0; n < ownPlayers; ++n, ++place) {
      if (gapInEleven && place == 2) ++place;
      built.Put(1, place, n == 0 ? kGoalkeeper : kDefender);
    }
    built.Fill(5, 1, 11);
    offered = built.Put(5, 12, kDefender);
    state.TransferList[3] = {5, 12, price};
    state.Cash = cash;
  }
};

TEST(BuyOffer, Cases) {
  struct Case {
    const char* what;
    int ownPlayers;
    int cash;
    int price;
    int offer;
    bool gap;
    MessageCode expected;
    int landingPlace;  // where the bought player stands, 0 when not bought
  } cases[] = {
      {"cash equal to the price", 16, 5000, 5000, 3, false, kMessageNone, 17},
      {"cash one short", 16, 4999, 5000, 3, false, kMessageNoCashToBuy, 0},
      {"an empty starting place first", 16, 9000, 5000, 3, true, kMessageNone, 2},
      {"an empty entry", 16, 9000, 5000, 4, false, kMessageNothingDone, 0},
      {"a full squad, even for an empty entry", 18, 9000, 5000, 4, false, kMessageSquadFull, 0},
      {"a full squad before the cash test", 18, 0, 5000, 3, false, kMessageSquadFull, 0},
      {"no row selected", 16, 9000, 5000, kNoOfferSelected, false, kMessageNothingDone, 0},
      {"no row selected, full squad", 18, 9000, 5000, kNoOfferSelected, false, kMessageSquadFull, 0},
      {"past the last entry", 16, 9000, 5000, kTransferOffers + 1, false, kMessageNothingDone, 0},
  };
  for (const Case& c : cases) {
    BuyFixture f(c.ownPlayers, c.cash, c.price, c.gap);
    EXPECT_EQ(BuyOffer(f.state, c.offer), c.expected) << c.what;
    if (c.landingPlace != 0) {
      EXPECT_EQ(PlayerAt(f.state, 1, c.landingPlace), f.offered) << c.what;
      EXPECT_EQ(f.state.Cash, c.cash - c.price) << c.what;
      EXPECT_EQ(f.state.Finance[kFinancePlayers].Expense, c.price) << c.what;
      EXPECT_EQ(PlayerAt(f.state, 5, 12), 0) << c.what;
      EXPECT_EQ(f.state.TransferList[3].Slot, 0) << c.what;
      // Bought again: the entry is empty now.
      EXPECT_EQ(BuyOffer(f.state, 3), kMessageNothingDone) << c.what;
    } else {
      EXPECT_EQ(f.state.Cash, c.cash) << c.what;
      EXPECT_EQ(f.state.Finance[kFinancePlayers].Expense, 0) << c.what;
      EXPECT_EQ(PlayerAt(f.state, 5, 12), f.offered) << c.what;
      EXPECT_EQ(f.state.TransferList[3].Slot, 5) << c.what;
    }
  }
}


// A player bought lands on the first empty place: on an empty starting place
// he counts in the line ratings once the buy screen closes (all four skills
// are 40: a defender adds 80 to defence, midfield and attack); among the
// reserves he counts nowhere.
TEST(CloseBuyScreen, ABuyerOnAnEmptyStartingPlaceCountsInTheLines) {
  for (const bool gap : {true, false}) {
    SCOPED_TRACE(gap ? "an empty starting place" : "a reserve place");
    BuyFixture f(16, 9000, 5000, gap);
    ComputeLineStrength(f.state, 1);
    const LineRatings before = f.state.LineStrength[f.state.ClubOf(1)];
    ASSERT_EQ(BuyOffer(f.state, 3), kMessageNone);
    CloseBuyScreen(f.state);
    const LineRatings& after = f.state.LineStrength[f.state.ClubOf(1)];
    const int added = gap ? 80 : 0;
    EXPECT_EQ(after.Goalkeeper, before.Goalkeeper);
    EXPECT_EQ(after.Defence, before.Defence + added);
    EXPECT_EQ(after.Midfield, before.Midfield + added);
    EXPECT_EQ(after.Attack, before.Attack + added);
  }
}
TEST(BuyOffer, ScreenRows) {
  BuyFixture f(12, 7000, 5000);
  f.state.PlayerSeasonStats[f.offered].InjuryRounds = 2;
  const auto rows = TransferRows(f.state);
  EXPECT_EQ(rows[2].Name, PlayerNames(f.offered));
  EXPECT_EQ(rows[2].Price, "5000");
  EXPECT_EQ(rows[2].Position, " З");
  EXPECT_EQ(rows[2].Injury, " 2");
  EXPECT_EQ(rows[2].Club, ClubNames(5));
  EXPECT_EQ(rows[0].Name, "");
  EXPECT_EQ(rows[0].Club, "");
  EXPECT_EQ(Rendered(CashLine(f.state)), "Наличные средства : 7000 $");
}

TEST(Selling, AskingPriceAndBidsBelowIt) {
  // TotalSkill 200 to 203: 50 whole four-point steps, the rest is dropped
  // before the multiplication.
  struct Case {
    int userTeam;
    int agents;
    int total;
    int asking;
    int bidBase;
  } cases[] = {
      {1, 1500, 200, 50 * 9 * 100, 50 * 800}, {1, 900, 200, 50 * 9 * 100, 50 * 600},
      {1, 0, 200, 50 * 9 * 100, 50 * 400},    {20, 1500, 200, 50 * 7 * 100, 50 * 600},
      {20, 900, 200, 50 * 7 * 100, 50 * 400}, {20, 0, 200, 50 * 7 * 100, 50 * 200},
      {1, 1500, 203, 50 * 9 * 100, 50 * 800}, {1, 0, 201, 50 * 9 * 100, 50 * 400},
      {20, 900, 202, 50 * 7 * 100, 50 * 400}, {20, 0, 203, 50 * 7 * 100, 50 * 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.userTeam << ", agents " << c.agents << ", total " << c.total);
    HandBuiltState built(c.userTeam);
    GameState& state = *built.state;
    for (int s = 1; s <= kClubCount; ++s) built.Fill(s, 1, 17);  // every club has a free place
    const int player = PlayerAt(state, c.userTeam, 2);
    for (int k = 0; k < kSkillCount; ++k) state.Skill(player, k) = 50;
    state.Skill(player, kDribbling) += c.total - 200;
    state.Finance[kFinanceAgents].Expense = c.agents;
    EXPECT_EQ(AskingPrice(state, player), c.asking);

    // Draws: the user's own slot and a repeat are drawn again.
    ScriptedRandom random;
    random.Then(32, c.userTeam - 1).Then(32, 9).Then(1000, 999);  // slot 10
    random.Then(32, 9).Then(32, 10).Then(1000, 0);                // 10 again, then 11
    random.Then(32, 2).Then(1000, 5).Then(32, 3).Then(1000, 6).Then(32, 4).Then(1000, 7);
    ScopedRandomSource scope(random);
    const SaleOffers offers = MakeSaleOffers(state, player);
    EXPECT_EQ(offers[0].BuyerSlot, 10);
    EXPECT_EQ(offers[0].OfferPrice, c.bidBase + 999);
    EXPECT_LT(offers[0].OfferPrice, c.asking);
    EXPECT_EQ(offers[1].BuyerSlot, 11);
    EXPECT_EQ(offers[1].OfferPrice, c.bidBase);
    EXPECT_EQ(offers[4].BuyerSlot, 5);
  }
}

TEST(Selling, FewClubsWithRoomFewBids) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  for (int s = 1; s <= kClubCount; ++s) built.Fill(s, 1, s == 30 || s == 31 ? 17 : 18);
  ScriptedRandom random{{32, 29}, {1000, 1}, {32, 29}, {32, 30}, {1000, 2}};
  ScopedRandomSource scope(random);
  const SaleOffers offers = MakeSaleOffers(state, PlayerAt(state, 1, 3));
  EXPECT_EQ(offers[0].BuyerSlot, 30);
  EXPECT_EQ(offers[1].BuyerSlot, 31);
  EXPECT_EQ(offers[2].BuyerSlot, 0);

  // Every club full: no bid and no draw; closing still uses up the sale.
  built.Fill(30, 18, 18);
  built.Fill(31, 18, 18);
  const SaleOffers none = MakeSaleOffers(state, PlayerAt(state, 1, 3));
  for (const SaleOffer& bid : none) EXPECT_EQ(bid.BuyerSlot, 0);
  CloseSellScreen(state);
  EXPECT_EQ(state.SellScreenUsed, 1);
}

TEST(Selling, SellToBidderMovesThePlayerAndBooksTheMoney) {
  HandBuiltState built(1);
  GameState& state = *built.state;
  built.Fill(1, 1, 18);
  built.Fill(7, 1, 3);
  built.Fill(7, 5, 17);  // place 4 of slot 7 is its first free place
  state.Cash = 1000;
  const int player = PlayerAt(state, 1, 4);
  const SaleChoice choice{player, 4};
  SaleOffers offers{};
  offers[0] = {7, 12345};

  EXPECT_EQ(SellToBidder(state, choice, offers, 1), kMessageNothingDone);   // a row without a bid
  EXPECT_EQ(SellToBidder(state, choice, offers, -1), kMessageNothingDone);  // no row selected
  EXPECT_EQ(state.Cash, 1000);
  EXPECT_EQ(PlayerAt(state, 1, 4), player);

  ASSERT_EQ(SellToBidder(state, choice, offers, 0), kMessageNone);
  EXPECT_EQ(state.Cash, 13345);
  EXPECT_EQ(state.Finance[kFinancePlayers].Income, 12345);
  EXPECT_EQ(PlayerAt(state, 1, 4), 0);  // a starting place left empty
  EXPECT_EQ(PlayerAt(state, 7, 4), player);
}

TEST(Selling, ScreenTexts) {
  HandBuiltState built(20);
  GameState& state = *built.state;
  const int keeper = built.Put(20, 1, kGoalkeeper, 41);  // TotalSkill 164: 41 x 7 x 100
  SaleOffers offers{};
  offers[0] = {3, 16999};
  offers[1] = {4, 16000};
  const SellScreen screen = SellScreenTexts(state, {keeper, 1}, offers);
  EXPECT_EQ(Rendered(screen.PlayerLine), "Фамилия и имя: " + PlayerNames(keeper));  // names fit in 40
  EXPECT_EQ(Rendered(screen.PositionLine), "Амплуа:  Вратарь");
  EXPECT_EQ(Rendered(screen.PriceLine), "Цена: 28700 $");
  EXPECT_EQ(screen.OfferRows, 2);
  EXPECT_EQ(screen.Clubs[0], ClubNames(3));
  EXPECT_EQ(screen.Prices[1], "16000");
}

}  // namespace
}  // namespace turvel
