// What a screen says to a screen reader without moving the focus.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

namespace turvel {

/// An invisible notification belonging to a window: each Say() shows it anew
/// with the text as its name, and a screen reader speaks a notification as
/// it shows, wherever the focus is. A text said twice is spoken twice (a
/// second goal by the same club). It is a tiny window of its own, off the
/// screen, that never takes the focus or the mouse: inside a dialog, a
/// screen reader would say the dialog's title and headings before every
/// text. It is a child of its window, goes with it and is no Tab stop.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  /// Speaks `text` now; an empty text says nothing.
  void Say(const QString& text);
  /// Everything said since the announcer was made, oldest first.
  const QStringList& Said() const { return said_; }
  /// The last text said, or none.
  QString LastSaid() const { return said_.isEmpty() ? QString() : said_.back(); }

  /// The announcer of `window`, made on first use.
  static Announcer& Of(QWidget* window);

 protected:
  /// Hides the announcer with its window, so that reopening the window says nothing old.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QStringList said_;  ///< what was said, for the screens' tests
};

/// Says `text` in the window of `control` (see Announcer).
void Say(QWidget* control, const QString& text);

}  // namespace turvel
