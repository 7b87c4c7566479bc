// The statistics screen of the live match: the match counters and the tactic button.
#pragma once

#include <QLabel>
#include <vector>

#include "widgets/GameScreen.h"

namespace turvel {

class ColorButton;
class MatchController;

class TfmStatistics : public GameScreen {
  Q_OBJECT

 public:
  TfmStatistics(ScreenContext& context, MatchController& controller, QWidget* parent = nullptr);

  /// Number of rows on the screen.
  int RowCount() const { return static_cast<int>(captions_.size()); }
  QString Caption(int row) const;  ///< row 0.. from the top
  QString ValueA(int row) const;   ///< the home side's value of a row
  QString ValueB(int row) const;   ///< the away side's value of a row
  ColorButton* TacticButton() const { return tacticButton_; }

 protected:
  void OnOpen() override;

 private:
  /// Fills every row from the match counters.
  void Fill();

  MatchController& controller_;   ///< the match on show
  std::vector<QLabel*> captions_;  ///< row captions, white
  std::vector<QLabel*> valuesA_;   ///< the home side's values, blue
  std::vector<QLabel*> valuesB_;   ///< the away side's values, red
  ColorButton* tacticButton_;      ///< "Тактика"
};

}  // namespace turvel
