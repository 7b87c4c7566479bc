/*
 * Shows one club's history season by season: a painted heading, column titles and rows, plus a
 * year label per season in column 0. Fill takes a ClubHistory from ShowClubHistory and shows only
 * the years it marks visible. It also copies the rows into a GameTable laid over the painted area,
 * so the keyboard and a screen reader can walk them. Hovering a year recolours the labels, and
 * pressing it or choosing its row opens that season's position graph for the same club,
 * graphItem_.
 */
#include "season/uSt.h"

#include <QPainter>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/FittedText.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/HoverLabel.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeadingPlace{10, 10, 593, 26};
constexpr int kTitlesTop = 56;
constexpr int kRowHeight = 22;
// The columns "Год", "Лига", "Место", "Кубок".
constexpr std::array<ColumnPlace, 4> kColumns{{{60, 80}, {170, 110}, {310, 90}, {430, 140}}};
constexpr int kCupPictureSize = 20;
// The year labels, one row per season from kFirstYearTop, kYearStep apart.
constexpr int kFirstYearTop = 90;
constexpr int kYearStep = 25;
constexpr int kTextSize = 15;

// Column 0 holds the year labels, and 1 to 3 the painted league, place and cup; for example,
// CellOf(2, 90) is the place cell of a row starting at 90, kRowHeight tall.
QRect CellOf(int column, int top) {
  return kColumns[static_cast<std::size_t>(column)].Cell(top, kRowHeight);
}

}  // namespace

TfmSt::TfmSt(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent),
      cup_(QStringLiteral(":/pictures/cup.png")) {
  setWindowTitle(tr("Статистика"));
  for (int season = 0; season < kSeasonCount; ++season) {
    auto* label = new HoverLabel(this);
    // A label exists for every one of the kSeasonCount seasons; Fill hides the ones the history
    // leaves out.
    const int year = kFirstSeasonYear + season;
    label->setText(QString::number(year));
    MakeBold(label, kTextSize);
    label->setAlignment(Qt::AlignCenter);
    // Season s sits at kFirstYearTop + kYearStep * s: the third season (s = 2) is at 90 + 50 =
    // 140.
    label->setGeometry(CellOf(0, kFirstYearTop + kYearStep * season));
    label->setAccessibleName(tr("График %1 года").arg(year));
    label->setToolTip(tr("График"));
    connect(label, &HoverLabel::Hovered, this, [this, year] { SetGraphYear(year); });
    connect(label, &HoverLabel::Pressed, this, [this, year] { OpenGraph(year); });
    years_[static_cast<std::size_t>(season)] = label;
  }
  // The painted rows walked as a table under the painted column titles, a
  // cup picture read as what it stands for; Space or Enter on a row opens
  // its season's graph, as a press on its year does.
  QStringList heads;
  for (std::string_view title : ClubHistory::kColumnTitles) heads << Translated("ClubHistory", title);
  // The table covers kYearStep * kSeasonCount pixels from kFirstYearTop, room for every season's
  // row whether it is shown or not.
  table_ = new GameTable(this, windowTitle(), heads, kColumns, kFirstYearTop, kYearStep * kSeasonCount);
  table_->SetRowHeight(kYearStep);
  table_->Model().SetLeadColumn(0);
  table_->SetDrawnByScreen([this](int row, int column) {
    const auto k = static_cast<std::size_t>(row);
    // A row the history lacks falls back to the slot a season of that index would take, so every
    // row still gets a cell.
    return CellOf(column, k < history_.Rows.size() ? history_.Rows[k].Top : kFirstYearTop + kYearStep * row);
  });
  connect(table_, &GameTable::RowChosen, this, [this](int row) {
    const auto k = static_cast<std::size_t>(row);
    // A row past the history's rows opens nothing.
    if (k < history_.Rows.size()) OpenGraph(history_.Rows[k].Year);
  });
  for (HoverLabel* label : years_) GameTable::TakeKeysOf(label);
}

