// The stadium screen: more seats and a better pitch, bought for cash.
#pragma once

#include "data/MessageCodes.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class TfmFieldModernization : public GameScreen {
  Q_OBJECT

 public:
  /// The two upgrades, in the order of their link numbers.
  enum Upgrade { kSeats = 1, kPitch };

  explicit TfmFieldModernization(ScreenContext& context, QWidget* parent = nullptr);

  LinkLabel* UpgradeLink(Upgrade upgrade) const { return upgrade == kSeats ? seatsLink_ : pitchLink_; }
  /// The value under an upgrade's link: the seat count, or the pitch readiness with "%".
  QLabel* ValueLabel(Upgrade upgrade) const { return upgrade == kSeats ? seatsValue_ : pitchValue_; }

 protected:
  /// Writes the current values.
  void OnOpen() override;

 private:
  void ShowValues();
  /// After an upgrade's core action: "Inverse" and the new values when it was
  /// carried out, the message screen when it was refused.
  void ShowUpgradeResult(MessageCode result);

  LinkLabel* seatsLink_;  ///< "Увеличить количество мест ...", link 1
  LinkLabel* pitchLink_;  ///< "Увеличить готовность поля ...", link 2
  QLabel* seatsValue_;    ///< the seat count
  QLabel* pitchValue_;    ///< the pitch readiness + "%"
};

}  // namespace turvel
