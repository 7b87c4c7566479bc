/*
 * Loads, checks and holds the name tables of a world. The built-in world comes from two embedded
 * texts split by TableLines, and the Latin one is romanised from it on first request. A world file
 * is first checked for size, then ParseWorldText walks it line by line: encoding, control
 * characters, header, then each club or player line, with faults gathered in a FaultList capped at
 * kFaultsListed. A world is handed out only when no fault was found, and WorldText writes one back
 * in the same format. One function-local WorldState holds the built-in letters, the game's world
 * and the world new games start in.
 */
#include "data/World.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "data/Cp1251.h"
#include "data/LeagueData.h"
#include "data/Romanisation.h"
#include "data/SafeFile.h"

// Embedded tables with one name a line; TableLines checks their line counts against kClubCount and
// kPlayerCount.
extern const char kClubNamesText[];
extern const char kPlayerNamesText[];

namespace turvel {
namespace {

constexpr std::size_t kFaultsListed = 100;  // past these a reading says only how many more there were

/// The non-empty lines of an embedded text; throws when the count is wrong,
/// since the program cannot run with a damaged built-in table.
template <std::size_t N>
std::array<std::string, N> TableLines(const char* text) {
  std::array<std::string, N> lines;
  std::istringstream in(text);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) {
    // Drops a carriage return, so CRLF line ends give the same names as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // Throws before writing past the array's end.
    if (count == N) throw std::logic_error("built-in name table has too many entries");
    lines[count++] = line;
  }
  if (count != N) throw std::logic_error("built-in name table has too few entries");
  return lines;
}

World MakeBuiltInWorld() { return World{TableLines<kClubCount>(kClubNamesText), TableLines<kPlayerCount>(kPlayerNamesText)}; }

World MakeLatinWorld() {
  // Starts from the Cyrillic table, so each name is romanised from its own letters.
  World latin = BuiltInWorld(NameLetters::kCyrillic);
  for (auto& club : latin.Clubs) club = Romanise(club);
  for (auto& player : latin.Players) player = Romanise(player);
  return latin;
}

/// Whether a text is well-formed UTF-8: no stray or missing continuation
/// byte, no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t point;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, point = lead & 0x07;
    } else {
      return false;
    }
    // A sequence cut short by the end of the text fails.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Refuses three-byte forms below U+0800, four-byte ones below U+10000 or above U+10FFFF, and
    // surrogates. Example: E0 80 80 decodes to 0 and is refused.
    if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

/// Whether a well-formed UTF-8 text holds a control character (C0, DEL or C1).
bool HasControl(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // ParseWorldText removes tabs before calling this, since tabs separate columns.
    if (byte < 0x20 || byte == 0x7F) return true;
    // C1 controls U+0080..U+009F are C2 80..C2 9F.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
  }
  return false;
}

