// The options screen: loading, saving and starting games, the about box, the
// three switches and the language of the next start.
#pragma once

#include <QTimer>
#include <array>

#include "shell/Language.h"
#include "shell/Switches.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class ConfirmScreen;

class TfmOptions : public GameScreen {
  Q_OBJECT

 public:
  /// The items, in the order of their link numbers.
  enum Item { kLoad = 1, kSave, kNewGame, kAbout, kAnimation, kSound, kMusic, kLanguage, kWorld };
  static constexpr int kItemCount = kWorld;  ///< items on the screen
  static constexpr int kIconFrames = 9;       ///< pictures of the new-game icon
  static constexpr int kIconFrameMs = 120;    ///< the icon's animation step

  explicit TfmOptions(ScreenContext& context, QWidget* parent = nullptr);

  LinkLabel* ItemLink(Item item) const { return items_[static_cast<std::size_t>(item - 1)]; }
  QLabel* NewGameIcon() const { return icon_; }
  /// Says, in both languages, that the chosen language speaks from the next start; hidden while it is spoken now.
  QLabel* LanguageNote() const { return languageNote_; }
  int IconFrame() const { return iconFrame_; }
  /// Shows the next picture of the icon: 1, 2, ..., 8, 0, 1, ...
  void AdvanceIcon();
  const QTimer& IconTimer() const { return iconTimer_; }
  /// The question asked before "Новая игра" replaces a game with unsaved weeks.
  ConfirmScreen& NewGameQuestion() const { return *newGameQuestion_; }

 protected:
  void OnOpen() override;
  void done(int result) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void OnItem(Item item);
  /// Turns a switch and says its new state.
  void Toggle(Item item, SwitchKind kind);
  /// Starts the default new game once the player agreed to lose unsaved weeks; false when he did not.
  bool StartNewGame();
  /// The language the next start speaks: the one chosen here, else the one spoken now.
  Language NextLanguage() const;
  void ShowLanguage();
  /// The world new games start in, the file's name cut in the middle when it is too long.
  void ShowWorld();
  /// A press on the world item: the next world of the Worlds/ folder, or the built-in one after the last.
  void ChooseWorld();
  /// Colours, the switches' bold or struck-out letters, and the save item.
  void Refresh(int highlighted);
  void HideIconForGood();
  void ShowIconFrame();

  std::array<LinkLabel*, kItemCount> items_{};  ///< the items, link numbers 1..kItemCount
  QLabel* languageNote_;                  ///< the next start's language, said under its item
  QLabel* icon_;                          ///< the animated new-game icon
  QPixmap iconStrip_;                     ///< the icon's nine 48 x 48 pictures side by side
  int iconFrame_ = 0;                     ///< the picture now shown, 0..8
  bool iconHiddenForGood_ = false;        ///< once hidden, never shown again in this run
  QTimer iconTimer_;                      ///< advances the icon while it is visible
  ConfirmScreen* newGameQuestion_;        ///< "Начать новую игру?"
};

}  // namespace turvel
