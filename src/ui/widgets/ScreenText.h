// Plain labels the screens place by hand: coloured bold texts and pictures.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace turvel {

/// A bold, centred text of `pixelSize` in `color`, filling `place`.
QLabel* AddText(QWidget* parent, const QString& text, const QColor& color, int pixelSize, const QRect& place);
/// A picture from the built-in resources with its top-left corner at (x, y).
QLabel* AddPicture(QWidget* parent, const QString& resource, int x, int y);

}  // namespace turvel
