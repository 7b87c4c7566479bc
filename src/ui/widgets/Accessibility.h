// What assistive technology (a screen reader, the desktop's accessibility
// interface) sees of the game's clickable text labels and pictures.
#pragma once

#include <QString>
#include <vector>

class QLabel;
class QWidget;

namespace turvel {

/// Makes the link and hover labels known to the accessibility layer as links
/// that can be pressed: their name is the accessible name or else their text,
/// their one action "Press" does what a left click does. Safe to call again.
void InstallAccessibleLinks();

/// Sets what a screen reader reads after a link's name as its state (a
/// switch's "включено"), with no event of its own: the press that changed it
/// says so (Announcer). A link without a state reads its accessible
/// description, never its mouse hint.
void SetLinkState(QLabel* link, const QString& state);
/// The state SetLinkState gave `link`.
QString LinkState(const QLabel* link);

/// Names a control that shows a picture instead of words: `name` is what a
/// screen reader says and the hint the mouse gets over it.
void NamePicture(QWidget* picture, const QString& name);

/// Reads the label `figure` (an amount, a rating) with the labels that say
/// what it is: its accessible name is their texts and then its own, as they
/// read now ("Баланс: 12000 $"), and they are its labels (a Label relation).
/// Call before the figure is first read.
void LabelFigure(QLabel* figure, std::vector<QLabel*> captions);

}  // namespace turvel
