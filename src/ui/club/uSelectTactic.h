// The tactics screen "Смена тактики команды": the user's tactic and its formation picture.
#pragma once

#include <QPoint>
#include <array>
#include <vector>

#include "widgets/GameScreen.h"

namespace turvel {

class FormationView;

class TfmSelectTactic : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmSelectTactic(ScreenContext& context, QWidget* parent = nullptr);

  /// The label of TacticCode 0..3.
  LinkLabel* TacticLabel(int tacticCode) const { return labels_.at(static_cast<std::size_t>(tacticCode)); }
  /// The figure corners drawn over the pitch picture (none for a tactic outside 0..3).
  std::vector<QPoint> DrawnFigures() const;
  /// "Текущая тактика: Атака", read as the screen opens.
  QString CurrentTacticText() const;

 protected:
  void OnOpen() override;

 private:
  /// Colours the labels and draws the formation of the user's tactic.
  void ShowTactic();
  void ChooseTactic(int tacticCode);

  std::array<LinkLabel*, 4> labels_{};  ///< "Штурм", "Атака", "Защита", "Крепость"
  FormationView* formation_;            ///< the pitch picture with the figures
};

}  // namespace turvel
