// Command-line arguments of turvel-sim and the errors it reports.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameState.h"

namespace turvel::sim {

/// A wrong command line or an unusable file: printed as one line, exit code 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The options after the command word, taken one by one; whatever is left
/// when the command is done is an unknown option.
class Args {
 public:
  explicit Args(std::vector<std::string> words) : words_(std::move(words)) {}

  /// The value of `--name N`, checked against min..max; nullopt when absent.
  std::optional<std::int64_t> Int(const std::string& name, std::int64_t min, std::int64_t max);
  /// Like Int, but the option must be there.
  std::int64_t RequiredInt(const std::string& name, std::int64_t min, std::int64_t max);
  /// The value of `--name TEXT`; nullopt when absent.
  std::optional<std::string> Text(const std::string& name);
  std::string RequiredText(const std::string& name);
  /// True when `--name` (no value) is present.
  bool Flag(const std::string& name);
  /// The first remaining word that is not an option, if any.
  std::optional<std::string> Positional();
  /// Fails on anything not taken.
  void Finish() const;

 private:
  std::vector<std::string> words_;  // words not taken yet
};

/// Seeds the random source from --seed when given, else from the clock.
void ApplySeed(Args& args);

/// Reads a save image; a file that is missing, not a regular file, not
/// exactly 33,280 bytes or not a sound image is a usage error.
std::unique_ptr<GameState> ReadStateFile(const std::string& path);
/// Writes the state's image to a file as the game writes a save
/// (`ReplaceFile`): the old file stays whole until the new one is on disk,
/// and one that is a link or not a regular file is refused, never written
/// through. A failure is a usage error.
void WriteStateFile(const GameState& state, const std::string& path);

}  // namespace turvel::sim
