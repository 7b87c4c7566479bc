#include "shell/Settings.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "data/SafeFile.h"

namespace turvel {
namespace {

constexpr const char* kSignature = "[Turvel]";
/// Bytes a settings file may have: the game writes 60, a hand-edited file
/// with repeated sections stays far below; anything longer is damaged.
constexpr std::size_t kSettingsFileLimit = 4096;
/// The language lines' values, Russian first: the codes `--lang` takes.
constexpr const char* kLanguageCodes[] = {"ru", "en"};
/// Bytes a file name may have on the file systems the game runs on.
constexpr std::size_t kFileNameLimit = 255;

/// Reads one line without its end (LF or CR LF); false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

/// Parses the file into `switches`; false when it is missing, not a regular
/// file, longer than a settings file can be, or damaged.
bool ParseSettings(const std::filesystem::path& file, Switches& switches, Preferences& kept) {
  FileStart start;
  if (ReadFileStart(file, kSettingsFileLimit + 1, start) || start.Bytes.size() > kSettingsFileLimit) return false;
  std::istringstream in(std::string(start.Bytes.begin(), start.Bytes.end()));
  std::string line;
  if (!ReadLine(in, line) || line != kSignature) return false;
  while (ReadLine(in, line)) {
    if (line == "[Language]" || line == "[World]") {
      std::string value;
      if (!ReadLine(in, value)) return false;
      if (line == "[World]") {
        if (!IsWorldFileName(value)) return false;
        kept.WorldName = value;
      } else if (value == kLanguageCodes[0] || value == kLanguageCodes[1]) {
        kept.ScreenLanguage = value == kLanguageCodes[1] ? Language::kEnglish : Language::kRussian;
      } else {
        return false;
      }
      continue;
    }
    std::uint8_t* target = nullptr;
    if (line == "[Animation]") target = &switches.AnimationOn;
    if (line == "[Sound]") target = &switches.SoundOn;
    if (line == "[Music]") target = &switches.MusicOn;
    if (target == nullptr) return false;
    std::string value;
    if (!ReadLine(in, value)) return false;
    if (value == "Yes") {
      *target = 1;
    } else if (value == "No") {
      *target = 0;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

Preferences& GamePreferences() {
  static Preferences preferences;
  return preferences;
}

std::filesystem::path SettingsPath(const std::filesystem::path& base) { return base / "Turvel.ini"; }

bool IsWorldFileName(const std::string& name) {
  return !name.empty() && name.size() <= kFileNameLimit && name.front() != '.' &&
         name.find_first_of("/\r\n") == std::string::npos && name.find('\0') == std::string::npos;
}

Switches ReadSettings(const std::filesystem::path& file, bool soundDevicePresent) {
  return ReadSettingsFile(file, soundDevicePresent).GameSwitches;
}

SettingsFile ReadSettingsFile(const std::filesystem::path& file, bool soundDevicePresent) {
  SettingsFile read;
  if (!ParseSettings(file, read.GameSwitches, read.Kept)) {
    read = {};
    read.GameSwitches = {.AnimationOn = 0, .SoundOn = 1, .MusicOn = 1};
  }
  ApplySoundDevice(read.GameSwitches, soundDevicePresent);
  return read;
}

bool WriteSettings(const std::filesystem::path& file, const Switches& switches, const Preferences& kept) {
  auto value = [](std::uint8_t on) { return on ? std::string("Yes") : std::string("No"); };
  const std::string text = std::string(kSignature) + "\r\n" +
                           "[Animation]\r\n" + value(switches.AnimationOn) + "\r\n" +
                           "[Sound]\r\n" + value(switches.SoundOn) + "\r\n" +
                           "[Music]\r\n" + value(switches.MusicOn) + "\r\n" +
                           (kept.ScreenLanguage ? std::string("[Language]\r\n") +
                                                      kLanguageCodes[*kept.ScreenLanguage == Language::kEnglish] + "\r\n"
                                                : std::string()) +
                           (IsWorldFileName(kept.WorldName) ? "[World]\r\n" + kept.WorldName + "\r\n" : std::string());
  const auto refusal = ReplaceFile(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (refusal) std::fprintf(stderr, "turvel: the switches hold for this session only: %s\n", refusal->c_str());
  return !refusal;
}

}  // namespace turvel
