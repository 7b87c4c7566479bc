/*
 * Holds the club's money rules over one GameState: two staff expenses that step through three
 * levels, stadium purchases paid from Cash and booked as stadium expense, the balance of the
 * finance rows, and the texts the finance and stadium screens show. Each function reads or writes
 * only the Finance rows, Cash and stadium fields of the state it is given. A purchase that is
 * refused returns a message code and leaves the state unchanged.
 */
#include "club/Finance.h"

#include "data/MessageCodes.h"

namespace turvel {
namespace {

// Cycles 0 → low → high → 0. Any level that is neither 0 nor low falls back to 0. For the medical
// staff that is 0 → 700 → 1300 → 0.
int NextLevel(int level, int low, int high) {
  if (level == 0) return low;
  if (level == low) return high;
  return 0;
}

}  // namespace

void StepMedicalStaff(GameState& state) {
  std::int32_t& level = state.Finance[kFinanceMedical].Expense;
  level = NextLevel(level, 700, 1300);
}

void StepTransferAgents(GameState& state) {
  std::int32_t& level = state.Finance[kFinanceAgents].Expense;
  level = NextLevel(level, 900, 1500);
}

std::int64_t FinanceBalance(const GameState& state) {
  const auto& f = state.Finance;
  // The first term is widened to 64 bits, so the whole sum of 32-bit rows is computed without
  // overflow. Ticket income has no expense, and the medical, agent and stadium rows have no
  // income.
  return std::int64_t{f[kFinanceTickets].Income} - f[kFinanceMedical].Expense - f[kFinanceAgents].Expense +
         f[kFinancePlayers].Income - f[kFinancePlayers].Expense - f[kFinanceStadium].Expense +
         f[kFinanceMisc].Income - f[kFinanceMisc].Expense;
}

MessageCode BuySeats(GameState& state) {
  if (state.Cash < kSeatsPrice) return kMessageNoCash;
  state.Cash -= kSeatsPrice;
  state.StadiumSeats += kSeatsStep;
  state.Finance[kFinanceStadium].Expense += kSeatsPrice;
  return kMessageNone;
}

MessageCode ImprovePitch(GameState& state) {
  // The best pitch is answered before cash is checked. A step that passes kBestPitch is capped
  // there, but the full price is still paid.
  if (state.PitchQuality == kBestPitch) return kMessageNothingDone;
  if (state.Cash < kPitchPrice) return kMessageNoCash;
  state.Cash -= kPitchPrice;
  state.PitchQuality += kPitchStep;
  if (state.PitchQuality > kBestPitch) state.PitchQuality = kBestPitch;
  state.Finance[kFinanceStadium].Expense += kPitchPrice;
  return kMessageNone;
}

MessageCode CanOpenBuyScreen(const GameState& state) {
  // The buy screen is refused only in round kRoundsPerSeason + 1.
  return state.CurrentRound == kRoundsPerSeason + 1 ? kMessageNothingDone : kMessageNone;
}

FinanceReport CreateFinance(const GameState& state) {
  const auto& f = state.Finance;
  // The cells that are always 0 are never written and keep their "0".
  auto money = [](int value) { return std::to_string(value); };
  FinanceReport report{
      {{{kFinanceRowHeads[0].Label, kFinanceRowHeads[0].Link, money(f[kFinanceTickets].Income), "0"},
        {kFinanceRowHeads[1].Label, kFinanceRowHeads[1].Link, "0", money(f[kFinanceMedical].Expense)},
        {kFinanceRowHeads[2].Label, kFinanceRowHeads[2].Link, "0", money(f[kFinanceAgents].Expense)},
        {kFinanceRowHeads[3].Label, kFinanceRowHeads[3].Link, money(f[kFinancePlayers].Income),
         money(f[kFinancePlayers].Expense)},
        {kFinanceRowHeads[4].Label, kFinanceRowHeads[4].Link, "0", money(f[kFinanceStadium].Expense)},
        {kFinanceRowHeads[5].Label, kFinanceRowHeads[5].Link, money(f[kFinanceMisc].Income),
         money(f[kFinanceMisc].Expense)}}},
      std::to_string(FinanceBalance(state)) + " $",
      std::to_string(state.Cash) + " $"};
  return report;
}

StadiumScreen StadiumValues(const GameState& state) {
  // The pitch quality is shown as a percentage.
  return {std::to_string(state.StadiumSeats), std::to_string(state.PitchQuality) + "%"};
}

}  // namespace turvel
