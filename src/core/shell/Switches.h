// The process-wide switches of match animation, sound effects and music, and the sound-device flag.
#pragma once

#include <cstdint>

namespace turvel {

/// The three switches the settings file keeps and the flag of an audio output.
/// Not part of the saved game.
struct Switches {
  std::uint8_t AnimationOn = 0;         ///< 1: the user's matches run in the live match window
  std::uint8_t SoundOn = 0;             ///< 1: sound effects are played
  std::uint8_t MusicOn = 0;             ///< 1: background music is played
  std::uint8_t SoundDevicePresent = 0;  ///< 1: the system has at least one audio output
};

/// The three switches the options screen turns.
enum class SwitchKind {
  Animation,  ///< "Анимация матчей"
  Sound,      ///< "Звук.эффекты": needs an audio output
  Music,      ///< "Фоновая музыка": needs an audio output
};

/// The switches of the running program.
Switches& GameSwitches();

/// Records whether an audio output exists. Without one, sound effects and
/// music are off whatever the settings say.
void ApplySoundDevice(Switches& switches, bool devicePresent);

/// Whether a switch can be turned: the animation always, sound effects and
/// music only with an audio output.
bool CanTurnSwitch(const Switches& switches, SwitchKind kind);
/// A click on a switch: on goes off, off goes on; a switch that cannot be
/// turned stays off.
void TurnSwitch(Switches& switches, SwitchKind kind);

}  // namespace turvel
