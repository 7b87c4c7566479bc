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

/// Reads one line without its end (LF or CR LF); false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

/// Parses the file into `switches`; false when it is missing, not a regular
/// file, longer than a settings file can be, or damaged.
bool ParseSettings(const std::filesystem::path& file, Switches& switches) {
  FileStart start;
  if (ReadFileStart(file, kSettingsFileLimit + 1, start) || start.Bytes.size() > kSettingsFileLimit) return false;
  std::istringstream in(std::string(start.Bytes.begin(), start.Bytes.end()));
  std::string line;
  if (!ReadLine(in, line) || line != kSignature) return false;
  while (ReadLine(in, line)) {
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

std::filesystem::path SettingsPath(const std::filesystem::path& base) { return base / "Turvel.ini"; }

Switches ReadSettings(const std::filesystem::path& file, bool soundDevicePresent) {
  Switches switches;
  if (!ParseSettings(file, switches)) switches = {.AnimationOn = 0, .SoundOn = 1, .MusicOn = 1};
  ApplySoundDevice(switches, soundDevicePresent);
  return switches;
}

bool WriteSettings(const std::filesystem::path& file, const Switches& switches) {
  auto value = [](std::uint8_t on) { return on ? std::string("Yes") : std::string("No"); };
  const std::string text = std::string(kSignature) + "\r\n" +
                           "[Animation]\r\n" + value(switches.AnimationOn) + "\r\n" +
                           "[Sound]\r\n" + value(switches.SoundOn) + "\r\n" +
                           "[Music]\r\n" + value(switches.MusicOn) + "\r\n";
  const auto refusal = ReplaceFile(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (refusal) std::fprintf(stderr, "turvel: the switches hold for this session only: %s\n", refusal->c_str());
  return !refusal;
}

}  // namespace turvel
