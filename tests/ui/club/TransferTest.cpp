// The buy screen: the eleven offers as the core shows them, buying one, and
// the refusals of a full squad and of short cash.
#include "club/uTransfer.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>

#include "MoneyScreens.h"
#include "club/Transfer.h"
#include "data/MessageCodes.h"
#include "data/Squad.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/InertFocus.h"

namespace turvel {
namespace {

// Returns the core's row for the given 0-based row as five strings, in the screen's column order
// of name, price, position, injury and club.
QStringList CoreRow(const GameState& game, int row) {
  const TransferRow r = TransferRows(game)[static_cast<std::size_t>(row)];
  return {ToQString(r.Name), ToQString(r.Price), ToQString(r.Position), ToQString(r.Injury), ToQString(r.Club)};
}

/// The offer (1..11) with the lowest price, 0 when the list is empty.
int CheapestOfferNumber(const GameState& game) {
  int best = 0;
  for (int k = 1; k <= kTransferOffers; ++k) {
    if (game.TransferList[k].Slot <= 0) continue;
    if (best == 0 || game.TransferList[k].Price < game.TransferList[best].Price) best = k;
  }
  return best;
}

/// Clicks row `row` of a column of the shown buy screen.
void ClickRow(TfmTransfer& screen, TfmTransfer::Column column, int row) {
  GameTable* offers = screen.Offers();
  // Clicks the centre of the cell, in viewport coordinates.
  QTest::mouseClick(offers->viewport(), Qt::LeftButton, {}, offers->CellRect(row, column).center());
}

TEST(BuyScreen, ShowsTheCoreRowsAndCashWholeEvenForLargeSums) {
  MoneyScreens s;
  // Entry 4 of the list is shown on row 3: rows are entry numbers minus one.
  s.game->TransferList[4].Price = 1234567890;
  // Entry 7 is emptied, so row 6 must be blank.
  s.game->TransferList[7].Slot = 0;  // bought earlier this round
  // Negative cash must be shown with its sign and in full.
  s.game->Cash = -1500000;
  s.Run<TfmTransfer>(s.transfer, [&](TfmTransfer& shown) {
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("Трансфер"));
    // Every row, including the emptied one, must equal the core's row.
    for (int row = 0; row < kTransferOffers; ++row) EXPECT_EQ(shown.Row(row), CoreRow(*s.game, row)) << row;
    EXPECT_EQ(shown.Row(6), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(shown.Row(3)[TfmTransfer::kPrice], QStringLiteral("1234567890"));
    EXPECT_EQ(shown.CashText(), QStringLiteral("Наличные средства : -1500000 $"));
    GameTable* offers = shown.Offers();
    EXPECT_EQ(offers->Model().rowCount(), kTransferOffers);
    EXPECT_FALSE(offers->verticalScrollBar()->isVisible());  // all eleven rows in view
    EXPECT_EQ(CutTexts(shown), std::vector<std::string>{});
    // Each column has its own fixed background colour.
    EXPECT_EQ(offers->ColumnBackground(TfmTransfer::kName), QColor(64, 128, 128));
    EXPECT_EQ(offers->ColumnBackground(TfmTransfer::kPrice), QColor(44, 133, 82));
    EXPECT_EQ(offers->ColumnBackground(TfmTransfer::kClub), kFrameNavy);
    EXPECT_EQ(shown.BuyButton()->accessibleName(), QStringLiteral("Купить"));
    // The short heads drawn are said in full, as on the squad screen.
    const GameTableModel& model = offers->Model();
    // Head gives the full heading that is spoken, while DrawnHeads gives the short ones drawn on
    // screen.
    EXPECT_EQ(model.Head(TfmTransfer::kPosition), QStringLiteral("Амплуа"));
    EXPECT_EQ(model.Head(TfmTransfer::kInjury),
              QStringLiteral("Пропуск игр по травме"));
    EXPECT_EQ(model.DrawnHeads(), QStringList({"Имя и фамилия", "Цена", "А", "Тр", "Команда"}));
  });
}

TEST(BuyScreen, LargestValuesASaveMayHoldShowWhole) {
  MoneyScreens s;
  MakeOddValues(*s.game);
  s.Run<TfmTransfer>(s.transfer, [&](TfmTransfer& shown) {
    EXPECT_EQ(CutTexts(shown), std::vector<std::string>{});
    // The injury column shows 255 with a leading space.
    EXPECT_EQ(shown.Row(0)[TfmTransfer::kInjury], QStringLiteral(" 255"));
  });
}

TEST(BuyScreen, NameAndPriceColumnsSelectTheRowAndPlainColumnsTakeNoClick) {
  MoneyScreens s;
  s.Run<TfmTransfer>(s.transfer, [&](TfmTransfer& shown) {
    ClickRow(shown, TfmTransfer::kName, 4);
    EXPECT_EQ(shown.Offers()->SelectedRow(), 4);
    ClickRow(shown, TfmTransfer::kPrice, 8);
    EXPECT_EQ(shown.Offers()->SelectedRow(), 8);
    EXPECT_EQ(shown.Offers()->selectionModel()->selectedRows().size(), 1);
    ClickRow(shown, TfmTransfer::kClub, 2);
    // A click in the club column leaves the row chosen by the price column.
    EXPECT_EQ(shown.Offers()->SelectedRow(), 8);
    EXPECT_TRUE(shown.Inert()->hasFocus()) << "a click gives the table no focus";
  });
  EXPECT_EQ(s.sound.Calls, (QStringList{"PlaySound Click", "PlaySound Click", "PlaySound Click"}));
}

TEST(BuyScreen, CashEqualToThePriceBuysOnceAndTheRowEmpties) {
  MoneyScreens s;
  // A new game's squad is full: room for the purchase and for the second press.
  PlayerAt(*s.game, s.game->UserTeam, kSquadSize - 1) = 0;
  PlayerAt(*s.game, s.game->UserTeam, kSquadSize) = 0;
  // The cheapest entry is used, so that setting cash to its price is the tightest case.
  const int k = CheapestOfferNumber(*s.game);
  ASSERT_GT(k, 0);
  const TransferOffer offer = s.game->TransferList[k];
  // The player's id is kept before the purchase empties the seller's place.
  const int player = PlayerAt(*s.game, offer.Slot, offer.Place);
  // Cash equals the price exactly, so the purchase must still go through, leaving 0.
  s.game->Cash = offer.Price;
  const int spentBefore = s.game->Finance[kFinancePlayers].Expense;
  const int squadBefore = SquadCount(*s.game, s.game->UserTeam);
  s.Run<TfmTransfer>(s.transfer, [&](TfmTransfer& shown) {
    // Entry k is on row k - 1.
    ClickRow(shown, TfmTransfer::kName, k - 1);
    QTest::mouseClick(shown.BuyButton(), Qt::LeftButton);
    EXPECT_EQ(s.game->Cash, 0);
    // The price is also booked as a players expense.
    EXPECT_EQ(s.game->Finance[kFinancePlayers].Expense, spentBefore + offer.Price);
    EXPECT_EQ(SquadCount(*s.game, s.game->UserTeam), squadBefore + 1);
    EXPECT_EQ(PlayerAt(*s.game, offer.Slot, offer.Place), 0);
    EXPECT_EQ(shown.Row(k - 1), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(shown.CashText(), QStringLiteral("Наличные средства : 0 $"));

    // The second press finds the entry empty: only the sound.
    const GameState after = *s.game;
    s.sound.Calls.clear();
    QTest::mouseClick(shown.BuyButton(), Qt::LeftButton);
    EXPECT_TRUE(SameGame(*s.game, after));
    EXPECT_EQ(s.sound.Calls, QStringList{"PlaySound Click"});
  });
  bool bought = false;
  // The bought player may land on any place, so the whole squad is searched.
  for (int place = 1; place <= kSquadSize; ++place) bought = bought || PlayerAt(*s.game, s.game->UserTeam, place) == player;
  EXPECT_TRUE(bought);
}

TEST(BuyScreen, RefusalsShowTheirMessageAndChangeNothing) {
  struct Case {
    const char* what;
    bool fullSquad;
    bool selectRow;
    int cashBelowPrice;  // how far below the offer's price the cash lies
    int message;         // the message screen's code, kMessageNone for none
  } cases[] = {
      {"full squad", true, true, 0, kMessageSquadFull},
      {"full squad, no row selected", true, false, 0, kMessageSquadFull},
      {"one dollar short", false, true, 1, kMessageNoCashToBuy},
      {"no row selected", false, false, 1, kMessageNone},
  };
  // The cases together show the order of the checks: a full squad is refused even with no row
  // selected, while with room and no row selected short cash goes unreported.
  for (const Case& c : cases) {
    MoneyScreens s;
    const int k = CheapestOfferNumber(*s.game);
    // A shortfall of 0 means cash equals the price, so the full-squad cases can fail only because
    // of the squad.
    s.game->Cash = s.game->TransferList[k].Price - c.cashBelowPrice;
    // Frees the last place so the cases with room really have it; the full-squad cases fill it
    // again below.
    PlayerAt(*s.game, s.game->UserTeam, kSquadSize) = 0;  // a new game's squad is full
    if (c.fullSquad) {
      // Any player ids will do: only the count of occupied places matters.
      for (int place = 1; place <= kSquadSize; ++place) {
        int& held = PlayerAt(*s.game, s.game->UserTeam, place);
        // Each empty place gets its own place number as a player id.
        if (held == 0) held = place;
      }
      ASSERT_EQ(SquadCount(*s.game, s.game->UserTeam), kSquadSize) << c.what;
    }
    s.Run<TfmTransfer>(s.transfer, [&](TfmTransfer& shown) {
      if (c.selectRow) ClickRow(shown, TfmTransfer::kName, k - 1);
      const GameState before = *s.game;
      const QStringList row = shown.Row(k - 1);
      s.sound.Calls.clear();
      // The message screen opens modally on the click, so it is set up to close before the press.
      if (c.message != kMessageNone) s.CloseNextMessage();
      QTest::mouseClick(shown.BuyButton(), Qt::LeftButton);
      EXPECT_TRUE(SameGame(*s.game, before)) << c.what;
      EXPECT_EQ(shown.Row(k - 1), row) << c.what;
      if (c.message != kMessageNone) {
        EXPECT_EQ(s.shownMessage, s.MessageLines(c.message)) << c.what;
        // A refusal plays two clicks and then stops the music.
        EXPECT_EQ(s.sound.Calls, (QStringList{"PlaySound Click", "PlaySound Click", "StopMusic"})) << c.what;
      } else {
        EXPECT_EQ(s.sound.Calls, QStringList{"PlaySound Click"}) << c.what;
      }
    });
  }
}

TEST(BuyScreen, CloseRecomputesTheLineRatingsEvenWithoutAPurchase) {
  MoneyScreens s;
  GameState& game = *s.game;
  // The user's line ratings are saved and then zeroed, so that afterwards only a recomputation can
  // bring them back.
  const LineRatings before = game.LineStrength[game.ClubOf(game.UserTeam)];
  game.LineStrength[game.ClubOf(game.UserTeam)] = {};
  s.Run<TfmTransfer>(s.transfer, [&](TfmTransfer& shown) {
    const GameState opened = game;
    MinimiseAndRestore(shown);
    // Minimising and restoring while the screen is open changes nothing.
    EXPECT_TRUE(SameGame(game, opened));
  });
  const LineRatings after = game.LineStrength[game.ClubOf(game.UserTeam)];
  // After closing, the ratings are back to what they were, so closing recomputed them even though
  // nothing was bought.
  EXPECT_EQ(std::memcmp(&after, &before, sizeof(LineRatings)), 0);
}

}  // namespace
}  // namespace turvel
