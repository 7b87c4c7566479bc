/*
 * Plays the GameUi screens without windows by calling each screen's core procedure on the shared
 * GameState. It records what would be shown, ignores sounds and returns the user's match at its
 * quick score.
 */
#include "season/HeadlessUi.h"

#include "season/Cup.h"
#include "season/Messages.h"
#include "season/SeasonEnd.h"

namespace turvel {

void HeadlessUi::PlaySound(std::string_view) {}

void HeadlessUi::ShowMessage(MessageCode messageCode) {
  const Message message = OpenMessage(state_, messageCode);
  Messages.push_back({messageCode, {Rendered(message.Lines[0]), Rendered(message.Lines[1]), Rendered(message.Lines[2])}});
}

void HeadlessUi::ShowCupRound() { PlayCupRound(state_, *this); }

void HeadlessUi::ShowRoundResults() {
  // The matches are kept before the close, which moves CurrentRound on to the next round.
  LastRound = PlayLeagueRound(state_, *this);
  CloseRoundResults(state_);
}

void HeadlessUi::ShowSeasonEnd() {
  const SeasonEndView view = turvel::ShowSeasonEnd(state_);
  ActivateSeasonEnd(state_, *this);
  if (view.NewSeasonOffered && StartsNewSeason) {
    StartNewSeason(state_);
  } else {
    CloseSeasonEndByButton(state_);
  }
  SeasonEndClosed(state_, view);
}

LiveMatchResult HeadlessUi::PlayUserMatch(const UserMatch& match) {
  UserMatches.push_back(match);
  // Minute 90 makes SettleUserLeagueScore take Final, which here is the quick score itself.
  return {match.Quick, 90};
}

}  // namespace turvel
