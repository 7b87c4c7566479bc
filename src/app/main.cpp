// The game executable: the start-up sequence, then the main menu over the black background.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "data/GameState.h"
#include "data/SafeFile.h"
#include "media/GameSound.h"
#include "media/SoundDevice.h"
#include "shell/SingleInstance.h"
#include "shell/uFon.h"
#include "shell/uSplash.h"
#include "shell/uTurvel.h"

namespace {

constexpr int kSplashMinimumMs = 1200;  // long enough to be read; a click closes it sooner

turvel::GameState theGame{};  // the game in progress, all zero until the menu starts one

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(turvel::kApplicationTitle);

  // A save past a file-size limit then fails with its message instead of ending the game.
  turvel::IgnoreFileSizeSignal();

  // Another copy already running: end silently. A lock that cannot be used
  // must not keep the game from starting: it starts, and says why.
  const turvel::SingleInstance instance(turvel::kApplicationTitle.toStdString());
  switch (instance.Result()) {
    case turvel::SingleInstance::Outcome::kAnotherCopy: return 0;
    case turvel::SingleInstance::Outcome::kCheckUnusable:
      std::fprintf(stderr, "turvel: starting without the one-copy check: %s\n", instance.Why().c_str());
      break;
    case turvel::SingleInstance::Outcome::kFirst: break;
  }

  QElapsedTimer splashTime;
  splashTime.start();
  QPointer<turvel::TfmSplash> splash = new turvel::TfmSplash;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  QApplication::processEvents();

  auto& switches = turvel::GameSwitches();
  const auto sound = turvel::GameSound::CreateReal(switches);
  turvel::TfmTurvel mainMenu(theGame, switches, *sound, turvel::DetectSoundDevice(), std::filesystem::current_path());
  turvel::TfmFon background(mainMenu);

  if (splash && splashTime.elapsed() < kSplashMinimumMs) {
    QEventLoop wait;
    QTimer::singleShot(static_cast<int>(kSplashMinimumMs - splashTime.elapsed()), &wait, &QEventLoop::quit);
    QObject::connect(splash, &QObject::destroyed, &wait, &QEventLoop::quit);
    wait.exec();
  }
  if (splash) splash->close();

  background.show();
  return app.exec();
}
