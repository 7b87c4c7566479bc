// The sell screen: the player's lines, the bids drawn on opening, the sale to
// the chosen bidder and the round's one visit.
#include <gtest/gtest.h>

#include <QTest>

#include "ClubScreens.h"
#include "ModalDriver.h"
#include "OpenAndAct.h"
#include "data/Random.h"
#include "data/Squad.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"

namespace turvel {
namespace {

// The user's club slot, passed to NewGameState below; FreePlaces only clears slots 1 up to its
// argument, so with at most eight clubs it never touches the user's squad.
constexpr int kUserSlot = 20;
// The user's squad place whose player is put on sale; after a sale the tests expect it to hold 0.
constexpr int kSellPlace = 9;
// The tests draw their expected offers under this seed, and OpenAndAct sets it again before
// opening, so both draws give the same bids.
constexpr std::uint64_t kBidSeed = 21;

// Each test gets a fresh ClubScreens over a new game state, so sales and freed places do not carry
// over between tests.
class SellPlayerScreen : public testing::Test {
 protected:
  /// Frees one place in each of the first `clubs` computer clubs, so that they can bid.
  void FreePlaces(int clubs) {
    // Place 18 is the place that receives the bought player: after a sale the test finds the sold
    // player on the buyer's place 18.
    for (int slot = 1; slot <= clubs; ++slot) PlayerAt(*screens.game, slot, 18) = 0;
  }
  /// Opens the screen for the player on kSellPlace under a fixed seed and runs `act` in it.
  void OpenAndAct(const std::function<void(TfmSellPlayer&)>& act) {
    // Seeding right before Open makes the bids drawn on opening repeat those the test drew itself
    // under the same seed.
    SetFixedSeed(kBidSeed);
    // With LeaveBy::kAct the screen is left by what `act` does, so every act here ends with
    // Escape, a sale or the close button.
    OpenScreenAndAct<TfmSellPlayer>([this] { screens.sale.Open(Choice()); }, act, LeaveBy::kAct);
  }
  // Reads the player now on kSellPlace, so after a sale it gives 0; tests that need the id keep it
  // before the screen opens.
  SaleChoice Choice() { return {PlayerAt(*screens.game, kUserSlot, kSellPlace), kSellPlace}; }

