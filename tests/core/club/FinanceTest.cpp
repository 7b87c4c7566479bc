// Staff spending, the balance and the stadium upgrades.
#include <gtest/gtest.h>

#include "ClubFixtures.h"
#include "club/Finance.h"
#include "data/MessageCodes.h"

namespace turvel {
namespace {

// Medical spending cycles 0, 700, 1300 and back to 0; agents cycle 0, 900, 1500 and back to 0.
TEST(Finance, StaffCyclesReturnAfterThreeSteps) {
  HandBuiltState built;
  GameState& state = *built.state;
  for (int start : {0, 700, 1300}) {
    state.Finance[kFinanceMedical].Expense = start;
    for (int i = 0; i < 3; ++i) StepMedicalStaff(state);
    EXPECT_EQ(state.Finance[kFinanceMedical].Expense, start);
  }
  for (int start : {0, 900, 1500}) {
    state.Finance[kFinanceAgents].Expense = start;
    for (int i = 0; i < 3; ++i) StepTransferAgents(state);
    EXPECT_EQ(state.Finance[kFinanceAgents].Expense, start);
  }
  struct Step {
    int from;
    int medical;
    int agents;
  } steps[] = {{0, 700, 900}, {700, 1300, 0}, {900, 0, 1500}, {1300, 0, 0}, {1500, 0, 0}, {55, 0, 0}};
  for (const Step& s : steps) {
    state.Finance[kFinanceMedical].Expense = s.from;
    state.Finance[kFinanceAgents].Expense = s.from;
    StepMedicalStaff(state);
    StepTransferAgents(state);
    EXPECT_EQ(state.Finance[kFinanceMedical].Expense, s.medical) << s.from;
    EXPECT_EQ(state.Finance[kFinanceAgents].Expense, s.agents) << s.from;
  }
}

// Only the incomes of rows 0, 3 and 5 and the expenses of rows 1 to 5 count, so the 11, 22, 33 and
// 44 are ignored: 1650 − 700 − 900 + 20000 − 5000 − 2500 + 10000 − 300 = 22250.
TEST(Finance, BalanceAndReport) {
  HandBuiltState built;
  GameState& state = *built.state;
  state.Finance = {{{1650, 11}, {22, 700}, {33, 900}, {20000, 5000}, {44, 2500}, {10000, 300}}};
  state.Cash = 4321;
  // The cells that are always 0 take no part.
  EXPECT_EQ(FinanceBalance(state), 1650 - 700 - 900 + 20000 - 5000 - 2500 + 10000 - 300);
  const FinanceReport report = CreateFinance(state);
  EXPECT_EQ(report.Rows[0].Label, "Продажа билетов");
  EXPECT_EQ(report.Rows[0].Income, "1650");
  // Row 0's expense cell holds 11 but is shown as 0, since that cell never counts.
  EXPECT_EQ(report.Rows[0].Expense, "0");
  EXPECT_EQ(report.Rows[1].Label, "Медицынский персонал");
  EXPECT_EQ(report.Rows[1].Link, 1);
  // Likewise row 1's income of 22 is shown as 0.
  EXPECT_EQ(report.Rows[1].Income, "0");
  EXPECT_EQ(report.Rows[1].Expense, "700");
  EXPECT_EQ(report.Rows[3].Label, "Футболисты");
  EXPECT_EQ(report.Rows[3].Income, "20000");
  EXPECT_EQ(report.Rows[4].Link, 4);
  EXPECT_EQ(report.Rows[5].Label, "Разное");
  EXPECT_EQ(report.Rows[5].Link, 0);
  EXPECT_EQ(report.Balance, "22250 $");
  EXPECT_EQ(report.Cash, "4321 $");

  // Link 2 is index 1 of the four colours; the others stay blue, and link 0 leaves all four blue.
  const auto colours = LinkColours<4>(2);
  EXPECT_EQ(colours[1], kRgbLinkRed);
  EXPECT_EQ(colours[0], kRgbLinkBlue);
  for (const Rgb& c : LinkColours<4>(0)) EXPECT_EQ(c, kRgbLinkBlue);
}

// The sums must not overflow 32 bits: three incomes at the int32 maximum give 3 × 2147483647 =
// 6442450941.
TEST(Finance, ExtremeSumsFromALoadedSaveShowWhole) {
  HandBuiltState built;
  GameState& state = *built.state;
  constexpr std::int32_t kMost = 2147483647;
  constexpr std::int32_t kLeast = -2147483647 - 1;
  state.Finance = {{{kMost, 0}, {0, 0}, {0, 0}, {kMost, 0}, {0, 0}, {kMost, 0}}};
  state.Cash = kLeast;
  EXPECT_EQ(CreateFinance(state).Balance, "6442450941 $");
  EXPECT_EQ(CreateFinance(state).Cash, "-2147483648 $");
  // Five expenses at the maximum give −5 × 2147483647 = −10737418235.
  state.Finance = {{{0, 0}, {0, kMost}, {0, kMost}, {0, kMost}, {0, kMost}, {0, kMost}}};
  EXPECT_EQ(CreateFinance(state).Balance, "-10737418235 $");
}

// 25000 dollars buys 500 seats; 2500 dollars raises the pitch by 5 points, capped at 99, so both
// 95 and 97 reach 99 at the same price.
TEST(Stadium, SeatsAndPitchUpgrades) {
  struct Case {
    const char* what;
    bool seats;  // which upgrade
    int cash;
    int pitch;
    MessageCode expected;
    int cashAfter;
    int valueAfter;  // seats or pitch after
  } cases[] = {
      {"seats with exactly 25000", true, 25000, 90, kMessageNone, 0, 10500},
      {"seats one dollar short", true, 24999, 90, kMessageNoCash, 24999, 10000},
      {"pitch 90 to 95", false, 2500, 90, kMessageNone, 0, 95},
      {"pitch 97 to 99 at full price", false, 10000, 97, kMessageNone, 7500, 99},
      {"pitch 95 to 99 at full price", false, 10000, 95, kMessageNone, 7500, 99},
      {"pitch at 99: nothing", false, 10000, 99, kMessageNothingDone, 10000, 99},
      {"pitch at 99 even without cash: nothing", false, 0, 99, kMessageNothingDone, 0, 99},
      {"pitch cash short", false, 2499, 50, kMessageNoCash, 2499, 50},
  };
  // Each case gets a new state with 10000 seats, so the seat values are compared against that
  // start.
  for (const Case& c : cases) {
    HandBuiltState built;
    GameState& state = *built.state;
    state.Cash = c.cash;
    state.PitchQuality = c.pitch;
    state.StadiumSeats = 10000;
    // At 99 the pitch reports nothing done before the cash is checked, even with 0 dollars.
    EXPECT_EQ(c.seats ? BuySeats(state) : ImprovePitch(state), c.expected) << c.what;
    EXPECT_EQ(state.Cash, c.cashAfter) << c.what;
    EXPECT_EQ(c.seats ? state.StadiumSeats : state.PitchQuality, c.valueAfter) << c.what;
    // Every dollar spent is booked as a stadium expense; a refused upgrade books nothing.
    EXPECT_EQ(state.Finance[kFinanceStadium].Expense, c.cash - c.cashAfter) << c.what;
  }
  // The stadium screen shows the seats as a bare number and the pitch with a percent sign.
  HandBuiltState built;
  built.state->StadiumSeats = 16500;
  built.state->PitchQuality = 97;
  const StadiumScreen screen = StadiumValues(*built.state);
  EXPECT_EQ(screen.Seats, "16500");
  EXPECT_EQ(screen.Pitch, "97%");
}

// Two seat purchases and one pitch step in a row: 50000 + 2500 = 52500 booked, 60000 − 52500 =
// 7500 left, 10000 + 2 × 500 = 11000 seats, and the pitch goes from 80 to 85.
TEST(Stadium, UpgradesOfOneWeekAddUp) {
  HandBuiltState built;
  GameState& state = *built.state;
  state.Cash = 60000;
  state.StadiumSeats = 10000;
  state.PitchQuality = 80;
  ASSERT_EQ(BuySeats(state), kMessageNone);
  ASSERT_EQ(BuySeats(state), kMessageNone);
  EXPECT_EQ(state.Finance[kFinanceStadium].Expense, 50000);
  ASSERT_EQ(ImprovePitch(state), kMessageNone);
  EXPECT_EQ(state.Finance[kFinanceStadium].Expense, 52500);
  EXPECT_EQ(state.Cash, 7500);
  EXPECT_EQ(state.StadiumSeats, 11000);
  EXPECT_EQ(state.PitchQuality, 85);
}

// Rounds 1 and 30 both let the buy screen open.
TEST(Finance, BuyScreenClosedAfterTheLastRound) {
  HandBuiltState built;
  for (int round : {1, 30}) {
    built.state->CurrentRound = static_cast<std::uint8_t>(round);
    EXPECT_EQ(CanOpenBuyScreen(*built.state), kMessageNone) << round;
  }
  // Round 31, past the last round, closes it with nothing done instead of an error message.
  built.state->CurrentRound = 31;
  EXPECT_EQ(CanOpenBuyScreen(*built.state), kMessageNothingDone);
}

}  // namespace
}  // namespace turvel
