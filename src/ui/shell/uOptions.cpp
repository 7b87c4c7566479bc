#include "shell/uOptions.h"

#include <QLabel>

#include "data/SaveSlots.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/NewGame.h"
#include "shell/ClubChoice.h"
#include "shell/Settings.h"
#include "widgets/Accessibility.h"
#include "widgets/Announcer.h"
#include "widgets/ConfirmScreen.h"
#include "widgets/HoverLabel.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kIconSize = 48;  // the new-game icon's pictures are square
constexpr QRect kHeadingPlace{20, 20, 573, 36};
// Games in the left column, switches in the right one, each kItemStep apart from kItemsTop.
constexpr int kGamesLeft = 60;
constexpr int kSwitchesLeft = 330;
constexpr int kItemsTop = 90;
constexpr int kItemStep = 50;
constexpr std::size_t kFirstSwitch = 4;  // the item index of "Анимация матчей"
constexpr QPoint kIconAt{60, 300};

/// The items' captions, in link order.
constexpr std::array<const char*, 7> kItemTexts{
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Загрузить игру"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Сохранить игру"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Новая игра"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "О программе"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Анимация матчей"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Звук.эффекты"),
    QT_TRANSLATE_NOOP("turvel::TfmOptions", "Фоновая музыка"),
};

}  // namespace

TfmOptions::TfmOptions(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent),
      iconStrip_(QStringLiteral(":/pictures/newgame.png")) {
  setWindowTitle(tr("Настройка игры"));
  AddText(this, tr("Настройка игры"), QColor(255, 255, 0), 24, kHeadingPlace);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Games on the left, switches on the right.
    const bool isSwitch = i >= kFirstSwitch;
    const int row = static_cast<int>(isSwitch ? i - kFirstSwitch : i);
    items_[i] = AddLink(tr(kItemTexts[i]), isSwitch ? kSwitchesLeft : kGamesLeft, kItemsTop + kItemStep * row);
    MakeBold(items_[i], 20);
    items_[i]->adjustSize();
    const Item item = static_cast<Item>(i + 1);
    connect(items_[i], &LinkLabel::Pressed, this, [this, item] { OnItem(item); });
  }

  // Clicks on the icon open the club choice; the mouse over it is over the background.
  auto* icon = new HoverLabel(this);
  connect(icon, &HoverLabel::Hovered, this, [this] { Refresh(0); });
  connect(icon, &HoverLabel::Pressed, this, [this] {
    Sound().PlaySound(kSoundClick);
    if (ScreenDirectory* screens = Context().Screens) screens->OpenClubChoice();
    HideIconForGood();
    emit GameReplaced();
  });
  icon->setGeometry(kIconAt.x(), kIconAt.y(), kIconSize, kIconSize);
  NamePicture(icon, tr("Выбрать команду"));
  icon_ = icon;
  iconTimer_.setInterval(kIconFrameMs);
  connect(&iconTimer_, &QTimer::timeout, this, &TfmOptions::AdvanceIcon);
  ShowIconFrame();
  newGameQuestion_ = new ConfirmScreen(context, this);
}

void TfmOptions::OnOpen() { Refresh(0); }

void TfmOptions::mouseMoveEvent(QMouseEvent* event) {
  GameScreen::mouseMoveEvent(event);
  Refresh(0);
}

void TfmOptions::Refresh(int highlighted) {
  if (!ClubChoiceOffered(Context().Game.CurrentRound)) HideIconForGood();
  icon_->setVisible(!iconHiddenForGood_);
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
    font.setStrikeOut(on == 0);
    ItemLink(item)->setFont(font);
    SetLinkState(ItemLink(item), on != 0 ? tr("включено") : tr("выключено"));
  }
}

void TfmOptions::OnItem(Item item) {
  switch (item) {
    case kLoad:
      Sound().PlaySound(kSoundClick);
      if (ScreenDirectory* screens = Context().Screens) screens->OpenSaveLoad(SaveLoadMode::Load);
      emit GameReplaced();
      HideIconForGood();
      break;
    case kSave:
      Sound().PlaySound(kSoundClick);
      if (ScreenDirectory* screens = Context().Screens) screens->OpenSaveLoad(SaveLoadMode::Save);
      HideIconForGood();
      break;
    case kNewGame:
      Sound().PlaySound(kSoundClick);
      if (!StartNewGame()) break;
      emit GameReplaced();
      HideIconForGood();
      done(QDialog::Accepted);
      return;
    case kAbout:
      Sound().PlaySound(kSoundClick);
      if (ScreenDirectory* screens = Context().Screens) screens->OpenAbout();
      break;
    case kAnimation:
      Toggle(item, SwitchKind::Animation);
      return;
    case kSound:
      Toggle(item, SwitchKind::Sound);
      return;
    case kMusic:
      Toggle(item, SwitchKind::Music);
      return;
  }
  Refresh(item);
}

bool TfmOptions::StartNewGame() {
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
  Refresh(item);
  Say(this, tr("%1: %2").arg(ItemLink(item)->text(), LinkState(ItemLink(item))));
}

void TfmOptions::HideIconForGood() {
  iconHiddenForGood_ = true;
  icon_->hide();
  iconTimer_.stop();
}

void TfmOptions::AdvanceIcon() {
  iconFrame_ = (iconFrame_ + 1) % kIconFrames;
  ShowIconFrame();
}

void TfmOptions::ShowIconFrame() { icon_->setPixmap(iconStrip_.copy(iconFrame_ * kIconSize, 0, kIconSize, kIconSize)); }

void TfmOptions::done(int result) {
  iconTimer_.stop();
  WriteSettings(SettingsPath(Context().Folder), Context().GameSwitches);
  GameScreen::done(result);
}

}  // namespace turvel
