// Minimising and restoring a window as a player iconifying it would: Qt hides
// the window and shows it again, both as spontaneous events.
#pragma once

#include <QApplication>
#include <QWidget>

namespace turvel {

inline void MinimiseAndRestore(QWidget& window) {
  window.setWindowState(Qt::WindowMinimized);
  QApplication::processEvents();
  window.setWindowState(Qt::WindowNoState);
  window.show();
  QApplication::processEvents();
}

}  // namespace turvel
