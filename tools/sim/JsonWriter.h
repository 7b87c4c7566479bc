// A small streaming JSON writer with two-space indentation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace turvel::sim {

class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  /// The key of the next value inside an object.
  void Key(std::string_view key);
  void Value(std::int64_t number);
  void Value(std::string_view text);
  void Null();
  /// A real number, in the shortest form that reads back as the same double;
  /// null for one that is not finite (not a number, or infinite).
  void Real(double number);
  /// A key and its value.
  void Field(std::string_view key, std::int64_t number) {
    Key(key);
    Value(number);
  }
  void Field(std::string_view key, std::string_view text) {
    Key(key);
    Value(text);
  }
  void RealField(std::string_view key, double number) {
    Key(key);
    Real(number);
  }
  /// An array of real numbers on one line.
  template <typename Range>
  void RealRow(const Range& numbers) {
    Row(numbers, [this](double n) { AppendReal(n); });
  }
  /// An array of numbers on one line.
  template <typename Range>
  void NumberRow(const Range& numbers) {
    Row(numbers, [this](auto n) { out_ += std::to_string(static_cast<std::int64_t>(n)); });
  }
  const std::string& Text() const { return out_; }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeginValue();
  void NewLine();
  void WriteString(std::string_view text);
  void AppendReal(double number);
  /// An array on one line, each item written by `append`.
  template <typename Range, typename Append>
  void Row(const Range& items, Append append) {
    BeginValue();
    out_ += '[';
    bool first = true;
    for (const auto item : items) {
      if (!first) out_ += ", ";
      append(item);
      first = false;
    }
    out_ += ']';
  }

  std::string out_;                 // the document so far
  std::vector<bool> hasItems_;      // per open bracket: whether it holds an item yet
  bool afterKey_ = false;           // a key was written and waits for its value
};

}  // namespace turvel::sim
