// The position graph: a club's league place after every round of one season.
#pragma once

#include "shell/ClubHistory.h"
#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;

class TfmGraphMonitor : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmGraphMonitor(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the graph of the club at standing position 1..32 in season
  /// `graphYear` and returns when it is closed.
  void Open(int graphItem, int graphYear);
  /// Fills the screen without opening it.
  void Fill(int graphItem, int graphYear);

  const PositionGraph& Shown() const { return graph_; }
  /// The place after each round, as the keyboard and a screen reader walk the curve.
  GameTable* Table() const { return rounds_; }

 protected:
  void OnOpen() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  /// The painted axis label `index`: the places 1..16 first, then the rounds; empty before the first fill.
  QString LabelText(int index) const;
  /// Where the graph draws the cell (`round` - 1, `column`) of the table: the
  /// round's number on its axis, or the curve's point after that round.
  QRect DrawnCell(int round, int column) const;

  int graphItem_ = 1;    ///< the club: its standing position 1..32
  int graphYear_ = 0;    ///< the year of the season shown
  PositionGraph graph_;  ///< the lines and texts painted
  GameTable* rounds_;    ///< the place after each round, the curve's text walked by the keyboard
};

}  // namespace turvel
