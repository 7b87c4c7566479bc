// The save/load screen: six numbered slots with the title and time of the game saved in each.
#pragma once

#include <QLineEdit>
#include <array>

#include "data/SaveSlots.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class TfmSaveLoad : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kTitleMaxLength = 20;  ///< characters a slot title edit accepts

  /// The "Saves" folder lives below the context's folder; a failed save or
  /// load goes to the context's message screen.
  explicit TfmSaveLoad(ScreenContext& context, QWidget* parent = nullptr);

  /// Opens the screen modally in save or load mode.
  void Open(SaveLoadMode mode);
  void SetMode(SaveLoadMode mode) { mode_ = mode; }

  ColorButton* SlotButton(int slot) const { return slotButtons_[static_cast<std::size_t>(slot - 1)]; }
  QLineEdit* TitleEdit(int slot) const { return titleEdits_[static_cast<std::size_t>(slot - 1)]; }
  QString SavedAtText(int slot) const;
  QString Heading() const;
  /// What slot 1..6 holds as it is read: "title, date", or "пусто".
  QString SlotText(int slot) const;

 protected:
  void OnOpen() override;

 private:
  void OnSlotButton(int slot);
  void OnTitleEntered(int slot);
  void FillListing();

  SaveLoadMode mode_ = SaveLoadMode::Load;                  ///< the direction of this opening
  QLabel* heading_;                                         ///< "Сохранение игры" or "Загрузка игры"
  std::array<ColorButton*, kSaveSlotCount> slotButtons_{};  ///< "1".."6"
  std::array<QLineEdit*, kSaveSlotCount> titleEdits_{};     ///< the saved games' titles
  std::array<QLabel*, kSaveSlotCount> savedAtLabels_{};     ///< when each was saved
  QWidget* focusAway_;                                      ///< takes the focus from the edits
};

}  // namespace turvel
