// Plays one effect or tune through the game's own sound layer for a while, for the null-sink sound test.
//   turvel_soundcheck effect Click 2
//   turvel_soundcheck music MANIM 4
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "media/GameSound.h"
#include "media/SoundDevice.h"
#include "shell/Switches.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4 || (args[1] != "effect" && args[1] != "music")) {
    std::fprintf(stderr, "usage: turvel_soundcheck effect|music NAME SECONDS\n");
    return 2;
  }
  turvel::Switches& switches = turvel::GameSwitches();
  switches.SoundOn = 1;
  switches.MusicOn = 1;
  turvel::ApplySoundDevice(switches, turvel::DetectSoundDevice());
  if (switches.SoundDevicePresent == 0) {
    std::fprintf(stderr, "no audio output found\n");
    return 3;
  }
  auto sound = turvel::GameSound::CreateReal(switches);
  if (args[1] == "effect") {
    sound->PlaySound(args[2].toStdString());
  } else {
    sound->PlayMusic(args[2].toStdString());
  }
  int result = 0;
  QTimer::singleShot(args[3].toInt() * 1000, &app, [&] {
    if (args[1] == "music" && !sound->IsMusicPlaying()) {
      std::fprintf(stderr, "the tune is not playing\n");
      result = 4;
    }
    sound->StopMusic();
    app.quit();
  });
  app.exec();
  return result;
}
