#include "widgets/ScreenContext.h"

#include "widgets/MessagePresenter.h"

namespace turvel {

void ScreenContext::ShowMessage(MessageCode code) const {
  if (code != kMessageNone && code != kMessageNothingDone && MessageScreen != nullptr) MessageScreen->ShowMessage(code);
}

void ScreenContext::ShowMessage(MessageCode code, const TextPattern& reason) const {
  if (code != kMessageNone && code != kMessageNothingDone && MessageScreen != nullptr) {
    MessageScreen->ShowMessage(code, reason);
  }
}

}  // namespace turvel
