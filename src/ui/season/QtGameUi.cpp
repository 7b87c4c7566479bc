#include "season/QtGameUi.h"

#include "media/SoundInterface.h"
#include "season/uError.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"

namespace turvel {

QtGameUi::QtGameUi(GameState& state, SoundInterface& sound, const SeasonScreens& screens)
    : HeadlessUi(state), sound_(sound), screens_(screens) {}

void QtGameUi::PlaySound(std::string_view name) {
  sound_.PlaySound(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void QtGameUi::ShowMessage(int messageCode) { screens_.Message.ShowMessage(messageCode); }

void QtGameUi::ShowCupRound() { screens_.CupRound.Show(*this); }

void QtGameUi::ShowRoundResults() { screens_.RoundResults.Show(*this); }

void QtGameUi::ShowSeasonEnd() { screens_.SeasonEnd.Show(*this); }

}  // namespace turvel
