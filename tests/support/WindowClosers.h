// Players' hands for tests that play weeks through the windows: they close
// the message screens and the live match window whenever one opens.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ModalDriver.h"
#include "match/uVisual2.h"
#include "season/uError.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "widgets/ColorButton.h"

namespace turvel {

/// Closes with its "X" every screen of the given kinds that opens while it
/// lives, as a player reading them would.
template <typename... Screens>
class ScreenCloser {
 public:
  ScreenCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      const auto closeIf = [modal](auto* screen) {
        if (screen != nullptr && screen->isVisible()) QTest::mouseClick(screen->CloseButton(), Qt::LeftButton);
        return screen != nullptr;
      };
      (closeIf(qobject_cast<Screens*>(modal)) || ...);
    });
    timer_.start(5);
  }

 private:
  ExpectedWindows<Screens...> expected_;  ///< the screens it closes are no surprise
  QTimer timer_;                          ///< looks for an open screen of those kinds
};

/// Closes every message screen.
using MessageCloser = ScreenCloser<TfmError>;
/// Closes every message screen and the week's round-results and cup round screens.
using WeekScreensCloser = ScreenCloser<TfmError, TfmGamePlay, TfmKubokPlay>;

/// Closes the live match window whenever one opens: with animation off it only
/// shows the quick score, which the player reads and closes. It closes a window
/// once the window's first step has shown that score, so the close draws
/// nothing a player taking a moment to read would not, however late the step
/// comes on a slow machine.
class MatchWindowCloser {
 public:
  MatchWindowCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      auto* window = qobject_cast<TfmVisual2*>(QApplication::activeModalWidget());
      if (window != nullptr && window->isVisible() && window->Controller().MatchOver()) {
        QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
      }
    });
    timer_.start(10);
  }

 private:
  ExpectedWindows<TfmVisual2> expected_;  ///< the window it closes is no surprise
  QTimer timer_;                          ///< looks for a match window showing its score
};

}  // namespace turvel
