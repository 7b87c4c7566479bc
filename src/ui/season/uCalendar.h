// A club's calendar: its 30 league matches of the season, two columns of 15.
#pragma once

#include <QLabel>
#include <array>

#include "data/GameState.h"
#include "season/LeagueRound.h"
#include "widgets/GameScreen.h"

namespace turvel {

class AccessibleTable;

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
  /// The 30 rounds as a screen reader reads them.
  AccessibleTable* Table() const { return table_; }

 protected:
  void OnOpen() override;

 private:
  int slot_ = 0;    ///< the club shown: its TeamSlot
  QLabel* title_;   ///< "Календарь игр команды " + the club
  QLabel* season_;  ///< "в " + year + " году"
  std::array<std::array<QLabel*, kColumns>, kRoundsPerSeason> rows_{};  ///< rounds 1..30
  AccessibleTable* table_;  ///< both halves read as one table, round by round
};

}  // namespace turvel
