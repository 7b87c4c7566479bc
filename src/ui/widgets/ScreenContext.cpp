#include "widgets/ScreenContext.h"

#include "widgets/MessagePresenter.h"

namespace turvel {

void ScreenContext::ShowMessage(MessageCode code) const {
  if (code != kMessageNone && code != kMessageNothingDone && MessageScreen != nullptr) MessageScreen->ShowMessage(code);
}

}  // namespace turvel
