// The statistics screen of the live match: the match counters and the tactic button.
#pragma once

#include "widgets/GameScreen.h"

namespace turvel {

class ColorButton;
class GameTable;
class MatchController;

class TfmStatistics : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmStatistics(ScreenContext& context, QWidget* parent = nullptr);

  /// Opens the screen modally on the match `match` shows; returns when it is closed.
  void Open(MatchController& match);

  /// Number of rows on the screen.
  int RowCount() const;
  QString Caption(int row) const;  ///< row 0.. from the top
  QString ValueA(int row) const;   ///< the home side's value of a row
  QString ValueB(int row) const;   ///< the away side's value of a row
  ColorButton* TacticButton() const { return tacticButton_; }
  /// The rows: one Tab stop, walked cell by cell, a value spoken with its
  /// row's caption and its club as the column's head.
  GameTable* Table() const { return table_; }

 protected:
  void OnOpen() override;

 private:
  /// Fills every row from the match counters.
  void Fill();

  MatchController* controller_ = nullptr;  ///< the match on show
  GameTable* table_;                       ///< caption, home value, guest value in each row
  ColorButton* tacticButton_;              ///< "Тактика"
};

}  // namespace turvel
