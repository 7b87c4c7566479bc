// A whole season played through the windows with the money screens in use:
// a scripted player buys a goalkeeper on the buy screen when fewer than two
// are fit and raises the medical staff on the finance report when the cash
// allows. The season must end byte for byte as the same moves made without
// windows.
#include <gtest/gtest.h>

#include <vector>

#include "MoneyScreens.h"
#include "WindowClosers.h"
#include "club/Finance.h"
#include "club/Transfer.h"
#include "data/Squad.h"
#include "match/HeadlessLiveUi.h"
#include "season/Autopilot.h"
#include "menu/QtGameUi.h"
#include "season/RoundDriver.h"
#include "widgets/GameTable.h"

namespace turvel {
namespace {

constexpr int kUserSlot = 20;
constexpr std::uint64_t kSeed = 3;
constexpr int kCashForBetterStaff = 30000;  // the player raises the staff only with this much in hand
constexpr int kWeeksAtMost = 40;            // a season has 30 league rounds; refused weeks would repeat
constexpr int kStartingCash = 200000;       // enough for a goalkeeper or two

/// The new game the season starts from: a club with money and two free places
/// (a new game's squad is full, and only a full squad is refused a purchase).
std::unique_ptr<GameState> StartingGame() {
  auto game = NewGameState(kUserSlot, kSeed);
  game->Cash = kStartingCash;
  PlayerAt(*game, kUserSlot, kSquadSize - 1) = 0;
  PlayerAt(*game, kUserSlot, kSquadSize) = 0;
  return game;
}

/// The offer (1..11) of the goalkeeper the player buys this week, 0 for none:
/// the cheapest fit one when fewer than two of his own are fit and the cash pays him.
int KeeperToBuy(const GameState& game) {
  if (FitGoalkeeperCount(game) >= kWantedFitKeepers || CanOpenBuyScreen(game) != kMessageNone) return 0;
  if (SquadCount(game, game.UserTeam) >= kSquadSize) return 0;
  const int offer = CheapestFitGoalkeeperOffer(game);
  return offer > 0 && game.TransferList[offer].Price <= game.Cash ? offer : 0;
}

bool WantsBetterMedicalStaff(const GameState& game) {
  return game.Finance[kFinanceMedical].Expense < 1300 && game.Cash >= kCashForBetterStaff;
}

/// What the player did over the season, to show the screens were used.
struct Moves {
  int keepersBought = 0;
  int medicalSteps = 0;
};

/// The season without windows: the same moves through the core actions the screens call.
std::vector<GameState> PlayHeadlessSeason(GameState& game, Moves& moves) {
  HeadlessLiveUi ui(game);
  ui.AnimationOn = false;
  std::vector<GameState> weeks;
  for (int week = 0; week < kWeeksAtMost && game.CurrentRound <= kRoundsPerSeason; ++week) {
    if (const int offer = KeeperToBuy(game)) {
      EXPECT_EQ(BuyOffer(game, offer), kMessageNone);
      ComputeLineStrength(game, game.UserTeam);  // the buy screen's "X"
      ++moves.keepersBought;
    }
    PrepareUserClub(game);
    if (WantsBetterMedicalStaff(game)) {
      StepMedicalStaff(game);
      ++moves.medicalSteps;
    }
    PlayNextRound(game, ui);
    weeks.push_back(game);
  }
  return weeks;
}

TEST(MoneySeason, PlayedThroughTheWindowsEndsAsWithoutThem) {
  auto expected = StartingGame();
  Moves headlessMoves;
  const std::vector<GameState> headlessWeeks = PlayHeadlessSeason(*expected, headlessMoves);
  ASSERT_EQ(expected->CurrentRound, kRoundsPerSeason + 1);
  EXPECT_GT(headlessMoves.keepersBought, 0);
  EXPECT_GT(headlessMoves.medicalSteps, 0);

  MoneyScreens s(StartingGame());
  GameState& game = *s.game;
  WeekScreensCloser weekCloser;
  MatchWindowCloser matchCloser;
  Moves moves;
  std::size_t week = 0;
  for (; week < kWeeksAtMost && game.CurrentRound <= kRoundsPerSeason; ++week) {
    if (const int offer = KeeperToBuy(game)) {
      s.Run<TfmFinance>(s.finance, [&](TfmFinance& finance) {
        WhenShown<TfmTransfer>([offer](TfmTransfer& buy) {
          GameTable* offers = buy.Offers();
          QTest::mouseClick(offers->viewport(), Qt::LeftButton, {},
                            offers->CellRect(offer - 1, TfmTransfer::kName).center());
          QTest::mouseClick(buy.BuyButton(), Qt::LeftButton);
          QTest::mouseClick(buy.CloseButton(), Qt::LeftButton);
        });
        QTest::mousePress(finance.RowLink(TfmFinance::kFootballers), Qt::LeftButton);
      });
      ++moves.keepersBought;
    }
    PrepareUserClub(game);  // the player's other care, through the core as the autopilot does it
    if (WantsBetterMedicalStaff(game)) {
      s.Run<TfmFinance>(s.finance, [](TfmFinance& finance) {
        QTest::mousePress(finance.RowLink(TfmFinance::kMedicalStaff), Qt::LeftButton);
      });
      ++moves.medicalSteps;
    }
    QtGameUi ui(s.context);
    PlayNextRound(game, ui);
    ASSERT_LT(week, headlessWeeks.size());
    ASSERT_TRUE(SameGame(game, headlessWeeks[week])) << "week " << week + 1;
  }
  EXPECT_EQ(week, headlessWeeks.size());
  EXPECT_EQ(moves.keepersBought, headlessMoves.keepersBought);
  EXPECT_EQ(moves.medicalSteps, headlessMoves.medicalSteps);
  EXPECT_TRUE(SameGame(game, *expected));
}

}  // namespace
}  // namespace turvel
