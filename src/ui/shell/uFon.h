// The black background window behind the main menu; closing the menu ends the program.
#pragma once

#include <QWidget>

class QDialog;

namespace turvel {

class TfmFon : public QWidget {
  Q_OBJECT

 public:
  /// A black borderless window filling the screen's work area; once shown it
  /// runs `mainMenu` modally and closes itself when the menu has closed.
  explicit TfmFon(QDialog& mainMenu, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QDialog& mainMenu_;      ///< the menu run over this window
  bool menuShown_ = false; ///< the menu runs once per program run
};

}  // namespace turvel