  ClubScreens screens{NewGameState(kUserSlot, 5)};
};

TEST_F(SellPlayerScreen, ShowsThePlayerAndTheBidsDrawnOnOpening) {
  FreePlaces(8);
  SetFixedSeed(kBidSeed);
  // The offers are drawn here only to build the expected texts; opening the screen reseeds and
  // draws them again.
  const SaleOffers offers = MakeSaleOffers(*screens.game, Choice().SellPlayerId);
  const SellScreen expected = SellScreenTexts(*screens.game, Choice(), offers);
  // Eight clubs have room, yet five rows are expected, so the number of rows is not simply the
  // number of freed clubs.
  ASSERT_EQ(expected.OfferRows, 5);
  OpenAndAct([&](TfmSellPlayer& screen) {
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Продажа футболиста"));
    EXPECT_EQ(screen.PlayerLine(), ToQString(Rendered(expected.PlayerLine)));
    EXPECT_EQ(screen.PositionLine(), ToQString(Rendered(expected.PositionLine)));
    EXPECT_EQ(screen.PriceLine(), ToQString(Rendered(expected.PriceLine)));
    const GameTableModel& bids = screen.Bids()->Model();
    ASSERT_EQ(bids.rowCount(), 5);
    ASSERT_EQ(bids.columnCount(), 2);
    EXPECT_EQ(bids.Head(0), QStringLiteral("Команда"));
    EXPECT_EQ(bids.Head(1), QStringLiteral("Цена"));
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(bids.RowTexts(row), QStringList({ToQString(expected.Clubs[row]), ToQString(expected.Prices[row])}));
    }
    // Escape is what closes the screen here, as kAct requires.
    QTest::keyClick(&screen, Qt::Key_Escape);
  });
}

TEST_F(SellPlayerScreen, SellsToTheChosenBidder) {
  // Row 1 is chosen below, so at least two bids are needed.
  FreePlaces(3);
  GameState& game = *screens.game;
  SetFixedSeed(kBidSeed);
  const SaleOffers offers = MakeSaleOffers(game, Choice().SellPlayerId);
  // The player id is kept now because Choice() reads 0 once the sale empties the place.
  const int player = Choice().SellPlayerId;
  const int cash = game.Cash;
  OpenAndAct([&](TfmSellPlayer& screen) {
    // Only the sounds of the clicks below are compared.
    screens.sound.Calls.clear();
    ClickCell(screen.Bids(), 1, 1);  // bids cannot be chosen in the price column
    // Clicking the price column leaves nothing selected, and focus stays on the inert widget.
    EXPECT_EQ(screen.Bids()->SelectedRow(), -1);
    EXPECT_EQ(screen.focusWidget(), screen.Inert());
    QTest::mouseClick(screen.SellButton(), Qt::LeftButton);  // no bidder chosen: nothing, silently
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(PlayerAt(game, kUserSlot, kSellPlace), player);
    ClickCell(screen.Bids(), 1, 0);
    EXPECT_EQ(screen.Bids()->SelectedRow(), 1);
    QTest::mouseClick(screen.SellButton(), Qt::LeftButton);
    // This is the whole sound record since the clear, in order, across all four actions.
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Inverse", "PlaySound Click"}));
  });
  // Table rows follow the order of the drawn offers, so row 1 is offers[1].
  const SaleOffer& bid = offers[1];
  EXPECT_EQ(game.Cash, cash + bid.OfferPrice);
  EXPECT_EQ(PlayerAt(game, kUserSlot, kSellPlace), 0);  // a starting place left empty
  EXPECT_EQ(PlayerAt(game, bid.BuyerSlot, 18), player);
  // The sale also uses up the round's one visit to this screen.
  EXPECT_EQ(game.SellScreenUsed, 1);
}

TEST_F(SellPlayerScreen, WithoutFreePlacesNoBidsAndClosingStillUsesTheSale) {
  GameState& game = *screens.game;
  // Every computer club full: the free places are filled with the user's
  // players other than the one on sale.
  int from = kSquadSize;
  // The condition on the inner loop skips the user's own slot, so only computer clubs are filled.
  for (int slot = 1; slot <= kClubCount; ++slot) {
    for (int place = 1; slot != kUserSlot && place <= kSquadSize; ++place) {
      // Only empty places are filled.
      if (PlayerAt(game, slot, place) != 0) continue;
      while (from > 0 && (from == kSellPlace || PlayerAt(game, kUserSlot, from) == 0)) --from;
      ASSERT_GT(from, 0);
      // The computer place was empty, so the swap moves the user's player over and leaves that
      // user place at 0.
      std::swap(PlayerAt(game, slot, place), PlayerAt(game, kUserSlot, from));
    }
  }
  // A byte copy of the whole state, so that the final memcmp shows nothing but the visit counter
  // changed.
  const auto before = std::make_unique<GameState>(game);
  OpenAndAct([&](TfmSellPlayer& screen) {
    EXPECT_EQ(screen.Bids()->Model().rowCount(), 0);
    screens.sound.Calls.clear();
    QTest::mouseClick(screen.SellButton(), Qt::LeftButton);
    // With no bids the sell button plays nothing.
    EXPECT_TRUE(screens.sound.Calls.isEmpty());
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(screens.sound.Calls, QStringList{"PlaySound Click"});
  });
  EXPECT_EQ(game.SellScreenUsed, 1);
  // Opening and closing counts as the round's visit even without a sale; once that field is put
  // back, memcmp checks every other byte.
  game.SellScreenUsed = before->SellScreenUsed;
  EXPECT_EQ(std::memcmp(before.get(), &game, sizeof(GameState)), 0);  // nothing else changed
}

TEST_F(SellPlayerScreen, MinimisingAndRestoringDrawsNoNewBids) {
  FreePlaces(8);
  OpenAndAct([&](TfmSellPlayer& screen) {
    QStringList bids;
    for (int row = 0; row < screen.Bids()->Model().rowCount(); ++row) bids << screen.Bids()->Model().RowTexts(row);
    // The snapshot is taken after the bids were drawn on opening, so any new draw on restore would
    // show up as a change.
    const auto before = std::make_unique<GameState>(*screens.game);
    screen.setWindowState(Qt::WindowMinimized);
    screen.setWindowState(Qt::WindowNoState);
    screen.show();
    // The short wait lets the window-state events be handled before the rows are read again.
    QTest::qWait(20);
    QStringList after;
    for (int row = 0; row < screen.Bids()->Model().rowCount(); ++row) after << screen.Bids()->Model().RowTexts(row);
    EXPECT_EQ(after, bids);
    EXPECT_EQ(std::memcmp(before.get(), screens.game.get(), sizeof(GameState)), 0);
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
}

}  // namespace
}  // namespace turvel
