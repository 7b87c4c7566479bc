// A line a screen reader follows as it changes, without the focus on it.
#pragma once

#include <QString>
#include <QWidget>

namespace turvel {

/// An invisible widget over the part of a screen that changes by itself (the
/// live match's score and clock): it paints nothing and lets the mouse
/// through. Its accessible name is the current state and its description the
/// latest event; each change is sent to the accessibility layer as it happens
/// (a name or description change), so a screen reader speaks it.
class LiveText : public QWidget {
  Q_OBJECT

 public:
  LiveText(QWidget* screen, const QRect& place);

  /// Makes `state` the line's name; nothing is sent when it is unchanged.
  void SetState(const QString& state);
  /// Makes `event` the line's description and sends it, even when it repeats (a second goal).
  void Announce(const QString& event);
};

}  // namespace turvel
