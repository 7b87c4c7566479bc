// A line a screen reader follows as it changes, without the focus on it.
#pragma once

#include <QString>
#include <QWidget>

namespace turvel {

/// An invisible widget over the part of a screen that changes by itself (the
/// live match's score and clock): it paints nothing and lets the mouse
/// through. Its accessible name is the current state, sent to the
/// accessibility layer as it changes; a screen reader reads it in the
/// window's tree (the events are spoken by the window's Announcer).
class LiveText : public QWidget {
  Q_OBJECT

 public:
  LiveText(QWidget* screen, const QRect& place);

  /// Makes `state` the line's name; nothing is sent when it is unchanged.
  void SetState(const QString& state);
};

}  // namespace turvel
