/*
 * A frameless black window over the primary screen's available area. The first time it is shown,
 * it runs the main menu modally and closes itself when the menu returns.
 */
#include "shell/uFon.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTimer>

namespace turvel {

TfmFon::TfmFon(QDialog& mainMenu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), mainMenu_(mainMenu) {
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
}

void TfmFon::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (menuShown_) return;
  menuShown_ = true;
  // The zero-delay timer makes exec start after the show event has finished, not inside it.
  QTimer::singleShot(0, this, [this] {
    mainMenu_.exec();
    close();
  });
}

}  // namespace turvel
