/*
 * Builds the options screen from two tables of nine items, connects each link's press to OnItem,
 * and keeps the links' captions, enabled states and strike-outs in step with the shared switches
 * and preferences through Refresh, ShowLanguage and ShowWorld. OnOpen reruns those three on every
 * opening. An animated icon opens the club choice; a timer steps it only while it and the screen
 * are visible, and once hidden it stays hidden for the run. Closing the screen through done writes
 * the switches and preferences to the settings file.
 */
#include "shell/uOptions.h"

#include <QLabel>
#include <cstdio>

#include "data/SaveSlots.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/NewGame.h"
#include "shell/ClubChoice.h"
#include "shell/Settings.h"
#include "shell/WorldChoice.h"
#include "text/Translation.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/ConfirmScreen.h"
#include "widgets/HoverLabel.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

// Also the horizontal step between pictures in iconStrip_: picture n starts at x = 48 × n.
constexpr int kIconSize = 48;  // the new-game icon's pictures are square
constexpr QRect kHeadingPlace{20, 20, 573, 36};
// Games in the left column, switches and the language in the right one, rows
// kItemStep apart from kItemsTop; the world sits under "Новая игра", which starts games in it.
constexpr int kGamesLeft = 60;
constexpr int kSwitchesLeft = 330;
constexpr int kItemsTop = 90;
// An item's y is kItemsTop + kItemStep × row, so row 3 lies at 240 and row 4 at 290.
constexpr int kItemStep = 50;
struct ItemPlace {
  int left;  // kGamesLeft or kSwitchesLeft
  int row;   // from 0 at the top
};
/// The items' places, in link order.
constexpr std::array<ItemPlace, TfmOptions::kItemCount> kItemPlaces{{
    {kGamesLeft, 0}, {kGamesLeft, 1}, {kGamesLeft, 2}, {kGamesLeft, 4},
    {kSwitchesLeft, 0}, {kSwitchesLeft, 1}, {kSwitchesLeft, 2}, {kSwitchesLeft, 3}, {kGamesLeft, 3}}};
// 330 − 60 − 10 = 260 pixels, the width ShowWorld cuts its caption to.
constexpr int kWorldWidth = kSwitchesLeft - kGamesLeft - 10;  ///< the world item ends before the right column
constexpr QPoint kIconAt{60, 340};
// Its top, 270, is 30 pixels below the top of the language item, which is in row 3 at y 240.
constexpr QRect kLanguageNotePlace{330, 270, 265, 60};  ///< under the language item
constexpr int kLanguageNotePixels = 12;

/// The items' captions, in link order; the language's and the world's are set when shown.
constexpr std::array<const char*, TfmOptions::kItemCount> kItemTexts{
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Загрузить игру"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Сохранить игру"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Новая игра"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "О программе"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Анимация матчей"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Звук.эффекты"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Фоновая музыка"),
    "",
    "",
};

/// Each language's name in its own letters, so a player who cannot read the
/// language spoken now still finds his own.
QString OwnName(Language language) {
  // Any language other than English is given the Russian name.
  return language == Language::kEnglish ? QStringLiteral("English") : QStringLiteral("русский");
}

}  // namespace

TfmOptions::TfmOptions(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent),
      iconStrip_(QStringLiteral(":/pictures/newgame.png")) {
  setWindowTitle(tr("Настройка игры"));
  AddText(this, tr("Настройка игры"), QColor(255, 255, 0), 24, kHeadingPlace);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // The last two captions are empty; ShowLanguage and ShowWorld give those links their text
    // below.
    items_[i] = AddLink(tr(kItemTexts[i]), kItemPlaces[i].left, kItemsTop + kItemStep * kItemPlaces[i].row);
    MakeBold(items_[i], 20);
    items_[i]->adjustSize();
    // Array index i holds link number i + 1, which is the Item value, so index 0 is kLoad and
    // index 8 is kWorld.
    const Item item = static_cast<Item>(i + 1);
    connect(items_[i], &LinkLabel::Pressed, this, [this, item] { OnItem(item); });
  }
  languageNote_ = AddText(this, tr("Язык сменится при следующем запуске игры.\nThe language changes at the next start."),
                          Qt::white, kLanguageNotePixels, kLanguageNotePlace);
  languageNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  languageNote_->setWordWrap(true);
  // Both look their links up through ItemLink, so they must run after items_ is filled.
  ShowLanguage();
  ShowWorld();

  // Clicks on the icon open the club choice; the mouse over it is over the background.
  auto* icon = new HoverLabel(this);
  connect(icon, &HoverLabel::Hovered, this, [this] { Refresh(0); });
  connect(icon, &HoverLabel::Pressed, this, [this] {
    Sound().PlaySound(kSoundClick);
    Screens().OpenClubChoice();
    // Once the club choice has been opened from here, the icon stays hidden for the rest of the
    // run.
    HideIconForGood();
  });
  icon->setGeometry(kIconAt.x(), kIconAt.y(), kIconSize, kIconSize);
  NamePicture(icon, tr("Выбрать команду"));
  icon_ = icon;
  iconTimer_.setInterval(kIconFrameMs);
  connect(&iconTimer_, &QTimer::timeout, this, &TfmOptions::AdvanceIcon);
  // Shows picture 0 at once, before the timer first fires.
  ShowIconFrame();
  newGameQuestion_ = new ConfirmScreen(context, this);
}

