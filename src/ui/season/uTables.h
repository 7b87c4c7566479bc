// The league table of either league; a club's name opens that club's view.
#pragma once

#include <QLabel>
#include <array>

#include "data/GameState.h"
#include "widgets/GameScreen.h"

namespace turvel {

class AccessibleTable;
class HoverLabel;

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
  HoverLabel* ClubName(int row) const;
  LinkLabel* ResultsLink() const { return resultsLink_; }
  AccessibleTable* Table() const { return table_; }

 protected:
  void OnOpen() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  /// Colours the names for the mouse over row 1..16 (0: none).
  void ShowHover(int row);
  void OnClubPressed(int row);
  void OnResultsLink();

  int league_ = 1;         ///< the league shown: 1 top, 2 first
  std::array<std::array<QLabel*, kColumns>, kLeagueSize> cells_{};  ///< rows 1..16; column 1 is a HoverLabel
  LinkLabel* resultsLink_;  ///< "Результаты игр"
  AccessibleTable* table_;  ///< the cells as a screen reader reads them, row by row
};

}  // namespace turvel
