// The built-in MIDI tunes, looked up by name.
#pragma once

#include <QByteArray>
#include <string_view>

namespace turvel {

/// The Standard MIDI File of the tune `name` ("MANIM", "MSHOW", "MWIN",
/// "MGOVER", "MABOUT2"); empty when the program has no tune of that name.
QByteArray TuneData(std::string_view name);

}  // namespace turvel
