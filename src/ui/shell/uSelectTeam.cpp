#include "shell/uSelectTeam.h"

#include <QListWidget>

#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "shell/ClubChoice.h"
#include "widgets/ColumnList.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeadingPlace{20, 14, 573, 32};
constexpr int kRowsPerColumn = kClubCount / 2;  // the 32 clubs in two columns, all in sight
constexpr int kColumnWidth = 246;               // room for the longest club entry
// Two pixels beyond the rows: the list starts a new column only past its last pixel.
constexpr QRect kListPlace{60, 56, 2 * kColumnWidth, kRowsPerColumn * ColumnList::kRowHeight + 2};
constexpr QPoint kTakePlace{280, 384};

}  // namespace

TfmSelectTeam::TfmSelectTeam(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Выберите свою команду"));
  AddText(this, tr("Выберите свою команду"), QColor(255, 255, 0), 22, kHeadingPlace);
  auto* list = new ColumnList(this);
  list->setGeometry(kListPlace);
  // Table order down the first column, then down the second; no scrolling.
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);
  list->setGridSize({kColumnWidth, ColumnList::kRowHeight});
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Focused by Tab alone: a click leaves no focus band on a row that is not chosen.
  list->KeepTabStop();
  list->setAccessibleName(tr("Команды"));
  clubs_ = list;
  for (int c = 1; c <= kClubCount; ++c) clubs_->addItem(ToQString(ClubNames(c)));
  connect(list, &ColumnList::RowChosen, this, [this] { Sound().PlaySound(kSoundClick); });

  take_ = AddLink(tr("Взять"), kTakePlace.x(), kTakePlace.y());
  MakeBold(take_, 18);
  take_->adjustSize();
  connect(take_, &LinkLabel::Pressed, this, &TfmSelectTeam::OnTake);
}

void TfmSelectTeam::OnOpen() {
  clubs_->setCurrentRow(-1);
  clubs_->clearSelection();
  // Said with the title as the window opens, and by the list when it has the focus.
  const QString current = tr("Ваша команда: %1").arg(ToQString(ClubNames(Context().Game.ClubOf(Context().Game.UserTeam))));
  setAccessibleDescription(current);
  clubs_->setAccessibleDescription(current);
}

void TfmSelectTeam::OnTake() {
  const QList<QListWidgetItem*> chosen = clubs_->selectedItems();
  if (chosen.isEmpty()) return;  // nothing chosen: "Взять" does nothing
  const int row = clubs_->row(chosen.front());
  Sound().PlaySound(kSoundInverse);
  StartGameWithClub(Context().Game, row + 1);
  SayOnClose(tr("Новая игра за команду %1").arg(ToQString(ClubNames(Context().Game.ClubOf(Context().Game.UserTeam)))));
  done(QDialog::Accepted);
}

}  // namespace turvel
