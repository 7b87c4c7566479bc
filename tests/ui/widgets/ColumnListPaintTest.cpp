// The column list paints its plain rows itself, for speed; these tests hold
// its pixels to those of the same list painted wholly by the style.
#include <gtest/gtest.h>

#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

#include "widgets/ColumnList.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

/// Every row painted by the style, 16 pixels high and as wide as the column.
class StyledRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, ColumnList::kRowHeight};
  }
};

/// One kind of column as the screens set it up, filled with `rows`.
struct ColumnCase {
  const char* name;
  bool bold;                  ///< the round screens' score lines
  QColor background;          ///< navy, or black on the round screens
  Qt::Alignment alignment;    ///< set on every row; 0 keeps the list's own
  std::vector<QString> rows;  ///< texts from the top
};

/// The game's column and a twin whose rows are all painted by the style,
/// side by side in one window so that both are equally active.
class Twins {
 public:
  explicit Twins(const ColumnCase& c) {
    window_.resize(2 * kWidth, kHeight);
    for (ColumnList* list : {&game_, &styled_}) {
      list->setParent(&window_);
      if (c.bold) MakeBold(list);
      list->SetBackground(c.background);
      for (const QString& text : c.rows) {
        list->addItem(text);
        if (c.alignment) list->item(list->count() - 1)->setTextAlignment(c.alignment);
      }
    }
    styled_.setItemDelegate(new StyledRows(&styled_));
    game_.setGeometry(0, 0, kWidth, kHeight);
    styled_.setGeometry(kWidth, 0, kWidth, kHeight);
    focusHolder_.setParent(&window_);
    focusHolder_.setFocusPolicy(Qt::StrongFocus);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    focusHolder_.setFocus();  // neither list has the focus unless a test gives it
  }

  /// Applies `change` to both lists.
  template <typename Change>
  void Both(Change change) {
    change(game_);
    change(styled_);
  }

  /// Expects the two lists' pixels to be the same, naming the first difference.
  void ExpectSamePixels(const char* name) {
    const QImage game = game_.grab().toImage();
    const QImage styled = styled_.grab().toImage();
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

  ColumnList& Game() { return game_; }
  ColumnList& Styled() { return styled_; }

 private:
  static constexpr int kWidth = 150;
  static constexpr int kHeight = 8 * ColumnList::kRowHeight;
  QWidget window_;
  QWidget focusHolder_;
  ColumnList game_;
  ColumnList styled_;
};

const QColor kMarkYellow{255, 255, 0};  ///< a marked player's name on the squad screen
const QString kLongName = QStringLiteral("Константинопольский-Задунайский Александр Вячеславович");

TEST(ColumnListPaint, PlainRowsHaveTheStylesPixels) {
  const std::vector<ColumnCase> cases = {
      {"names", false, kFrameNavy, {}, {"* Иванов", "", "Петров-Водкин", "Сидоров", "12345678", "-1250000"}},
      {"centred goals", true, Qt::black, Qt::AlignCenter, {"0", "12", "", "-", "3"}},
      {"right-aligned money", false, kFrameNavy, Qt::AlignRight | Qt::AlignVCenter, {"1000000", "$ 250", ""}},
      {"too long for the column", false, kFrameNavy, {}, {"Ок", kLongName, "Ок"}},
      {"bold too long", true, Qt::black, Qt::AlignCenter, {kLongName, "2"}},
  };
  for (const ColumnCase& c : cases) {
    Twins twins(c);
    twins.ExpectSamePixels(c.name);
  }
}

TEST(ColumnListPaint, MarkedSelectedFocusedHoveredAndDisabledRowsHaveTheStylesPixels) {
  Twins twins({"marks", false, kFrameNavy, {}, {"* Иванов", "Петров", "* Сидоров", "Козлов", kLongName}});
  twins.Both([](ColumnList& list) {
    list.item(0)->setForeground(kMarkYellow);
    list.item(2)->setForeground(kMarkYellow);
  });
  twins.ExpectSamePixels("marked rows");

  twins.Both([](ColumnList& list) { list.setCurrentRow(2); });
  twins.ExpectSamePixels("a marked row selected");

  // Each list in turn holds the keyboard focus on its current row, then the
  // mouse over its fourth row, when it is painted.
  QImage focused[2];
  QImage hovered[2];
  for (ColumnList* list : {&twins.Game(), &twins.Styled()}) {
    const bool styled = list == &twins.Styled();
    list->setFocus();
    list->setCurrentRow(1);
    focused[styled] = list->grab().toImage();
    QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(3)).center());
    hovered[styled] = list->grab().toImage();
  }
  EXPECT_EQ(focused[0], focused[1]) << "the focused current row";
  EXPECT_EQ(hovered[0], hovered[1]) << "a row under the mouse";

  twins.Both([](ColumnList& list) { list.setEnabled(false); });
  twins.ExpectSamePixels("a disabled list");
}

}  // namespace
}  // namespace turvel
