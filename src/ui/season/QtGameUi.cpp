/*
 * Carries the season engine's calls into the game window: sounds go to the sound interface,
 * messages to the message screen, and the cup round, round results and season end each open their
 * screen, which is handed this object so it can call back into the week. The user's match runs in
 * the live match window.
 */
#include "season/QtGameUi.h"

#include "match/PlayUserMatchInWindow.h"
#include "media/SoundInterface.h"
#include "season/uError.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"

namespace turvel {

QtGameUi::QtGameUi(GameState& state, SoundInterface& sound, const SeasonScreens& screens, MatchState& match,
                   const Switches& switches, QWidget* parent)
    : HeadlessUi(state), sound_(sound), screens_(screens), match_(match), switches_(switches), parent_(parent) {}

// Only this call plays an effect, so each effect the week asks for is heard through the shared
// sound interface.
void QtGameUi::PlaySound(std::string_view name) {
  sound_.PlaySound(name);
}

void QtGameUi::ShowMessage(int messageCode) { screens_.Message.ShowMessage(messageCode); }

void QtGameUi::ShowCupRound() { screens_.CupRound.Show(*this); }

void QtGameUi::ShowRoundResults() { screens_.RoundResults.Show(*this); }

void QtGameUi::ShowSeasonEnd() { screens_.SeasonEnd.Show(*this); }

LiveMatchResult QtGameUi::PlayUserMatch(const UserMatch& match) {
  const LiveMatchResult result =
      PlayUserMatchInWindow(state_, match_, match, switches_, sound_, screens_.Message, parent_, screens_.Tactics);
  // Stopped once the match window returns, so its music does not run on under the screens the week
  // opens next.
  sound_.StopMusic();
  return result;
}

}  // namespace turvel
