#include "match/uResults.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {

TfmResults::TfmResults(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setModal(true);
  setFixedSize(kWidth, kHeight);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  label_ = AddText(this, QString(), kLinkBlue, 14, {1, 1, kWidth - 2, kHeight - 2});
  closeTimer_.setInterval(kShownMs);
  connect(&closeTimer_, &QTimer::timeout, this, &TfmResults::OnCloseTimer);
}

void TfmResults::Announce(const QString& text) {
  SetText(text);
  exec();
}

void TfmResults::SetText(const QString& text) { label_->setText(text); }

QString TfmResults::Text() const { return label_->text(); }

void TfmResults::OnCloseTimer() {
  closeTimer_.stop();
  done(QDialog::Accepted);
}

void TfmResults::showEvent(QShowEvent* event) {
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
  closeTimer_.start();
  QDialog::showEvent(event);
}

void TfmResults::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
}

}  // namespace turvel
