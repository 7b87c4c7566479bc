#include "season/uGraphMonitor.h"

#include <QPainter>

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

QPoint ToQPoint(const Point& point) { return {point.X, point.Y}; }

}  // namespace

TfmGraphMonitor::TfmGraphMonitor(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(QStringLiteral("Графики"));
}

void TfmGraphMonitor::Open(int graphItem, int graphYear) {
  graphItem_ = graphItem;
  graphYear_ = graphYear;
  GameScreen::Open();
}

void TfmGraphMonitor::OnOpen() { Fill(graphItem_, graphYear_); }

void TfmGraphMonitor::Fill(int graphItem, int graphYear) {
  graph_ = BuildPositionGraph(Context().Game, graphItem, graphYear);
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
