/*
 * Builds the splash window: a black background filled through the palette, a picture, a title and
 * a version label placed by the constants below, and a frame drawn in paintEvent. It centres
 * itself on the primary screen, and a mouse press closes it.
 */
#include "shell/uSplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QPoint kPictureCorner{12, 20};
constexpr QRect kTitlePlace{112, 28, 232, 48};
constexpr QRect kVersionPlace{112, 88, 232, 20};

}  // namespace

TfmSplash::TfmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setFixedSize(kWidth, kHeight);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  AddPicture(this, QStringLiteral(":/pictures/splash.png"), kPictureCorner.x(), kPictureCorner.y());
  AddText(this, tr("\"ФК Турвель\""), kLinkBlue, 28, kTitlePlace);
  QLabel* version = AddText(this, tr("Версия 1.90b от 4 сентября 2001 года"), kLinkRed, 10, kVersionPlace);
  version->setWordWrap(true);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moves the window's centre onto the screen's centre: on a 1920 × 1080 screen that is (959,
    // 539) − (175, 67), so the corner goes to (784, 472).
    move(screen->geometry().center() - rect().center());
  }
}

void TfmSplash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(kFrameNavy);
  // The −1 keeps the right and bottom edges of the outline inside the 351 × 136 window.
  painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
}

void TfmSplash::mousePressEvent(QMouseEvent*) { close(); }

}  // namespace turvel
