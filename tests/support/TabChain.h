// The keyboard's way through a window as a player finds it by pressing Tab:
// every control once, in reading order, and back to the start; and the
// mouse press that ends a test played by keys.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <set>
#include <vector>

#include "Controls.h"
#include "widgets/GameTable.h"

namespace turvel {

/// Whether `control` shows the player something to press: a link or a
/// hover label without a text shows nothing.
inline bool ShowsItself(const QWidget* control) {
  const auto* label = qobject_cast<const QLabel*>(control);
  return label == nullptr || !label->text().isEmpty() || !label->pixmap().isNull();
}

/// The controls of `window` a keyboard player must be able to reach: every
/// control a mouse player can click, shown, enabled and showing itself,
/// except a label a table's rows stand for: the keyboard reaches what it does through the table.
inline std::set<QWidget*> TabReachableControls(QWidget& window) {
  std::set<QWidget*> controls;
  for (QWidget* child : window.findChildren<QWidget*>()) {
    QWidget* control = ControlOf(child);
    if (control->window() != &window || !IsClickable(child)) continue;
    if (!control->isVisibleTo(&window) || !control->isEnabled() || !ShowsItself(control)) continue;
    if (GameTable::TakesKeysOf(control)) continue;
    controls.insert(control);
  }
  return controls;
}

/// Whether going from `from` to `to` reads on: rightwards within a row (the
/// two overlap the other's upper half), else downwards to a lower row.
inline bool ReadsOn(const QWidget& window, const QWidget* from, const QWidget* to) {
  const QRect a(from->mapTo(&window, QPoint(0, 0)), from->size());
  const QRect b(to->mapTo(&window, QPoint(0, 0)), to->size());
  const bool sameRow = b.top() <= a.center().y() && a.top() <= b.center().y();
  return sameRow ? b.left() > a.left() || (b.left() == a.left() && b.top() > a.top()) : b.top() > a.center().y();
}

/// A mouse press anywhere: the player is back on the mouse, and no control
/// shows its focus. Tests that pressed keys end with it.
inline void BackToTheMouse() {
  QObject elsewhere;
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&elsewhere, &press);
}

/// A Tab pressed nowhere in particular: the player uses the keyboard from now
/// on, and the next screen opens on its first control.
inline void OnToTheKeyboard() {
  QObject elsewhere;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(&elsewhere, &tab);
}

/// Presses `key` on whatever has the focus in `window` and returns the control focused after it.
inline QWidget* PressFocusKey(QWidget& window, Qt::Key key) {
  QWidget* focused = window.focusWidget();
  QTest::keyClick(focused ? focused : &window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  return window.focusWidget();
}

/// Presses Tab in `window` until `control` has the focus; false when it never gets it.
inline bool TabTo(QWidget& window, QWidget* control) {
  for (int presses = 0; presses < 10 && !control->hasFocus(); ++presses) PressFocusKey(window, Qt::Key_Tab);
  return control->hasFocus();
}

/// Walks `window` with Tab from wherever its focus is: every reachable
/// control is visited, each Tab stop exactly once, in reading order from the top-left
/// control, and the walk comes back to where it began; Shift+Tab walks the
/// same way backwards. Returns the controls in the order Tab visited them.
inline std::vector<QWidget*> ExpectTabChainInReadingOrder(QWidget& window) {
  const std::set<QWidget*> expected = TabReachableControls(window);
  if (expected.empty()) return {};
  QWidget* start = window.focusWidget();
  if (!expected.contains(start)) start = PressFocusKey(window, Qt::Key_Tab);
  std::vector<QWidget*> visited{start};
  // Round the chain until it comes back; a chain longer than every control of the window never does.
  const std::size_t longest = window.findChildren<QWidget*>().size() + 1;
  while (visited.size() <= longest) {
    visited.push_back(PressFocusKey(window, Qt::Key_Tab));
    if (visited.back() == start) break;
  }
  EXPECT_EQ(visited.back(), start) << Describe(start) << ": Tab did not come back to the start";
  visited.pop_back();
  EXPECT_EQ(std::set<QWidget*>(visited.begin(), visited.end()).size(), visited.size())
      << window.windowTitle().toStdString() << ": Tab stopped at a control twice";
  for (QWidget* control : visited) {
    EXPECT_TRUE(expected.contains(control)) << Describe(control) << " takes Tab but is hidden or shows nothing";
  }
  for (QWidget* control : expected) {
    EXPECT_NE(std::find(visited.begin(), visited.end(), control), visited.end()) << Describe(control) << " is never reached";
  }
  // Reading order: one step of the round goes back up, from the last control to the first.
  std::vector<QWidget*> order = visited;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (!ReadsOn(window, order[k], order[(k + 1) % order.size()])) {
      std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k + 1), order.end());
      break;
    }
  }
  for (std::size_t k = 1; k < order.size(); ++k) {
    EXPECT_TRUE(ReadsOn(window, order[k - 1], order[k]))
        << Describe(order[k - 1]) << " is followed by " << Describe(order[k]) << " out of reading order";
  }
  // Shift+Tab from the first control: the last, then back up to the first.
  order.front()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> back;
  for (std::size_t step = 0; step < order.size(); ++step) back.push_back(PressFocusKey(window, Qt::Key_Backtab));
  std::vector<QWidget*> expectedBack(order.rbegin(), order.rend());
  EXPECT_EQ(back, expectedBack) << window.windowTitle().toStdString() << ": Shift+Tab does not go back the same way";
  return order;
}

}  // namespace turvel
