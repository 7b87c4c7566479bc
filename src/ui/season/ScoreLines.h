// The score lines of the round-results and cup round screens: two sides and their goals.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "season/RoundScreenTexts.h"
#include "widgets/ColumnList.h"

namespace turvel {

class AccessibleTable;

/// Six columns side by side in white bold on black: home side, "-", away
/// side, home goals, "-", away goals. Nothing in them can be selected.
class ScoreLines {
 public:
  /// Places the columns on `screen` from (x, y), the two name columns
  /// `nameWidth` wide, tall enough for `rows` lines; clicks pass the focus to `inert`.
  ScoreLines(QWidget* screen, QWidget* inert, int x, int y, int nameWidth, int rows);

  /// Replaces the lines shown.
  void Show(const std::vector<ScoreLine>& lines);
  /// Replaces the lines shown by ready texts, six cells a line (goals may be "?").
  void ShowRows(const std::vector<QStringList>& rows);
  int RowCount() const { return columns_[0]->count(); }
  /// The six cells of line `row` (0-based), left to right.
  QStringList Row(int row) const;
  /// The lines as a screen reader reads them: one row per line, the columns named.
  AccessibleTable* Table() const { return table_; }

 private:
  static constexpr int kColumnCount = 6;
  std::array<ColumnList*, kColumnCount> columns_{};  ///< left to right
  ColumnSet set_;                                    ///< the same columns, filled row by row
  AccessibleTable* table_;                           ///< the columns read as one table
};

}  // namespace turvel
