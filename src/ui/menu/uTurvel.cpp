#include "menu/uTurvel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPoint>
#include <QShortcut>
#include <QScreen>
#include <QTimer>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "menu/QtGameUi.h"
#include "season/NewGame.h"
#include "season/RoundDriver.h"
#include "shell/Settings.h"
#include "text/Translation.h"
#include "widgets/Accessibility.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/PictureButton.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

struct ButtonPlace {
  const char* picture;  // resource of the button's picture
  QPoint corner;        // top-left corner in the menu
  const char* name;     // what the picture means, for screen readers and the tooltip
  Qt::Key key;          // presses the button from anywhere in the menu; any keyboard layout types it
};

constexpr std::array<ButtonPlace, TfmTurvel::kButtonCount> kButtonPlaces{{
    {":/pictures/btn_squad.png", {200, 398}, QT_TRANSLATE_NOOP("turvel::TfmTurvel", "Состав команды"), Qt::Key_F2},
    {":/pictures/btn_finance.png", {320, 398}, QT_TRANSLATE_NOOP("turvel::TfmTurvel", "Финансовый отчет"), Qt::Key_F3},
    {":/pictures/btn_options.png", {440, 398}, QT_TRANSLATE_NOOP("turvel::TfmTurvel", "Настройка игры"), Qt::Key_F4},
    {":/pictures/btn_round.png", {200, 454}, QT_TRANSLATE_NOOP("turvel::TfmTurvel", "Следующий тур"), Qt::Key_F5},
    {":/pictures/btn_tables.png", {320, 454}, QT_TRANSLATE_NOOP("turvel::TfmTurvel", "Таблицы"), Qt::Key_F6},
    {":/pictures/btn_exit.png", {440, 454}, QT_TRANSLATE_NOOP("turvel::TfmTurvel", "Выход"), Qt::Key_F7},
}};

}  // namespace

TfmTurvel::TfmTurvel(GameState& game, Switches& switches, SoundInterface& sound, bool soundDevicePresent,
                     const std::filesystem::path& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(tr("Футбольный клуб \"Турвель\""));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);

  // The pictures' words are in the language the screens speak.
  const QString words = ScreenLanguage() == Language::kEnglish ? QStringLiteral("_en") : QString();
  pictures_[0] = AddPicture(this, QStringLiteral(":/pictures/menu1%1.png").arg(words), 0, 0);
  pictures_[1] = AddPicture(this, QStringLiteral(":/pictures/menu2%1.png").arg(words), 0, 0);
  for (int b = 0; b < kButtonCount; ++b) {
    const ButtonPlace& place = kButtonPlaces[static_cast<std::size_t>(b)];
    buttons_[static_cast<std::size_t>(b)] = new PictureButton(QString::fromLatin1(place.picture), this);
    buttons_[static_cast<std::size_t>(b)]->move(place.corner);
    PictureButton* button = buttons_[static_cast<std::size_t>(b)];
    NamePicture(button, tr(place.name));
    const QKeySequence key(place.key);
    button->setToolTip(tr("%1 (%2)").arg(button->accessibleName(), key.toString(QKeySequence::NativeText)));
    // A screen reader says the name already: the hint adds the key alone.
    button->setAccessibleDescription(key.toString(QKeySequence::NativeText));
    connect(new QShortcut(key, this), &QShortcut::activated, button, &PictureButton::click);
    connect(button, &PictureButton::clicked, this, [this, b] { OnButton(static_cast<Button>(b)); });
  }

  screens_ = std::make_unique<ScreenSet>(game, switches, sound, folder, this);

  const SettingsFile settings = ReadSettingsFile(SettingsPath(folder), soundDevicePresent);
  switches = settings.GameSwitches;
  GamePreferences() = settings.Kept;
  StartDefaultNewGame(game);
  ShowPictureOfGame();
}

TfmTurvel::~TfmTurvel() = default;

void TfmTurvel::ShowPictureOfGame() {
  const bool defaultClub = Context().Game.HomeClubChosen == 1;
  pictures_[0]->setVisible(defaultClub);
  pictures_[1]->setVisible(!defaultClub);
}

int TfmTurvel::ShownPicture() const { return pictures_[0]->isVisibleTo(this) ? 1 : 2; }

void TfmTurvel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A restore from minimised is no new showing: the menu stays where it is.
  if (event->spontaneous()) return;
  // No button has the focus before the first key: the first Tab goes to the first button.
  setFocus();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen) move(screen->geometry().center() - rect().center());
  if (screen && IsScreenTooSmall(screen->size())) {
    // Let the menu finish showing, then refuse and end the program.
    QTimer::singleShot(0, this, [this] {
      QMessageBox::warning(this, tr(kApplicationTitleText), tr("Минимальное разрешение экрана монитора 800x600."));
      reject();
    });
  } else if (messageWhenShown_ != kMessageNone) {
    // Over the finished menu, so that closing the message leaves the player in it.
    QTimer::singleShot(0, this, [this, code = messageWhenShown_] { Context().ShowMessage(code); });
    messageWhenShown_ = kMessageNone;
  }
}

bool TfmTurvel::focusNextPrevChild(bool next) {
  return MoveInReadingOrder(this, next) || QDialog::focusNextPrevChild(next);
}

void TfmTurvel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TfmTurvel::OnButton(Button button) {
  Context().Sound.PlaySound(kSoundClick);
  switch (button) {
    case kSquad:
      screens_->OpenSquad();
      break;
    case kOptions:
      // Loading, a new game or another club may have replaced the game.
      screens_->OpenOptions();
      ShowPictureOfGame();
      break;
    case kFinance:
      screens_->OpenFinance();
      break;
    case kNextRound: {
      QtGameUi week(Context());
      PlayNextRound(Context().Game, week);
      // Bankruptcy, firing and the end of the last season start a new game.
      ShowPictureOfGame();
      break;
    }
    case kTables:
      screens_->OpenTablesHub();
      break;
    case kExit:
      accept();
      break;
    case kButtonCount:
      break;
  }
}

}  // namespace turvel
