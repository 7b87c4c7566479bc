// The club history: one row per season played, and the year labels that open
// the position graph of that season.
#pragma once

#include <QPixmap>
#include <array>

#include "shell/ClubHistory.h"
#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;
class HoverLabel;

class TfmSt : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmSt(ScreenContext& context, QWidget* parent = nullptr);

  /// Writes the running season's provisional summary of the club at standing
  /// position 1..32 (`graphItem`), shows its history and returns when it is closed.
  void Open(int graphItem);
  /// Writes the summary and fills the screen without opening it.
  void Fill(int graphItem);

  const ClubHistory& Shown() const { return history_; }
  /// The year label of season 2001 + `season` (0..10).
  HoverLabel* YearLabel(int season) const { return years_[static_cast<std::size_t>(season)]; }
  /// The season whose label is under the mouse; 0 for none.
  int GraphYear() const { return graphYear_; }
  /// The rows as the keyboard and a screen reader walk them.
  GameTable* Table() const { return table_; }

 protected:
  void OnOpen() override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  /// Points the mouse at a year (0: none) and colours the labels.
  void SetGraphYear(int year);
  /// Opens the position graph of `year`, as a press on its label does.
  void OpenGraph(int year);

  int graphItem_ = 1;                               ///< the club: its standing position 1..32
  int graphYear_ = 0;                               ///< the year under the mouse, 0 none
  ClubHistory history_;                             ///< the rows painted
  std::array<HoverLabel*, kSeasonCount> years_{};   ///< "2001" .. "2011"
  QPixmap cup_;                                     ///< a won cup, a champion's place
  GameTable* table_;                                ///< the painted rows walked by the keyboard, named by the heading
};

}  // namespace turvel
