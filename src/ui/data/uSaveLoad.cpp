/*
 * Lays out and drives the save/load screen, with one row per save slot holding a numbered button,
 * a title edit and a saved-at label. Each opening stores the mode first; OnOpen then sets the
 * heading, and FillListing rereads the slots from the context's folder, disables every title edit
 * and parks the focus on an inert widget. In load mode a slot button loads that slot at once. In
 * save mode it only opens that slot's title for editing, and Enter in the title saves under the
 * typed text. A success plays its sound, queues a spoken confirmation and closes the screen as
 * accepted.
 */
#include "data/uSaveLoad.h"

#include <QLabel>
#include <cstdio>
#include <string>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeadingPlace{20, 20, 573, 36};
// One row per slot, kSlotStep apart from kFirstSlotTop: button, title, date.
constexpr int kFirstSlotTop = 80;
constexpr int kSlotStep = 46;
// The three places below are relative to a row's top and are translated down by that row's y, so
// slot 3's button sits at (40, 172).
constexpr QRect kSlotButtonPlace{40, 0, 44, 35};
constexpr QRect kTitlePlace{100, 4, 250, 27};
constexpr QRect kSavedAtPlace{370, 4, 220, 27};

}  // namespace

TfmSaveLoad::TfmSaveLoad(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Сохранение и загрузка"));
  heading_ = AddText(this, QString(), QColor(255, 255, 0), 24, kHeadingPlace);
  // Slots count from 1 as the buttons read; i = n - 1 indexes the three arrays of kSaveSlotCount
  // entries.
  for (int n = 1; n <= kSaveSlotCount; ++n) {
    const int y = kFirstSlotTop + kSlotStep * (n - 1);
    const auto i = static_cast<std::size_t>(n - 1);
    slotButtons_[i] = AddCommandButton(QString::number(n), kSlotButtonPlace.translated(0, y));
    slotButtons_[i]->setAccessibleName(tr("Ячейка %1").arg(n));
    // n is captured by value, so each button reports its own slot.
    connect(slotButtons_[i], &ColorButton::clicked, this, [this, n] { OnSlotButton(n); });

    titleEdits_[i] = new QLineEdit(this);
    titleEdits_[i]->setGeometry(kTitlePlace.translated(0, y));
    titleEdits_[i]->setMaxLength(kTitleMaxLength);
    titleEdits_[i]->setAccessibleName(tr("Название игры в ячейке %1").arg(n));
    // White on navy like the game's lists; a disabled title stays readable.
    titleEdits_[i]->setStyleSheet(QStringLiteral(
        "QLineEdit { background: #000080; color: white; border: 1px solid #0000ff; }"
        "QLineEdit:disabled { background: #000040; color: #c8c8c8; border: 1px solid #000080; }"));
    // Enter here is the only path to SaveGame, and an edit is enabled only after its slot button
    // is pressed in save mode.
    connect(titleEdits_[i], &QLineEdit::returnPressed, this, [this, n] { OnTitleEntered(n); });

    savedAtLabels_[i] = new QLabel(this);
    savedAtLabels_[i]->setGeometry(kSavedAtPlace.translated(0, y));
    QPalette white = savedAtLabels_[i]->palette();
    white.setColor(QPalette::WindowText, kListText);
    savedAtLabels_[i]->setPalette(white);
  }
  // FillListing gives the focus to this widget, so no disabled title edit keeps it.
  focusAway_ = new InertFocus(this);
}

void TfmSaveLoad::Open(SaveLoadMode mode) {
  // The mode is stored before the screen opens, because OnOpen builds the heading from mode_.
  SetMode(mode);
  GameScreen::Open();
}

QString TfmSaveLoad::Heading() const { return heading_->text(); }
QString TfmSaveLoad::SavedAtText(int slot) const { return savedAtLabels_[static_cast<std::size_t>(slot - 1)]->text(); }

