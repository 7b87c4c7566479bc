/*
 * Turns the words after the command word into option values by finding and erasing each one as a
 * command asks for it, so that Finish, called once a command has taken all it knows, rejects
 * whatever is left. Numbers must be whole texts within an inclusive range. Save images are read
 * through a size limit and the game's image check, and written through ReplaceFile; every failure
 * along the way becomes a UsageError.
 */
#include "SimArgs.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "data/Random.h"
#include "data/SafeFile.h"
#include "data/StateCheck.h"

namespace turvel::sim {
namespace {

// from_chars must consume the whole text, so "12x", " 12", "+5" or a value past the int64 range
// all fail; the range is inclusive, e.g. min 1, max 32 and text "33" gives "--club must be 1..32,
// not 33".
std::int64_t ParseInt(const std::string& name, const std::string& text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("--" + name + " needs a whole number, not \"" + text + "\"");
  }
  if (value < min || value > max) {
    throw UsageError("--" + name + " must be " + std::to_string(min) + ".." + std::to_string(max) + ", not " + text);
  }
  return value;
}

}  // namespace

std::optional<std::string> Args::Text(const std::string& name) {
  // Only the first occurrence is taken, and its value is the very next word even when it starts
  // with "--": "--save --seed" takes "--seed" as the file name.
  const auto it = std::find(words_.begin(), words_.end(), "--" + name);
  if (it == words_.end()) return std::nullopt;
  if (std::next(it) == words_.end()) throw UsageError("--" + name + " needs a value");
  std::string value = *std::next(it);
  // Every text option names a file: an empty one names none.
  if (value.empty()) throw UsageError("--" + name + " needs a file name, and the name given is empty");
  words_.erase(it, std::next(it, 2));
  // Searched after both words are erased, so any "--name" still present is a second copy.
  if (std::find(words_.begin(), words_.end(), "--" + name) != words_.end()) {
    throw UsageError("--" + name + " is given twice");
  }
  return value;
}

std::string Args::RequiredText(const std::string& name) {
  auto value = Text(name);
  if (!value) throw UsageError("--" + name + " is required");
  return *value;
}

std::optional<std::int64_t> Args::Int(const std::string& name, std::int64_t min, std::int64_t max) {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  return ParseInt(name, *text, min, max);
}

std::int64_t Args::RequiredInt(const std::string& name, std::int64_t min, std::int64_t max) {
  return ParseInt(name, RequiredText(name), min, max);
}

// Only the first copy is erased; a repeated flag stays in the words and Finish reports it as
// unknown.
bool Args::Flag(const std::string& name) {
  const auto it = std::find(words_.begin(), words_.end(), "--" + name);
  if (it == words_.end()) return false;
  words_.erase(it);
  return true;
}

std::optional<std::string> Args::Positional() {
  // Any word not starting with "--" counts, so a command must take its options with values before
  // calling this, or a value such as the FILE of "--save FILE" would be taken as the positional
  // word.
  const auto it = std::find_if(words_.begin(), words_.end(), [](const std::string& w) { return w.rfind("--", 0) != 0; });
  if (it == words_.end()) return std::nullopt;
  std::string word = *it;
  words_.erase(it);
  return word;
}

void Args::Finish() const {
  if (!words_.empty()) throw UsageError("unknown option \"" + words_.front() + "\"");
}

void ApplySeed(Args& args) {
  // The range stops at INT64_MAX, so the cast to an unsigned seed never wraps.
  if (const auto seed = args.Int("seed", 0, INT64_MAX)) {
    SetFixedSeed(static_cast<std::uint64_t>(*seed));
  } else {
    ClearFixedSeed();
  }
}

std::unique_ptr<GameState> ReadStateFile(const std::string& path) {
  // The type and size are checked on the open file before anything is read:
  // a pipe, a device or a huge file is refused at once.
  if (path.empty()) throw UsageError("the name of the save to read is empty");
  FileStart start;
  if (const auto refusal = ReadFileStart(path, kStateImageSize, start)) throw UsageError(*refusal);
  if (start.Size != kStateImageSize) {
    throw UsageError(path + " is not a save: " + std::to_string(start.Size) + " bytes instead of 33280");
  }
  // Size is what the open file reported, Bytes what was read up to the limit: equal sizes but
  // fewer bytes mean the file shrank in between.
  if (start.Bytes.size() != kStateImageSize) throw UsageError(path + " shrank while it was read");
  StateImage image;
  // Bytes holds exactly kStateImageSize bytes here, so the copy fills the whole image.
  std::copy(start.Bytes.begin(), start.Bytes.end(), image.begin());
  // The same check the game makes before a loaded image replaces the running game.
  if (const auto fault = FindStateImageFault(image)) throw UsageError(path + " is a damaged save: " + *fault);
  auto state = std::make_unique<GameState>();
  CopyImageToState(image, *state);
  return state;
}

void WriteStateFile(const GameState& state, const std::string& path) {
  if (path.empty()) throw UsageError("the name of the save to write is empty");
  StateImage image;
  CopyStateToImage(state, image);
  // ReplaceFile returns the text of a refusal, or nothing when the file was written.
  if (const auto refusal = ReplaceFile(path, image)) throw UsageError(*refusal);
}

}  // namespace turvel::sim
