// The bounds of the save check: play never carries a game it accepts past them.
#include <gtest/gtest.h>

#include <functional>

#include "StateFixtures.h"
#include "TempDir.h"
#include "club/Finance.h"
#include "club/SellPlayer.h"
#include "data/MessageCodes.h"
#include "data/SaveSlots.h"
#include "data/Squad.h"
#include "season/Autopilot.h"
#include "season/HeadlessUi.h"
#include "season/RoundDriver.h"

namespace turvel {
namespace {

// Copies the state into a save image and runs the save check on it; an empty result means the
// image is accepted, otherwise it holds the fault text.
std::optional<std::string> FaultOfState(const GameState& state) {
  StateImage image;
  CopyStateToImage(state, image);
  return FindStateImageFault(image);
}

/// Presses the next-round command once, the user's club prepared first as a careful player would.
void PlayOneWeek(GameState& state) {
  HeadlessUi ui(state);
  // The club is prepared only while rounds of the season remain; the week after the last round
  // skips it.
  if (state.CurrentRound <= kRoundsPerSeason) PrepareUserClub(state);
  PlayNextRound(state, ui);
}

/// What the user may do between two weeks that moves bounded values: sell
/// his first reserve to the first bidder and buy seats.
void SellAndBuild(GameState& state) {
  // The first reserve sits on the place just after the eleven; 0 there means the place is empty
  // and nothing is sold.
  const int reserve = PlayerAt(state, state.UserTeam, kElevenSize + 1);
  if (reserve > 0) {
    const SaleOffers offers = MakeSaleOffers(state, reserve);
    // Bidders are tried in order, and the first sale that succeeds ends the loop, so at most one
    // player leaves.
    for (int k = 0; k < kSaleOfferCount; ++k) {
      if (SellToBidder(state, {reserve, kElevenSize + 1}, offers, k) == kMessageNone) break;
    }
  }
  BuySeats(state);
}

TEST(StateCheck, ImagesAtEveryBoundPlayThreeWeeksAndStillLoad) {
  // Games at the start of a season and before and after its last round, so
  // that the weeks also cross a season end.
  std::vector<std::unique_ptr<GameState>> bases;
  // Three bases: a fresh game, one whose next week is the season's last round, and that same game
  // one week later.
  bases.push_back(NewGameState(20, 4));
  auto late = NewGameState(5, 5);
  while (late->CurrentRound < kRoundsPerSeason) PlayOneWeek(*late);
  // The copy is taken before the last round is played, so this base and the next differ by exactly
  // that round.
  bases.push_back(std::make_unique<GameState>(*late));
  PlayOneWeek(*late);
  bases.push_back(std::move(late));

  auto everySkill = [](GameState& s, std::int32_t value) {
    for (int p = 1; p <= kPlayerCount; ++p) {
      for (int k = 0; k < kSkillCount; ++k) s.Skill(p, k) = value;
    }
  };
  auto everyFinanceCell = [](GameState& s, std::int32_t value) {
    // Both cells of each finance line get the same value.
    for (FinanceLine& line : s.Finance) line = {value, value};
  };
  auto everyPrice = [](GameState& s, std::int32_t value) {
    for (int k = 1; k <= kTransferOffers; ++k) {
      // Only filled offers get the price; an offer with Slot 0 stays empty, so no empty offer is
      // given a price.
      if (s.TransferList[k].Slot != 0) s.TransferList[k].Price = value;
    }
  };
  const struct Bound {
    const char* what;
    std::function<void(GameState&)> set;
  } bounds[] = {
      {"cash at the upper bound", [](GameState& s) { s.Cash = kCashLimit; }},
      {"cash at the lower bound", [](GameState& s) { s.Cash = -kCashLimit; }},
      {"seats at the upper bound", [](GameState& s) { s.StadiumSeats = kMoneyLimit; }},
      {"no seats", [](GameState& s) { s.StadiumSeats = 0; }},
      {"every finance cell at the upper bound", [&](GameState& s) { everyFinanceCell(s, kMoneyLimit); }},
      {"every finance cell at 0", [&](GameState& s) { everyFinanceCell(s, 0); }},
      {"every skill at the upper bound", [&](GameState& s) { everySkill(s, kSkillLimit); }},
      {"every skill at 0", [&](GameState& s) { everySkill(s, 0); }},
      {"every price at the upper bound", [&](GameState& s) { everyPrice(s, kMoneyLimit); }},
      {"every price at 0", [&](GameState& s) { everyPrice(s, 0); }},
      {"the best pitch", [](GameState& s) { s.PitchQuality = 99; }},
      {"no pitch", [](GameState& s) { s.PitchQuality = 0; }},
      {"the first season", [](GameState& s) { s.SeasonYear = kFirstSeasonYear; }},
      {"the last season", [](GameState& s) { s.SeasonYear = kLastSeasonYear; }},
      {"everything at its upper bound at once",
       [&](GameState& s) {
         s.Cash = kCashLimit;
         s.StadiumSeats = kMoneyLimit;
         everyFinanceCell(s, kMoneyLimit);
         everySkill(s, kSkillLimit);
         everyPrice(s, kMoneyLimit);
       }},
  };

  TempDir dir;
  for (const auto& base : bases) {
    for (const Bound& bound : bounds) {
      const std::string what = std::string(bound.what) + ", round " + std::to_string(base->CurrentRound);
      auto state = std::make_unique<GameState>(*base);
      bound.set(*state);
      // Each bound must first pass the check itself; otherwise a fault found later could come from
      // the setter rather than from play.
      ASSERT_FALSE(FaultOfState(*state)) << what << ": the bound lies inside the check";
      for (int week = 1; week <= 3; ++week) {
        PlayOneWeek(*state);
        const auto fault = FaultOfState(*state);
        EXPECT_FALSE(fault) << what << ", week " << week << ": " << fault.value_or("");
      }
      // After three weeks, a sale and a seat purchase move the bounded values once more, and the
      // result must still save and load.
      SellAndBuild(*state);
      ASSERT_EQ(SaveGame(*state, dir.Path(), 1, "", "t"), kMessageNone) << what;
      auto loaded = ZeroState();
      EXPECT_EQ(LoadGame(*loaded, dir.Path(), 1), kMessageNone) << what;
    }
  }
}

TEST(StateCheck, KeepingTheBoundsLeavesARealGameAsItIs) {
  auto state = NewGameState(9, 11);
  // Two weeks more than a season's rounds, so the loop runs past the season end checked below.
  for (int week = 0; week < kRoundsPerSeason + 2; ++week) {
    const auto before = std::make_unique<GameState>(*state);
    KeepStateInBounds(*state);
    // The whole struct is compared byte for byte: keeping the bounds must change nothing in a game
    // reached by real play.
    ASSERT_EQ(std::memcmp(state.get(), before.get(), sizeof(GameState)), 0) << week;
    PlayOneWeek(*state);
  }
  EXPECT_EQ(state->SeasonYear, kFirstSeasonYear + 1);  // the weeks were played, into the next season
}

}  // namespace
}  // namespace turvel
