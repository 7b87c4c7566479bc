#include "widgets/HandCursor.h"

#include <QPixmap>

namespace turvel {

QCursor HandCursor() {
  // The fingertip of the picture is its hot spot.
  static const QCursor cursor(QPixmap(QStringLiteral(":/pictures/cursor.png")), 9, 1);
  return cursor;
}

}  // namespace turvel
