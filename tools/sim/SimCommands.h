// The commands of turvel-sim, one file each.
#pragma once

#include "SimArgs.h"

namespace turvel::sim {

/// `new --club N [--seed S] [--world FILE] --save FILE`
int RunNew(Args& args);
/// `inspect [--world FILE] FILE`
int RunInspect(Args& args);
/// `quick --load FILE --home H --away A [--seed S] [--count N]`
int RunQuick(Args& args);
/// `odds --load FILE (--home H --away A | --round) [--json]`
int RunOdds(Args& args);
/// `play (--club N | --load FILE) [--seed S] [--world FILE] (--weeks N | --seasons N | --career) [--save FILE] [--report]`
int RunPlay(Args& args);
/// `world export FILE [--lang ru|en]` and `world check FILE`
int RunWorld(Args& args);

/// Makes the world file of `--world FILE`, when given, the world of new games
/// and of the game in hand; one that cannot be read is a usage error listing its faults.
void ApplyWorld(Args& args);

}  // namespace turvel::sim
