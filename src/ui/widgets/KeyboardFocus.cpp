#include "widgets/KeyboardFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace turvel {
namespace {

const QColor kFocusMarkColor{255, 255, 0};  ///< the dotted frame of a focused button

/// Follows the presses of the whole application and switches KeyboardMode().
class KeyboardModeWatch : public QObject {
 public:
  bool on = false;  ///< the last press that counts came from the keyboard

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key bound to a shortcut (the main menu's function keys) comes as an
    // override only: the press itself goes to the shortcut.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
      if (IsNavigationKey(static_cast<QKeyEvent*>(event)->key())) Switch(true);
    } else if (event->type() == QEvent::MouseButtonPress) {
      Switch(false);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool IsNavigationKey(int key) {
    // A screen opened by its function key is walked by keys too: it opens on its first control.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return true;
    switch (key) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        return true;
      default:
        return IsPressKey(key);
    }
  }

  /// Repaints the focused control so that it shows or drops its mark.
  void Switch(bool keyboard) {
    if (on == keyboard) return;
    on = keyboard;
    if (QWidget* focused = QApplication::focusWidget()) {
      focused->window()->setAttribute(Qt::WA_KeyboardFocusChange, keyboard);
      focused->update();
    }
  }
};

KeyboardModeWatch& Watch() {
  static auto* watch = [] {
    auto* made = new KeyboardModeWatch;
    qApp->installEventFilter(made);
    return made;
  }();
  return *watch;
}

constexpr const char* kLabelTabStop = "turvelLabelTabStop";  ///< the property MakeLabelTabStop sets

bool IsTabStop(const QWidget* control) {
  return (control->focusPolicy() & Qt::TabFocus) != 0 || control->property(kLabelTabStop).toBool();
}

bool IsReachable(const QWidget* control, const QWidget* window) {
  return control->isVisibleTo(window) && control->isEnabled();
}

/// The widget's rectangle in the window's coordinates.
QRect PlaceIn(const QWidget* control, const QWidget* window) {
  return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

}  // namespace

void InstallKeyboardMode() { Watch(); }

bool KeyboardMode() { return Watch().on; }

bool IsPressKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

bool ClickOnEnter(QAbstractButton* button, const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  button->click();
  return true;
}

std::vector<QWidget*> ReadingOrder(QWidget* window) {
  std::vector<std::pair<QRect, QWidget*>> controls;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // A control that hands its focus on (a spin box to its edit field) is reached through the other.
    if (child->isWindow() || child->window() != window || child->focusProxy() || !IsTabStop(child)) continue;
    controls.emplace_back(PlaceIn(child, window), child);
  }
  std::sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) {
    return std::make_pair(a.first.top(), a.first.left()) < std::make_pair(b.first.top(), b.first.left());
  });
  // Rows by their first control's middle, then each row from the left.
  std::vector<QWidget*> order;
  auto rowStart = controls.begin();
  while (rowStart != controls.end()) {
    const int middle = rowStart->first.center().y();
    const auto rowEnd =
        std::find_if(rowStart, controls.end(), [middle](const auto& control) { return control.first.top() > middle; });
    std::stable_sort(rowStart, rowEnd, [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
    for (auto it = rowStart; it != rowEnd; ++it) order.push_back(it->second);
    rowStart = rowEnd;
  }
  return order;
}

void MakeLabelTabStop(QWidget* label, bool on) { label->setProperty(kLabelTabStop, on); }

/// The controls of `window` Tab can reach now, in reading order.
std::vector<QWidget*> ReachableInReadingOrder(QWidget* window) {
  std::vector<QWidget*> order = ReadingOrder(window);
  std::erase_if(order, [window](const QWidget* control) { return !IsReachable(control, window); });
  return order;
}

void EnterReadingOrder(QWidget* window) {
  const QWidget* focused = window->focusWidget();
  if (focused && focused != window && IsTabStop(focused) && IsReachable(focused, window)) return;
  const std::vector<QWidget*> order = ReachableInReadingOrder(window);
  if (!order.empty()) order.front()->setFocus(Qt::TabFocusReason);
}

bool MoveInReadingOrder(QWidget* window, bool forward) {
  const std::vector<QWidget*> order = ReachableInReadingOrder(window);
  if (order.empty()) return false;
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  const auto at = std::find(order.begin(), order.end(), window->focusWidget()) - order.begin();
  std::ptrdiff_t next = 0;
  if (at == count) {
    next = forward ? 0 : count - 1;  // from no Tab stop: the first or the last
  } else {
    next = (at + (forward ? 1 : count - 1)) % count;
  }
  order[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void DrawFocusMark(QPainter& painter, const QWidget* control) {
  if (!control->hasFocus() || !KeyboardMode()) return;
  painter.save();
  painter.setPen(QPen(kFocusMarkColor, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(control->rect().adjusted(1, 1, -2, -2));
  painter.restore();
}

}  // namespace turvel
