// Texts painted into a fixed width: the longest club names must not be cut.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace turvel {

/// `font`, made smaller (down to 6 pixels) until `text` fits into `width` pixels.
QFont FontToFit(QFont font, const QString& text, int width);

/// Shows `text` in `label` whole where it fits the label's width, else cut
/// to fit with "..." (at its end, or in its middle, as `mode` says); a screen
/// reader reads it whole either way, as the label's accessible name. A world's
/// names may be wider than a label: its letters are any Unicode has.
void SetElidedText(QLabel* label, const QString& text, Qt::TextElideMode mode = Qt::ElideRight);
/// The whole text a label set by SetElidedText stands for.
QString WholeText(const QLabel* label);

}  // namespace turvel
