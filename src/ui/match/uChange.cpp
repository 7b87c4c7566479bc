#include "match/uChange.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHideEvent>
#include <algorithm>

#include "data/SoundNames.h"
#include "match/MatchController.h"
#include "media/SoundInterface.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/LinkLabel.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kNamePixels = 11;         ///< the names' usual font size
constexpr int kSmallestNamePixels = 7;  ///< long names shrink the font down to this
constexpr int kNameMargin = 4;          ///< room the list keeps on either side of a name
constexpr int kLineHeight = 12;         ///< small enough for eleven lines
constexpr QRect kStartingPlace{6, 6, 131, 134};
constexpr QRect kReservesPlace{143, 6, 131, 134};
constexpr QPoint kReplaceAt{30, 143};
constexpr QPoint kExitAt{190, 143};

void SetLinkFont(LinkLabel* link, bool underlined) {
  QFont font = BoldFont(link->font());
  font.setUnderline(underlined);
  link->setFont(font);
}

/// One list of names, white on navy, as a table of one column headed `head`.
GameTable* AddList(QWidget* parent, const QRect& place, const QString& head) {
  const ColumnPlace column{place.x(), place.width()};
  auto* list = new GameTable(parent, head, {head}, std::span(&column, 1), place.y(), place.height());
  list->SetRowHeight(kLineHeight);
  list->SetFramesCurrentCell(true);
  list->SetSelectsChosenRow(true);
  list->SetSelectionShown(0, true);
  list->setTextElideMode(Qt::ElideRight);  // a name too wide ends in "...", read whole from the model
  // As in a list box, the selected line follows the arrows.
  QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
                   [list](const QModelIndex& current) {
                     if (current.isValid()) list->SelectRows({current.row()});
                   });
  return list;
}

}  // namespace

TfmChange::TfmChange(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent,
                 {.Width = kWidth, .Height = kHeight, .Text = std::nullopt, .HasCloseButton = false,
                  .StaysOnTop = true}) {
  setWindowTitle(tr("Замена игроков"));

  starting_ = AddList(this, kStartingPlace, tr("Игроки на поле"));
  reserves_ = AddList(this, kReservesPlace, tr("Запасные"));
  for (GameTable* list : {starting_, reserves_}) {
    connect(list, &GameTable::RowChosen, this, [this, list] { LineChosen(list); });
  }

  replace_ = new LinkLabel(tr("Заменить"), this);
  exit_ = new LinkLabel(tr("Выход"), this);
  for (LinkLabel* link : {replace_, exit_}) {
    SetLinkFont(link, false);
    link->installEventFilter(this);
  }
  replace_->move(kReplaceAt);
  replace_->adjustSize();
  exit_->move(kExitAt);
  exit_->adjustSize();
  connect(replace_, &LinkLabel::Pressed, this, &TfmChange::Replace);
  connect(exit_, &LinkLabel::Pressed, this, [this] {
    Sound().PlaySound(kSoundClick);
    done(QDialog::Rejected);
  });
}

void TfmChange::Fill() {
  const SubstitutionLists& lists = controller_->Lists();
  const auto rowsOf = [](const std::vector<std::string>& names) {
    std::vector<GameRow> rows;
    for (const std::string& name : names) rows.push_back(GameRow::Texts({ToQString(name)}));
    return rows;
  };
  starting_->Fill(rowsOf(lists.Starting));
  reserves_->Fill(rowsOf(lists.Reserves));
  for (GameTable* list : {starting_, reserves_}) {
    FitNames(list);
    list->SelectRows({0});
    list->SetCurrentRow(0);
  }
}

void TfmChange::FitNames(GameTable* list) {
  const int room = list->width() - 2 * kNameMargin;
  QFont names = list->font();
  for (int pixels = kNamePixels; pixels >= kSmallestNamePixels; --pixels) {
    names.setPixelSize(pixels);
    const QFontMetrics metrics(names);
    int widest = 0;
    for (int row = 0; row < list->Model().rowCount(); ++row) {
      widest = std::max(widest, metrics.horizontalAdvance(list->Model().Cell(row, 0).Text));
    }
    if (widest <= room) break;
  }
  // The names keep their kerning, as the lists always drew them.
  names.setStyleStrategy(QFont::PreferDefault);
  list->setFont(names);
}

void TfmChange::LineChosen(GameTable* list) {
  Sound().PlaySound(kSoundClick);
  // A line chosen in one list hands the keyboard to the other, as a press does.
  (list == starting_ ? reserves_ : starting_)->setFocus(Qt::OtherFocusReason);
}

void TfmChange::Replace() {
  controller_->ConfirmSubstitution(starting_->SelectedRow() + 1, reserves_->SelectedRow() + 1);
  Fill();
  done(QDialog::Accepted);
}

void TfmChange::UnderlineLink(LinkLabel* link) {
  SetLinkFont(replace_, link == replace_);
  SetLinkFont(exit_, link == exit_);
}

bool TfmChange::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && (watched == replace_ || watched == exit_)) {
    UnderlineLink(static_cast<LinkLabel*>(watched));
  } else if (event->type() == QEvent::Leave && (watched == replace_ || watched == exit_)) {
    UnderlineLink(nullptr);
  }
  return GameScreen::eventFilter(watched, event);
}

void TfmChange::Open(MatchController& match) {
  controller_ = &match;
  GameScreen::Open();
}

void TfmChange::OnOpen() {
  Fill();
  starting_->setFocus(Qt::OtherFocusReason);
}

void TfmChange::showEvent(QShowEvent* event) {
  GameScreen::showEvent(event);
  if (event->spontaneous()) return;
  adjustPosition(parentWidget());
  setAttribute(Qt::WA_Moved, false);  // the next showing is placed over the window again
}

void TfmChange::OnCloseButton() { done(QDialog::Rejected); }

void TfmChange::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) UnderlineLink(nullptr);
  GameScreen::hideEvent(event);
}

}  // namespace turvel
