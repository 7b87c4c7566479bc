// The buy screen: the eleven players computer clubs offer this round, bought for cash.
#pragma once

#include <QString>
#include <array>

#include "club/Transfer.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class GameTable;
struct GameRow;
class InertFocus;

class TfmTransfer : public GameScreen {
  Q_OBJECT

 public:
  /// The five columns, left to right.
  enum Column { kName, kPrice, kPosition, kInjury, kClub, kColumnCount };

  explicit TfmTransfer(ScreenContext& context, QWidget* parent = nullptr);

  /// The offers, one row each; the one chosen for "Купить" is selected.
  GameTable* Offers() const { return offers_; }
  /// The texts of table row `row` (0..10), left to right.
  QStringList Row(int row) const;
  QString CashText() const;
  ColorButton* BuyButton() const { return buyButton_; }
  QWidget* Inert() const;

 protected:
  /// Fills the table and the cash line from the game, the offers viewed once.
  void OnOpen() override;
  /// "X" recomputes the user club's line ratings, then closes.
  void OnCloseButton() override;

 private:
  /// The cells of the row of `shown`, the core's view of an offer.
  static GameRow RowOf(const TransferRow& shown);
  void ShowCash();
  void OnBuy();

  GameTable* offers_;                                ///< the offers, the five columns
  InertFocus* inert_;                                ///< holds the focus when the screen opens
  QLabel* cash_;                                     ///< "Наличные средства : ... $"
  ColorButton* buyButton_;                           ///< "Купить"
};

}  // namespace turvel
