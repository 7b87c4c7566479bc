#include "menu/QtGameUi.h"

#include "match/PlayUserMatchInWindow.h"
#include "media/SoundInterface.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "widgets/ScreenContext.h"

namespace turvel {

QtGameUi::QtGameUi(ScreenContext& context, const SeasonScreens& screens, MatchState& match, QWidget* parent)
    : context_(context), screens_(screens), match_(match), parent_(parent) {}

void QtGameUi::PlaySound(std::string_view name) { context_.Sound.PlaySound(name); }

void QtGameUi::ShowMessage(MessageCode messageCode) { context_.ShowMessage(messageCode); }

void QtGameUi::ShowCupRound() { screens_.CupRound.Open(*this); }

void QtGameUi::ShowRoundResults() { screens_.RoundResults.Open(*this); }

void QtGameUi::ShowSeasonEnd() { screens_.SeasonEnd.Open(*this); }

LiveMatchResult QtGameUi::PlayUserMatch(const UserMatch& match) {
  const LiveMatchResult result = PlayUserMatchInWindow(context_, match_, match, parent_);
  context_.Sound.StopMusic();
  return result;
}

}  // namespace turvel
