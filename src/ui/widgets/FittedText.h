// Texts painted into a fixed width: the longest club names must not be cut.
#pragma once

#include <QFont>
#include <QString>

namespace turvel {

/// `font`, made smaller (down to 6 pixels) until `text` fits into `width` pixels.
QFont FontToFit(QFont font, const QString& text, int width);

}  // namespace turvel
