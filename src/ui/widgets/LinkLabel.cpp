/*
 * A clickable text label, blue by default, that can join a LinkGroup so that at most one link of
 * the group is highlighted red at a time. Mouse moves over a grouped link, or its focus in
 * keyboard mode, ask the group to highlight it by its number; losing the focus in keyboard mode
 * drops the highlight. Left clicks and press keys emit Pressed.
 */
#include "widgets/LinkLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/Accessibility.h"
#include "widgets/GameColors.h"
#include "widgets/HandCursor.h"
#include "widgets/KeyboardFocus.h"

namespace turvel {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  InstallAccessibleLinks();
  setCursor(HandCursor());
  InstallKeyboardMode();
  setMouseTracking(true);
  MakeLabelTabStop(this);
  SetTextColor(kLinkBlue);
}

void LinkLabel::JoinGroup(LinkGroup* group, int number) {
  group_ = group;
  number_ = number;
}

QColor LinkLabel::TextColor() const { return palette().color(QPalette::WindowText); }

void LinkLabel::SetTextColor(const QColor& color) {
  QPalette colored = palette();
  // Both Active and Inactive get the colour, so the link keeps it while its window is not the
  // active one.
  colored.setColor(QPalette::Active, QPalette::WindowText, color);
  colored.setColor(QPalette::Inactive, QPalette::WindowText, color);
  colored.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledGrey);  // a disabled link is greyed
  setPalette(colored);
}

void LinkLabel::SetHighlighted(bool on) {
  SetTextColor(on ? kLinkRed : kLinkBlue);
  if (underlineWhenHighlighted_ && font().underline() != on) {
    QFont underlined = font();
    underlined.setUnderline(on);
    setFont(underlined);
  }
}

void LinkLabel::mouseMoveEvent(QMouseEvent*) {
  if (group_) group_->Highlight(number_);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Pressed();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (IsPressKey(event->key())) {
    emit Pressed();
    return;
  }
  QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  if (group_ && KeyboardMode()) group_->Highlight(number_);
  QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
  if (group_ && KeyboardMode()) SetHighlighted(false);
  QLabel::focusOutEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (group_) return;  // a link of a group shows the focus by its highlight
  QPainter painter(this);
  DrawFocusMark(painter, this);
}

int LinkGroup::Add(LinkLabel* link) {
  links_.push_back(link);
  // Numbers start at 1: a link gets the group's size after it is pushed, so the third link added
  // gets 3, the number Highlight compares against.
  link->JoinGroup(this, Size());
  return Size();
}

void LinkGroup::Highlight(int number) {
  // A number no link has, such as 0, turns every link of the group off.
  for (int n = 1; n <= Size(); ++n) {
    links_[n - 1]->SetHighlighted(n == number);
  }
}

}  // namespace turvel