void TfmSaveLoad::OnOpen() {
  heading_->setText(Translated("SaveSlots", SaveLoadHeading(mode_)));
  // The slots are reread on every opening, so a game saved during an earlier opening is listed.
  FillListing();
  // Said with the title as the window opens: every slot's game or that it is empty.
  QStringList shown;
  for (int n = 1; n <= kSaveSlotCount; ++n) {
    shown << tr("%1: %2").arg(slotButtons_[static_cast<std::size_t>(n - 1)]->accessibleName(), SlotText(n));
  }
  // The description reads as "heading. Ячейка 1: title, date. Ячейка 2: пусто." and so on for
  // every slot.
  setAccessibleDescription(heading_->text() + QStringLiteral(". ") + shown.join(QStringLiteral(". ")));
}

QString TfmSaveLoad::SlotText(int slot) const {
  const auto i = static_cast<std::size_t>(slot - 1);
  // A slot counts as empty only when both texts are empty; a saved game with an empty title reads
  // "без названия, <date>".
  if (savedAtLabels_[i]->text().isEmpty() && titleEdits_[i]->text().isEmpty()) return tr("пусто");
  const QString title = titleEdits_[i]->text().isEmpty() ? tr("без названия") : titleEdits_[i]->text();
  return tr("%1, %2").arg(title, savedAtLabels_[i]->text());
}

void TfmSaveLoad::FillListing() {
  const auto listing = ListSaveSlots(Context().Folder);
  // Only as many slots as the listing returns are filled; an entry that tests false clears both
  // texts of its row.
  for (std::size_t i = 0; i < listing.size(); ++i) {
    titleEdits_[i]->setText(listing[i] ? ToQString(listing[i]->SaveName) : QString());
    savedAtLabels_[i]->setText(listing[i] ? ToQString(listing[i]->SavedAt) : QString());
    titleEdits_[i]->setEnabled(false);
    slotButtons_[i]->setAccessibleDescription(SlotText(static_cast<int>(i) + 1));
  }
  focusAway_->setFocus();
}

void TfmSaveLoad::OnSlotButton(int slot) {
  if (mode_ == SaveLoadMode::Save) {
    Sound().PlaySound(kSoundInverse);
    // Disabling every edit first leaves at most one slot editable, so pressing a second slot's
    // button moves the editing there.
    for (QLineEdit* edit : titleEdits_) edit->setEnabled(false);
    QLineEdit* edit = TitleEdit(slot);
    edit->setEnabled(true);
    edit->setFocus();
    // The old title is selected: typing replaces it, the arrow keys still edit it.
    edit->selectAll();
    return;
  }
  FileFault fault;
  std::string worldFaults;
  const MessageCode refusal = LoadGame(Context().Game, Context().Folder, slot, &fault, &worldFaults);
  // This refusal still counts as a load: the message is shown, and the code falls through to the
  // load sound and the closing.
  if (refusal == kMessageWorldUnreadable) {
    // The game is loaded, in the built-in world: the player is told why.
    std::fputs(("turvel: the saved game's world cannot be read, it is shown in the built-in world:\n" + worldFaults).c_str(),
               stderr);
    Context().ShowMessage(refusal);
  } else if (refusal != kMessageNone) {
    std::fprintf(stderr, "turvel: cannot load slot %d: %s\n", slot, fault.Detail.c_str());
    Context().ShowMessage(refusal, FileFaultText(fault));
    return;
  }
  Sound().PlaySound(kSoundLoad);
  SayOnClose(tr("Игра загружена"));
  done(QDialog::Accepted);
}

void TfmSaveLoad::OnTitleEntered(int slot) {
  QLineEdit* edit = TitleEdit(slot);
  FileFault fault;
  const MessageCode refusal = SaveGame(Context().Game, Context().Folder, slot, edit->text().toStdString(), &fault);
  // The edit is disabled whether the save succeeded or not; after a failure the slot's button must
  // be pressed again to retry.
  edit->setEnabled(false);
  if (refusal != kMessageNone) {
    std::fprintf(stderr, "turvel: cannot save slot %d: %s\n", slot, fault.Detail.c_str());
    Context().ShowMessage(refusal, FileFaultText(fault));
    return;
  }
  Sound().PlaySound(kSoundSave);
  SayOnClose(tr("Игра сохранена"));
  done(QDialog::Accepted);
}

}  // namespace turvel
