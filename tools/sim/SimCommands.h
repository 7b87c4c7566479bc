// The commands of turvel-sim, one file each.
#pragma once

#include "SimArgs.h"

namespace turvel::sim {

/// `new --club N [--seed S] --save FILE`
int RunNew(Args& args);
/// `inspect FILE`
int RunInspect(Args& args);
/// `quick --load FILE --home H --away A [--seed S] [--count N]`
int RunQuick(Args& args);
/// `odds --load FILE (--home H --away A | --round) [--json]`
int RunOdds(Args& args);
/// `play (--club N | --load FILE) [--seed S] (--weeks N | --seasons N | --career) [--save FILE] [--report]`
int RunPlay(Args& args);

}  // namespace turvel::sim
