#include "season/uGraphMonitor.h"

#include <QPainter>

#include "widgets/AccessibleTable.h"
#include "widgets/FittedText.h"
#include "widgets/GameColors.h"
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
constexpr QRect kPlaceScaleArea{24, 80, 26, 262};  // the place numbers left of the axis

QPoint ToQPoint(const Point& point) { return {point.X, point.Y}; }

}  // namespace

TfmGraphMonitor::TfmGraphMonitor(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Графики"));
  // The curve's text alternative: the place after each round, a round not
  // played left empty; the heading and the year line name it.
  TableCells rounds;
  rounds.Rows = [] { return kRoundsPerSeason; };
  rounds.Columns = [] { return 2; };
  rounds.Head = [](int column) {
    return ToQString(column == 0 ? PositionGraph::kRoundAxisTitle : PositionGraph::kPlaceAxisTitle);
  };
  rounds.Text = [this](int row, int column) {
    if (column == 0) return LabelText(kLeagueSize + row);
    return ToQString(graph_.PlaceAfterRound[static_cast<std::size_t>(row)]);
  };
  rounds_ = new AccessibleTable(windowTitle(), this, kCurveArea, std::move(rounds));
  // The place scale along the left axis.
  TableCells scale;
  scale.Rows = [] { return kLeagueSize; };
  scale.Columns = [] { return 1; };
  scale.Head = [](int) { return ToQString(PositionGraph::kPlaceAxisTitle); };
  scale.Text = [this](int row, int) { return LabelText(row); };
  new AccessibleTable(ToQString(PositionGraph::kPlaceAxisTitle), this, kPlaceScaleArea, std::move(scale));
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
  rounds_->setAccessibleName(ToQString(graph_.Heading) + QLatin1Char(' ') + ToQString(graph_.YearLine));
  rounds_->Refilled();
  update();
}

void TfmGraphMonitor::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::yellow);
  const QString heading = ToQString(graph_.Heading);
  painter.setFont(FontToFit(BoldFont(font(), 16), heading, kHeadingPlace.width()));
  painter.drawText(kHeadingPlace, Qt::AlignCenter, heading);
  painter.setFont(BoldFont(font(), 14));
  painter.drawText(kYearPlace, Qt::AlignCenter, ToQString(graph_.YearLine));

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
  painter.drawText(kPlaceTitleAt, ToQString(PositionGraph::kPlaceAxisTitle));
  painter.drawText(kRoundTitleAt, ToQString(PositionGraph::kRoundAxisTitle));

  if (graph_.Curve.size() >= 2) {
    painter.setPen(ToQColor(PositionGraph::kCurveColour));  // a plain line, one pixel wide
    for (std::size_t k = 1; k < graph_.Curve.size(); ++k) {
      painter.drawLine(ToQPoint(graph_.Curve[k - 1]), ToQPoint(graph_.Curve[k]));
    }
  }
}

}  // namespace turvel
