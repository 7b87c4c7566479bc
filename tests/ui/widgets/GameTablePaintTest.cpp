// The game table paints its plain cells itself, for speed; these tests hold
// its pixels to those of the same cells painted wholly by the style.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include "widgets/GameColors.h"
#include "widgets/GameTable.h"

namespace turvel {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 8 * GameTable::kRowHeight;

/// Every cell painted by the style, in rows as high as the game table's.
class StyledCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, GameTable::kRowHeight}; }
};

/// A game table of one column and a plain table view showing the same model
/// through the style alone, with the same font, colours and background, side
/// by side in one window so that both are equally active.
class Twins {
 public:
  explicit Twins(std::vector<GameRow> rows) {
    window_.resize(2 * kWidth, kHeight);
    const ColumnPlace column{0, kWidth};
    game_ = new GameTable(&window_, QStringLiteral("Состав"), {QStringLiteral("Имя")}, std::span(&column, 1), 0, kHeight);
    game_->Fill(std::move(rows));
    styled_ = new QTableView(&window_);
    styled_->setModel(&game_->Model());
    styled_->setItemDelegate(new StyledCells(styled_));
    styled_->setFrameShape(QFrame::NoFrame);
    styled_->setShowGrid(false);
    styled_->setWordWrap(false);
    styled_->horizontalHeader()->hide();
    styled_->verticalHeader()->hide();
    styled_->verticalHeader()->setMinimumSectionSize(0);
    styled_->verticalHeader()->setDefaultSectionSize(GameTable::kRowHeight);
    styled_->setColumnWidth(0, kWidth);
    styled_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styled_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styled_->setFont(game_->font());
    QPalette colours = game_->palette();
    colours.setColor(QPalette::Base, kFrameNavy);
    styled_->setPalette(colours);
    styled_->setGeometry(kWidth, 0, kWidth, kHeight);
    focusHolder_.setParent(&window_);
    focusHolder_.setFocusPolicy(Qt::StrongFocus);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    focusHolder_.setFocus();  // neither table has the focus
  }

  /// Expects the two tables' pixels to be the same, naming the first difference.
  void ExpectSamePixels(const char* name) {
    const QImage game = game_->viewport()->grab().toImage();
    const QImage styled = styled_->viewport()->grab().toImage();
    ASSERT_EQ(game.size(), styled.size()) << name;
    int differences = 0;
    QPoint first;
    for (int y = 0; y < game.height(); ++y) {
      for (int x = 0; x < game.width(); ++x) {
        if (game.pixel(x, y) != styled.pixel(x, y) && differences++ == 0) first = {x, y};
      }
    }
    EXPECT_EQ(differences, 0) << name << ": first at " << first.x() << "," << first.y();
  }

 private:
  QWidget window_;
  QWidget focusHolder_;
  GameTable* game_;
  QTableView* styled_;
};

const QString kLongName = QStringLiteral("Константинопольский-Задунайский Александр Вячеславович");

GameRow Cell(const QString& text, std::optional<Qt::Alignment> align = {}, std::optional<QColor> color = {}) {
  GameCell cell(text);
  cell.Align = align;
  cell.Color = color;
  return GameRow({cell});
}

TEST(GameTablePaint, PlainCellsHaveTheStylesPixels) {
  const QColor markYellow{255, 255, 0};  // a marked player's name on the squad screen
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  const struct {
    const char* name;
    std::vector<GameRow> rows;
  } cases[] = {
      {"names", {Cell("* Иванов"), Cell(""), Cell("Петров-Водкин"), Cell("Сидоров"), Cell("12345678"), Cell("-1250000")}},
      {"centred goals", {Cell("0", Qt::AlignCenter), Cell("12", Qt::AlignCenter), Cell("-", Qt::AlignCenter)}},
      {"right-aligned money", {Cell("1000000", right), Cell("$ 250", right), Cell("", right)}},
      {"marked in yellow", {Cell("* Иванов", {}, markYellow), Cell("Петров"), Cell("* Сидоров", {}, markYellow)}},
      {"too long for the column", {Cell("Ок"), Cell(kLongName), Cell("Ок")}},
  };
  for (const auto& c : cases) {
    Twins twins(c.rows);
    twins.ExpectSamePixels(c.name);
  }
}

}  // namespace
}  // namespace turvel
