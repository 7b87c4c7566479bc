// Message codes of the refusals raised by the club screens and the save slots.
// The message screen owns their texts; here they are only numbers.
#pragma once

namespace turvel {

constexpr int kDone = 0;                    ///< no refusal: the action was carried out
constexpr int kCodeCannotSellKeeper = 5;    ///< "Нельзя продать вратаря."
constexpr int kCodeNoCashToBuy = 6;         ///< "Нет денег для покупки" "футболиста."
constexpr int kCodeSquadFull = 7;           ///< "Команда уже полностью" "укомплектована. "
constexpr int kCodeLoadFailed = 10;         ///< "Невозможно загрузить игру."
constexpr int kCodeSaveFailed = 11;         ///< "Невозможно сохранить игру."
constexpr int kCodeSaleLimit = 20;          ///< "Лимит продаж исчерпан."
constexpr int kCodeChoosePlayer = 21;       ///< "Выберите футболиста"
constexpr int kCodeChooseOnePlayer = 22;    ///< "Выберите одного футболиста"
constexpr int kCodeNoMoney = 23;            ///< "Нет денег!"

}  // namespace turvel
