// The league table of either league; a club's name opens that club's view.
#pragma once

#include <QStringList>

#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;

class TfmTables : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kColumns = 7;  ///< "Номер" .. "Очки"

  explicit TfmTables(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the table of league 1 or 2 and returns when it is closed.
  void Open(int league);
  /// Fills the screen for league 1 or 2 without opening it.
  void Fill(int league);

  int League() const { return league_; }
  /// The seven cells of row 1..16.
  QStringList Row(int row) const;
  /// The colour the club name of row 1..16 is drawn in.
  QColor NameColor(int row) const;
  LinkLabel* ResultsLink() const { return resultsLink_; }
  /// The 16 rows under the seven heads: one Tab stop, walked cell by cell.
  GameTable* Table() const { return table_; }

 protected:
  void OnOpen() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Colours the names for the mouse over row 1..16 (0: none).
  void ShowHover(int row);
  /// The row 1..16 whose club name is at `point` of the table's rows area; 0 for none.
  int NameRowAt(const QPoint& point) const;
  void OnClubPressed(int row);
  void OnResultsLink();

  int league_ = 1;          ///< the league shown: 1 top, 2 first
  int hovered_ = 0;         ///< the row whose name is under the mouse, 0 none
  GameTable* table_;        ///< the 16 rows
  LinkLabel* resultsLink_;  ///< "Результаты игр"
};

}  // namespace turvel
