#include "widgets/ScreenContext.h"

#include "season/uError.h"

namespace turvel {

void ScreenContext::ShowMessage(MessageCode code) const {
  if (code != kMessageNone && MessageScreen != nullptr) MessageScreen->ShowMessage(code);
}

}  // namespace turvel
