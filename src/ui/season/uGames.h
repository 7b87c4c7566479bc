// The results grid of a league: every home-and-away pairing of its 16 clubs.
#pragma once

#include "season/LeagueViews.h"
#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;

class TfmGames : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmGames(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the grid of league 1 or 2 and returns when it is closed.
  void Open(int league);
  /// Fills the screen for league 1 or 2 without opening it.
  void Fill(int league);

  /// The grid as it is painted.
  const ResultsGrid& Shown() const { return grid_; }
  /// The grid's rows, named by the title: one Tab stop, walked cell by cell,
  /// a score spoken with its home club (the row) and its away club (the head).
  GameTable* Table() const { return table_; }

 protected:
  void OnOpen() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int league_ = 1;    ///< the league shown, 1 or 2
  ResultsGrid grid_;  ///< the texts painted: title, row numbers, clubs, cells
  GameTable* table_;  ///< the numbers, clubs and scores over the painted grid
};

}  // namespace turvel
