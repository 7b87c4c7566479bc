/*
 * Starts a new game for the club slot given by --club and writes its state to the --save file.
 */
#include <cstring>

#include "SimCommands.h"
#include "season/NewGame.h"

namespace turvel::sim {

int RunNew(Args& args) {
  const auto club = args.RequiredInt("club", 1, kClubCount);
  const std::string path = args.RequiredText("save");
  ApplySeed(args);
  ApplyWorld(args);
  args.Finish();

  auto state = std::make_unique<GameState>();
  std::memset(state.get(), 0, sizeof(GameState));  // as at program start
  state->UserTeam = static_cast<std::uint8_t>(club);
  NewGame(*state);
  WriteStateFile(*state, path);
  return 0;
}

}  // namespace turvel::sim
