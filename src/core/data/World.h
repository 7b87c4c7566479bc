// The world of a game: the names of its 32 clubs and 576 players. The game's
// rules and its save image know clubs and players by number only, so a world
// changes what the screens call them and nothing else; the players' roles
// stay the built-in ones.
//
// A world file is UTF-8 text of tab-separated lines, easy to write in a text
// editor or a spreadsheet:
//
//   # a comment: blank lines and lines starting with # are skipped
//   kind<TAB>name<TAB>city or first name      <- the header, the first line that counts
//   club<TAB>Северный ветер<TAB>Москва        <- 32 club lines in table order
//   player<TAB>Скворцов<TAB>Анатолий          <- 576 player lines, 18 a club in place order
//
// Clubs 1..16 start in the top league, 17..32 in the first; club 20 is the
// default club. Club and player lines may come in any mix: the k-th club line
// is club k, the k-th player line is player k.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"

namespace turvel {

/// The names of one world, in UTF-8.
struct World {
  std::array<std::string, kClubCount> Clubs;      ///< club entries "Name (City)" of ClubIds 1..32 at 0..31
  std::array<std::string, kPlayerCount> Players;  ///< "Surname Firstname" of PlayerIds 1..576 at 0..575
};

/// The letters the built-in world is shown in: its own Cyrillic ones, or
/// their romanisation for the English screens.
enum class NameLetters { kCyrillic, kLatin };

/// Characters a club entry "Name (City)" may have: as many as the built-in
/// club table holds. A name wider than its place on a screen (one this long
/// in wide letters; on the results grid the longest built-in ones too) ends
/// in an ellipsis there, and a screen reader reads it whole.
constexpr std::size_t kClubEntryLimit = 28;
/// Characters a player's "Surname Firstname" may have: as many as the built-in
/// player table holds; shown as a club entry is.
constexpr std::size_t kPlayerNameLimit = 25;
/// Bytes a world file may have; the built-in world takes about a twentieth of it.
constexpr std::size_t kWorldFileLimit = 1024 * 1024;
/// The header line of a world file, its columns separated by tabs.
constexpr std::string_view kWorldHeader = "kind\tname\tcity or first name";

/// The built-in world in the letters asked for.
const World& BuiltInWorld(NameLetters letters);

/// One thing wrong with a world file.
struct WorldFault {
  int Line = 0;      ///< the line it is on, from 1; 0 when it concerns the whole file
  std::string What;  ///< what is wrong and what is allowed, in English
};

/// What reading a world file gave: the world when it has no fault, else every fault.
struct WorldReading {
  std::shared_ptr<const World> Names;  ///< the world read; null when any fault was found
  std::vector<WorldFault> Faults;      ///< in line order; empty when the world was read
};

/// Reads a world from the text of a world file; every fault is listed (past
/// a hundred, one more fault says how many were left out).
WorldReading ParseWorldText(std::string_view text);
/// Reads a world file. It must be a regular file (a link to one is
/// followed) of at most kWorldFileLimit bytes; a named pipe, a device or a
/// folder is refused without waiting and a larger file without reading it.
WorldReading ReadWorldFile(const std::filesystem::path& file);
/// A fault as "FILE:LINE: what", or "FILE: what" for the whole file.
std::string FaultText(const std::filesystem::path& file, const WorldFault& fault);
/// All faults of a reading, one FaultText a line.
std::string FaultsText(const std::filesystem::path& file, const WorldReading& reading);

/// The text of a world file holding `world`, with a short comment on top;
/// ParseWorldText reads it back as the same world.
std::string WorldText(const World& world);

/// The letters the built-in world is shown in; Cyrillic until set.
NameLetters BuiltInLetters();
/// Shows the built-in world in `letters` from now on, whether it is the
/// game's world or the one new games start in.
void SetBuiltInLetters(NameLetters letters);

/// The world whose names the game shows: the world of the game in progress.
/// The built-in one (in BuiltInLetters) until a game in another is started or loaded.
const World& CurrentWorld();
/// The game's world, or null for the built-in one.
std::shared_ptr<const World> CurrentWorldFile();
/// Makes `world` the game's world; null makes it the built-in one.
void SetCurrentWorld(std::shared_ptr<const World> world);

/// The world new games start in, or null for the built-in one (the start).
std::shared_ptr<const World> NewGameWorld();
/// Makes new games start in `world`; null makes them start in the built-in one.
void SetNewGameWorld(std::shared_ptr<const World> world);
/// Makes the world new games start in the game's world: called by every new game.
void StartNewGameWorld();

}  // namespace turvel
