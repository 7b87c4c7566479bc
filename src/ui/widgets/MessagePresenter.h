// What the screens need of the message screen: a code in, the message shown.
#pragma once

namespace turvel {

/// The message screen as the screens below it see it.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  /// Shows the message of `messageCode` modally; returns when it is closed.
  virtual void ShowMessage(int messageCode) = 0;
};

}  // namespace turvel
