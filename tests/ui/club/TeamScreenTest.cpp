// The squad screen: what it shows of the user's club, marking and exchanging
// places, the refusals of "Продажа", and the way there from the main menu.
#include <gtest/gtest.h>

#include <QTest>

#include "ClubScreens.h"
#include "ModalDriver.h"
#include "OpenAndAct.h"
#include "ShownWhole.h"
#include "TempDir.h"
#include "data/LeagueData.h"
#include "data/MessageCodes.h"
#include "data/Squad.h"
#include "menu/uTurvel.h"
#include "widgets/ColorButton.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/PictureButton.h"

namespace turvel {
namespace {

// The user's club slot in every game built here.
constexpr int kUserSlot = 20;
// The colour of a marked name cell.
const QColor kMarkedYellow{255, 255, 0};

/// Every row of every column of the screen's table.
std::vector<QStringList> ShownTable(const SquadTableView& table) {
  std::vector<QStringList> columns;
  for (int c = 0; c < table.ColumnCount(); ++c) {
    QStringList rows{table.Header(c)};
    rows << table.ColumnTexts(c);
    columns.push_back(rows);
  }
  return columns;
}

/// The core's table in the same form.
std::vector<QStringList> CoreTable(const std::vector<TableColumn>& table) {
  std::vector<QStringList> columns;
  for (const TableColumn& column : table) {
    QStringList rows{ToQString(column.Header)};
    for (const std::string& row : column.Rows) rows << ToQString(row);
    columns.push_back(rows);
  }
  return columns;
}

// The cell in the name column of the given table row.
const GameCell& NameCell(const TfmTeam& screen, int row) {
  return screen.Table().Table()->Model().Cell(row, screen.Table().NameColumn());
}
QString NameOnRow(const TfmTeam& screen, int row) { return NameCell(screen, row).Text; }

class TeamScreen : public testing::Test {
 protected:
  /// Opens the squad screen, runs `act` in it, then closes it with "X".
  void OpenAndAct(const std::function<void(TfmTeam&)>& act) {
    OpenScreenAndAct<TfmTeam>([this] { screens.team.Open(); }, act);
  }
  // Squad places are not table rows, so RowOfPlace maps the place to its row before the name is
  // clicked.
  void ClickPlace(TfmTeam& screen, int place) { ClickName(screen.Table(), RowOfPlace(place)); }
  void Press(TfmTeam& screen, TfmTeam::Button button) { QTest::mouseClick(screen.ButtonAt(button), Qt::LeftButton); }
  // Returns a reference, so tests can both read and overwrite a place in the user's squad.
  int& Place(int place) { return PlayerAt(*screens.game, kUserSlot, place); }

