/*
 * Builds a JSON document as text in one string, each nested item on its own line indented two
 * spaces per open bracket. Every value passes through BeginValue, which adds the comma and line
 * break that separate items of the innermost open bracket, or nothing right after a key; Open
 * pushes an "empty so far" mark and Close pops it. Calls must follow JSON order: inside an object
 * a Key before each value, and each Begin matched by its End.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace turvel::sim {

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(2 * hasItems_.size(), ' ');
}

// Right after a key the value stays on the key's line; at top level, with no bracket open, nothing
// is added before the value.
void JsonWriter::BeginValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasItems_.empty()) {
    if (hasItems_.back()) out_ += ',';
    hasItems_.back() = true;
    NewLine();
  }
}

void JsonWriter::Open(char bracket) {
  BeginValue();
  out_ += bracket;
  hasItems_.push_back(false);
}

// The mark is popped before NewLine, so the closing bracket lands at the outer bracket's indent;
// an empty bracket closes on the same line as "{}" or "[]", and closing the outermost one ends the
// text with a newline.
void JsonWriter::Close(char bracket) {
  const bool had = hasItems_.back();
  hasItems_.pop_back();
  if (had) NewLine();
  out_ += bracket;
  if (hasItems_.empty()) out_ += '\n';
}

void JsonWriter::Key(std::string_view key) {
  BeginValue();
  WriteString(key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Value(std::int64_t number) {
  BeginValue();
  out_ += std::to_string(number);
}

void JsonWriter::Null() {
  BeginValue();
  out_ += "null";
}

void JsonWriter::Real(double number) {
  BeginValue();
  AppendReal(number);
}

void JsonWriter::AppendReal(double number) {
  // JSON has no word for a number that is not finite: such a real is null.
  if (!std::isfinite(number)) {
    out_ += "null";
    return;
  }
  char text[32];
  // With no format given, to_chars writes the shortest text that reads back as the same double, so
  // 0.1 stays "0.1".
  const auto result = std::to_chars(text, text + sizeof text, number);
  out_.append(text, result.ptr);
}

void JsonWriter::Value(std::string_view text) {
  BeginValue();
  WriteString(text);
}

void JsonWriter::WriteString(std::string_view text) {
  out_ += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out_ += escaped;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

}  // namespace turvel::sim
