/*
 * Checks that choosing a club starts the game over in that slot, with the round back at 1, the
 * slot's tactic kept and the stadium sized by the slot. It also checks that the choice is offered
 * only in rounds 0 and 1.
 */
#include <gtest/gtest.h>

#include <utility>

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
    // Seats fall by 1100 per slot: slot 5 gets 33000, slot 20 gets 16500 and slot 32 gets 3300.
    EXPECT_EQ(state->StadiumSeats, 1100 * (35 - c.slot));
  }
}

TEST(ClubChoice, OfferedOnlyBeforeTheFirstWeek) {
  for (const auto& [round, offered] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false},
                                       std::pair{kRoundsPerSeason, false}, std::pair{kRoundsPerSeason + 1, false}}) {
    EXPECT_EQ(ClubChoiceOffered(round), offered) << round;
  }
}

}  // namespace
}  // namespace turvel
