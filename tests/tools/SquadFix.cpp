// The careful player for the end-to-end test of the club screens, without windows:
//   turvel_squadfix save FOLDER SEED   plays a new game of the default club from
//       SEED, mending the eleven after every refusal, until the eleven it has
//       would be refused; saves that game into slot 1 below FOLDER and prints
//       the round it stands at
//   turvel_squadfix steps FOLDER       prints the careful player's steps for the
//       game in slot 1 below FOLDER: "exchange A B" or "rest A", one a line
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CarefulPlayer.h"
#include "season/NewGame.h"
#include "data/Random.h"
#include "data/SaveSlots.h"
#include "season/HeadlessUi.h"
#include "season/RoundDriver.h"
#include "season/SeasonEnd.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: turvel_squadfix save FOLDER SEED | steps FOLDER\n");
  return 2;
}

int Save(const std::filesystem::path& folder, std::uint64_t seed) {
  auto game = std::make_unique<turvel::GameState>();
  game->UserTeam = turvel::kDefaultUserTeam;
  turvel::SetFixedSeed(seed);
  turvel::NewGame(*game);
  turvel::HeadlessUi ui(*game);
  for (int press = 0; press < 3 * turvel::kRoundsPerSeason; ++press) {
    if (game->CurrentRound <= turvel::kRoundsPerSeason && turvel::LineupRefusal(*game) != 0) {
      if (turvel::SaveGame(*game, folder, 1, "Травма в составе") != 0) return 1;
      std::printf("%d\n", static_cast<int>(game->CurrentRound));
      return 0;
    }
    if (turvel::PlayNextRound(*game, ui) == turvel::WeekOutcome::kRefused) turvel::FixSquadHeadless(*game);
  }
  std::fprintf(stderr, "no refusal in the first season of seed %llu\n", static_cast<unsigned long long>(seed));
  return 1;
}

int Steps(const std::filesystem::path& folder) {
  auto game = std::make_unique<turvel::GameState>();
  if (turvel::LoadGame(*game, folder, 1) != 0) return 1;
  turvel::SquadMarks marks;
  turvel::ShowSquad(*game, marks);
  for (int step = 0; step < turvel::kMostCarefulSteps; ++step) {
    const std::optional<turvel::CarefulAction> action = turvel::CarefulPlayerStep(*game);
    if (!action) break;
    if (action->What == turvel::CarefulAction::Kind::Exchange) {
      std::printf("exchange %d %d\n", action->PlaceA, action->PlaceB);
    } else {
      std::printf("rest %d\n", action->PlaceA);
    }
    turvel::ApplyCarefulAction(*game, marks, *action);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "save" && argc == 4) return Save(argv[2], std::strtoull(argv[3], nullptr, 10));
  if (command == "steps" && argc == 3) return Steps(argv[2]);
  return Usage();
}
