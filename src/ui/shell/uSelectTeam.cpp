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

TfmSelectTeam::TfmSelectTeam(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Выберите свою команду"));
  AddText(this, QStringLiteral("Выберите свою команду"), QColor(255, 255, 0), 22, {20, 14, 573, 32});
  auto* list = new ColumnList(this);
  list->setGeometry(120, 56, 373, 16 * 20 + 4);
  clubs_ = list;
  for (int c = 1; c <= kClubCount; ++c) clubs_->addItem(ToQString(ClubNames(c)));
  connect(list, &ColumnList::pressed, this, [this] { Sound().PlaySound(kSoundClick); });

  take_ = AddLink(QStringLiteral("Взять"), 280, 384);
  MakeBold(take_, 18);
  take_->adjustSize();
  connect(take_, &LinkLabel::Pressed, this, &TfmSelectTeam::OnTake);
}

void TfmSelectTeam::showEvent(QShowEvent* event) {
  GameScreen::showEvent(event);
  clubs_->setCurrentRow(-1);
  clubs_->clearSelection();
  Links().Highlight(0);
}

void TfmSelectTeam::OnTake() {
  const QList<QListWidgetItem*> chosen = clubs_->selectedItems();
  if (chosen.isEmpty()) return;  // nothing chosen: "Взять" does nothing
  const int row = clubs_->row(chosen.front());
  Sound().PlaySound(kSoundInverse);
  StartGameWithClub(Context().Game, row + 1);
  done(QDialog::Accepted);
}

}  // namespace turvel
