// The pre-match comparison: the user's club and its next opponent side by side.
#pragma once

#include <QLabel>
#include <array>

#include "season/PreMatchInfo.h"
#include "widgets/GameScreen.h"

namespace turvel {

class TfmInfo : public GameScreen {
  Q_OBJECT

 public:
  /// Rows of each side: the name, then one per row caption.
  static constexpr int kSideRows = 1 + static_cast<int>(PreMatchInfo::kRowCaptions.size());

  explicit TfmInfo(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the comparison in `mode` and returns when it is closed.
  void Open(ComparisonMode mode);
  /// Fills the screen in `mode` without opening it; cells the mode leaves
  /// unfilled keep what they showed before.
  void Fill(ComparisonMode mode);

  QString TopLine() const { return topLine_->text(); }
  /// The cells of the home (0) or guest (1) side: name, league, place, four ratings, tactic.
  QStringList Side(int side) const;

 protected:
  void OnOpen() override;

 private:
  ComparisonMode mode_ = ComparisonMode::League;         ///< the comparison shown
  QLabel* topLine_;                                      ///< the competition, yellow
  std::array<std::array<QLabel*, kSideRows>, 2> sides_{};  ///< home and guest columns
};

}  // namespace turvel
