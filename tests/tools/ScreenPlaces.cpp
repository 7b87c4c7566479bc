// Prints where the controls of every screen stand, as the end-to-end scripts
// click them: the main menu builds every screen through the screen set, and
// every control a player can click or type into is printed as one tab-separated line
//   WINDOW TITLE  ACCESSIBLE NAME  X  Y  WIDTH  HEIGHT  ROW HEIGHT
// in the coordinates of its window; ROW HEIGHT is a list's row height, 0 for
// any other control. After every control come the screens' labels, one line
// each by the text they show (ROW HEIGHT 0), for the scripts that look at a
// caption's colour; the tables hub and the cup bracket are opened first, as
// their captions are written on opening. The places come from the screens'
// own tables, so a script never copies a number out of a screen's code.
//   turvel_places   (runs on the offscreen platform; needs no display)
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "Controls.h"
#include "FakeSound.h"
#include "TempDir.h"
#include "menu/uTurvel.h"
#include "shell/Switches.h"
#include "widgets/GameTable.h"

namespace {

/// A list's row height: its fixed one for the game's tables, else its first row's.
int RowHeightOf(QWidget* control) {
  if (auto* table = qobject_cast<turvel::GameTable*>(control)) return table->RowHeight();
  if (auto* list = qobject_cast<QAbstractItemView*>(control)) return std::max(list->sizeHintForRow(0), 0);  // -1: no rows
  return 0;
}

/// One line per clickable control of `root`'s window and of every window below it.
void PrintPlaces(QWidget& root) {
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* widget : widgets) {
    if (!turvel::IsClickable(widget) || turvel::ControlOf(widget) != widget) continue;
    const QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(widget);
    const QString name = seen ? seen->text(QAccessible::Name).simplified() : QString();
    QWidget* window = widget->window();
    const QPoint corner = widget->mapTo(window, QPoint(0, 0));
    std::printf("%s\t%s\t%d\t%d\t%d\t%d\t%d\n", qPrintable(window->windowTitle()), qPrintable(name), corner.x(),
                corner.y(), widget->width(), widget->height(), RowHeightOf(widget));
    // A table's columns too, each by its head, so that a row is clicked in the column that takes clicks.
    if (auto* table = qobject_cast<turvel::GameTable*>(widget)) {
      for (int column = 0; column < table->Model().columnCount(); ++column) {
        const QString head = table->Model().Head(column);
        if (head.isEmpty()) continue;
        const turvel::ColumnPlace place = table->Place(column);
        const QPoint left = table->mapTo(window, QPoint(table->columnViewportPosition(column), 0));
        std::printf("%s\t%s\t%d\t%d\t%d\t%d\t%d\n", qPrintable(window->windowTitle()), qPrintable(head), left.x(),
                    left.y(), place.Width, table->height(), turvel::GameTable::kRowHeight);
      }
    }
  }
}

/// One line per label of `root`'s window and of every window below it that shows a text and is no control.
void PrintLabels(QWidget& root) {
  for (QLabel* label : root.findChildren<QLabel*>()) {
    const QString text = label->text().simplified();
    if (text.isEmpty() || turvel::IsClickable(label)) continue;
    QWidget* window = label->window();
    const QPoint corner = label->mapTo(window, QPoint(0, 0));
    std::printf("%s\t%s\t%d\t%d\t%d\t%d\t0\n", qPrintable(window->windowTitle()), qPrintable(text), corner.x(),
                corner.y(), label->width(), label->height());
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  static turvel::GameState game{};
  turvel::Switches switches;
  turvel::FakeSound sound;
  turvel::TempDir folder;
  turvel::TfmTurvel menu(game, switches, sound, /*soundDevicePresent=*/true, folder.Path());
  PrintPlaces(menu);
  // A screen's opening runs it as a modal window: it is closed as soon as it has been filled.
  for (auto open : {&turvel::ScreenSet::OpenTablesHub, &turvel::ScreenSet::OpenCup}) {
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    (menu.Screens().*open)();
  }
  PrintLabels(menu);
  return 0;
}
