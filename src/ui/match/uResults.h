// The result popup: a small white window that announces a match event and closes itself.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

namespace turvel {

class TfmResults : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 148;       ///< window width in pixels
  static constexpr int kHeight = 22;       ///< window height in pixels
  static constexpr int kShownMs = 1300;    ///< how long an announcement stays up

  explicit TfmResults(QWidget* parent = nullptr);

  /// Shows `text` modally; returns when the popup has closed itself.
  void Announce(const QString& text);
  /// Sets the text the popup shows when it is next shown.
  void SetText(const QString& text);
  QString Text() const;
  const QTimer& CloseTimer() const { return closeTimer_; }

 public slots:
  /// The close timer fired: stop it and close.
  void OnCloseTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* label_;      ///< the centred bold blue announcement
  QTimer closeTimer_;  ///< closes the popup 1300 ms after it was shown
};

}  // namespace turvel
