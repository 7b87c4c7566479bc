// The names the game asks its sound effects and tunes by, in one place for the
// core and the screens.
#pragma once

#include <string_view>

namespace turvel {

inline constexpr std::string_view kSoundClick = "Click";      ///< buttons, "X", clicks in lists
inline constexpr std::string_view kSoundInverse = "Inverse";  ///< picking one of several alternatives
inline constexpr std::string_view kSoundLoad = "Load";        ///< a game loaded
inline constexpr std::string_view kSoundSave = "Save";        ///< a game saved
inline constexpr std::string_view kSoundGoal = "Goal";        ///< a goal in the live match

inline constexpr std::string_view kTuneMatch = "MANIM";      ///< the live match
inline constexpr std::string_view kTuneShow = "MSHOW";       ///< the season end
inline constexpr std::string_view kTuneWin = "MWIN";         ///< a title won
inline constexpr std::string_view kTuneGameOver = "MGOVER";  ///< the game is over
inline constexpr std::string_view kTuneAbout = "MABOUT2";    ///< the about box
/// What the cup round screen asks for: no tune has this name, so it stops the music.
inline constexpr std::string_view kTuneCupRound = "MPLAY";

}  // namespace turvel
