#include "season/QtGameUi.h"

#include "media/SoundInterface.h"
#include "season/uError.h"

namespace turvel {

QtGameUi::QtGameUi(GameState& state, SoundInterface& sound, TfmError& messageScreen)
    : HeadlessUi(state), sound_(sound), messageScreen_(messageScreen) {}

void QtGameUi::PlaySound(std::string_view name) {
  sound_.PlaySound(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void QtGameUi::ShowMessage(int messageCode) { messageScreen_.ShowMessage(messageCode); }

}  // namespace turvel
