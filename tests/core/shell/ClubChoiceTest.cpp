#include <gtest/gtest.h>

#include "StateFixtures.h"
#include "shell/ClubChoice.h"

namespace turvel {
namespace {

TEST(ClubChoice, NewGameKeepsTheTacticTheSlotHeldBefore) {
  struct Case {
    int slot;
    std::uint8_t tacticBefore;
    std::uint8_t homeClubChosen;
  };
  for (const Case c : {Case{5, kTacticStorm, 0}, Case{20, kTacticFortress, 1}, Case{32, kTacticAttack, 0}}) {
    auto state = NewGameState(20, 3);
    state->Tactic[c.slot] = c.tacticBefore;
    state->CurrentRound = 17;
    StartGameWithClub(*state, c.slot);
    EXPECT_EQ(state->UserTeam, c.slot);
    EXPECT_EQ(state->Tactic[c.slot], c.tacticBefore) << c.slot;
    EXPECT_EQ(state->HomeClubChosen, c.homeClubChosen);
    EXPECT_EQ(state->CurrentRound, 1);
    EXPECT_EQ(state->StadiumSeats, 1100 * (35 - c.slot));
  }
}

}  // namespace
}  // namespace turvel
