/*
 * Loads a save and prints --count quick results (1 by default) of the given home and away slots,
 * one "home:away" line each, after ApplySeed.
 */
#include <cstdio>

#include "SimCommands.h"
#include "season/QuickResult.h"

namespace turvel::sim {

int RunQuick(Args& args) {
  const auto state = ReadStateFile(args.RequiredText("load"));
  const auto home = static_cast<int>(args.RequiredInt("home", 1, kClubCount));
  const auto away = static_cast<int>(args.RequiredInt("away", 1, kClubCount));
  const auto count = args.Int("count", 1, 1000000).value_or(1);
  ApplySeed(args);
  args.Finish();
  if (home == away) throw UsageError("--home and --away must be different slots");
  // Both slots must map to a club id 1..kClubCount before QuickResult uses them.
  if (state->ClubOf(home) < 1 || state->ClubOf(home) > kClubCount || state->ClubOf(away) < 1 ||
      state->ClubOf(away) > kClubCount) {
    throw UsageError("the save has no valid club in those slots");
  }
  for (std::int64_t i = 0; i < count; ++i) {
    const Score score = QuickResult(*state, home, away);
    std::printf("%d:%d\n", score.Home, score.Away);
  }
  return 0;
}

}  // namespace turvel::sim
