// The score lines of the round-results, cup round and cup bracket screens: two sides and their goals.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "season/RoundScreenTexts.h"

class QWidget;

namespace turvel {

class GameTable;

/// Six columns in white bold on black: home side, "-", away side, home
/// goals, "-", away goals; one table, walked cell by cell, each cell spoken
/// with its column's name and its line's home side. Nothing in it is selected.
class ScoreLines {
 public:
  /// Places the lines on `screen` from (x, y), the two name columns
  /// `nameWidth` wide, tall enough for `rows` lines.
  ScoreLines(QWidget* screen, int x, int y, int nameWidth, int rows);

  /// Replaces the lines shown.
  void Show(const std::vector<ScoreLine>& lines);
  /// Replaces the lines shown by ready texts, six cells a line (goals may be "?").
  void ShowRows(const std::vector<QStringList>& rows);
  int RowCount() const;
  /// The six cells of line `row` (0-based), left to right.
  QStringList Row(int row) const;
  /// The lines as one table, named by the screen's title.
  GameTable* Table() const { return table_; }

 private:
  GameTable* table_;  ///< the lines
};

}  // namespace turvel
