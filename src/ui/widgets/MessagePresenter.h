// What the screens need of the message screen: a code in, the message shown.
#pragma once

#include "data/Translatable.h"

namespace turvel {

/// The message screen as the screens below it see it.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  /// Shows the message of `messageCode` modally; returns when it is closed.
  virtual void ShowMessage(int messageCode) = 0;
  /// Shows the message of `messageCode` with `reason` on its second line
  /// (why a save or load failed); returns when it is closed.
  virtual void ShowMessage(int messageCode, const TextPattern& reason) = 0;
};

}  // namespace turvel
