// The message screen: every refusal, error and season event, with its picture and music.
#pragma once

#include <array>

#include "data/Translatable.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class TfmError : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmError(ScreenContext& context, QWidget* parent = nullptr);

  /// Shows the message of `messageCode` modally, with `reason` on its second
  /// line when it has one (why a save or load failed); returns when it is closed.
  void ShowMessage(int messageCode, const TextPattern& reason = {});
  /// Sets the code the screen shows when it is next shown.
  void SetMessageCode(int messageCode) { messageCode_ = messageCode; }

  QString Title() const;
  QString Line(int line) const;  ///< line 1..3
  bool PictureShown() const;

 protected:
  /// Runs the message's game work (payments, injuries) and shows it.
  void OnOpen() override;
  void OnCloseButton() override;

 private:
  int messageCode_ = 0;             ///< the code to show
  TextPattern reason_;              ///< why a save or load failed, for this showing only
  QLabel* title_;                   ///< "Ошибка" or "Сообщение", in red
  std::array<QLabel*, 3> lines_{};  ///< the three centred lime lines
  QLabel* picture_;                 ///< the champion's picture
};

}  // namespace turvel