  // NewGameState puts the user in kUserSlot, so Place() and PlayerAt(kUserSlot, …) address the
  // user's own squad.
  ClubScreens screens{NewGameState(kUserSlot, 5)};
};

TEST_F(TeamScreen, ShowsTheClubAsTheCoreViewHasIt) {
  // ShowSquad runs on this copy; the memcmp at the end then checks that opening the screen did to
  // the game exactly what ShowSquad did to the copy.
  auto expected = std::make_unique<GameState>(*screens.game);
  SquadMarks marks;
  const SquadScreen view = ShowSquad(*expected, marks);
  OpenAndAct([&](TfmTeam& screen) {
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Состав команды"));
    EXPECT_EQ(screen.ClubName(), ToQString(view.ClubName));
    EXPECT_EQ(screen.CityLine(), ToQString(Rendered(view.CityLine)));
    // The city line carries a fixed prefix before the city.
    EXPECT_TRUE(screen.CityLine().startsWith(QStringLiteral("г. ")));
    for (int line = 0; line < 4; ++line) EXPECT_EQ(screen.Rating(line), ToQString(view.Ratings[line]));
    EXPECT_EQ(screen.TacticLine(), ToQString(view.Tactic));
    EXPECT_EQ(ShownTable(screen.Table()), CoreTable(view.Table));
    EXPECT_EQ(screen.Table().Table()->Model().rowCount(), 19);
    // Focus stays on the inert widget after opening.
    EXPECT_EQ(screen.focusWidget(), screen.Inert());
  });
  EXPECT_EQ(std::memcmp(expected.get(), screens.game.get(), sizeof(GameState)), 0);
}

TEST_F(TeamScreen, MarksTwoPlacesAtMostAndEveryClickSoundsOnce) {
  OpenAndAct([&](TfmTeam& screen) {
    // The name is kept before marking, so the marked text can be checked as the prefix plus this
    // name.
    const QString second = NameOnRow(screen, RowOfPlace(2));
    screens.sound.Calls.clear();
    ClickPlace(screen, 2);
    // A mark puts "* " in front of the name and colours the cell yellow.
    EXPECT_EQ(NameOnRow(screen, RowOfPlace(2)), QStringLiteral("* ") + second);
    EXPECT_EQ(NameCell(screen, RowOfPlace(2)).Color, kMarkedYellow);
    ClickPlace(screen, 14);
    ClickPlace(screen, 5);  // a third mark: nothing changes
    EXPECT_FALSE(NameOnRow(screen, RowOfPlace(5)).startsWith(QStringLiteral("* ")));
    // Marked places are listed in the order they were marked.
    EXPECT_EQ(screen.Marks().MarkedPlaces(), (std::vector<int>{2, 14}));
    ClickPlace(screen, 2);  // unmarks
    EXPECT_EQ(NameOnRow(screen, RowOfPlace(2)), second);
    EXPECT_EQ(NameCell(screen, RowOfPlace(2)).Color, std::nullopt) << "unmarked: the table's white";
    // All four clicks sound, including the refused third mark.
    EXPECT_EQ(screens.sound.Calls, QStringList(4, QStringLiteral("PlaySound Click")));
    EXPECT_EQ(screen.focusWidget(), screen.Inert());
    // The one mark left is the one selected row, as a screen reader speaks it.
    const QModelIndexList selected = screen.Table().Table()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().row(), RowOfPlace(14));
  });
}

TEST_F(TeamScreen, ExchangeRules) {
  struct Case {
    const char* name;
    std::vector<int> clicks;   // places clicked, 0 for the separator row
    bool emptySecond;          // the second place is emptied first
    bool exchanged;            // the two places change hands
    bool marksKept;            // "Замена" did nothing at all
    QStringList sounds;        // what "Замена" played
  } cases[] = {
      {"starter and reserve", {4, 15}, false, true, false, {"PlaySound Click"}},
      {"player and an empty place", {3, 18}, true, true, false, {"PlaySound Click"}},
      {"separator clicked: marks cleared, nobody moves", {4, 0, 15}, false, false, false, {}},
      {"one mark: silent, mark kept", {4}, false, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own ClubScreens instead of the fixture's, so one case's exchange cannot
    // change the next case's squad.
    ClubScreens fresh{NewGameState(kUserSlot, 5)};
    GameState& game = *fresh.game;
    const std::vector<int> places(c.clicks.begin(), c.clicks.end());
    // The first and last clicked places: for {4, 0, 15} they are 4 and 15, and for the one-mark
    // case both are 4.
    const int a = places.front();
    const int b = places.back();
    // Empties the second place before the screen opens, so the screen shows it as empty.
    if (c.emptySecond) PlayerAt(game, kUserSlot, b) = 0;
    const int playerA = PlayerAt(game, kUserSlot, a);
    const int playerB = PlayerAt(game, kUserSlot, b);
    WhenShown<TfmTeam>([&](TfmTeam& screen) {
      // The three line ratings are joined into one string, so any change in them shows up.
      const QString ratingsBefore = screen.Rating(1) + screen.Rating(2) + screen.Rating(3);
      // A click of 0 stands for the separator row.
      for (int place : c.clicks) ClickName(screen.Table(), place == 0 ? kSeparatorRow : RowOfPlace(place));
      // Cleared after marking, so only the exchange button's sounds are compared.
      fresh.sound.Calls.clear();
      QTest::mouseClick(screen.ButtonAt(TfmTeam::kExchange), Qt::LeftButton);
      EXPECT_EQ(fresh.sound.Calls, c.sounds);
      EXPECT_EQ(PlayerAt(game, kUserSlot, a), c.exchanged ? playerB : playerA);
      EXPECT_EQ(PlayerAt(game, kUserSlot, b), c.exchanged ? playerA : playerB);
      EXPECT_EQ(screen.Marks().Count(), c.marksKept ? 1 : 0);
      // The table and the ratings are the core's at once.
      auto copy = std::make_unique<GameState>(game);
      SquadMarks marks;
      const SquadScreen view = ShowSquad(*copy, marks);
      // When a mark is kept, its "* " is still on screen, while ShowSquad was given no marks, so
      // the tables would differ.
      if (!c.marksKept) {
        EXPECT_EQ(ShownTable(screen.Table()), CoreTable(view.Table));
      }
      for (int line = 0; line < 4; ++line) EXPECT_EQ(screen.Rating(line), ToQString(view.Ratings[line]));
      // Only a real starter-for-reserve swap must move the ratings; the case with an empty place
      // is left out.
      if (c.exchanged && !c.emptySecond) {
        EXPECT_NE(screen.Rating(1) + screen.Rating(2) + screen.Rating(3), ratingsBefore);
      }
      QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
    });
    // Runs the case: the handler above acts inside this modal Open.
    fresh.team.Open();
  }
}

TEST_F(TeamScreen, SaleRefusalsGoThroughTheMessageScreen) {
  struct Case {
    const char* name;
    std::vector<int> marks;
    bool saleUsed;
    QString line;
  } cases[] = {
      {"nothing marked", {}, false, "Выберите футболиста"},
      {"an empty place marked", {18}, false, "Выберите футболиста"},
      {"two marked", {3, 4}, false, "Выберите одного футболиста"},
      {"sale used this round", {3}, true, "Лимит продаж исчерпан."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's game is shared by every case, so place 18 is emptied each time to keep an
    // empty place to mark.
    Place(18) = 0;
    screens.game->SellScreenUsed = c.saleUsed;
    // The copy is passed through ShowSquad so that it matches what opening the screen leaves, and
    // the memcmp below checks that the refusal itself changed nothing.
    const auto before = std::make_unique<GameState>(*screens.game);
    SquadMarks opened;
    ShowSquad(*before, opened);  // what opening the screen does to the game
    QString shownLine;
    OpenAndAct([&](TfmTeam& screen) {
      for (int place : c.marks) ClickPlace(screen, place);
      // The message screen opens modally from the sale button, so its handler is registered before
      // the press.
      WhenShown<TfmError>([&](TfmError& message) {
        shownLine = message.Line(1);
        QTest::mouseClick(message.CloseButton(), Qt::LeftButton);
      });
      screens.sound.Calls.clear();
      Press(screen, TfmTeam::kSale);
      // The first sound must be the button's click; the sounds that follow are not checked.
      EXPECT_EQ(screens.sound.Calls.first(), QStringLiteral("PlaySound Click"));
      EXPECT_EQ(screen.Marks().Count(), static_cast<int>(c.marks.size()));  // marks kept
    });
    // The message line is compared only after the squad screen has closed.
    EXPECT_EQ(shownLine, c.line);
    EXPECT_EQ(std::memcmp(before.get(), screens.game.get(), sizeof(GameState)), 0);
  }
}

TEST_F(TeamScreen, SaleOpensTheSellScreenAndTheSquadIsRedrawnAfterIt) {
  // The player on place 7 is kept before the sale empties it.
  const int seller = Place(7);
  PlayerAt(*screens.game, 1, 18) = 0;  // one computer club with a free place bids
  OpenAndAct([&](TfmTeam& screen) {
    ClickPlace(screen, 7);
    bool sellShown = false;
    WhenShown<TfmSellPlayer>([&](TfmSellPlayer& sale) {
      sellShown = true;
      EXPECT_TRUE(sale.PlayerLine().contains(ToQString(PlayerNames(seller))));
      // Row 0 in the name column: the only club that can bid.
      ClickCell(sale.Bids(), 0, 0);
      QTest::mouseClick(sale.SellButton(), Qt::LeftButton);
    });
    Press(screen, TfmTeam::kSale);
    EXPECT_TRUE(sellShown);
    EXPECT_EQ(Place(7), 0);
    // After the sale the marks are cleared and the squad is redrawn at once.
    EXPECT_EQ(screen.Marks().Count(), 0);
    EXPECT_EQ(NameOnRow(screen, RowOfPlace(7)), QString());
    // The round's sale is used: a second try is refused with 20.
    ClickPlace(screen, 8);
    QString line;
    WhenShown<TfmError>([&](TfmError& message) {
      line = message.Line(1);
      QTest::mouseClick(message.CloseButton(), Qt::LeftButton);
    });
    Press(screen, TfmTeam::kSale);
    EXPECT_EQ(line, QStringLiteral("Лимит продаж исчерпан."));
  });
  // The counter stays at 1 after the refused second try.
  EXPECT_EQ(screens.game->SellScreenUsed, 1);
}

TEST_F(TeamScreen, TacticLineFollowsTheTacticsScreen) {
  // Starts from tactic 1, so the change to 3 below is visible.
  screens.game->Tactic[kUserSlot] = 1;
  OpenAndAct([&](TfmTeam& screen) {
    EXPECT_EQ(screen.TacticLine(), QStringLiteral("Атака"));
    WhenShown<TfmSelectTactic>([&](TfmSelectTactic& tactics) {
      // Pressing label 3 picks tactic 3, as the game checks at the end.
      QTest::mousePress(tactics.TacticLabel(3), Qt::LeftButton);
      QTest::mouseClick(tactics.CloseButton(), Qt::LeftButton);
    });
    screens.sound.Calls.clear();
    Press(screen, TfmTeam::kTactics);
    // One sound for each of the three actions, in order.
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Click", "PlaySound Inverse", "PlaySound Click"}));
    // The tactic line is read after a repaint, once the tactics screen has closed.
    screen.repaint();
    EXPECT_EQ(screen.TacticLine(), QStringLiteral("Крепость"));
  });
  EXPECT_EQ(screens.game->Tactic[kUserSlot], 3);
}

TEST_F(TeamScreen, TrainingButtonClicksAndOpensTheTrainingScreen) {
  OpenAndAct([&](TfmTeam& screen) {
    bool shown = false;
    WhenShown<TfmPlayersTrain>([&](TfmPlayersTrain& training) {
      shown = true;
      QTest::mouseClick(training.CloseButton(), Qt::LeftButton);
    });
    screens.sound.Calls.clear();
    Press(screen, TfmTeam::kTraining);
    EXPECT_TRUE(shown);
    // One click for the training button and one for closing the training screen.
    EXPECT_EQ(screens.sound.Calls, QStringList({"PlaySound Click", "PlaySound Click"}));
  });
}

TEST_F(TeamScreen, MinimisingAndRestoringChangesNothing) {
  OpenAndAct([&](TfmTeam& screen) {
    // A place is marked first, so the test also shows that the mark survives the restore.
    ClickPlace(screen, 3);
    const auto before = std::make_unique<GameState>(*screens.game);
    const std::vector<QStringList> shown = ShownTable(screen.Table());
    screen.setWindowState(Qt::WindowMinimized);
    screen.setWindowState(Qt::WindowNoState);
    screen.show();
    QTest::qWait(20);
    EXPECT_EQ(ShownTable(screen.Table()), shown);
    EXPECT_EQ(screen.Marks().MarkedPlaces(), std::vector<int>{3});
    EXPECT_EQ(std::memcmp(before.get(), screens.game.get(), sizeof(GameState)), 0);
  });
}

TEST_F(TeamScreen, OddSavesShowWithoutACrash) {
  // Empty places among the eleven, players in odd places and an unknown tactic.
  GameState& game = *screens.game;
  // Swaps starters with reserves and empties places among the first eleven, so the table is drawn
  // from an irregular squad.
  std::swap(Place(1), Place(17));
  std::swap(Place(4), Place(12));
  Place(2) = 0;
  Place(11) = 0;
  Place(16) = 0;
  // Tactic 2 gives this text on the first opening.
  game.Tactic[kUserSlot] = 2;
  OpenAndAct([](TfmTeam& screen) { EXPECT_EQ(screen.TacticLine(), QStringLiteral("Защита")); });
  // On the second opening the same screen object is reused, so its old text from tactic 2 is still
  // there for the unknown code to leave alone.
  game.Tactic[kUserSlot] = 200;
  auto copy = std::make_unique<GameState>(game);
  SquadMarks marks;
  const SquadScreen view = ShowSquad(*copy, marks);
  OpenAndAct([&](TfmTeam& screen) {
    EXPECT_EQ(screen.TacticLine(), QStringLiteral("Защита"));  // an unknown code keeps the old text
    screen.repaint();
    EXPECT_EQ(screen.TacticLine(), QStringLiteral("Защита"));
    // Even with odd places the shown table must equal the core's.
    EXPECT_EQ(ShownTable(screen.Table()), CoreTable(view.Table));
    EXPECT_EQ(NameOnRow(screen, RowOfPlace(2)), QString());
    ClickPlace(screen, 2);
    ClickPlace(screen, 16);
    Press(screen, TfmTeam::kExchange);  // two empty places exchanged
    // Exchanging two empty places leaves both empty.
    EXPECT_EQ(Place(2), 0);
  });
}

TEST_F(TeamScreen, LargestValuesASaveMayHoldShowWhole) {
  MakeOddValues(*screens.game);
  OpenAndAct([&](TfmTeam& screen) {
    ClickPlace(screen, 1);  // the longest name with the mark in front of it
    EXPECT_EQ(CutTexts(screen), std::vector<std::string>{});
    // Column 6 shows 255 padded with two leading spaces.
    EXPECT_EQ(screen.Table().ColumnTexts(6).front(), QStringLiteral("  255"));
  });
}

TEST(TeamScreenFromMenu, SquadButtonOpensTheSquadScreen) {
  auto game = ZeroState();
  Switches switches;
  FakeSound sound;
  TempDir folder;
  TfmTurvel menu(*game, switches, sound, false, folder.Path());
  menu.show();
  // Waits for the menu to be on screen before clicking its button.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  QString club;
  WhenShown<TfmTeam>([&](TfmTeam& screen) {
    club = screen.ClubName();
    QTest::mouseClick(screen.CloseButton(), Qt::LeftButton);
  });
  QTest::mouseClick(menu.ButtonAt(TfmTurvel::kSquad), Qt::LeftButton);
  // The squad screen shows the short name of the club in the user's slot.
  EXPECT_EQ(club, ToQString(ShortClubName(SlotClubName(*game, game->UserTeam))));
  // One click for the menu button and one for closing the squad screen.
  EXPECT_EQ(sound.Calls, QStringList({"PlaySound Click", "PlaySound Click"}));
}

}  // namespace
}  // namespace turvel
