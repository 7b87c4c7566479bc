// The core's texts as Qt's, for every ui library: the core speaks UTF-8.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace turvel {

/// A core text (UTF-8) as Qt's.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString ToQString(const std::string& text) { return ToQString(std::string_view(text)); }
inline QString ToQString(const char* text) { return ToQString(std::string_view(text)); }

}  // namespace turvel
