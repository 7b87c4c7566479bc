#include "season/uSt.h"

#include <QPainter>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/AccessibleTable.h"
#include "widgets/FittedText.h"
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

QRect CellOf(int column, int top) {
  return kColumns[static_cast<std::size_t>(column)].Cell(top, kRowHeight);
}

}  // namespace

TfmSt::TfmSt(ScreenContext& context, QWidget* parent)
    : GameScreen(context, parent),
      cup_(QStringLiteral(":/pictures/cup.png")) {
  setWindowTitle(QStringLiteral("Статистика"));
  for (int season = 0; season < kSeasonCount; ++season) {
    auto* label = new HoverLabel(this);
    const int year = kFirstSeasonYear + season;
    label->setText(QString::number(year));
    MakeBold(label, kTextSize);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(CellOf(0, kFirstYearTop + kYearStep * season));
    label->setAccessibleName(QStringLiteral("График %1 года").arg(year));
    label->setToolTip(QStringLiteral("График"));
    connect(label, &HoverLabel::Hovered, this, [this, year] { SetGraphYear(year); });
    connect(label, &HoverLabel::Pressed, this, [this, year] {
      SetGraphYear(year);
      Sound().PlaySound(kSoundInverse);
      if (ScreenDirectory* screens = Context().Screens) screens->OpenHistoryGraph(graphItem_, graphYear_);
      SetGraphYear(0);
    });
    years_[static_cast<std::size_t>(season)] = label;
  }
  // The painted rows read as a table under the painted column titles; a cup
  // picture is read as what it stands for.
  TableCells cells;
  cells.Rows = [this] { return static_cast<int>(history_.Rows.size()); };
  cells.Columns = [] { return static_cast<int>(ClubHistory::kColumnTitles.size()); };
  cells.Head = [](int column) { return ToQString(ClubHistory::kColumnTitles[static_cast<std::size_t>(column)]); };
  cells.Text = [this](int row, int column) {
    const HistoryRow& shown = history_.Rows[static_cast<std::size_t>(row)];
    switch (column) {
      case 0: return QString::number(shown.Year);
      case 1: return ToQString(shown.League);
      case 2: return shown.PlaceIsCup ? tr("Чемпион") : ToQString(shown.Place);
      default: return shown.CupIsPicture ? tr("Обладатель кубка") : ToQString(shown.Cup);
    }
  };
  cells.Place = [this](int row, int column) {
    const int top = column == 0 ? kFirstYearTop + kYearStep * row : history_.Rows[static_cast<std::size_t>(row)].Top;
    return CellOf(column, top);
  };
  const QRect area = CellOf(0, kTitlesTop).united(CellOf(3, kFirstYearTop + kYearStep * (kSeasonCount - 1)));
  table_ = new AccessibleTable(windowTitle(), this, area, std::move(cells));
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
  SetGraphYear(0);
  table_->setAccessibleName(ToQString(history_.Heading));
  table_->Refilled();
  update();
}

void TfmSt::SetGraphYear(int year) {
  graphYear_ = year;
  const auto colours = YearLabelColours(year);
  for (std::size_t s = 0; s < years_.size(); ++s) years_[s]->SetTextColor(ToQColor(colours[s]));
}

void TfmSt::mouseMoveEvent(QMouseEvent* event) {
  GameScreen::mouseMoveEvent(event);
  SetGraphYear(0);
}

void TfmSt::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  const QString heading = ToQString(history_.Heading);
  painter.setFont(FontToFit(BoldFont(font(), 17), heading, kHeadingPlace.width()));
  painter.setPen(Qt::yellow);
  painter.drawText(kHeadingPlace, Qt::AlignCenter, heading);
  painter.setFont(BoldFont(font(), kTextSize));
  painter.setPen(Qt::cyan);
  for (std::size_t c = 0; c < ClubHistory::kColumnTitles.size(); ++c) {
    painter.drawText(CellOf(static_cast<int>(c), kTitlesTop), Qt::AlignCenter, ToQString(ClubHistory::kColumnTitles[c]));
  }
  painter.setPen(kListText);
  const auto drawCup = [&](int column, int top) {
    const QRect cell = CellOf(column, top);
    painter.drawPixmap(cell.center().x() - kCupPictureSize / 2, top + (kRowHeight - kCupPictureSize) / 2, cup_);
  };
  for (const HistoryRow& row : history_.Rows) {
    painter.drawText(CellOf(1, row.Top), Qt::AlignCenter, ToQString(row.League));
    if (row.PlaceIsCup) {
      drawCup(2, row.Top);
    } else {
      painter.drawText(CellOf(2, row.Top), Qt::AlignCenter, ToQString(row.Place));
    }
    if (row.CupIsPicture) {
      drawCup(3, row.Top);
    } else {
      painter.drawText(CellOf(3, row.Top), Qt::AlignLeft | Qt::AlignVCenter, ToQString(row.Cup));
    }
  }
}

}  // namespace turvel
