/*
 * Shows one league's table: painted cyan heads, a GameTable of the rows inside a white frame, and
 * a link to the results grid. Fill builds the rows from LeagueTableOf and colours the club names
 * with LeagueTableColoursFor. ShowHover recolours only the name column as the mouse moves. A
 * filter on the table's viewport lets only a club's name answer the mouse. Choosing a row opens
 * that club's view by its standing position in league_.
 */
#include "season/uTables.h"

#include <QMouseEvent>
#include <QPainter>

#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "season/LeagueViews.h"
#include "widgets/GameColors.h"
#include "widgets/GameTable.h"
#include "widgets/Placement.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

// The columns' places as the cells' texts stand; a table cell keeps its text
// kCellMargin clear of its edges, so a left-aligned column starts that much further left.
constexpr int kCellMargin = 3;
// kColumnPlaces places the heads. kCellPlaces differs only in the name column, which is widened
// left by kCellMargin so its text lines up with its head: it starts at 77 and is 273 wide.
constexpr std::array<ColumnPlace, TfmTables::kColumns> kColumnPlaces{
    {{20, 56}, {80, 270}, {354, 40}, {396, 40}, {438, 40}, {480, 62}, {546, 50}}};
constexpr std::array<ColumnPlace, TfmTables::kColumns> kCellPlaces{{{20, 56},
                                                                     {80 - kCellMargin, 270 + kCellMargin},
                                                                     {354, 40},
                                                                     {396, 40},
                                                                     {438, 40},
                                                                     {480, 62},
                                                                     {546, 50}}};
// The name column is the only left-aligned column and the only one that answers the mouse.
constexpr int kNameColumn = 1;
constexpr QRect kFrame{14, 14, 585, 350};  // the white frame round the table
constexpr int kHeadTop = 20;
constexpr int kFirstRowTop = 44;
constexpr int kRowHeight = 19;
constexpr int kTextSize = 13;
// A table centres its letters a pixel higher in a row than a label as tall:
// its rows start that much lower, so the letters stand where they always did.
constexpr int kTableTextDrop = 1;
constexpr QPoint kResultsLinkAt{20, 378};

QStringList Heads() {
  QStringList heads;
  for (std::string_view head : LeagueTable::kHeads) heads << Translated("LeagueViews", head);
  return heads;
}

}  // namespace

TfmTables::TfmTables(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Турнирная таблица"));
  const QStringList heads = Heads();
  for (int c = 0; c < kColumns; ++c) {
    AddText(this, heads[c], Qt::cyan, kTextSize, kColumnPlaces[static_cast<std::size_t>(c)].Cell(kHeadTop, kRowHeight));
  }
  // The rows start kTableTextDrop lower, at 45, and the table is kLeagueSize * kRowHeight tall,
  // room for exactly one league.
  table_ = new GameTable(this, windowTitle(), heads, kCellPlaces, kFirstRowTop + kTableTextDrop, kLeagueSize * kRowHeight);
  table_->setFont(BoldFont(table_->font(), 0));
  table_->SetTextPixels(kTextSize);
  table_->SetRowHeight(kRowHeight);
  table_->SetBackground(Qt::black);
  table_->SetTextColor(kListText);
  for (int c = 0; c < kColumns; ++c) {
    if (c != kNameColumn) table_->SetColumnAlignment(c, Qt::AlignCenter);
  }
  table_->Model().SetLeadColumn(kNameColumn);  // a cell is spoken with its row's club
  // The filter sits on the viewport because that is where the table's mouse events arrive.
  table_->viewport()->installEventFilter(this);
  // GameTable rows count from 0 and club rows from 1, so choosing table row 0 presses club 1.
  connect(table_, &GameTable::RowChosen, this, [this](int row) { OnClubPressed(row + 1); });
  resultsLink_ = AddLink(Translated("LeagueViews", LeagueTable::kResultsLink), kResultsLinkAt.x(), kResultsLinkAt.y());
  MakeBold(resultsLink_, 16);
  resultsLink_->adjustSize();
  resultsLink_->setAccessibleName(resultsLink_->text());
  connect(resultsLink_, &LinkLabel::Pressed, this, [this] { OnResultsLink(); });
}

