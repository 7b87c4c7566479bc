// The finance report: its values are the core's, its staff rows step the
// levels, and its two other rows open the buy and stadium screens.
#include "club/uFinance.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "AccessibleTree.h"
#include "MoneyScreens.h"
#include "TabChain.h"
#include "club/Finance.h"
#include "season/HeadlessUi.h"
#include "season/RoundDriver.h"
#include "widgets/Announcer.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"

namespace turvel {
namespace {

/// The shown texts of the six rows: label, income and expense.
std::vector<QStringList> ShownRows(const TfmFinance& screen) {
  // One entry per finance category row, in row order, holding the label, income and expense texts
  // as shown, so the list can be compared whole with CoreRows.
  std::vector<QStringList> rows;
  for (int row = 0; row < kFinanceCategoryCount; ++row) {
    rows.push_back({screen.RowLabel(row)->text(), screen.IncomeCell(row)->text(), screen.ExpenseCell(row)->text()});
  }
  return rows;
}

// The same three texts per row taken from the core's CreateFinance report, in the same shape as
// ShownRows, so EXPECT_EQ compares screen and core row by row.
std::vector<QStringList> CoreRows(const GameState& game) {
  std::vector<QStringList> rows;
  for (const FinanceRow& row : CreateFinance(game).Rows) {
    rows.push_back({ToQString(row.Label), ToQString(row.Income), ToQString(row.Expense)});
  }
  return rows;
}

// The players' income is the largest 32-bit int, the stadium expense runs to eight digits and the
// cash is negative, so the widest texts a game can hold must fit their labels uncut.
TEST(FinanceScreen, ShowsTheCoreReportWholeEvenForLargeAndNegativeSums) {
  MoneyScreens s;
  auto& f = s.game->Finance;
  f[kFinanceTickets].Income = 3850;
  f[kFinanceMedical].Expense = 1300;
  f[kFinanceAgents].Expense = 1500;
  f[kFinancePlayers] = {2147483647, 1234567};
  f[kFinanceStadium].Expense = 12500000;
  f[kFinanceMisc] = {15000, 2000};
  s.game->Cash = -2147483647;
  s.Run<TfmFinance>(s.finance, [&](TfmFinance& shown) {
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Финансовый отчет"));
    EXPECT_EQ(ShownRows(shown), CoreRows(*s.game));
    const FinanceReport report = CreateFinance(*s.game);
    EXPECT_EQ(shown.Balance(), ToQString(report.Balance));
    EXPECT_EQ(shown.Cash(), QStringLiteral("-2147483647 $"));
    EXPECT_EQ(shown.accessibleDescription(), QStringLiteral("Наличные средства: -2147483647 $")) << "said as it opens";
    // A figure is read after its caption, never before it ("Баланс: 12000 $").
    QStringList figures;
    // Gathers the accessible names of the labels whose text equals the balance or the cash. The
    // expected list puts the balance first, so its label must come first among the children.
    for (QLabel* label : shown.findChildren<QLabel*>()) {
      if (label->text() == shown.Balance() || label->text() == shown.Cash()) {
        figures << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
      }
    }
    EXPECT_EQ(figures, (QStringList{QStringLiteral("Баланс: %1").arg(shown.Balance()),
                                    QStringLiteral("Наличные средства : %1").arg(shown.Cash())}));
    for (int row = 0; row < kFinanceCategoryCount; ++row) {
      EXPECT_EQ(shown.IncomeCell(row)->palette().color(QPalette::WindowText), ToQColor(kIncomeColour));
      EXPECT_EQ(shown.ExpenseCell(row)->palette().color(QPalette::WindowText), ToQColor(kExpenseColour));
      EXPECT_TRUE(ShowsWhole(*shown.IncomeCell(row))) << row;
      EXPECT_TRUE(ShowsWhole(*shown.ExpenseCell(row))) << row;
      // The values stand right of the labels and never reach into the next column.
      EXPECT_LT(shown.RowLabel(row)->geometry().right(), shown.IncomeCell(row)->geometry().left()) << row;
      EXPECT_LT(shown.IncomeCell(row)->geometry().right(), shown.ExpenseCell(row)->geometry().left()) << row;
    }
    // The four links in the order of the rows they sit on.
    const TfmFinance::Link links[] = {TfmFinance::kMedicalStaff, TfmFinance::kTransferAgents,
                                      TfmFinance::kFootballers, TfmFinance::kStadium};
    for (int k = 0; k < 4; ++k) {
      // The same widget is both link and label. Link k is the label of row k+1, so rows 1 to 4 are
      // links and the first and last rows are plain labels.
      EXPECT_EQ(shown.RowLink(links[k]), shown.RowLabel(k + 1));  // the four middle rows are the links
      EXPECT_EQ(shown.RowLink(links[k])->TextColor(), kLinkBlue);
      EXPECT_EQ(shown.RowLink(links[k])->accessibleName(), shown.RowLink(links[k])->text());
    }
  });
  EXPECT_EQ(s.sound.Calls, QStringList{"PlaySound Click"});  // only the "X"
}

// Each case runs in a fresh game. The medical cycle is 0, 700, 1300, 0 and the agents' cycle is 0,
// 900, 1500, 0. A stored value off the cycle, 500, steps to 0 first and then joins the cycle.
TEST(FinanceScreen, StaffLevelsCycleBackAfterThreeClicks) {
  struct Case {
    TfmFinance::Link link;
    int category;
    std::vector<int> levels;  // the start, then after each click
  } cases[] = {
      {TfmFinance::kMedicalStaff, kFinanceMedical, {0, 700, 1300, 0}},
      {TfmFinance::kMedicalStaff, kFinanceMedical, {700, 1300, 0, 700}},
      {TfmFinance::kMedicalStaff, kFinanceMedical, {1300, 0, 700, 1300}},
      {TfmFinance::kMedicalStaff, kFinanceMedical, {500, 0, 700, 1300}},
      {TfmFinance::kTransferAgents, kFinanceAgents, {0, 900, 1500, 0}},
      {TfmFinance::kTransferAgents, kFinanceAgents, {900, 1500, 0, 900}},
      {TfmFinance::kTransferAgents, kFinanceAgents, {1500, 0, 900, 1500}},
  };
  for (const Case& c : cases) {
    MoneyScreens s;
    s.game->Finance[c.category].Expense = c.levels[0];
    s.Run<TfmFinance>(s.finance, [&](TfmFinance& shown) {
      for (std::size_t click = 1; click < c.levels.size(); ++click) {
        QTest::mousePress(shown.RowLink(c.link), Qt::LeftButton);
        EXPECT_EQ(s.game->Finance[c.category].Expense, c.levels[click]);
        // The expense cell is looked up by the category index, so a category's row number is its
        // category value.
        EXPECT_EQ(shown.ExpenseCell(c.category)->text(), QString::number(c.levels[click]));
        EXPECT_EQ(shown.Balance(), ToQString(CreateFinance(*s.game).Balance));
        // The press says the row's new spending and the balance, each after its caption.
        EXPECT_EQ(Announcer::Of(&shown).LastSaid(), QStringLiteral("%1: %2 $. Баланс: %3")
                                                        .arg(shown.RowLabel(c.category)->text())
                                                        .arg(c.levels[click])
                                                        .arg(shown.Balance()));
      }
      EXPECT_EQ(Announcer::Of(&shown).Said().size(), 3) << "once per press, the same text again included";
    });
    // Four clicks: one for each of the three presses and one for the X.
    EXPECT_EQ(s.sound.Calls,
              (QStringList{"PlaySound Click", "PlaySound Click", "PlaySound Click", "PlaySound Click"}));
  }
}

TEST(FinanceScreen, TheLinesAreOneTableReadCaptionFirstAndEnterOnAStaffLineDoesWhatItsPressDoes) {
  MoneyScreens s;
  s.game->Finance[kFinanceMedical].Expense = 700;
  s.game->Cash = 12000;
  // Puts the test into keyboard use for the table checks. It is paired with BackToTheMouse after
  // the run.
  OnToTheKeyboard();
  s.Run<TfmFinance>(s.finance, [&](TfmFinance& shown) {
    GameTable* view = shown.Table();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // One table row per category plus two more, the balance and the cash lines, in three columns:
    // label, income and expense.
    ASSERT_EQ(cells->rowCount(), kFinanceCategoryCount + 2);
    ASSERT_EQ(cells->columnCount(), 3);
    EXPECT_EQ(cells->columnDescription(1), "Приход");
    EXPECT_EQ(cells->columnDescription(2), "Расход");
    for (int row = 0; row < kFinanceCategoryCount; ++row) {
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(cells->cellAt(row, column)->text(QAccessible::Name), ShownRows(shown)[row][column]) << row;
      }
    }
    // The totals, each a line read caption first, never the figure first.
    EXPECT_EQ(cells->cellAt(kFinanceCategoryCount, 0)->text(QAccessible::Name),
              QStringLiteral("Баланс: %1").arg(shown.Balance()));
    EXPECT_EQ(cells->cellAt(kFinanceCategoryCount + 1, 0)->text(QAccessible::Name),
              QStringLiteral("Наличные средства : 12000 $"));
    // The links are the mouse's way, the table the keyboard's: no Tab stop twice.
    const std::vector<QWidget*> stops = ExpectTabChainInReadingOrder(shown);
    // Only the table and the close button take Tab, so the row links are reached through the table
    // and are never a second stop.
    EXPECT_EQ(stops, (std::vector<QWidget*>{view, shown.CloseButton()}));
    ASSERT_TRUE(TabTo(shown, view));
    // Ctrl+Home goes to the first cell, Down to the second row (the medical line) and End to its
    // last column. FocusedCell then reads value, column name and row label: "700", "Расход",
    // medical label.
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(FocusedCell(table), QStringList({"700", "Расход", shown.RowLabel(kFinanceMedical)->text()}));
    // Space on a staff line acts as a press on its link, so 700 steps to 1300.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(s.game->Finance[kFinanceMedical].Expense, 1300);
    EXPECT_EQ(FocusedCell(table).value(0), "1300") << "the line shows the new spending where the focus stays";
    EXPECT_EQ(Announcer::Of(&shown).LastSaid(), QStringLiteral("%1: 1300 $. Баланс: %2")
                                                    .arg(shown.RowLabel(kFinanceMedical)->text(), shown.Balance()));
    // Ctrl+End goes to the last row, the cash line, and Home to its first column, where the whole
    // line is read caption first.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(FocusedCell(table).value(0), QStringLiteral("Наличные средства : 12000 $"));
  });
  BackToTheMouse();
}

// Both games come from the same new game with medical staff at 700. One click raises the second to
// 1300, so its week costs 1300 - 700 = 600 more, which shows the round charges the level stored by
// the screen.
TEST(FinanceScreen, TheNextWeekChargesTheLevelChosenOnTheScreen) {
  // The same week twice from the same start: once as the new game left the
  // staff (700), once with one more click (1300). Only the wage differs.
  MoneyScreens kept;
  HeadlessUi keptUi(*kept.game);
  ASSERT_EQ(PlayNextRound(*kept.game, keptUi), WeekOutcome::kPlayed);

  MoneyScreens stepped;
  ASSERT_EQ(stepped.game->Finance[kFinanceMedical].Expense, 700);
  stepped.Run<TfmFinance>(stepped.finance, [](TfmFinance& shown) {
    QTest::mousePress(shown.RowLink(TfmFinance::kMedicalStaff), Qt::LeftButton);
  });
  HeadlessUi steppedUi(*stepped.game);  // its new game restarted the draws: the week draws as the first did
  ASSERT_EQ(PlayNextRound(*stepped.game, steppedUi), WeekOutcome::kPlayed);
  EXPECT_EQ(stepped.game->Finance[kFinanceMedical].Expense, 1300);
  EXPECT_EQ(stepped.game->Cash, kept.game->Cash - 600);
}

// Round 30 is the last one on which the footballers link opens the buy screen. At 31 the press
// plays no sound, and the single Click is the report's X.
TEST(FinanceScreen, FootballersOpensTheBuyScreenOnlyUpToRoundThirty) {
  for (const int round : {30, 31}) {
    MoneyScreens s;
    s.game->CurrentRound = static_cast<std::uint8_t>(round);
    bool buyScreenShown = false;
    s.Run<TfmFinance>(s.finance, [&](TfmFinance& shown) {
      // On round 31 nothing waits for the buy screen: should it show, the
      // guard against windows nobody expects fails the test and closes it.
      if (round == 30) {
        WhenShown<TfmTransfer>([&buyScreenShown](TfmTransfer& buy) {
          buyScreenShown = true;
          QTest::mouseClick(buy.CloseButton(), Qt::LeftButton);
        });
      }
      QTest::mousePress(shown.RowLink(TfmFinance::kFootballers), Qt::LeftButton);
    });
    EXPECT_EQ(buyScreenShown, round == 30) << round;
    const QStringList expected = round == 30 ? QStringList{"PlaySound Click", "PlaySound Click", "PlaySound Click"}
                                             : QStringList{"PlaySound Click"};
    EXPECT_EQ(s.sound.Calls, expected) << round;
  }
}

// The stadium link is made red by hover before the press. After the stadium screen opens and
// closes with nothing bought, the report, the cash and the game are unchanged and every link is
// blue again.
TEST(FinanceScreen, StadiumScreenOpenedAndClosedLeavesTheReportAndAllLinksBlue) {
  MoneyScreens s;
  s.Run<TfmFinance>(s.finance, [&](TfmFinance& shown) {
    const std::vector<QStringList> before = ShownRows(shown);
    const QString cash = shown.Cash();
    const GameState game = *s.game;
    QTest::mouseMove(shown.RowLink(TfmFinance::kStadium));
    EXPECT_EQ(shown.RowLink(TfmFinance::kStadium)->TextColor(), kLinkRed);
    WhenShown<TfmFieldModernization>(
        [](TfmFieldModernization& stadium) { QTest::mouseClick(stadium.CloseButton(), Qt::LeftButton); });
    QTest::mousePress(shown.RowLink(TfmFinance::kStadium), Qt::LeftButton);
    EXPECT_EQ(ShownRows(shown), before);
    EXPECT_EQ(shown.Cash(), cash);
    EXPECT_TRUE(SameGame(*s.game, game));
    for (const auto link : {TfmFinance::kMedicalStaff, TfmFinance::kTransferAgents, TfmFinance::kFootballers,
                            TfmFinance::kStadium}) {
      EXPECT_EQ(shown.RowLink(link)->TextColor(), kLinkBlue);
    }
  });
}

// Moving straight from one link to another must clear the first link's red. A plain cell under the
// mouse turns every link blue.
TEST(FinanceScreen, HoverLeavesExactlyOneLinkRedAndMinimisingChangesNothing) {
  MoneyScreens s;
  s.Run<TfmFinance>(s.finance, [&](TfmFinance& shown) {
    QTest::mouseMove(shown.RowLink(TfmFinance::kMedicalStaff));
    QTest::mouseMove(shown.RowLink(TfmFinance::kFootballers));  // straight onto another link
    EXPECT_EQ(shown.RowLink(TfmFinance::kMedicalStaff)->TextColor(), kLinkBlue);
    EXPECT_EQ(shown.RowLink(TfmFinance::kFootballers)->TextColor(), kLinkRed);
    QTest::mouseMove(shown.IncomeCell(0));  // a plain label
    EXPECT_EQ(shown.RowLink(TfmFinance::kFootballers)->TextColor(), kLinkBlue);

    const GameState game = *s.game;
    const std::vector<QStringList> rows = ShownRows(shown);
    MinimiseAndRestore(shown);
    EXPECT_TRUE(SameGame(*s.game, game));
    EXPECT_EQ(ShownRows(shown), rows);
  });
}

}  // namespace
}  // namespace turvel
