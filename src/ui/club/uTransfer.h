// The buy screen: the eleven players computer clubs offer this round, bought for cash.
#pragma once

#include <QString>
#include <array>

#include "club/Transfer.h"
#include "widgets/ColumnList.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class AccessibleTable;
class InertFocus;

class TfmTransfer : public GameScreen {
  Q_OBJECT

 public:
  /// The five columns, left to right.
  enum Column { kName, kPrice, kPosition, kInjury, kClub, kColumnCount };

  explicit TfmTransfer(ScreenContext& context, QWidget* parent = nullptr);

  ColumnList* ColumnAt(Column column) const { return columns_[column]; }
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
  /// Writes table row `row` from `shown`, the core's view of its offer.
  void ShowRow(int row, const TransferRow& shown);
  void ShowCash();
  /// A click in the name or price column selects the same row in the other one.
  void OnRowClicked(ColumnList* clicked, ColumnList* other);
  void OnBuy();

  std::array<ColumnList*, kColumnCount> columns_{};  ///< the table, one list per column
  ColumnSet table_;                                  ///< the five columns filled row by row
  AccessibleTable* offersTable_;                     ///< the five columns as a screen reader reads them
  InertFocus* inert_;                                ///< takes the focus from the three plain columns
  QLabel* cash_;                                     ///< "Наличные средства : ... $"
  ColorButton* buyButton_;                           ///< "Купить"
};

}  // namespace turvel
