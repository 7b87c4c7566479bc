// Acts on a modal screen once it is up: the test's code runs inside the
// screen's own event loop, the way a player's clicks would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace turvel {

/// Runs `act` on the next modal window that opens of type T (polling every
/// 10 ms for up to 5 s), so a test can click inside a screen shown with exec().
template <typename T>
void WhenShown(std::function<void(T&)> act, int triesLeft = 500) {
  QTimer::singleShot(10, [act = std::move(act), triesLeft] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget()); modal && modal->isVisible()) {
      act(*modal);
    } else if (triesLeft > 0) {
      WhenShown<T>(act, triesLeft - 1);
    }
  });
}

}  // namespace turvel
