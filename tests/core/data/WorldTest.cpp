// Worlds: the built-in one in both letters, world files read with every
// fault at its line, the file checks, and the game's current world.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>

#include "TempDir.h"
#include "data/LeagueData.h"
#include "data/Random.h"
#include "data/Romanisation.h"
#include "data/World.h"
#include "season/NewGame.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

/// Leaves the process-wide worlds as a test found them: built-in, Cyrillic.
class WorldTest : public ::testing::Test {
 protected:
  // ClearFixedSeed runs too because several tests here fix the seed; left set, it would make later
  // tests' random draws fixed.
  void TearDown() override {
    SetCurrentWorld(nullptr);
    SetNewGameWorld(nullptr);
    SetBuiltInLetters(NameLetters::kCyrillic);
    ClearFixedSeed();
  }
};

/// The exported built-in world's text as lines: 3 comment lines, the header
/// on line 4, clubs on lines 5..36, players on lines 37..612.
std::vector<std::string> BuiltInLines() {
  // Each call exports the world afresh, so every caller gets its own copy to edit. getline yields
  // no empty element after the final newline, so the size equals the last line's number.
  std::vector<std::string> lines;
  std::istringstream in(WorldText(BuiltInWorld(NameLetters::kCyrillic)));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
// Line numbers are 1-based, so a line's index in BuiltInLines() is its number minus 1; 5..36 holds
// 32 clubs and 37..612 holds 576 players.
constexpr int kFirstClubLine = 5;
constexpr int kFirstPlayerLine = 37;
constexpr int kLastLine = 612;

// Every line, the last included, gets a newline, so unedited lines rebuild the exported text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Binary mode writes the bytes exactly, with no newline translation.
void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Both letter sets must survive export and parsing unchanged; then the layout that the line
// constants assume is pinned down.
TEST_F(WorldTest, ExportedWorldsReadBackAsTheBuiltInOnes) {
  for (NameLetters letters : {NameLetters::kCyrillic, NameLetters::kLatin}) {
    const World& builtIn = BuiltInWorld(letters);
    const WorldReading reading = ParseWorldText(WorldText(builtIn));
    ASSERT_TRUE(reading.Faults.empty()) << FaultsText("exported", reading);
    ASSERT_NE(reading.Names, nullptr);
    EXPECT_EQ(reading.Names->Clubs, builtIn.Clubs);
    EXPECT_EQ(reading.Names->Players, builtIn.Players);
  }
  // The file keeps name and city in separate tab columns; the world joins them as "name (city)".
  EXPECT_EQ(BuiltInLines()[kFirstClubLine - 1], "club\tСеверный ветер\tМосква");
  EXPECT_EQ(BuiltInLines()[kFirstPlayerLine - 1], "player\tСкворцов\tАнатолий");
  EXPECT_EQ(BuiltInLines().size(), static_cast<std::size_t>(kLastLine));
}

TEST_F(WorldTest, TheLatinBuiltInWorldIsRomanised) {
  const World& latin = BuiltInWorld(NameLetters::kLatin);
  // Index 19 is club slot 20, the slot ClubNames(20) reads below.
  EXPECT_EQ(latin.Clubs[19], "Uragan (Tver)");
  EXPECT_EQ(latin.Clubs[1], "\"Rusich\" (Sankt-Peterburg)");
  // Every byte below 0x80 means the romanised names are plain ASCII.
  for (const auto& name : latin.Players) {
    for (char c : name) ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << name;
  }
}

TEST_F(WorldTest, RomanisationCases) {
  const struct {
    const char* cyrillic;
    const char* latin;
  } kCases[] = {
      {"Ураган (Тверь)", "Uragan (Tver)"},
      {"Зайцев Георгий", "Zaytsev Georgiy"},
      {"Северный ветер (Москва)", "Severnyy veter (Moskva)"},
      {"Фёдор Пётр Артём", "Fedor Petr Artem"},           // ё after a consonant: e
      {"Ёж Еловый Маяк Подъезд Муравьёв", "Yezh Yelovyy Mayak Podyezd Muravyev"},  // ye at the start, after a vowel, ъ, ь
      {"Щукин Хромов Цветков Чижов Юдин", "Shchukin Khromov Tsvetkov Chizhov Yudin"},
      {"Ростов-на-Дону", "Rostov-na-Donu"},
      {"ФК ЖЕЛЕЗО", "FK ZHELEZO"},                        // a word in capitals stays in capitals
      {"\"Кедр\" 1 (abc)", "\"Kedr\" 1 (abc)"},           // anything not Russian is kept
      {"Эхо Объём", "Ekho Obyem"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Romanise(c.cyrillic), c.latin) << c.cyrillic;
}

/// One broken world: the exported built-in world with a change, and the fault it must give.
struct BrokenWorld {
  const char* what;                                      // what the case shows
  std::function<void(std::vector<std::string>&)> edit;   // the change to the exported lines
  int line;                                              // where the fault must be reported
  const char* says;                                      // a part of its text
};

TEST_F(WorldTest, EachBrokenWorldGivesItsFaultAtItsLine) {
  // Limit minus 8 letters plus the 9 characters of " (Москва)" is one over: with a limit of 28, 20
  // + 9 = 29.
  const std::string longClub(kClubEntryLimit - 8, 'W');  // with " (Москва)" one character too many
  const BrokenWorld kCases[] = {
      {"missing club", [](auto& l) { l.erase(l.begin() + 9); }, kLastLine - 1, "31 clubs: a world has 32 clubs, 1 missing"},
      {"extra club", [](auto& l) { l.insert(l.begin() + kFirstPlayerLine - 1, "club\tЛишний\tГород"); },
       kFirstPlayerLine, "club 33 is one too many"},
      {"missing player", [](auto& l) { l.pop_back(); }, kLastLine - 1, "575 players: a world has 576 players, 1 missing"},
      {"extra player", [](auto& l) { l.push_back("player\tЛишний\tИгрок"); }, kLastLine + 1, "player 577 is one too many"},
      {"club too long", [&](auto& l) { l[kFirstClubLine - 1] = "club\t" + longClub + "\tМосква"; }, kFirstClubLine,
       "has 29 characters; at most 28"},
      {"player too long", [](auto& l) { l[kFirstPlayerLine] = "player\tАбвгдежзийклмн\tАбвгдежзийк"; }, kFirstPlayerLine + 1,
       "has 26 characters; at most 25"},
      {"empty club name", [](auto& l) { l[kFirstClubLine] = "club\t \tОмск"; }, kFirstClubLine + 1, "empty club name"},
      {"club without city", [](auto& l) { l[kFirstClubLine + 2] = "club\tКаспий"; }, kFirstClubLine + 3, "club without its city"},
      {"club with empty city", [](auto& l) { l[kFirstClubLine + 2] = "club\tКаспий\t"; }, kFirstClubLine + 3,
       "club without its city"},
      {"empty first name", [](auto& l) { l[kFirstPlayerLine + 4] = "player\tВетров\t"; }, kFirstPlayerLine + 5,
       "empty surname or first name"},
      {"player of two columns", [](auto& l) { l[kFirstPlayerLine + 4] = "player\tВетров Руслан"; }, kFirstPlayerLine + 5,
       "2 columns"},
      {"duplicate club name", [](auto& l) { l[kFirstClubLine + 5] = "club\tКаспий\tОмск"; }, kFirstClubLine + 6,
       "club name \"Каспий\" given twice, first on line 7"},
      {"not UTF-8", [](auto& l) { l[kFirstPlayerLine + 1] = "player\t\xD1\xEA\xE2\xEE\xF0\xF6\xEE\xE2\tИван"; },
       kFirstPlayerLine + 2, "not UTF-8"},
      {"overlong UTF-8", [](auto& l) { l[kFirstPlayerLine + 1] = "player\t\xC0\xAF\tИван"; }, kFirstPlayerLine + 2, "not UTF-8"},
      {"UTF-16 surrogate", [](auto& l) { l[kFirstPlayerLine + 1] = "player\t\xED\xA0\x80\tИван"; }, kFirstPlayerLine + 2,
       "not UTF-8"},
      {"unknown kind", [](auto& l) { l[kFirstClubLine] = "team\tСибиряк\tОмск"; }, kFirstClubLine + 1, "unknown kind \"team\""},
      {"no header", [](auto& l) { l.erase(l.begin() + 3); }, 4, "not the header"},
      {"parenthesis", [](auto& l) { l[kFirstClubLine] = "club\tСибиряк (Б)\tОмск"; }, kFirstClubLine + 1, "parenthesis"},
      {"control character", [](auto& l) { l[kFirstPlayerLine] = "player\tВет\x01ров\tРуслан"; }, kFirstPlayerLine + 1,
       "control character"},
  };
  // Each case edits a fresh copy, so the cases cannot affect one another.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto lines = BuiltInLines();
    c.edit(lines);
    const WorldReading reading = ParseWorldText(Joined(lines));
    // Any fault leaves no names at all, never a partly read world.
    EXPECT_EQ(reading.Names, nullptr);
    const std::string listed = FaultsText("w.txt", reading);
    ASSERT_FALSE(reading.Faults.empty());
    // Faults are listed as "file:line: text", so the prefix checks the line number exactly.
    const std::string expected = "w.txt:" + std::to_string(c.line) + ": ";
    EXPECT_NE(listed.find(expected), std::string::npos) << listed;
    EXPECT_NE(listed.find(c.says), std::string::npos) << listed;
  }
}

TEST_F(WorldTest, EveryFaultIsListedAtOnceInLineOrder) {
  auto lines = BuiltInLines();
  lines[kFirstClubLine] = "club\tСибиряк";
  lines[kFirstPlayerLine + 9] = "player\t\tИван";
  lines.pop_back();
  const WorldReading reading = ParseWorldText(Joined(lines));
  ASSERT_EQ(reading.Faults.size(), 3u) << FaultsText("w", reading);
  EXPECT_EQ(reading.Faults[0].Line, kFirstClubLine + 1);
  EXPECT_EQ(reading.Faults[1].Line, kFirstPlayerLine + 10);
  EXPECT_EQ(reading.Faults[2].Line, kLastLine - 1);
}

// 150 lines of unknown kind and no club or player at all; the list is capped at 100 faults plus
// one entry counting the rest.
TEST_F(WorldTest, ManyFaultsAreCutShortWithTheirCount) {
  std::string text(kWorldHeader);
  text += "\n";
  for (int i = 0; i < 150; ++i) text += "x\n";
  const WorldReading reading = ParseWorldText(text);
  ASSERT_EQ(reading.Faults.size(), 101u);
  EXPECT_EQ(reading.Faults.back().What, "52 more faults not listed");  // 150 kinds + 2 counts - 100
}

TEST_F(WorldTest, NamesUpToTheLimitsInAnyLettersAndSpreadsheetLinesAreRead) {
  auto lines = BuiltInLines();
  // 28 characters of letters from three scripts, counted as characters, not bytes.
  lines[kFirstClubLine - 1] = "club\tΑθλητικός 東京 Ωмега\tŁódźkie";
  // The kind "player " and the names carry stray blanks that are trimmed.
  lines[kFirstPlayerLine - 1] = "player \t Þórðarson-Ælfrædsdótt\tÅsa ";  // blanks at the ends go
  // Index 2 is the third comment line, replaced by a blank one.
  lines[2] = "";                                                       // a blank line is skipped
  std::string text = "\xEF\xBB\xBF" + Joined(lines);                   // a byte order mark first
  // Puts "\r" before every "\n" for Windows line ends; stepping 2 skips the inserted "\r" and its
  // "\n", so the same newline is not found again.
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
  const WorldReading reading = ParseWorldText(text);
  ASSERT_TRUE(reading.Faults.empty()) << FaultsText("w", reading);
  EXPECT_EQ(reading.Names->Clubs[0], "Αθλητικός 東京 Ωмега (Łódźkie)");
  // The entry is at the limit in characters yet longer in bytes, so the limit counts characters.
  EXPECT_GT(reading.Names->Clubs[0].size(), kClubEntryLimit);  // more bytes than characters
  EXPECT_EQ(reading.Names->Players[0], "Þórðarson-Ælfrædsdótt Åsa");
}

TEST_F(WorldTest, FilesThatAreNoWorldAreRefusedWithoutWaiting) {
  TempDir dir;
  const fs::path good = dir.Path() / "good.txt";
  WriteFile(good, WorldText(BuiltInWorld(NameLetters::kCyrillic)));
  const fs::path fifo = dir.Path() / "fifo";
  // Opening a FIFO for reading could block until a writer came, so it must be refused rather than
  // opened.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir.Path() / "huge";
  WriteFile(huge, "");
  // 8 << 30 is 8 GiB.
  fs::resize_file(huge, std::uintmax_t{8} << 30);  // sparse: no disk taken
  const fs::path link = dir.Path() / "link";
  fs::create_symlink(good, link);
  const fs::path dangling = dir.Path() / "dangling";
  fs::create_symlink(dir.Path() / "nowhere", dangling);
  const fs::path justOver = dir.Path() / "over";
  // One byte over the world file limit.
  WriteFile(justOver, std::string(kWorldFileLimit + 1, '#'));

  const struct {
    fs::path file;
    const char* says;  // nullptr: the file is read as a world
  } kCases[] = {
      {good, nullptr},
      {link, nullptr},
      {dir.Path(), "cannot be read"},
      {fifo, "cannot be read"},
      {dangling, "cannot be read"},
      {dir.Path() / "missing", "cannot be read"},
      {"/dev/zero", "cannot be read"},
      {huge, "too big"},
      {justOver, "too big"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file.string());
    const WorldReading reading = ReadWorldFile(c.file);
    if (c.says == nullptr) {
      EXPECT_TRUE(reading.Faults.empty()) << FaultsText(c.file, reading);
      EXPECT_NE(reading.Names, nullptr);
    } else {
      ASSERT_EQ(reading.Faults.size(), 1u);
      EXPECT_EQ(reading.Names, nullptr);
      EXPECT_EQ(reading.Faults[0].Line, 0);
      EXPECT_NE(FaultText(c.file, reading.Faults[0]).find(c.file.string() + ": " + c.says), std::string::npos)
          << FaultText(c.file, reading.Faults[0]);
    }
  }
}

// TearDown guarantees the built-in Cyrillic world at the start, so the first lookup shows
// Cyrillic.
TEST_F(WorldTest, TheNameLookupsReadTheGamesWorld) {
  EXPECT_EQ(ClubNames(20), "Ураган (Тверь)");
  SetBuiltInLetters(NameLetters::kLatin);
  EXPECT_EQ(ClubNames(20), "Uragan (Tver)");
  EXPECT_EQ(PlayerNames(1), "Skvortsov Anatoliy");

  // Index 19 is club slot 20 and index 0 is player 1.
  auto own = std::make_shared<World>(BuiltInWorld(NameLetters::kCyrillic));
  own->Clubs[19] = "Ястреб (Тверь)";
  own->Players[0] = "Иванов Иван";
  SetCurrentWorld(own);
  // A world file's names are shown as written, whatever the built-in letters.
  EXPECT_EQ(ClubNames(20), "Ястреб (Тверь)");
  // The short name drops the " (city)" part.
  EXPECT_EQ(ShortClubName(ClubNames(20)), "Ястреб");
  EXPECT_EQ(PlayerNames(1), "Иванов Иван");
  EXPECT_EQ(CurrentWorldFile(), own);
}

// A current world set before NewGame does not carry into the new game: NewGame takes only the
// new-game world, and with none set it returns to the built-in names.
TEST_F(WorldTest, ANewGameStartsInTheNewGameWorldAndChangesNoByteForIt) {
  auto own = std::make_shared<World>(BuiltInWorld(NameLetters::kLatin));
  own->Clubs[0] = "Ястреб (Тверь)";
  auto builtInGame = std::make_unique<GameState>();
  auto ownGame = std::make_unique<GameState>();
  for (GameState* game : {builtInGame.get(), ownGame.get()}) {
    // Zeroing every byte, padding included, lets the final memcmp compare the two games byte for
    // byte.
    std::memset(game, 0, sizeof(GameState));
    game->UserTeam = 20;
  }
  SetCurrentWorld(own);
  // The same seed before each NewGame gives both games the same random draws, so any difference
  // could only come from the world.
  SetFixedSeed(5);
  NewGame(*builtInGame);
  EXPECT_EQ(CurrentWorldFile(), nullptr);
  EXPECT_EQ(ClubNames(1), "Северный ветер (Москва)");

  SetNewGameWorld(own);
  SetFixedSeed(5);
  NewGame(*ownGame);
  EXPECT_EQ(CurrentWorldFile(), own);
  // The world's names are shown as written even though it was built from the Latin letters.
  EXPECT_EQ(ClubNames(1), "Ястреб (Тверь)");
  // Which world a new game uses changes no byte of the game state.
  EXPECT_EQ(std::memcmp(builtInGame.get(), ownGame.get(), sizeof(GameState)), 0);
}

}  // namespace
}  // namespace turvel