void TfmTables::Open(int league) {
  league_ = league;
  GameScreen::Open();
}

void TfmTables::OnOpen() { Fill(league_); }

void TfmTables::Fill(int league) {
  league_ = league;
  // hovered_ is reset along with the colours, which are taken for no hover, so the next ShowHover
  // of any row does its recolouring.
  hovered_ = 0;
  const LeagueTable table = LeagueTableOf(Context().Game, league);
  const LeagueTableColours colours = LeagueTableColoursFor(0, false);
  std::vector<GameRow> rows;
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    const LeagueTableRow& row = table.Rows[r];
    GameCell club(ToQString(row.Club));
    // colours.Names is indexed by table row, so it must hold at least as many entries as
    // table.Rows.
    club.Color = ToQColor(colours.Names[r]);
    rows.push_back(GameRow({ToQString(row.Number), club, ToQString(row.Won), ToQString(row.Drawn),
                            ToQString(row.Lost), ToQString(row.Goals), ToQString(row.Points)}));
  }
  table_->Fill(std::move(rows));
}

// Row and NameColor take rows from 1 and read the model at row - 1.
QStringList TfmTables::Row(int row) const { return table_->Model().RowTexts(row - 1); }

QColor TfmTables::NameColor(int row) const {
  // A name with no colour of its own reads as kListText.
  return table_->Model().Cell(row - 1, kNameColumn).Color.value_or(kListText);
}

void TfmTables::ShowHover(int row) {
  // Returning on an unchanged row keeps each mouse move from rewriting all the names.
  if (row == hovered_) return;
  hovered_ = row;
  const LeagueTableColours colours = LeagueTableColoursFor(row, false);
  // The loop expects the model to hold kLeagueSize rows, the size the table was laid out for.
  for (int r = 0; r < kLeagueSize; ++r) {
    GameCell name = table_->Model().Cell(r, kNameColumn);
    name.Color = ToQColor(colours.Names[static_cast<std::size_t>(r)]);
    table_->Model().SetCell(r, kNameColumn, name);
  }
}

int TfmTables::NameRowAt(const QPoint& point) const {
  const QModelIndex index = table_->indexAt(point);
  if (!index.isValid() || index.column() != kNameColumn) return 0;
  // Being inside the name column's index is not enough: a point outside the rect CellRect gives
  // counts as none. A hit on model row 4 returns 5.
  return table_->CellRect(index.row(), kNameColumn).contains(point) ? index.row() + 1 : 0;
}

bool TfmTables::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      // Mouse moves over the rows clear the link highlight and are consumed here, so the table
      // never gets them.
      Links().Highlight(0);
      ShowHover(NameRowAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return true;
    }
    // Only a club's name answers the mouse, as it always did; the other cells are text.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        NameRowAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == 0) {
      // Presses and double clicks off a name are swallowed, so a click on a number or a score
      // never reaches the table.
      return true;
    }
  }
  return GameScreen::eventFilter(watched, event);
}

void TfmTables::mouseMoveEvent(QMouseEvent* event) {
  GameScreen::mouseMoveEvent(event);
  // Moving over the screen outside the rows clears the hover.
  ShowHover(0);
}

void TfmTables::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  QPainter painter(this);
  painter.setPen(Qt::white);
  painter.drawRect(kFrame);
}

void TfmTables::OnClubPressed(int row) {
  Sound().PlaySound(kSoundInverse);
  // StandingPositionOfRow turns the league and the row (counted from 1) into the standing position
  // that OpenTeamInfo is given.
  Screens().OpenTeamInfo(StandingPositionOfRow(league_, row));
  // Once the club's view returns, the hover colours are cleared.
  ShowHover(0);
}

void TfmTables::OnResultsLink() {
  Sound().PlaySound(kSoundClick);
  Screens().OpenResultsGrid(league_);
  Links().Highlight(0);
}

}  // namespace turvel
