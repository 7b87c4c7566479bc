/*
 * Passes a message to the screen directory unless its code reports success or nothing done.
 */
#include "widgets/ScreenContext.h"

#include "widgets/ScreenDirectory.h"

namespace turvel {

void ScreenContext::ShowMessage(MessageCode code, const TextPattern& reason) const {
  if (code != kMessageNone && code != kMessageNothingDone) Screens.OpenMessage(code, reason);
}

}  // namespace turvel
