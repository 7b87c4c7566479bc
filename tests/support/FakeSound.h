// A SoundInterface for screen tests: plays nothing and records every request in order.
#pragma once

#include <QString>
#include <QStringList>

#include "media/SoundInterface.h"

namespace turvel {

class FakeSound : public SoundInterface {
 public:
  void PlaySound(const QString& name) override { Calls << QStringLiteral("PlaySound ") + name; }
  void PlayMusic(const QString& name) override {
    Calls << QStringLiteral("PlayMusic ") + name;
    MusicPlaying = true;
  }
  void StopMusic() override {
    Calls << QStringLiteral("StopMusic");
    MusicPlaying = false;
  }
  bool IsMusicPlaying() override { return MusicPlaying; }

  QStringList Calls;          ///< every request, as "PlaySound Click", "StopMusic", ...
  bool MusicPlaying = false;  ///< what IsMusicPlaying answers
};

}  // namespace turvel
