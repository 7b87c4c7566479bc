// A club's calendar: its 30 league matches of the season, two columns of 15.
#pragma once

#include <QLabel>
#include <array>

#include "season/LeagueRound.h"
#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;

class TfmCalendar : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kColumns = 3;  ///< "Тур", "Дата", "Соперник"

  explicit TfmCalendar(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the calendar of the club in TeamSlot `slot` and returns when it is closed.
  void Open(int slot);
  /// Fills the screen for `slot` without opening it.
  void Fill(int slot);

  QString Title() const { return title_->text(); }
  QString Season() const { return season_->text(); }
  /// The three cells of round 1..30.
  QStringList RoundRow(int round) const;
  /// Rounds 1..15 (half 0) or 16..30 (half 1): each half one table, walked cell by cell.
  GameTable* Half(int half) const { return halves_[static_cast<std::size_t>(half)]; }

 protected:
  void OnOpen() override;

 private:
  int slot_ = 0;    ///< the club shown: its TeamSlot
  QLabel* title_;   ///< "Календарь игр команды " + the club
  QLabel* season_;  ///< "в " + year + " году"
  std::array<GameTable*, 2> halves_{};  ///< rounds 1..15 and 16..30
};

}  // namespace turvel