void TfmOptions::OnOpen() {
  ShowLanguage();
  ShowWorld();
  // Passes 0, which is no item's link number because link numbers start at 1.
  Refresh(0);
}

void TfmOptions::ShowWorld() {
  LinkLabel* link = ItemLink(kWorld);
  const std::string& name = GamePreferences().WorldName;
  const QString world = name.empty() ? tr("встроенный") : QString::fromStdString(name);
  const QString text = tr("Мир: %1").arg(world);
  // The shown caption may be cut in the middle to kWorldWidth, but the accessible name gets the
  // full text, e.g. a long file name is still read out whole.
  link->setText(link->fontMetrics().elidedText(text, Qt::ElideMiddle, kWorldWidth));
  link->adjustSize();
  link->setAccessibleName(text);
}

void TfmOptions::ChooseWorld() {
  Sound().PlaySound(kSoundInverse);
  std::string& name = GamePreferences().WorldName;
  // The preference is replaced before the world is read, so the new name is kept even when reading
  // finds faults; ShowWorld also runs before the fault check.
  name = NextWorldChoice(OfferedWorldFiles(Context().Folder), name);
  const WorldReading reading = ChooseNewGameWorld(Context().Folder, name);
  ShowWorld();
  // Faults go to stderr together with the file's path under the worlds folder, and the player is
  // shown kMessageWorldUnreadable.
  if (!reading.Faults.empty()) {
    std::fprintf(stderr, "turvel: new games start in the built-in world:\n%s",
                 FaultsText(WorldsFolder(Context().Folder) / name, reading).c_str());
    Context().ShowMessage(kMessageWorldUnreadable);
  }
}

Language TfmOptions::NextLanguage() const {
  // An unset preference means the next start keeps the language installed now.
  return GamePreferences().ScreenLanguage ? *GamePreferences().ScreenLanguage : ScreenLanguage();
}

void TfmOptions::ShowLanguage() {
  LinkLabel* link = ItemLink(kLanguage);
  link->setText(tr("Язык: %1").arg(OwnName(NextLanguage())));
  link->adjustSize();
  // The note shows only when the next start differs from now, e.g. English chosen while Russian is
  // spoken.
  languageNote_->setVisible(NextLanguage() != ScreenLanguage());
  // isVisibleTo is measured against this screen, so the answer holds even before the screen itself
  // is shown.
  link->setAccessibleDescription(languageNote_->isVisibleTo(this) ? languageNote_->text() : QString());
}

void TfmOptions::mouseMoveEvent(QMouseEvent* event) {
  GameScreen::mouseMoveEvent(event);
  Refresh(0);
}

