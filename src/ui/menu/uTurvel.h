// The main menu: the club picture and the six buttons every part of the game is reached from.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "menu/ScreenSet.h"
#include "shell/Switches.h"

class QLabel;

namespace turvel {

class PictureButton;
class SoundInterface;

/// The title of the program in the player's language: the application's name
/// the desktop and screen readers show, and the caption of its message boxes.
inline const char* const kApplicationTitleText = QT_TRANSLATE_NOOP("turvel::TfmTurvel", "\"ФК Турвель\"");
/// The title in Russian whatever the language: the key of the single-instance check.
inline const QString kApplicationTitle = QString::fromUtf8(kApplicationTitleText);

class TfmTurvel : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 720;   ///< window width in pixels
  static constexpr int kHeight = 510;  ///< window height in pixels

  /// The buttons, in the order they stand: top row, then bottom row.
  enum Button { kSquad, kFinance, kOptions, kNextRound, kTables, kExit, kButtonCount };

  /// Creating the menu creates the screens it opens, starts a game with the
  /// default club and sets the switches from the settings file in `folder`
  /// and the sound device. Saves also go below `folder`.
  TfmTurvel(GameState& game, Switches& switches, SoundInterface& sound, bool soundDevicePresent,
            const std::filesystem::path& folder, QWidget* parent = nullptr);
  ~TfmTurvel() override;

  PictureButton* ButtonAt(Button button) const { return buttons_[button]; }
  /// Picture 1 or 2 as shown: 1 for a game with the default club (slot 20),
  /// 2 for another club's; it follows the game whenever a screen closes.
  int ShownPicture() const;

  /// What every screen the menu opens is handed.
  ScreenContext& Context() { return screens_->Context(); }
  /// Every screen the menu opens, and the directory the screens open each other through.
  ScreenSet& Screens() { return *screens_; }

  /// Shows the message of `messageCode` once the menu is first shown: what
  /// the start-up has to tell the player.
  void TellWhenShown(MessageCode messageCode) { messageWhenShown_ = messageCode; }
  /// True when a screen of this size cannot show the game.
  static bool IsScreenTooSmall(const QSize& screen) { return screen.width() < 800 || screen.height() < 600; }

 protected:
  void showEvent(QShowEvent* event) override;
  /// Escape does not close the menu: only the exit button ends the game.
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void OnButton(Button button);
  /// Shows the picture of the running game's club.
  void ShowPictureOfGame();

  std::array<QLabel*, 2> pictures_{};                  ///< picture 1 and picture 2, in one place
  std::array<PictureButton*, kButtonCount> buttons_{}; ///< the six buttons
  std::unique_ptr<ScreenSet> screens_;                 ///< every screen, and the context they are lent
  MessageCode messageWhenShown_ = kMessageNone;       ///< a message the first showing opens; kMessageNone for none
};

}  // namespace turvel
