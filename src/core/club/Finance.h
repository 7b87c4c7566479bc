// The finance report and the stadium screen: staff spending, the balance of
// the round and the two stadium upgrades.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/Display.h"
#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"

namespace turvel {

constexpr int kSeatsStep = 500;          ///< seats added by one upgrade
constexpr int kSeatsPrice = 25000;       ///< dollars for one seats upgrade
constexpr int kPitchStep = 5;            ///< percent added by one pitch upgrade
constexpr int kPitchPrice = 2500;        ///< dollars for one pitch upgrade
constexpr int kBestPitch = 99;           ///< the pitch is never better than this

constexpr Rgb kIncomeColour{254, 213, 103};   ///< the "Приход" values
constexpr Rgb kExpenseColour{109, 205, 252};  ///< the "Расход" values

/// Medical staff spending 0 -> 700 -> 1300 -> 0; any other value -> 0.
void StepMedicalStaff(GameState& state);
/// Transfer agents' spending 0 -> 900 -> 1500 -> 0; any other value -> 0.
void StepTransferAgents(GameState& state);

/// Tickets - medical - agents + sales - purchases - stadium + bonuses - fines,
/// summed in 64 bits so that large sums from a loaded save show whole.
std::int64_t FinanceBalance(const GameState& state);

/// 500 seats for 25000 dollars: kMessageNone, or kMessageNoCash when the cash is short.
MessageCode BuySeats(GameState& state);
/// 5 percent of pitch readiness (capped at 99) for 2500 dollars: kMessageNone,
/// kMessageNoCash when the cash is short, kMessageNothingDone when the pitch is at 99.
MessageCode ImprovePitch(GameState& state);

/// Whether "Футболисты" opens the buy screen: kMessageNone, or after the last
/// league round kMessageNothingDone (no sound, no screen).
MessageCode CanOpenBuyScreen(const GameState& state);

/// What a row of the finance report is, before any figure: its label and link.
struct FinanceRowHead {
  std::string_view Label;  ///< the category's label (context "Finance")
  int Link;                ///< link number 1..4 for the link rows, 0 for a plain label
};
/// The report's rows in the order they stand, tickets first, miscellaneous last.
inline constexpr std::array<FinanceRowHead, kFinanceCategoryCount> kFinanceRowHeads{{
    {Translatable("Finance", "Продажа билетов"), 0},
    {Translatable("Finance", "Медицынский персонал"), 1},
    {Translatable("Finance", "Торговые агенты"), 2},
    {Translatable("Finance", "Футболисты"), 3},
    {Translatable("Finance", "Модернизация стадиона"), 4},
    {Translatable("Finance", "Разное"), 0},
}};

/// One row of the finance report.
struct FinanceRow {
  std::string_view Label;  ///< the category's label (context "Finance")
  int Link;                ///< link number 1..4 for the link rows, 0 for a plain label
  std::string Income;      ///< "Приход" text
  std::string Expense;     ///< "Расход" text
};
/// Everything `CreateFinance` writes.
struct FinanceReport {
  std::array<FinanceRow, kFinanceCategoryCount> Rows;  ///< tickets first, miscellaneous last
  std::string Balance;  ///< balance + " $", after "Баланс:"
  std::string Cash;     ///< cash + " $", after "Наличные средства :"
};
FinanceReport CreateFinance(const GameState& state);

/// Colours of a screen's links 1..count after highlighting link `hovered` (0 = none).
template <std::size_t Count>
std::array<Rgb, Count> LinkColours(int hovered) {
  std::array<Rgb, Count> colours{};
  for (std::size_t k = 0; k < Count; ++k) colours[k] = static_cast<int>(k) + 1 == hovered ? kRgbLinkRed : kRgbLinkBlue;
  return colours;
}

/// The stadium screen: two links, each with its current value under it.
struct StadiumScreen {
  static constexpr std::string_view kSeatsLink =
      Translatable("Finance", "Увеличить количество мест (500 мест = 25000 $)");
  static constexpr std::string_view kPitchLink =
      Translatable("Finance", "Увеличить готовность поля (5% = 2500 $)");
  static constexpr std::string_view kValueCaption = Translatable("Finance", "Текущее значение:");
  std::string Seats;  ///< the seat count
  std::string Pitch;  ///< readiness + "%"
};
StadiumScreen StadiumValues(const GameState& state);

}  // namespace turvel
