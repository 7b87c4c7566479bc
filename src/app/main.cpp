// The game executable: starts the Qt application and shows the game's windows.
#include <QApplication>

#include "shell/uFon.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  turvel::TfmFon background;
  background.showFullScreen();
  return app.exec();
}
