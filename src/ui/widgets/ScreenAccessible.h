// What a screen reader lists as a game screen's children: every control and
// label, except the labels a table reads in its own cells.
#pragma once

class QWidget;

namespace turvel {

/// Leaves `widget` (a label a table reads, such as a drawn column head) out of
/// its screen's children as the accessibility tree lists them: the table reads
/// its text instead.
void ReadThroughTable(QWidget* widget);
/// Whether `widget` is read through a table.
bool IsReadThroughTable(const QWidget* widget);

/// Makes game screens known to the accessibility layer: a screen lists its
/// children without those read through a table. Safe to call again.
void InstallAccessibleScreens();

}  // namespace turvel
