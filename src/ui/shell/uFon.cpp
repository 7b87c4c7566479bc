#include "shell/uFon.h"

#include <QPalette>

namespace turvel {

TfmFon::TfmFon(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Turvel"));
  setWindowFlag(Qt::FramelessWindowHint);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
}

}  // namespace turvel