void TfmOptions::Refresh(int highlighted) {
  // Once the current round stops offering a club choice the icon goes for good; a later round that
  // offers it again does not bring it back.
  if (!ClubChoiceOffered(Context().Game.CurrentRound)) HideIconForGood();
  icon_->setVisible(!iconHiddenForGood_);
  // The timer runs only while the icon would show and the screen is visible; checking isActive
  // keeps a running timer from being restarted, which would delay its next frame.
  if (icon_->isVisibleTo(this) && isVisible()) {
    if (!iconTimer_.isActive()) iconTimer_.start();
  } else {
    iconTimer_.stop();
  }

  Links().Highlight(highlighted);
  ItemLink(kSave)->setEnabled(CanSaveOnRound(Context().Game.CurrentRound));
  ItemLink(kSound)->setEnabled(CanTurnSwitch(Context().GameSwitches, SwitchKind::Sound));
  ItemLink(kMusic)->setEnabled(CanTurnSwitch(Context().GameSwitches, SwitchKind::Music));
  const Switches& switches = Context().GameSwitches;
  const std::pair<Item, std::uint8_t> shownSwitches[] = {
      {kAnimation, switches.AnimationOn}, {kSound, switches.SoundOn}, {kMusic, switches.MusicOn}};
  for (const auto& [item, on] : shownSwitches) {
    QFont font = ItemLink(item)->font();
    // An off switch is drawn struck out; the state text set next is what Toggle later reads back
    // to speak.
    font.setStrikeOut(on == 0);
    ItemLink(item)->setFont(font);
    SetLinkState(ItemLink(item), on != 0 ? tr("включено") : tr("выключено"));
  }
}

void TfmOptions::OnItem(Item item) {
  switch (item) {
    case kLoad:
      Sound().PlaySound(kSoundClick);
      Screens().OpenSaveLoad(SaveLoadMode::Load);
        HideIconForGood();
      break;
    case kSave:
      Sound().PlaySound(kSoundClick);
      Screens().OpenSaveLoad(SaveLoadMode::Save);
      HideIconForGood();
      break;
    case kNewGame:
      Sound().PlaySound(kSoundClick);
      // When the player declines, break falls through to Refresh and the screen stays open.
      if (!StartNewGame()) break;
        HideIconForGood();
      // done saves the settings and closes the screen; return skips Refresh on a screen that is
      // closing.
      done(QDialog::Accepted);
      return;
    case kAbout:
      Sound().PlaySound(kSoundClick);
      Screens().OpenAbout();
      break;
    case kAnimation:
      // Toggle already refreshes, so these cases return instead of reaching the Refresh below.
      Toggle(item, SwitchKind::Animation);
      return;
    case kSound:
      Toggle(item, SwitchKind::Sound);
      return;
    case kMusic:
      Toggle(item, SwitchKind::Music);
      return;
    case kWorld:
      ChooseWorld();
      break;
    case kLanguage:
      Sound().PlaySound(kSoundInverse);
      // Only the preference flips between the two languages; no translation is installed here.
      GamePreferences().ScreenLanguage =
          NextLanguage() == Language::kEnglish ? Language::kRussian : Language::kEnglish;
      ShowLanguage();
      break;
  }
  // The pressed item's number is passed as the link number to highlight.
  Refresh(item);
}

bool TfmOptions::StartNewGame() {
  // The question is asked only when HasUnsavedWeeks reports unsaved weeks; otherwise the new game
  // starts straight away.
  if (HasUnsavedWeeks(Context().Game, Context().Folder) &&
      !newGameQuestion_->Ask(tr("Начать новую игру?"), tr("Несохранённая игра будет потеряна."))) {
    return false;
  }
  StartDefaultNewGame(Context().Game);
  return true;
}

void TfmOptions::Toggle(Item item, SwitchKind kind) {
  Sound().PlaySound(kSoundInverse);
  TurnSwitch(Context().GameSwitches, kind);
  // Refresh runs before Say so that LinkState returns the new state, e.g. "Звук.эффекты:
  // выключено" right after sound is turned off.
  Refresh(item);
  Say(this, tr("%1: %2").arg(ItemLink(item)->text(), LinkState(ItemLink(item))));
}

void TfmOptions::HideIconForGood() {
  iconHiddenForGood_ = true;
  icon_->hide();
  iconTimer_.stop();
}

void TfmOptions::AdvanceIcon() {
  // Wraps after the last of the kIconFrames pictures: 7, 8, 0.
  iconFrame_ = (iconFrame_ + 1) % kIconFrames;
  ShowIconFrame();
}

// Cuts a 48 × 48 square from the strip at x = 48 × frame; frame 3 starts at x 144.
void TfmOptions::ShowIconFrame() { icon_->setPixmap(iconStrip_.copy(iconFrame_ * kIconSize, 0, kIconSize, kIconSize)); }

void TfmOptions::done(int result) {
  // Every close, accepted or not, stops the icon and writes the switches and preferences to the
  // settings file.
  iconTimer_.stop();
  WriteSettings(SettingsPath(Context().Folder), Context().GameSwitches, GamePreferences());
  GameScreen::done(result);
}

}  // namespace turvel
