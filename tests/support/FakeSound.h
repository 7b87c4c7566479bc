// A SoundInterface for screen tests: plays nothing and records every request in order.
#pragma once

#include <QString>
#include <QStringList>

#include "media/SoundInterface.h"
#include "widgets/ScreenText.h"

namespace turvel {

class FakeSound : public SoundInterface {
 public:
  void PlaySound(std::string_view name) override { Calls << QStringLiteral("PlaySound ") + ToQString(name); }
  void PlayMusic(std::string_view name) override {
    Calls << QStringLiteral("PlayMusic ") + ToQString(name);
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