void TfmSt::Open(int graphItem) {
  graphItem_ = graphItem;
  GameScreen::Open();
}

void TfmSt::OnOpen() { Fill(graphItem_); }

void TfmSt::Fill(int graphItem) {
  graphItem_ = graphItem;
  history_ = ShowClubHistory(Context().Game, graphItem);
  for (std::size_t s = 0; s < years_.size(); ++s) years_[s]->setVisible(history_.YearVisible[s]);
  // Clears any hover left from before the refill and recolours every label for no year.
  SetGraphYear(0);
  table_->setAccessibleName(Translated(history_.Heading));
  std::vector<GameRow> rows;
  for (const HistoryRow& shown : history_.Rows) {
    rows.push_back(GameRow::Texts({QString::number(shown.Year), Translated("ClubHistory", shown.League),
                                   shown.PlaceIsCup ? tr("Чемпион") : ToQString(shown.Place),
                                   shown.CupIsPicture ? tr("Обладатель кубка") : Translated("ClubHistory", shown.Cup)}));
  }
  table_->Fill(std::move(rows));
  // The heading and rows are painted from history_, not from the table, so they are repainted
  // here.
  update();
}

void TfmSt::SetGraphYear(int year) {
  graphYear_ = year;
  const auto colours = YearLabelColours(year);
  for (std::size_t s = 0; s < years_.size(); ++s) years_[s]->SetTextColor(ToQColor(colours[s]));
}

void TfmSt::OpenGraph(int year) {
  // graphYear_ holds the year while the graph is open and goes back to 0 once OpenHistoryGraph
  // returns, so no label keeps the hover colour.
  SetGraphYear(year);
  Sound().PlaySound(kSoundInverse);
  Screens().OpenHistoryGraph(graphItem_, graphYear_);
  SetGraphYear(0);
}

void TfmSt::mouseMoveEvent(QMouseEvent* event) {
  GameScreen::mouseMoveEvent(event);
  // Moving over the screen itself, rather than over a year label, clears the hover.
  SetGraphYear(0);
}

void TfmSt::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  const QString heading = Translated(history_.Heading);
  painter.setFont(FontToFit(BoldFont(font(), 17), heading, kHeadingPlace.width()));
  painter.setPen(Qt::yellow);
  painter.drawText(kHeadingPlace, Qt::AlignCenter, heading);
  painter.setFont(BoldFont(font(), kTextSize));
  painter.setPen(Qt::cyan);
  for (std::size_t c = 0; c < ClubHistory::kColumnTitles.size(); ++c) {
    painter.drawText(CellOf(static_cast<int>(c), kTitlesTop), Qt::AlignCenter, Translated("ClubHistory", ClubHistory::kColumnTitles[c]));
  }
  painter.setPen(kListText);
  const auto drawCup = [&](int column, int top) {
    const QRect cell = CellOf(column, top);
    // The picture is centred across the column and down the row: with kRowHeight 22 and a 20-pixel
    // picture, it sits 1 pixel below the row's top.
    painter.drawPixmap(cell.center().x() - kCupPictureSize / 2, top + (kRowHeight - kCupPictureSize) / 2, cup_);
  };
  for (const HistoryRow& row : history_.Rows) {
    painter.drawText(CellOf(1, row.Top), Qt::AlignCenter, Translated("ClubHistory", row.League));
    if (row.PlaceIsCup) {
      drawCup(2, row.Top);
    } else {
      painter.drawText(CellOf(2, row.Top), Qt::AlignCenter, ToQString(row.Place));
    }
    if (row.CupIsPicture) {
      drawCup(3, row.Top);
    } else {
      // The cup text is left-aligned, unlike the centred league and place.
      painter.drawText(CellOf(3, row.Top), Qt::AlignLeft | Qt::AlignVCenter, Translated("ClubHistory", row.Cup));
    }
  }
}

}  // namespace turvel
