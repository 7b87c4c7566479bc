// The screens' table: walked cell by cell by the keyboard, chosen by a click,
// Space or Enter alike, read through the accessibility layer as a table whose
// cells carry their column heads and whose marked rows are selected.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TabChain.h"
#include "widgets/GameTable.h"

namespace turvel {
namespace {

// Each pair is a column's left edge and width, as the paint test's {0, kWidth} column shows:
// 10+120 ends at 130, the next starts at 132, and the last ends at 204.
constexpr std::array<ColumnPlace, 3> kPlaces{{{10, 120}, {132, 40}, {174, 30}}};
constexpr int kTop = 20;
/// The separator line between the first eleven and the reserves.
constexpr int kSeparatorRow = 2;

/// A screen holding a table of five players, the third row a separator,
/// and a button beside it to hold the focus elsewhere.
class GameTableTest : public testing::Test {
 protected:
  // Starts in mouse mode, builds and fills the table, puts a button to the right of the last
  // column, and shows the window. Only after the window is exposed are the focus and the current
  // cell set, so every test starts on cell (0,0) of a focused table.
  void SetUp() override {
    BackToTheMouse();
    screen.resize(300, 200);
    // Room for six rows holds the five filled rows without scrolling.
    table = new GameTable(&screen, "Состав", {"Имя", "Скорость", "Пи"}, kPlaces, kTop, 6 * GameTable::kRowHeight);
    table->Fill(Rows());
    other.setParent(&screen);
    other.setGeometry(220, 20, 60, 20);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    table->setFocus();
    table->setCurrentIndex(table->Model().index(0, 0));
  }
  // Restores mouse mode so a test that switched to keys leaves no focus mark behind it.
  void TearDown() override { BackToTheMouse(); }

  static std::vector<GameRow> Rows() {
    // The third row, built with the false flag, is the separator that later tests expect to be
    // disabled and skipped by the arrows.
    std::vector<GameRow> rows{GameRow::Texts({"Иванов", "81.5", ""}), GameRow::Texts({"Петров", "70.0", "3"}),
                              GameRow({{"------"}, {"---"}, {"--"}}, false), GameRow::Texts({"Сидоров", "65.2", ""}),
                              GameRow::Texts({"Козлов", "60.1", "12"})};
    return rows;
  }

  /// The current cell after `key` (with `modifiers`) is pressed on the table.
  std::pair<int, int> After(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key goes to the table itself; the result is read from the current index afterwards.
    QTest::keyClick(table, key, modifiers);
    return {table->currentIndex().row(), table->currentIndex().column()};
  }

  // Null when the table has no accessible interface or that interface is not a table.
  QAccessibleTableInterface* AccessibleTable() {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(table);
    return node ? node->tableInterface() : nullptr;
  }

  QWidget screen;
  QPushButton other{"Другое"};
  GameTable* table = nullptr;
};

TEST_F(GameTableTest, ArrowsMoveCellByCellAndStepOverTheSeparator) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::pair<int, int> cell;  ///< row, column after the key
  };
  // Traced from (0,0): Right, Right reach column 2 and a third Right stays there; Down reaches
  // (1,2), and the next Down skips separator row 2 to (3,2); Up comes back to (1,2). Left gives
  // (1,1); Home and End stay in the row; Ctrl+End gives (4,2), Ctrl+Home (0,0), and Up at the top
  // stays put.
  const std::vector<Step> steps{
      {Qt::Key_Right, Qt::NoModifier, {0, 1}},     {Qt::Key_Right, Qt::NoModifier, {0, 2}},
      {Qt::Key_Right, Qt::NoModifier, {0, 2}},     {Qt::Key_Down, Qt::NoModifier, {1, 2}},
      {Qt::Key_Down, Qt::NoModifier, {3, 2}},      {Qt::Key_Up, Qt::NoModifier, {1, 2}},
      {Qt::Key_Left, Qt::NoModifier, {1, 1}},      {Qt::Key_Home, Qt::NoModifier, {1, 0}},
      {Qt::Key_End, Qt::NoModifier, {1, 2}},       {Qt::Key_End, Qt::ControlModifier, {4, 2}},
      {Qt::Key_Home, Qt::ControlModifier, {0, 0}}, {Qt::Key_Up, Qt::NoModifier, {0, 0}},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(After(step.key, step.modifiers), step.cell) << "key " << step.key;
  }
  EXPECT_TRUE(table->hasFocus()) << "the arrows keep the focus in the table";
}

