// The list of wave effects: item names of the sound files and the names they are requested by.
#pragma once

#include <QString>
#include <array>
#include <string_view>

namespace turvel {

/// One effect of the list.
struct WaveItem {
  std::string_view ItemName;   ///< name of the wave file in the resources, without ".wav"
  std::string_view Requested;  ///< name PlaySound is called with
};

/// The effects in list order; item 0 is empty and never played.
inline constexpr std::array<WaveItem, 13> kWaveList{{
    {"", ""},
    {"click", "Click"},
    {"inverse", "Inverse"},
    {"load", "Load"},
    {"save", "Save"},
    {"goal", "Goal"},
    {"w0", "0"},
    {"w1", "1"},
    {"w2", "2"},
    {"w3", "3"},
    {"w4", "4"},
    {"w5", "5"},
    {"w6", "6"},
}};

/// Index in kWaveList of the effect requested by `name` (exact, case-sensitive);
/// -1 for any other name, the empty one included.
int FindWave(std::string_view name);

/// Resource path of the wave file of item `index` (1..12).
QString WaveResource(int index);

}  // namespace turvel
