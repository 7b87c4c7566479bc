// turvel-sim: the game's logic from the command line, without windows.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "SimCommands.h"
#include "data/SafeFile.h"

namespace {

using turvel::sim::Args;

// The help text, printed only for a first word of --help or -h; its exit codes 1 and 2 come from
// the catch blocks of main, code 3 and the others from the commands.
constexpr const char* kUsage = R"(turvel-sim: plays Turvel without windows.

usage:
  turvel-sim new --club N [--seed S] [--world WORLD] --save FILE
      Starts a new game with the club in slot N (1..32) as the user's club
      and writes its 33,280-byte save image to FILE.
  turvel-sim inspect [--world WORLD] FILE
      Prints the whole game state of a save image as JSON, with club and
      player names resolved, and under "Layout" where each field lies in
      the image (offset and length in bytes; for arrays the length of one
      entry, the first index and the members of a record).
  turvel-sim quick --load FILE --home H --away A [--seed S] [--count N]
      Prints N (default 1, at most 1000000) quick results "h:a" of the club
      in slot H at home against the club in slot A, one per line.
  turvel-sim odds --load FILE (--home H --away A | --round) [--json]
      Prints the exact probability of every score 0..6 : 0..6 of a quick
      result, and of a home win, a draw and an away win, computed from the
      two slots' line ratings and tactics as they stand in the save, without
      sampling. --round does it for every league match of the save's next
      round, by the fixture table, and on a cup day for the user's cup tie,
      whose quick result is its first score that is not level. --json prints
      the same as JSON.
  turvel-sim play (--club N | --load FILE) [--seed S]
                  (--weeks N | --seasons N | --career) [--save FILE] [--report]
                  [--live] [--world WORLD]
      Plays the game headless: a new game with the club in slot N, or the
      game of a save image. One week is one press of the next-round command;
      --seasons N plays until N seasons are finished, --career until the 2011
      season is finished (round 31, before the game ends). An autopilot keeps
      a legal eleven and rests injured players; at a season end it starts the
      next season. Bankruptcy and firing start a new game with slot 20, as in
      the game. --report prints every season's tables, cup winner, the user's
      place and cash and every message shown; --save writes the final state.
      Exits with code 3 when the user's squad cannot field a legal eleven.
      --live plays the user's league matches and cup ties in the live match
      window without a screen, animation on, under a virtual clock, watched
      to the end; a cup tie still level after 30 minutes of extra time is
      closed with "X" and completed as the window does. The window's score
      replaces the quick one as in the game. The report then lists every
      live match (round, clubs, score, the quick score, how it ended), and a
      last line counts them.
  turvel-sim world export FILE [--lang ru|en]
      Writes the built-in world (the names of the 32 clubs and 576 players)
      as a world file: in its own Cyrillic letters, or with --lang en in the
      Latin letters the English game shows.
  turvel-sim world check FILE
      Reads a world file and prints every fault in it on stderr, one a line
      as FILE:LINE: what is wrong and what is allowed; exits with code 1 when
      there is any.
  turvel-sim --help
      Shows this text.

--world WORLD plays in the names of a world file (see turvel(6) for its
form): a new game starts in it, and reports and inspect show its names. A
world changes names only, never a byte of a save image. One that cannot be
read is an error that lists its faults.
--seed S (0..9223372036854775807) makes every random draw, and so the output,
repeat exactly; without it the game seeds from the clock.
A save image FILE to read must be a regular file of exactly 33,280 bytes that
passes the game's check of loaded saves. One to write is replaced as the game
replaces a save, so that a failure or a kill leaves the old file whole; when
it exists it must be a regular file its owner may write (a link is refused,
never written through).
Errors print one line on stderr and exit with code 2.
)";

// One command word and the function that runs it; run receives the remaining words and its return
// value becomes the exit code.
struct Command {
  std::string_view name;       // the command word
  int (*run)(Args&);           // what it does
};

// Searched in order for an exact match of the first word; a new command needs an entry here and
// its Run function declared in SimCommands.h.
constexpr Command kCommands[] = {
    {"new", turvel::sim::RunNew},
    {"inspect", turvel::sim::RunInspect},
    {"quick", turvel::sim::RunQuick},
    {"odds", turvel::sim::RunOdds},
    {"play", turvel::sim::RunPlay},
    {"world", turvel::sim::RunWorld},
};

}  // namespace

int main(int argc, char* argv[]) {
  // Runs first, before any command can touch a file.
  turvel::IgnoreFileSizeSignal();
  // With no arguments the command word is empty, which matches no entry in kCommands and leads to
  // the "no command given" error.
  const std::string_view first = argc > 1 ? argv[1] : "";
  // Help is recognised only as the first word; after a command word it is just another word in
  // that command's Args.
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    for (const Command& command : kCommands) {
      if (command.name == first) {
        // The program name and the command word are left out, e.g. "turvel-sim world check a.txt"
        // gives RunWorld the words "check" and "a.txt".
        Args args(std::vector<std::string>(argv + 2, argv + argc));
        return command.run(args);
      }
    }
    throw turvel::sim::UsageError(first.empty() ? "no command given (see turvel-sim --help)"
                                                : "unknown command \"" + std::string(first) + "\" (see turvel-sim --help)");
  } catch (const turvel::sim::UsageError& error) {
    std::fprintf(stderr, "turvel-sim: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    // Any other standard exception from a command is reported the same way but exits with code 1.
    std::fprintf(stderr, "turvel-sim: %s\n", error.what());
    return 1;
  }
}
