#include "shell/Settings.h"

#include <fstream>
#include <string>

namespace turvel {
namespace {

constexpr const char* kSignature = "[Turvel]";

/// Reads one line without its end (LF or CR LF); false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

/// Parses the file into `switches`; false when it is missing or damaged.
bool ParseSettings(const std::filesystem::path& file, Switches& switches) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !ReadLine(in, line) || line != kSignature) return false;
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
  return !in.bad();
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
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  auto value = [](std::uint8_t on) { return on ? "Yes" : "No"; };
  out << kSignature << "\r\n"
      << "[Animation]\r\n" << value(switches.AnimationOn) << "\r\n"
      << "[Sound]\r\n" << value(switches.SoundOn) << "\r\n"
      << "[Music]\r\n" << value(switches.MusicOn) << "\r\n";
  out.close();
  return !out.fail();
}

}  // namespace turvel
