// What assistive technology (a screen reader, the desktop's accessibility
// interface) sees of the game's clickable text labels and pictures.
#pragma once

#include <QString>

class QWidget;

namespace turvel {

/// Makes the link and hover labels known to the accessibility layer as links
/// that can be pressed: their name is the accessible name or else their text,
/// their one action "Press" does what a left click does. Safe to call again.
void InstallAccessibleLinks();

/// Names a control that shows a picture instead of words: `name` is what a
/// screen reader says and the hint the mouse gets over it.
void NamePicture(QWidget* picture, const QString& name);

}  // namespace turvel
