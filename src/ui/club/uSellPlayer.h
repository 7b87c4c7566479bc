// The sell screen "Продажа футболиста": the bids of computer clubs for the
// player marked on the squad screen, and the sale to one of them.
#pragma once

#include <memory>

#include "club/SellPlayer.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class ColorButton;
class GameTable;
class InertFocus;

class TfmSellPlayer : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmSellPlayer(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmSellPlayer() override;

  /// Draws the bids for the chosen player and shows the screen modally.
  /// However it is closed, the round's sale is used up.
  void Open(const SaleChoice& choice);

  QString PlayerLine() const;
  QString PositionLine() const;
  QString PriceLine() const;
  /// The bids: "Команда" and "Цена", one row per bidder; the chosen one is selected.
  GameTable* Bids() const { return bids_; }
  ColorButton* SellButton() const { return sellButton_; }
  QWidget* Inert() const;

 protected:
  /// Draws the bids and fills the screen.
  void OnOpen() override;

 private:
  void OnSell();

  SaleChoice choice_;                 ///< the player on sale and his place
  SaleOffers offers_{};               ///< the bids drawn on opening
  InertFocus* inert_;                 ///< holds the focus when the screen opens
  QLabel* playerLine_;                ///< "Фамилия и имя: " + name
  QLabel* positionLine_;              ///< "Амплуа: " + role
  QLabel* priceLine_;                 ///< "Цена: " + asking price
  GameTable* bids_;                   ///< "Команда" and "Цена": the bidders, one can be selected
  ColorButton* sellButton_;           ///< "Продать"
};

}  // namespace turvel
