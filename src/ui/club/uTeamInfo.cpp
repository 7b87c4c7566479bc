/*
 * Shows another club's squad read-only, with buttons to its history and its calendar. The
 * constructor builds the name and city, right-hand caption and value pairs through the addCaption
 * lambda, and a player table in which no column takes clicks. Open stores the standing position
 * and calls GameScreen::Open, whose OnOpen calls Fill with it; Fill can also be called on its own.
 * Fill keeps the slot and the standing position that CreateInfoTable returns. The history button
 * later uses the standing position, and the calendar button uses the slot.
 */
#include "club/uTeamInfo.h"

#include "club/SquadTable.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/ColorButton.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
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
// The table's head line starts at x 10, y 62, drawn in 11-pixel letters.
constexpr int kTableLeft = 10;
constexpr int kTablePixels = 11;
constexpr int kHeadTop = 62;
// The club's lines on the right: captions, a gap, and values wide enough
// for "Крепость" and the largest rating.
constexpr int kCaptionLeft = 402;
// Captions are right-aligned in x 402..518 and values left-aligned from x 526, leaving an 8-pixel
// gap. The tactic row is at y 80 and the ratings at 110, 134, 158 and 182, all 24 pixels tall, so
// the last one ends at 206, above the history button at 240.
constexpr int kCaptionWidth = 116;
constexpr int kValueLeft = 526;
constexpr int kValueWidth = 78;
constexpr int kTacticTop = 80;
constexpr int kFirstRatingTop = 110;
constexpr int kLineHeight = 24;
constexpr QRect kHistoryButtonPlace{436, 240, 150, 35};
constexpr QRect kCalendarButtonPlace{436, 290, 150, 35};
constexpr std::array<const char*, 4> kRatingCaptions{
    QT_TRANSLATE_NOOP("turvel::TfmTeamInfo", "Вратарь :"), QT_TRANSLATE_NOOP("turvel::TfmTeamInfo", "Защита :"),
    QT_TRANSLATE_NOOP("turvel::TfmTeamInfo", "Полузащита :"), QT_TRANSLATE_NOOP("turvel::TfmTeamInfo", "Атака :")};
constexpr int kTextSize = 14;

}  // namespace

TfmTeamInfo::TfmTeamInfo(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Команда"));
  name_ = AddText(this, QString(), Qt::yellow, 20, kNamePlace);
  city_ = AddText(this, QString(), Qt::yellow, 14, kCityPlace);
  // Adds a right-aligned caption and its empty value label on one line at top, and returns the
  // value label for filling later.
  const auto addCaption = [this](const QString& caption, int top) {
    QLabel* captionLabel = AddText(this, caption, Qt::cyan, kTextSize, {kCaptionLeft, top, kCaptionWidth, kLineHeight});
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* value = AddText(this, QString(), kListText, kTextSize, {kValueLeft, top, kValueWidth, kLineHeight});
    value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelFigure(value, {captionLabel});
    return value;
  };
  tactic_ = addCaption(tr("Тактика :"), kTacticTop);
  for (std::size_t k = 0; k < ratings_.size(); ++k) {
    ratings_[k] = addCaption(tr(kRatingCaptions[k]), kFirstRatingTop + static_cast<int>(k) * kLineHeight);
  }

  // The table's readable title is its own "Игроки команды", not the window title, and its columns
  // use kColumnWidths at kTablePixels.
  players_ = std::make_unique<SquadTableView>(this, tr("Игроки команды"), kTeamInfoColumns,
                                              QPoint(kTableLeft, kHeadTop), kColumnWidths, kTablePixels);
  players_->CentreNameHead();
  // Only read here: no row is chosen.
  for (int column = 0; column < players_->ColumnCount(); ++column) players_->Table()->SetClickable(column, false);

  historyButton_ = AddCommandButton(tr("Статистика"), kHistoryButtonPlace);
  historyButton_->setAccessibleName(historyButton_->text());
  connect(historyButton_, &ColorButton::clicked, this, [this] { OnHistory(); });
  calendarButton_ = AddCommandButton(tr("Календарь"), kCalendarButtonPlace);
  calendarButton_->setAccessibleName(calendarButton_->text());
  connect(calendarButton_, &ColorButton::clicked, this, [this] { OnCalendar(); });
}

void TfmTeamInfo::Open(int standingPosition) {
  // The position is stored before GameScreen::Open, because OnOpen reads it back to fill the
  // screen.
  standingPosition_ = standingPosition;
  GameScreen::Open();
}

void TfmTeamInfo::OnOpen() { Fill(standingPosition_); }

void TfmTeamInfo::Fill(int standingPosition) {
  const TeamInfo info = CreateInfoTable(Context().Game, standingPosition);
  // The returned slot and standing position replace the stored ones; the two buttons rely on them.
  slot_ = info.Slot;
  standingPosition_ = info.StandingPosition;
  SetElidedText(name_, ToQString(info.ClubName));
  SetElidedText(city_, Translated(info.CityLine));
  // An empty tactic leaves the label as it was.
  if (!info.Tactic.empty()) tactic_->setText(Translated("LeagueData", info.Tactic));
  for (std::size_t k = 0; k < ratings_.size(); ++k) ratings_[k]->setText(ToQString(info.Ratings[k]));
  players_->Fill(info.Table);
  // Said with the title as the window opens: whose players these are.
  setAccessibleDescription(QStringLiteral("%1. %2").arg(WholeText(name_), WholeText(city_)));
}

QStringList TfmTeamInfo::Ratings() const {
  QStringList texts;
  // The visible texts in goalkeeper, defence, midfield, attack order.
  for (const QLabel* rating : ratings_) texts << rating->text();
  return texts;
}

QStringList TfmTeamInfo::Column(int column) const {
  // The head comes first, then the column's cells. A table of n rows gives n + 1 strings.
  return QStringList{players_->Header(column)} + players_->ColumnTexts(column);
}

void TfmTeamInfo::OnHistory() {
  Sound().PlaySound(kSoundClick);
  // The history screen is opened by standing position, while the calendar below is opened by
  // TeamSlot.
  Screens().OpenClubHistory(standingPosition_);
}

void TfmTeamInfo::OnCalendar() {
  Sound().PlaySound(kSoundClick);
  Screens().OpenCalendar(slot_);
}

}  // namespace turvel
