#include "shell/uSelectTeam.h"

#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "shell/ClubChoice.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeadingPlace{20, 14, 573, 32};
constexpr int kRowsPerColumn = kClubCount / 2;  // the 32 clubs in two columns, all in sight
// The clubs in table order down the first column, then down the second;
// each column has room for the longest club entry.
constexpr std::array<ColumnPlace, 2> kClubColumns{{{60, 246}, {306, 246}}};
constexpr int kListTop = 56;
constexpr QPoint kTakePlace{280, 384};

}  // namespace

TfmSelectTeam::TfmSelectTeam(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Выберите свою команду"));
  AddText(this, tr("Выберите свою команду"), QColor(255, 255, 0), 22, kHeadingPlace);
  clubs_ = new GameTable(this, tr("Команды"), {QString(), QString()}, kClubColumns, kListTop,
                         kRowsPerColumn * GameTable::kRowHeight + 2);
  clubs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  clubs_->SetChoosesCells(true);
  for (int column = 0; column < 2; ++column) clubs_->SetSelectionShown(column, true);
  std::vector<GameRow> rows(kRowsPerColumn);
  for (int club = 1; club <= kClubCount; ++club) {
    rows[static_cast<std::size_t>((club - 1) % kRowsPerColumn)].Cells.emplace_back(ToQString(ClubNames(club)));
  }
  clubs_->Fill(std::move(rows));
  connect(clubs_, &GameTable::RowChosen, this, [this] { Sound().PlaySound(kSoundClick); });

  take_ = AddLink(tr("Взять"), kTakePlace.x(), kTakePlace.y());
  MakeBold(take_, 18);
  take_->adjustSize();
  connect(take_, &LinkLabel::Pressed, this, &TfmSelectTeam::OnTake);
}

void TfmSelectTeam::OnOpen() {
  clubs_->SelectRows({});
  clubs_->setCurrentIndex({});
  // Said with the title as the window opens, and by the list when it has the focus.
  const QString current = tr("Ваша команда: %1").arg(ToQString(ClubNames(Context().Game.ClubOf(Context().Game.UserTeam))));
  setAccessibleDescription(current);
  clubs_->setAccessibleDescription(current);
}

int TfmSelectTeam::ChosenClub() const {
  const QModelIndex chosen = clubs_->SelectedCell();
  return chosen.isValid() ? chosen.column() * kRowsPerColumn + chosen.row() + 1 : 0;
}

QModelIndex TfmSelectTeam::ClubCell(int club) const {
  return clubs_->Model().index((club - 1) % kRowsPerColumn, (club - 1) / kRowsPerColumn);
}

void TfmSelectTeam::OnTake() {
  const int club = ChosenClub();
  if (club == 0) return;  // nothing chosen: "Взять" does nothing
  Sound().PlaySound(kSoundInverse);
  StartGameWithClub(Context().Game, club);
  SayOnClose(tr("Новая игра за команду %1").arg(ToQString(ClubNames(Context().Game.ClubOf(Context().Game.UserTeam)))));
  done(QDialog::Accepted);
}

}  // namespace turvel
