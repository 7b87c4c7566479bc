#include "season/uGraphMonitor.h"

#include <QPainter>

#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr QRect kHeadingPlace{10, 8, 593, 24};
constexpr QRect kYearPlace{10, 32, 593, 22};
constexpr QPoint kPlaceTitleAt{12, 66};   // "Место", above the place labels
constexpr QPoint kRoundTitleAt{566, 346};  // "Тур", past the end of the round axis
constexpr int kLabelSize = 10;
constexpr QRect kCurveArea{50, 80, 511, 280};      // the axes, the grid, the curve and the round numbers
// The table's two columns, "Тур" and "Место"; the screen draws their cells along the curve.
constexpr std::array<ColumnPlace, 2> kTableColumns{{{kCurveArea.x(), 40}, {kCurveArea.x() + 40, 40}}};
constexpr int kTableRowHeight = kCurveArea.height() / kRoundsPerSeason;  // every round's row within the area
constexpr int kPointMark = 9;  // the side of the square the focus mark draws around a point of the curve

QPoint ToQPoint(const Point& point) { return {point.X, point.Y}; }

}  // namespace

TfmGraphMonitor::TfmGraphMonitor(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Графики"));
  // The curve's text alternative: the place after each round, a round not
  // played left empty; the heading and the year line name it.
  const QStringList heads{Translated("ClubHistory", PositionGraph::kRoundAxisTitle),
                          Translated("ClubHistory", PositionGraph::kPlaceAxisTitle)};
  rounds_ = new GameTable(this, windowTitle(), heads, kTableColumns, kCurveArea.y(), kCurveArea.height());
  rounds_->SetRowHeight(kTableRowHeight);
  rounds_->Model().SetLeadColumn(0);
  rounds_->SetDrawnByScreen([this](int row, int column) { return DrawnCell(row + 1, column); });
}

QRect TfmGraphMonitor::DrawnCell(int round, int column) const {
  const auto point = static_cast<std::size_t>(round);  // the curve starts before the first round
  if (column == 1 && point < graph_.Curve.size()) {
    const Point& at = graph_.Curve[point];
    return {at.X - kPointMark / 2, at.Y - kPointMark / 2, kPointMark, kPointMark};
  }
  const auto label = static_cast<std::size_t>(kLeagueSize + round - 1);
  if (label >= graph_.Labels.size()) return {};
  const QFontMetrics metrics(BoldFont(font(), kLabelSize));
  const GraphLabel& shown = graph_.Labels[label];
  return {shown.At.X - 2, shown.At.Y - 1, metrics.horizontalAdvance(ToQString(shown.Text)) + 4, metrics.height() + 2};
}

QString TfmGraphMonitor::LabelText(int index) const {
  const auto k = static_cast<std::size_t>(index);
  return k < graph_.Labels.size() ? ToQString(graph_.Labels[k].Text) : QString();
}

void TfmGraphMonitor::Open(int graphItem, int graphYear) {
  graphItem_ = graphItem;
  graphYear_ = graphYear;
  GameScreen::Open();
}

void TfmGraphMonitor::OnOpen() { Fill(graphItem_, graphYear_); }

void TfmGraphMonitor::Fill(int graphItem, int graphYear) {
  graph_ = BuildPositionGraph(Context().Game, graphItem, graphYear);
  rounds_->setAccessibleName(Translated(graph_.Heading) + QLatin1Char(' ') + Translated(graph_.YearLine));
  std::vector<GameRow> rows;
  for (int round = 0; round < kRoundsPerSeason; ++round) {
    rows.push_back(GameRow::Texts(
        {LabelText(kLeagueSize + round), ToQString(graph_.PlaceAfterRound[static_cast<std::size_t>(round)])}));
  }
  rounds_->Fill(std::move(rows));
  update();
}

void TfmGraphMonitor::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::yellow);
  const QString heading = Translated(graph_.Heading);
  painter.setFont(FontToFit(BoldFont(font(), 16), heading, kHeadingPlace.width()));
  painter.drawText(kHeadingPlace, Qt::AlignCenter, heading);
  painter.setFont(BoldFont(font(), 14));
  painter.drawText(kYearPlace, Qt::AlignCenter, Translated(graph_.YearLine));

  painter.setPen(ToQColor(PositionGraph::kGridColour));
  for (const GraphLine& line : graph_.Grid) painter.drawLine(ToQPoint(line.From), ToQPoint(line.To));
  painter.setPen(ToQColor(PositionGraph::kAxisColour));
  for (const GraphLine& line : graph_.Axes) painter.drawLine(ToQPoint(line.From), ToQPoint(line.To));

  painter.setFont(BoldFont(font(), kLabelSize));
  const QFontMetrics metrics(painter.font());
  for (const GraphLabel& label : graph_.Labels) {
    painter.drawText(label.At.X, label.At.Y + metrics.ascent(), ToQString(label.Text));
  }
  painter.setPen(Qt::cyan);
  painter.setFont(BoldFont(font(), 12));
  painter.drawText(kPlaceTitleAt, Translated("ClubHistory", PositionGraph::kPlaceAxisTitle));
  painter.drawText(kRoundTitleAt, Translated("ClubHistory", PositionGraph::kRoundAxisTitle));

  if (graph_.Curve.size() >= 2) {
    painter.setPen(ToQColor(PositionGraph::kCurveColour));  // a plain line, one pixel wide
    for (std::size_t k = 1; k < graph_.Curve.size(); ++k) {
      painter.drawLine(ToQPoint(graph_.Curve[k - 1]), ToQPoint(graph_.Curve[k]));
    }
  }
}

}  // namespace turvel
