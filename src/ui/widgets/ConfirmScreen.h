// A question with the answers "Да" and "Нет", asked before a step that loses something.
#pragma once

#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

/// A small dialog in the screens' frame with a question of one or two lines
/// and the buttons "Да" and "Нет". "Нет" is the default: it has the focus as
/// the dialog opens (Enter answers it), and Escape answers it too. A screen
/// reader reads the question's lines with the dialog's title as it opens.
class ConfirmScreen : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kWidth = 420;   ///< client width in pixels
  static constexpr int kHeight = 150;  ///< client height in pixels

  explicit ConfirmScreen(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows `question` (its first line, then `detail`) modally; true when
  /// "Да" was pressed.
  bool Ask(const QString& question, const QString& detail);

  ColorButton* YesButton() const { return yes_; }
  ColorButton* NoButton() const { return no_; }
  /// The question and its detail as one line, as they are read.
  QString Question() const;

 protected:
  void OnOpen() override;
  /// Escape answers "Нет".
  void OnCloseButton() override;

 private:
  QLabel* question_;  ///< the question's first line
  QLabel* detail_;    ///< what answering "Да" means
  ColorButton* yes_;  ///< "Да"
  ColorButton* no_;   ///< "Нет", the default
};

}  // namespace turvel
