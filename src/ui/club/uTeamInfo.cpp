#include "club/uTeamInfo.h"

#include "club/SquadTable.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/AccessibleTable.h"
#include "widgets/ColorButton.h"
#include "widgets/ColumnList.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kNamePlace{16, 8, 580, 26};
constexpr QRect kCityPlace{16, 34, 580, 20};
// The player table: widths of its columns left to right, from kTableLeft,
// each wide enough for its head and the longest text a save may hold (a
// skill of " 999.9"), in letters of kTablePixels as on the squad screen.
constexpr std::array<int, kTeamInfoColumns.size()> kColumnWidths{42, 160, 41, 41, 41, 41, 26};
constexpr int kTableLeft = 10;
constexpr int kTablePixels = 11;
constexpr int kHeadTop = 62;
constexpr int kHeadHeight = 18;
constexpr int kListTop = 80;
// The club's lines on the right: captions, a gap, and values wide enough
// for "Крепость" and the largest rating.
constexpr int kCaptionLeft = 402;
constexpr int kCaptionWidth = 116;
constexpr int kValueLeft = 526;
constexpr int kValueWidth = 78;
constexpr int kTacticTop = 80;
constexpr int kFirstRatingTop = 110;
constexpr int kLineHeight = 24;
constexpr QRect kHistoryButtonPlace{436, 240, 150, 35};
constexpr QRect kCalendarButtonPlace{436, 290, 150, 35};
constexpr std::array<const char*, 4> kRatingCaptions{"Вратарь :", "Защита :", "Полузащита :", "Атака :"};
constexpr int kTextSize = 14;

}  // namespace

TfmTeamInfo::TfmTeamInfo(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Команда"));
  name_ = AddText(this, QString(), Qt::yellow, 20, kNamePlace);
  city_ = AddText(this, QString(), Qt::yellow, 14, kCityPlace);
  const auto addCaption = [this](const QString& caption, int top) {
    QLabel* captionLabel = AddText(this, caption, Qt::cyan, kTextSize, {kCaptionLeft, top, kCaptionWidth, kLineHeight});
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* value = AddText(this, QString(), kListText, kTextSize, {kValueLeft, top, kValueWidth, kLineHeight});
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelFigure(value, {captionLabel});
    return value;
  };
  tactic_ = addCaption(QStringLiteral("Тактика :"), kTacticTop);
  for (std::size_t k = 0; k < ratings_.size(); ++k) {
    ratings_[k] = addCaption(ToQString(kRatingCaptions[k]), kFirstRatingTop + static_cast<int>(k) * kLineHeight);
  }

  auto* inert = new InertFocus(this);
  int x = kTableLeft;
  for (std::size_t k = 0; k < kColumnWidths.size(); ++k) {
    const int width = kColumnWidths[k];
    heads_.push_back(AddText(this, QString(), Qt::cyan, kTablePixels, {x, kHeadTop, width, kHeadHeight}));
    AccessibleTable::ReadThroughTable(heads_.back());  // read as the table's column head
    auto* column = new ColumnList(this);
    QFont letters = column->font();
    letters.setPixelSize(kTablePixels);
    column->setFont(letters);
    column->setGeometry(x, kListTop, width, kSquadTableRows * ColumnList::kRowHeight);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->PassFocusTo(inert);
    column->setUniformItemSizes(true);  // every row is one line: no measuring of each item
    // The separator's dashes run wider than this narrower name column: they
    // are cut at its edge as a dashed line instead of ending in "…".
    if (kTeamInfoColumns[k] == SquadColumn::Name) column->setTextElideMode(Qt::ElideNone);
    column->setAccessibleName(QStringLiteral("Игроки команды"));
    columns_.push_back(column);
    x += width;
  }
  playersTable_ = AccessibleTable::OverLists(QStringLiteral("Игроки команды"), this, columns_,
                             [this](int column) { return heads_[static_cast<std::size_t>(column)]->text(); });

  historyButton_ = AddCommandButton(QStringLiteral("Статистика"), kHistoryButtonPlace);
  historyButton_->setAccessibleName(historyButton_->text());
  connect(historyButton_, &ColorButton::clicked, this, [this] { OnHistory(); });
  calendarButton_ = AddCommandButton(QStringLiteral("Календарь"), kCalendarButtonPlace);
  calendarButton_->setAccessibleName(calendarButton_->text());
  connect(calendarButton_, &ColorButton::clicked, this, [this] { OnCalendar(); });
}

void TfmTeamInfo::Open(int standingPosition) {
  standingPosition_ = standingPosition;
  GameScreen::Open();
}

void TfmTeamInfo::OnOpen() { Fill(standingPosition_); }

void TfmTeamInfo::Fill(int standingPosition) {
  const TeamInfo info = CreateInfoTable(Context().Game, standingPosition);
  slot_ = info.Slot;
  standingPosition_ = info.StandingPosition;
  name_->setText(ToQString(info.ClubName));
  city_->setText(ToQString(info.CityLine));
  if (!info.Tactic.empty()) tactic_->setText(ToQString(info.Tactic));
  for (std::size_t k = 0; k < ratings_.size(); ++k) ratings_[k]->setText(ToQString(info.Ratings[k]));
  for (std::size_t c = 0; c < columns_.size() && c < info.Table.size(); ++c) {
    const TableColumn& column = info.Table[c];
    heads_[c]->setText(ToQString(column.Header));
    // The table always has the same rows: their texts are replaced in place.
    if (columns_[c]->count() != static_cast<int>(column.Rows.size())) {
      columns_[c]->clear();
      for (std::size_t row = 0; row < column.Rows.size(); ++row) columns_[c]->addItem(QString());
    }
    for (std::size_t row = 0; row < column.Rows.size(); ++row) {
      columns_[c]->item(static_cast<int>(row))->setText(ToQString(column.Rows[row]));
    }
  }
  playersTable_->Refilled();
}

QStringList TfmTeamInfo::Ratings() const {
  QStringList texts;
  for (const QLabel* rating : ratings_) texts << rating->text();
  return texts;
}

QStringList TfmTeamInfo::Column(int column) const {
  const ColumnList* list = columns_[static_cast<std::size_t>(column)];
  QStringList texts{heads_[static_cast<std::size_t>(column)]->text()};
  for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text();
  return texts;
}

void TfmTeamInfo::OnHistory() {
  Sound().PlaySound(kSoundClick);
  if (ScreenDirectory* screens = Context().Screens) screens->OpenClubHistory(standingPosition_);
}

void TfmTeamInfo::OnCalendar() {
  Sound().PlaySound(kSoundClick);
  if (ScreenDirectory* screens = Context().Screens) screens->OpenCalendar(slot_);
}

}  // namespace turvel