TEST_F(GameTableTest, TabLeavesTheTableAsOneStop) {
  // A single Tab must take the focus out, so the cells are not separate Tab stops.
  QTest::keyClick(table, Qt::Key_Tab);
  EXPECT_FALSE(table->hasFocus());
}

TEST_F(GameTableTest, SpaceEnterAndAClickChooseTheRowAndArrowsChooseNothing) {
  QSignalSpy chosen(table, &GameTable::RowChosen);
  // Down then Right leave the current cell at (1,1) without any RowChosen signal.
  After(Qt::Key_Down);
  After(Qt::Key_Right);
  EXPECT_TRUE(chosen.isEmpty()) << "moving is no choice";
  QTest::keyClick(table, Qt::Key_Space);
  QTest::keyClick(table, Qt::Key_Return);
  QTest::keyClick(table, Qt::Key_Enter);
  // Space, Return and Enter each choose row 1, where the current cell is; the click chooses row 4
  // from the centre of cell (4,2).
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->CellRect(4, 2).center());
  ASSERT_EQ(chosen.size(), 4);
  EXPECT_EQ(chosen[0][0].toInt(), 1);
  EXPECT_EQ(chosen[1][0].toInt(), 1);
  EXPECT_EQ(chosen[2][0].toInt(), 1);
  EXPECT_EQ(chosen[3][0].toInt(), 4);
  // No call to SetSelectsChosenRow was made, so choosing leaves the selection empty.
  EXPECT_EQ(table->SelectedRow(), -1) << "a table that selects nothing by itself";
}

TEST_F(GameTableTest, AChosenRowIsSelectedWhereTheTableSelectsAndTheArrowsLeaveTheSelection) {
  // With selection on, Space on row 1 selects it; the next Down moves the current cell to row 3
  // but not the selection; a click on row 0 then replaces it, leaving one selected row.
  table->SetSelectsChosenRow(true);
  After(Qt::Key_Down);
  QTest::keyClick(table, Qt::Key_Space);
  EXPECT_EQ(table->SelectedRow(), 1);
  After(Qt::Key_Down);
  EXPECT_EQ(table->SelectedRow(), 1) << "an arrow moved the selection";
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->CellRect(0, 1).center());
  EXPECT_EQ(table->SelectedRow(), 0);
  EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
}

TEST_F(GameTableTest, EachCellIsReadWithItsColumnHeadAndItsRowsLeadName) {
  // Column 0 becomes the row header, so every cell's row lead is the player's name.
  table->Model().SetLeadColumn(0);
  table->Model().SetCell(4, 2, GameCell{"12"});
  GameCell spoken{"*"};
  // Spoken replaces the shown "*" for the accessibility layer, which is why the case at (3,1)
  // expects the spoken word rather than the star.
  spoken.Spoken = "отмечен";
  table->Model().SetCell(3, 1, spoken);
  QAccessibleTableInterface* accessible = AccessibleTable();
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->rowCount(), 5);
  EXPECT_EQ(accessible->columnCount(), 3);
  struct Case {
    int row, column;
    QString text, head, lead;
  };
  // Each case gives the cell's read text, its column head and the name in its row's lead column.
  const std::vector<Case> cases{{0, 0, "Иванов", "Имя", "Иванов"},
                                {1, 1, "70.0", "Скорость", "Петров"},
                                {4, 2, "12", "Пи", "Козлов"},
                                {3, 1, "отмечен", "Скорость", "Сидоров"}};
  for (const Case& c : cases) {
    QAccessibleInterface* cell = accessible->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), c.text);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->rowIndex(), c.row);
    EXPECT_EQ(place->columnIndex(), c.column);
    const QList<QAccessibleInterface*> heads = place->columnHeaderCells();
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads.front()->text(QAccessible::Name), c.head);
    const QList<QAccessibleInterface*> leads = place->rowHeaderCells();
    ASSERT_EQ(leads.size(), 1);
    EXPECT_EQ(leads.front()->text(QAccessible::Name), c.lead);
  }
  // The table node itself is read as a Table named by the title passed to the constructor.
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(table);
  EXPECT_EQ(node->role(), QAccessible::Table);
  EXPECT_EQ(node->text(QAccessible::Name), "Состав");
}

/// Whether the strip of `width` pixels at the right edge of a cell holds
/// anything but the cell's background (the colour at its top-left corner).
bool InkAtRightEdge(const QImage& image, const QRect& cell, int width) {
  // The background is read from the cell's top-left pixel, so the text must not start at that very
  // corner.
  const QRgb background = image.pixel(cell.topLeft());
  // QRect::right() is left + width - 1, so with width 2 this covers exactly the last two pixel
  // columns of the cell.
  for (int x = cell.right() - width + 1; x <= cell.right(); ++x) {
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      if (image.pixel(x, y) != background) return true;
    }
  }
  return false;
}

