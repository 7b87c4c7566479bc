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
#include "widgets/ScreenContext.h"

class QLabel;

namespace turvel {

class PictureButton;
class SoundInterface;
class TfmGamePlay;
class TfmKubokPlay;
class TfmResultsSeason;
struct MatchState;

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
  /// Shows picture 1 (the default club's game) or picture 2 (another club's).
  void ShowPicture(int picture);
  /// The picture for the running game: 1 when it was started with slot 20.
  void ShowPictureOfGame() { ShowPicture(context_.Game.HomeClubChosen == 1 ? 1 : 2); }
  int ShownPicture() const;

  /// What every screen the menu opens is handed.
  ScreenContext& Context() { return context_; }
  /// Every screen the menu opens, and the directory the screens open each other through.
  ScreenSet& Screens() { return *screens_; }
  TfmOptions& Options() const { return screens_->Options(); }
  TfmError& MessageScreen() const { return screens_->Message(); }
  TfmGamePlay& RoundResultsScreen() const { return *gamePlay_; }
  TfmKubokPlay& CupRoundScreen() const { return *kubokPlay_; }
  TfmResultsSeason& SeasonEndScreen() const { return *resultsSeason_; }
  TfmTeam& SquadScreen() const { return screens_->Squad(); }
  TfmSelectTactic& TacticsScreen() const { return screens_->Tactics(); }
  TfmSelectTable& TablesHub() const { return screens_->TablesHub(); }
  TfmFinance& FinanceScreen() const { return screens_->Finance(); }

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
  void StartDefaultGame();
  void PlayWeek();

  ScreenContext context_;                              ///< lent to every screen the menu opens
  std::array<QLabel*, 2> pictures_{};                  ///< picture 1 and picture 2, in one place
  std::array<PictureButton*, kButtonCount> buttons_{}; ///< the six buttons
  std::unique_ptr<ScreenSet> screens_;                 ///< the screens the buttons open, and the message screen
  TfmGamePlay* gamePlay_;                              ///< the round-results screen
  TfmKubokPlay* kubokPlay_;                            ///< the cup round screen
  TfmResultsSeason* resultsSeason_;                    ///< the season-end screen
  MessageCode messageWhenShown_ = kMessageNone;       ///< a message the first showing opens; kMessageNone for none
  std::unique_ptr<MatchState> match_;                  ///< the live match, one for the program's run
};

}  // namespace turvel
