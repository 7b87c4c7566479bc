/*
 * Runs the main menu: a fixed-size, black, frameless dialog with two stacked background pictures
 * and six picture buttons, which owns the game's screens as children and shares one ScreenContext
 * with the screens built on it. The constructor makes the error screen the context's message
 * screen, starts the default game with user slot 20, and then reads the saved switches. Button
 * presses reach OnButton; the next-round button builds a QtGameUi around the season screens for
 * one PlayNextRound call.
 */
#include "shell/uTurvel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "club/uFieldModernization.h"
#include "club/uFinance.h"
#include "club/uTransfer.h"
#include "data/NewGame.h"
#include "data/Settings.h"
#include "data/SoundNames.h"
#include "data/uSaveLoad.h"
#include "match/MatchState.h"
#include "media/SoundInterface.h"
#include "season/QtGameUi.h"
#include "season/RoundDriver.h"
#include "season/uError.h"
#include "season/uGamePlay.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "shell/uAbout.h"
#include "shell/uOptions.h"
#include "shell/uSelectTeam.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kDefaultClubSlot = 20;  // the club every new game starts with

struct ButtonPlace {
  const char* picture;  // resource of the button's picture
  int x, y;             // top-left corner in the menu
};

// The constructor casts index b to Button, so the entries run in the Button enum's order; the
// first row of buttons sits at y 398 and the second at 454.
constexpr std::array<ButtonPlace, TfmTurvel::kButtonCount> kButtonPlaces{{
    {":/pictures/btn_squad.png", 200, 398},
    {":/pictures/btn_finance.png", 320, 398},
    {":/pictures/btn_options.png", 440, 398},
    {":/pictures/btn_round.png", 200, 454},
    {":/pictures/btn_tables.png", 320, 454},
    {":/pictures/btn_exit.png", 440, 454},
}};

}  // namespace

TfmTurvel::TfmTurvel(GameState& game, Switches& switches, SoundInterface& sound, bool soundDevicePresent,
                     const std::filesystem::path& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      game_(game),
      switches_(switches),
      sound_(sound),
      context_{game, switches, sound, folder} {
  setWindowTitle(QStringLiteral("Футбольный клуб \"Турвель\""));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  // Both pictures sit at the dialog's corner; ShowPicture keeps just one of them visible.
  pictures_[0] = AddPicture(this, QStringLiteral(":/pictures/menu1.png"), 0, 0);
  pictures_[1] = AddPicture(this, QStringLiteral(":/pictures/menu2.png"), 0, 0);
  for (int b = 0; b < kButtonCount; ++b) {
    const ButtonPlace& place = kButtonPlaces[static_cast<std::size_t>(b)];
    buttons_[static_cast<std::size_t>(b)] = new PictureButton(QString::fromLatin1(place.picture), this);
    buttons_[static_cast<std::size_t>(b)]->move(place.x, place.y);
    // b is captured by value, so each button reports its own index.
    connect(buttons_[static_cast<std::size_t>(b)], &PictureButton::clicked, this,
            [this, b] { OnButton(static_cast<Button>(b)); });
  }

  // The order of creation matters: error_ must exist before the context and the save screen refer
  // to it, and options_ and finance_ take references to screens built just before them.
  about_ = new TfmAbout(sound_, this);
  error_ = new TfmError(game_, sound_, this);
  context_.MessageScreen = error_;
  gamePlay_ = new TfmGamePlay(game_, sound_, this);
  kubokPlay_ = new TfmKubokPlay(game_, sound_, this);
  resultsSeason_ = new TfmResultsSeason(game_, sound_, this);
  saveLoad_ = new TfmSaveLoad(game_, sound_, folder, [this](int code) { error_->ShowMessage(code); }, this);
  selectTeam_ = new TfmSelectTeam(game_, sound_, this);
  options_ = new TfmOptions(game_, switches_, sound_, *saveLoad_, *about_, *selectTeam_, SettingsPath(folder),
                            [this] { ShowPictureOfGame(); }, this);
  match_ = std::make_unique<MatchState>();
  fieldModernization_ = new TfmFieldModernization(context_, this);
  transfer_ = new TfmTransfer(context_, this);
  finance_ = new TfmFinance(context_, *transfer_, *fieldModernization_, this);

  StartDefaultGame();
  switches_.AnimationOn = 0;
  // Read after the default game is set up, so the saved settings replace whatever switches_ held.
  switches_ = ReadSettings(SettingsPath(folder), soundDevicePresent);
}

TfmTurvel::~TfmTurvel() = default;

void TfmTurvel::StartDefaultGame() {
  game_.UserTeam = kDefaultClubSlot;
  NewGame(game_);
  ShowPicture(1);
}

void TfmTurvel::ShowPicture(int picture) {
  // Any value other than 1 shows the second picture.
  pictures_[0]->setVisible(picture == 1);
  pictures_[1]->setVisible(picture != 1);
}

int TfmTurvel::ShownPicture() const { return pictures_[0]->isVisibleTo(this) ? 1 : 2; }

void TfmTurvel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Centred on every show: the dialog's centre is moved onto the screen's centre.
  if (screen) move(screen->geometry().center() - rect().center());
  if (screen && IsScreenTooSmall(screen->size())) {
    // Let the menu finish showing, then refuse and end the program.
    QTimer::singleShot(0, this, [this] {
      QMessageBox::warning(this, kApplicationTitle, QStringLiteral("Минимальное разрешение экрана монитора 800x600."));
      reject();
    });
  }
}

void TfmTurvel::keyPressEvent(QKeyEvent* event) {
  // Escape is swallowed, so QDialog's default handling cannot reject the dialog and close the
  // menu.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TfmTurvel::OnButton(Button button) {
  sound_.PlaySound(kSoundClick);
  switch (button) {
    case kOptions:
      // exec runs the options screen modally; the menu waits here until it closes.
      options_->exec();
      break;
    case kFinance:
      finance_->Open();
      break;
    case kNextRound:
      PlayWeek();
      break;
    case kExit:
      accept();
      break;
    default:  // the squad and tables screens are not built yet
      break;
  }
}

void TfmTurvel::PlayWeek() {
  QtGameUi ui(game_, sound_, {*error_, *gamePlay_, *kubokPlay_, *resultsSeason_}, *match_, switches_, this);
  // One QtGameUi is built per week and points at the shared screens, match state and switches;
  // after the round, a game back at round 1 of the first season gets the first menu picture again.
  PlayNextRound(game_, ui);
  // Bankruptcy, firing and the end of the last season start a new game.
  if (game_.SeasonYear == kFirstSeasonYear && game_.CurrentRound == 1) ShowPicture(1);
}

}  // namespace turvel
