#include "match/uResults.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>

#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kTextPlace{1, 1, TfmResults::kWidth - 2, TfmResults::kHeight - 2};  ///< inside the one-pixel border

}  // namespace

TfmResults::TfmResults(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent,
                 {.Width = kWidth, .Height = kHeight, .Background = Qt::white, .Border = Qt::black,
                  .Text = std::nullopt, .HasCloseButton = false, .StaysOnTop = true}) {
  // Shown for the eye only: the match window keeps the focus and speaks the
  // event itself. A modal window would be activated as it maps, so the popup
  // is not modal and holds the player's input back itself while it is up.
  setModal(false);
  setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  label_ = AddText(this, QString(), kLinkBlue, 14, kTextPlace);
  closeTimer_.setInterval(kShownMs);
  connect(&closeTimer_, &QTimer::timeout, this, &TfmResults::OnCloseTimer);
}

void TfmResults::Announce(const QString& text) {
  SetText(text);
  qApp->installEventFilter(this);
  QEventLoop shown;
  connect(this, &QDialog::finished, &shown, &QEventLoop::quit);
  show();
  if (isVisible()) shown.exec();
  qApp->removeEventFilter(this);
}

bool TfmResults::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;  // the match waits while the announcement shows
    default:
      return GameScreen::eventFilter(watched, event);
  }
}

void TfmResults::SetText(const QString& text) {
  label_->setText(text);
}

QString TfmResults::Text() const { return label_->text(); }

void TfmResults::OnCloseTimer() {
  closeTimer_.stop();
  done(QDialog::Accepted);
}

void TfmResults::showEvent(QShowEvent* event) {
  closeTimer_.start();
  GameScreen::showEvent(event);
}

void TfmResults::OnCloseButton() { done(QDialog::Rejected); }

}  // namespace turvel
