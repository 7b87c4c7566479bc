// The keyboard's way through a window: which controls Tab stops at and in
// what order, and whether the player is using the keyboard at all.
#pragma once

#include <vector>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QWidget;

namespace turvel {

/// Starts watching the application's key and mouse presses for KeyboardMode().
/// Safe to call again.
void InstallKeyboardMode();

/// True once the player pressed Tab, an arrow, Enter or Space, until the next
/// mouse press: only then does a control show that it has the focus, so a
/// mouse player sees the screens as drawn.
bool KeyboardMode();

/// Makes `label` a control Tab stops at while its focus policy stays
/// Qt::NoFocus: a QLabel that takes a focus policy lays its text out as a
/// document, and a mouse player would see it a pixel off and greyed
/// otherwise. The window's Tab handling (MoveInReadingOrder) reaches it.
/// With `on` false, Tab passes the label by again.
void MakeLabelTabStop(QWidget* label, bool on = true);

/// Every control of `window` that Tab may stop at, hidden and disabled ones
/// included, in reading order: row by row from the top, each row from the
/// left. A control starts a new row when its top lies below the middle of the
/// row's first control, so a tall list and the buttons beside it share a row.
std::vector<QWidget*> ReadingOrder(QWidget* window);

/// Gives the focus to the first control of `window` in reading order when
/// the focus rests on no Tab stop (on the window itself or on an inert
/// control); a screen that gave it to a Tab stop keeps it there.
void EnterReadingOrder(QWidget* window);

/// What Tab (`forward`) and Shift+Tab do in `window`: the focus goes to the
/// next or previous visible, enabled control in reading order, round from
/// the last to the first; from no Tab stop, to the first or the last. False
/// when the window has no such control.
bool MoveInReadingOrder(QWidget* window, bool forward);

/// Draws the keyboard focus mark, a dotted yellow frame along the edge of
/// `control`, when it has the focus in keyboard mode.
void DrawFocusMark(QPainter& painter, const QWidget* control);

/// True when `key` presses the focused control, as Enter and Space do.
bool IsPressKey(int key);

/// Clicks `button` when `event` is Enter, which a button does not know by
/// itself (Space it does), and says whether it did.
bool ClickOnEnter(QAbstractButton* button, const QKeyEvent* event);

}  // namespace turvel
