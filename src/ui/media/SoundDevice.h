// Finding the system's audio output and its General MIDI SoundFont.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace turvel {

/// True when the system offers at least one audio output.
bool DetectSoundDevice();

/// Where Debian and other systems put a General MIDI SoundFont, the small
/// TimGM6mb first.
std::vector<std::filesystem::path> SoundFontCandidates();

/// The first of `candidates` that is a readable file; empty when none is.
std::string FindSoundFont(const std::vector<std::filesystem::path>& candidates = SoundFontCandidates());

}  // namespace turvel
