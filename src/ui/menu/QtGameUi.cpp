/*
 * Links the season engine's requests to the game window. Each request is forwarded to the
 * context's sound, its message display or its screen directory.
 */
#include "menu/QtGameUi.h"

#include "media/SoundInterface.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"

namespace turvel {

void QtGameUi::PlaySound(std::string_view name) { context_.Sound.PlaySound(name); }

void QtGameUi::ShowMessage(MessageCode messageCode) { context_.ShowMessage(messageCode); }

void QtGameUi::ShowCupRound() { context_.Screens.OpenCupRound(*this); }

void QtGameUi::ShowRoundResults() { context_.Screens.OpenRoundResults(*this); }

void QtGameUi::ShowSeasonEnd() { context_.Screens.OpenSeasonEnd(*this); }

LiveMatchResult QtGameUi::PlayUserMatch(const UserMatch& match) {
  const LiveMatchResult result = context_.Screens.OpenMatchWindow(match);
  // Whatever tune the match window left playing is stopped once it returns, before the result goes
  // back to the season engine.
  context_.Sound.StopMusic();
  return result;
}

}  // namespace turvel
