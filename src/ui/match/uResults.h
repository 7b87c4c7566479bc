// The result popup: a small white window that announces a match event and closes itself.
#pragma once

#include <QTimer>

#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

/// A small dialog in the screens' frame: white, black edge, no "X", above the
/// match window. It takes neither the focus nor the activation: a screen
/// reader stays on the match window, which speaks the event.
class TfmResults : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kWidth = 148;       ///< window width in pixels
  static constexpr int kHeight = 22;       ///< window height in pixels
  static constexpr int kShownMs = 1300;    ///< how long an announcement stays up

  explicit TfmResults(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows `text` and holds every key and mouse press back until the popup
  /// has closed itself, as a modal window would, without taking the focus.
  void Announce(const QString& text);
  /// Sets the text the popup shows when it is next shown.
  void SetText(const QString& text);
  QString Text() const;
  const QTimer& CloseTimer() const { return closeTimer_; }

 public slots:
  /// The close timer fired: stop it and close.
  void OnCloseTimer();

 protected:
  /// Every showing, a restore from minimised too, gives the announcement its full time.
  void showEvent(QShowEvent* event) override;
  /// Escape closes the popup without a sound.
  void OnCloseButton() override;
  /// While an announcement is up: the player's presses wait.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* label_;      ///< the centred bold blue announcement
  QTimer closeTimer_;  ///< closes the popup 1300 ms after it was shown
};

}  // namespace turvel
