#include <cstdio>
#include <span>

#include "SimCommands.h"
#include "data/SafeFile.h"
#include "data/World.h"

namespace turvel::sim {
namespace {

/// `world export FILE [--lang ru|en]`: the built-in world, in Latin letters for en.
int RunExport(Args& args) {
  const std::string language = args.Text("lang").value_or("ru");
  const auto path = args.Positional();
  if (!path) throw UsageError("world export needs a file to write");
  if (language != "ru" && language != "en") throw UsageError("--lang needs ru or en");
  args.Finish();
  const std::string text =
      WorldText(BuiltInWorld(language == "en" ? NameLetters::kLatin : NameLetters::kCyrillic));
  if (const auto refusal =
          ReplaceFile(*path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
    throw UsageError(*refusal);
  }
  return 0;
}

/// `world check FILE`: every fault on stderr and exit code 1, or one line saying the world is sound.
int RunCheck(Args& args) {
  const auto path = args.Positional();
  if (!path) throw UsageError("world check needs a world file");
  args.Finish();
  const WorldReading reading = ReadWorldFile(*path);
  if (!reading.Faults.empty()) {
    std::fputs(FaultsText(*path, reading).c_str(), stderr);
    return 1;
  }
  std::printf("%s: a sound world of %d clubs and %d players\n", path->c_str(), kClubCount, kPlayerCount);
  return 0;
}

}  // namespace

int RunWorld(Args& args) {
  const auto action = args.Positional();
  if (action == "export") return RunExport(args);
  if (action == "check") return RunCheck(args);
  throw UsageError("world needs export or check (see turvel-sim --help)");
}

void ApplyWorld(Args& args) {
  const auto path = args.Text("world");
  if (!path) return;
  const WorldReading reading = ReadWorldFile(*path);
  if (!reading.Faults.empty()) {
    std::string faults = FaultsText(*path, reading);
    faults.pop_back();  // the last line's end: UsageError prints one
    throw UsageError("the world cannot be read:\n" + faults);
  }
  SetNewGameWorld(reading.Names);
  SetCurrentWorld(reading.Names);
}

}  // namespace turvel::sim