/// The text without blanks at either end: editors and spreadsheets add them unseen.
std::string_view Trimmed(std::string_view text) {
  // Only blanks are trimmed, not tabs: Columns has already split the line at tabs.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // find_last_not_of cannot return npos here, since find_first_not_of found a non-blank.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string_view> Columns(std::string_view line) {
  std::vector<std::string_view> columns;
  // A line with no tab gives one column, and a trailing tab gives an empty last one, so the result
  // is never empty and columns[0] always exists.
  for (std::size_t start = 0;;) {
    const auto tab = line.find('\t', start);
    columns.push_back(Trimmed(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

/// Collects the faults of one reading, each at its line.
class FaultList {
 public:
  void Add(int line, std::string what) {
    // Faults past the cap are only counted, so a damaged file cannot grow the list without bound.
    if (faults_.size() < kFaultsListed) {
      faults_.push_back(WorldFault{line, std::move(what)});
    } else {
      ++left_out_;
    }
  }
  std::vector<WorldFault> Take() {
    if (left_out_ > 0) {
      faults_.push_back(WorldFault{0, std::to_string(left_out_) + " more faults not listed"});
    }
    // ParseWorldText calls this once, at the end of a reading.
    return std::move(faults_);
  }
  bool Empty() const { return faults_.empty() && left_out_ == 0; }

 private:
  std::vector<WorldFault> faults_;  // the first kFaultsListed faults
  std::size_t left_out_ = 0;        // faults found past them
};

// Example: Count(1, "club") gives "1 club", and Count(0, "club") gives "0 clubs".
std::string Count(std::size_t n, std::string_view what) { return std::to_string(n) + " " + std::string(what) + (n == 1 ? "" : "s"); }

/// A club line's entry "Name (City)", or the faults that keep it from being one.
void ReadClub(const std::vector<std::string_view>& columns, int line, FaultList& faults, std::string& entry) {
  // columns[0] is the kind. A missing or empty city is reported before extra columns, and either
  // stops the line here.
  if (columns.size() < 3 || columns[2].empty()) {
    faults.Add(line, "club without its city: a club line is club<TAB>name<TAB>city");
    return;
  }
  if (columns.size() > 3) {
    faults.Add(line, "more than 3 columns: a club line is club<TAB>name<TAB>city");
    return;
  }
  const std::string_view name = columns[1];
  const std::string_view city = columns[2];
  bool sound = true;
  // The name check and the parenthesis check both run, so one line can report both faults.
  if (name.empty()) {
    faults.Add(line, "empty club name: a club needs a name");
    sound = false;
  }
  if (name.find_first_of("()") != std::string_view::npos || city.find_first_of("()") != std::string_view::npos) {
    faults.Add(line, "parenthesis in the club name or city: the game puts the city in parentheses itself");
    sound = false;
  }
  // On any fault above, entry stays empty, which tells the caller to skip the line.
  if (!sound) return;
  entry = std::string(name) + " (" + std::string(city) + ")";
  // Utf8Length counts characters, not bytes. An over-long entry is still returned and stored, and
  // the fault alone makes the reading fail.
  const std::size_t length = Utf8Length(entry);
  if (length > kClubEntryLimit) {
    faults.Add(line, "club name and city too long: \"" + entry + "\" has " + std::to_string(length) +
                         " characters; at most " + std::to_string(kClubEntryLimit) +
                         " are allowed, counting the blank and the parentheses the game adds around the city");
  }
}

/// A player line's name "Surname Firstname", or the faults that keep it from being one.
void ReadPlayer(const std::vector<std::string_view>& columns, int line, FaultList& faults, std::string& name) {
  // Too few and too many columns share one message that gives the count.
  if (columns.size() != 3) {
    faults.Add(line, std::to_string(columns.size()) + " columns: a player line is player<TAB>surname<TAB>first name");
    return;
  }
  if (columns[1].empty() || columns[2].empty()) {
    faults.Add(line, "empty surname or first name: a player needs both");
    return;
  }
  // name stays empty on either fault above; the caller stores it anyway, and the fault makes the
  // reading fail.
  name = std::string(columns[1]) + " " + std::string(columns[2]);
  const std::size_t length = Utf8Length(name);
  if (length > kPlayerNameLimit) {
    faults.Add(line, "player name too long: \"" + name + "\" has " + std::to_string(length) + " characters; at most " +
                         std::to_string(kPlayerNameLimit) + " are allowed, counting the blank between the names");
  }
}

// The program-wide choice of worlds. A null pointer means the built-in world in the current
// letters, so SetBuiltInLetters also changes what a null current or new-game world shows.
struct WorldState {
  NameLetters letters = NameLetters::kCyrillic;  // the letters of the built-in world
  std::shared_ptr<const World> current;          // the game's world; null for the built-in one
  std::shared_ptr<const World> newGame;          // the world new games start in; null for the built-in one
};

WorldState& Worlds() {
  // A function-local static, built on first use whatever the order of static initialisation.
  static WorldState worlds;
  return worlds;
}

}  // namespace

const World& BuiltInWorld(NameLetters letters) {
  // Each table is built once, on first request; the Latin one only if it is asked for.
  static const World cyrillic = MakeBuiltInWorld();
  if (letters == NameLetters::kCyrillic) return cyrillic;
  static const World latin = MakeLatinWorld();
  return latin;
}

WorldReading ParseWorldText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // written first by some spreadsheets
  // The mark is removed only at the very start of the text.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  FaultList faults;
  auto world = std::make_shared<World>();
  std::size_t clubs = 0;
  std::size_t players = 0;
  bool headerSeen = false;
  // Keyed by the entry's ShortClubName, which the duplicate fault reports as the club name.
  std::map<std::string, int> clubLines;  // club entry -> the line it was first given on
  int line = 0;
  // The line for the count faults at the end; text after the last newline counts as a line, but a
  // final newline adds none.
  int lastLine = 0;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = text.find('\n', start);
    std::string_view row = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    ++line;
    lastLine = line;
    if (row.ends_with('\r')) row.remove_suffix(1);
    // Encoding is checked before the blank and comment tests, so a bad byte inside a # comment is
    // still a fault.
    if (!IsUtf8(row)) {
      faults.Add(line, "not UTF-8 text: a world file is written in UTF-8");
      continue;
    }
    if (Trimmed(row).empty() || row.starts_with('#')) continue;
    // Tabs are removed only for HasControl; Columns still splits the original row.
    std::string withoutTabs(row);
    std::erase(withoutTabs, '\t');
    if (HasControl(withoutTabs)) {
      faults.Add(line, "control character: names may hold any letters, digits, blanks and signs, but no control characters");
      continue;
    }
    const auto columns = Columns(row);
    // The first counted line is the header. When it is wrong it is reported and then also read as
    // a data line, so its names are still checked.
    if (!headerSeen) {
      headerSeen = true;
      // The whole row must match exactly, tabs included; blanks at the end make it fail.
      if (row != kWorldHeader) {
        faults.Add(line, "not the header: the first line that is neither blank nor a # comment must be \"kind<TAB>name<TAB>city or first name\"");
      } else {
        continue;
      }
    }
    if (columns[0] == "club") {
      ++clubs;
      // clubs keeps counting past kClubCount, so each extra club line gets its own number in the
      // message.
      if (clubs > kClubCount) {
        faults.Add(line, "club " + std::to_string(clubs) + " is one too many: a world has " + std::to_string(kClubCount) + " clubs");
        continue;
      }
      std::string entry;
      ReadClub(columns, line, faults, entry);
      if (entry.empty()) continue;
      const auto [first, fresh] = clubLines.emplace(ShortClubName(entry), line);
      if (!fresh) {
        faults.Add(line, "club name \"" + first->first + "\" given twice, first on line " + std::to_string(first->second) +
                             ": every club needs a name of its own");
      }
      // A duplicate is stored too; its fault alone withholds the world.
      world->Clubs[clubs - 1] = entry;
    } else if (columns[0] == "player") {
      ++players;
      if (players > kPlayerCount) {
        faults.Add(line, "player " + std::to_string(players) + " is one too many: a world has " + std::to_string(kPlayerCount) + " players");
        continue;
      }
      std::string name;
      ReadPlayer(columns, line, faults, name);
      // The index players - 1 stays in range because of the check above.
      world->Players[players - 1] = name;
    } else {
      faults.Add(line, "unknown kind \"" + std::string(columns[0]) + "\": the first column is club or player");
    }
  }
  // Only a text with no counted line at all gets here without a header.
  if (!headerSeen) faults.Add(0, "no header line and no names: a world file starts with \"kind<TAB>name<TAB>city or first name\"");
  // Missing counts are reported at the last line read. For an empty text lastLine is 0, so the
  // fault concerns the whole file.
  if (clubs < kClubCount) {
    faults.Add(lastLine, Count(clubs, "club") + ": a world has " + std::to_string(kClubCount) + " clubs, " +
                             std::to_string(kClubCount - clubs) + " missing");
  }
  if (players < kPlayerCount) {
    faults.Add(lastLine, Count(players, "player") + ": a world has " + std::to_string(kPlayerCount) + " players, " +
                             std::to_string(kPlayerCount - players) + " missing");
  }
  WorldReading reading;
  // Names and Faults exclude each other: any one fault, even a length fault, withholds the whole
  // world.
  if (faults.Empty()) {
    reading.Names = std::move(world);
  } else {
    reading.Faults = faults.Take();
  }
  return reading;
}

WorldReading ReadWorldFile(const std::filesystem::path& file) {
  FileStart start;
  WorldReading reading;
  // Asks for one byte past the limit, so a larger file is caught by its reported size or by the
  // bytes read, while a file exactly at the limit passes.
  if (auto refusal = ReadFileStart(file, kWorldFileLimit + 1, start)) {
    reading.Faults.push_back(WorldFault{0, "cannot be read (" + *refusal + "): a world is a regular file"});
    return reading;
  }
  if (start.Size > kWorldFileLimit || start.Bytes.size() > kWorldFileLimit) {
    reading.Faults.push_back(WorldFault{0, "too big: a world file has at most " + std::to_string(kWorldFileLimit) + " bytes"});
    return reading;
  }
  // The bytes are parsed as they are; ParseWorldText reports any line that is not UTF-8.
  return ParseWorldText(std::string_view(reinterpret_cast<const char*>(start.Bytes.data()), start.Bytes.size()));
}

std::string FaultText(const std::filesystem::path& file, const WorldFault& fault) {
  return file.string() + (fault.Line > 0 ? ":" + std::to_string(fault.Line) : std::string()) + ": " + fault.What;
}

std::string FaultsText(const std::filesystem::path& file, const WorldReading& reading) {
  std::string text;
  for (const WorldFault& fault : reading.Faults) text += FaultText(file, fault) + "\n";
  return text;
}

// The opening lines start with '#', which ParseWorldText skips.
std::string WorldText(const World& world) {
  std::string text =
      "# A Turvel world: 32 clubs in table order (1..16 start in the top league,\n"
      "# 17..32 in the first league, club 20 is the default club), then 576 players,\n"
      "# 18 a club in place order. Columns are separated by tabs.\n";
  text += kWorldHeader;
  text += '\n';
  for (const std::string& club : world.Clubs) {
    text += "club\t" + ShortClubName(club) + "\t" + ClubCity(club) + "\n";
  }
  for (const std::string& player : world.Players) {
    // Splits at the first blank. A name with no blank gets an empty third column.
    const auto blank = player.find(' ');
    text += "player\t" + player.substr(0, blank) + "\t" + (blank == std::string::npos ? "" : player.substr(blank + 1)) + "\n";
  }
  return text;
}

NameLetters BuiltInLetters() { return Worlds().letters; }

void SetBuiltInLetters(NameLetters letters) { Worlds().letters = letters; }

const World& CurrentWorld() {
  const auto& current = Worlds().current;
  // A null game world falls back to the built-in one in the letters set now.
  return current ? *current : BuiltInWorld(Worlds().letters);
}

std::shared_ptr<const World> CurrentWorldFile() { return Worlds().current; }

void SetCurrentWorld(std::shared_ptr<const World> world) { Worlds().current = std::move(world); }

std::shared_ptr<const World> NewGameWorld() { return Worlds().newGame; }

void SetNewGameWorld(std::shared_ptr<const World> world) { Worlds().newGame = std::move(world); }

// Copies the pointer, so both share one World; a later SetNewGameWorld does not change the game in
// progress.
void StartNewGameWorld() { Worlds().current = Worlds().newGame; }

}  // namespace turvel
