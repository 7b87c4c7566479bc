// Plain labels the screens place by hand: coloured bold texts and pictures.
#pragma once

#include <QColor>
#include <QRect>
#include <QFont>
#include <QString>

#include "text/CoreText.h"

class QLabel;
class QWidget;

namespace turvel {

/// `font` in bold letters, of `pixelSize` pixels when that is above 0.
QFont BoldFont(QFont font, int pixelSize = 0);
/// Sets `widget`'s font bold (of `pixelSize` pixels when above 0).
void MakeBold(QWidget* widget, int pixelSize = 0);

/// A bold, centred text of `pixelSize` in `color`, filling `place`.
QLabel* AddText(QWidget* parent, const QString& text, const QColor& color, int pixelSize, const QRect& place);
/// A picture from the built-in resources with its top-left corner at (x, y).
QLabel* AddPicture(QWidget* parent, const QString& resource, int x, int y);

}  // namespace turvel