TEST_F(GameTableTest, ANameTooLongForItsCellEndsBeforeTheEdgeAndIsReadWholeWhileTheSeparatorRunsToIt) {
  // A table that cuts its texts at the cells' edges, as the squad's does.
  table->setTextElideMode(Qt::ElideNone);
  table->Model().SetLeadColumn(0);
  // Thirty letters, far beyond the first column's 120 pixels.
  const QString name(30, QChar(u'Ш'));
  std::vector<GameRow> rows = Rows();
  rows[0].Cells[0].Text = name;
  // Sixty dashes in the separator, so it too is wider than its cell.
  rows[kSeparatorRow].Cells[0].Text = QString(60, QChar(u'-'));
  table->Fill(std::move(rows));
  const QImage image = table->viewport()->grab().toImage();
  EXPECT_FALSE(InkAtRightEdge(image, table->CellRect(0, 0), 2)) << "the name is cut short of the cell's edge";
  EXPECT_TRUE(InkAtRightEdge(image, table->CellRect(kSeparatorRow, 0), 2)) << "the separator's dashes run to the edge";
  QAccessibleTableInterface* accessible = AccessibleTable();
  ASSERT_NE(accessible, nullptr);
  // Cut short on screen, the name is still read whole.
  EXPECT_EQ(accessible->cellAt(0, 0)->text(QAccessible::Name), name);
}

TEST_F(GameTableTest, MarkedRowsAreSelectedCellsAndTheSeparatorIsNoStop) {
  // Rows 1 and 4 are marked; all fifteen cells are checked, marked or not.
  table->SelectRows({1, 4});
  QAccessibleTableInterface* accessible = AccessibleTable();
  ASSERT_NE(accessible, nullptr);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 3; ++column) {
      const bool marked = row == 1 || row == 4;
      QAccessibleInterface* cell = accessible->cellAt(row, column);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(bool(cell->state().selected), marked) << row << "," << column;
      EXPECT_EQ(cell->tableCellInterface()->isSelected(), marked) << row << "," << column;
    }
  }
  EXPECT_EQ(accessible->selectedRowCount(), 2);
  EXPECT_EQ(accessible->selectedRows(), (QList<int>{1, 4}));
  // The current cell set in SetUp, (0,0), stays where it was.
  EXPECT_EQ(table->currentIndex().row(), 0) << "marking moves no current cell";
  // The separator row is disabled, which is why the arrows step over it.
  EXPECT_FALSE(table->Model().flags(table->Model().index(kSeparatorRow, 0)) & Qt::ItemIsEnabled);
}

TEST_F(GameTableTest, ARefillOfTheSameSizeKeepsTheCurrentCellAndTellsOnlyTheChangedCells) {
  // The current cell is now (1,1), which the refill below must keep.
  After(Qt::Key_Down);
  After(Qt::Key_Right);
  // The spies are attached after the moves, so they count only what Fill emits.
  QSignalSpy resets(&table->Model(), &QAbstractItemModel::modelReset);
  QSignalSpy changes(&table->Model(), &QAbstractItemModel::dataChanged);
  std::vector<GameRow> rows = Rows();
  rows[3].Cells[2].Text = "5";
  // Same row count with one changed cell gives no reset and one dataChanged whose top-left and
  // bottom-right are both (3,2).
  table->Fill(rows);
  EXPECT_TRUE(resets.isEmpty());
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0][0].toModelIndex(), table->Model().index(3, 2));
  EXPECT_EQ(changes[0][1].toModelIndex(), table->Model().index(3, 2));
  EXPECT_EQ(table->currentIndex(), table->Model().index(1, 1));
  EXPECT_EQ(table->Model().RowTexts(3), (QStringList{"Сидоров", "65.2", "5"}));

  // Equal rows emit nothing, so the count stays at one.
  table->Fill(rows);
  EXPECT_EQ(changes.size(), 1) << "the same rows again change nothing";

  // Four rows instead of five: the model resets, yet the current cell (1,1) is restored because it
  // still exists.
  rows.pop_back();
  table->Fill(rows);
  EXPECT_EQ(resets.size(), 1) << "fewer rows: the table is new";
  EXPECT_EQ(table->currentIndex(), table->Model().index(1, 1)) << "the current cell still exists";
}

}  // namespace
}  // namespace turvel
