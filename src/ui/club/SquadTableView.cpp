#include "club/SquadTableView.h"

#include <QLabel>

#include "widgets/AccessibleTable.h"
#include "widgets/ColumnList.h"
#include "widgets/GameColors.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

constexpr int kHeaderHeight = 18;  ///< the head texts' line above the lists
constexpr int kTextPixels = 11;    ///< letters of the heads and the rows: all ten columns fit beside the buttons
constexpr int kNameIndent = 3;     ///< the rows' own text margin, so the name's head stands over the names

/// Width of a column in pixels: wide enough for its head and for its longest
/// text a save may hold, margins included: "* " and the longest name, a skill
/// of " 999.9", a count of "  255".
constexpr int WidthOf(SquadColumn kind) {
  switch (kind) {
    case SquadColumn::Number: return 44;
    case SquadColumn::Name: return 158;
    case SquadColumn::Games:
    case SquadColumn::Goals:
    case SquadColumn::Injury: return 34;
    case SquadColumn::Position: return 22;
    default: return 41;  // the four skills
  }
}

QString AccessibleNameOf(SquadColumn kind) {
  switch (kind) {
    case SquadColumn::Number: return QStringLiteral("Номер");
    case SquadColumn::Name: return QStringLiteral("Имя и фамилия");
    case SquadColumn::Speed: return QStringLiteral("Скорость");
    case SquadColumn::Shooting: return QStringLiteral("Удар");
    case SquadColumn::Tackling: return QStringLiteral("Отбор");
    case SquadColumn::Dribbling: return QStringLiteral("Ведение");
    case SquadColumn::Games: return QStringLiteral("Игры");
    case SquadColumn::Goals: return QStringLiteral("Мячи");
    case SquadColumn::Position: return QStringLiteral("Амплуа");
    case SquadColumn::Injury: return QStringLiteral("Пропуск игр по травме");
  }
  return {};
}

}  // namespace

SquadTableView::SquadTableView(QWidget* parent, QWidget* inert, std::span<const SquadColumn> kinds, QPoint topLeft) {
  int x = topLeft.x();
  for (SquadColumn kind : kinds) {
    const int width = WidthOf(kind);
    // Cyan heads like the other tables', centred over their figures; the
    // name's head starts where the names do.
    QLabel* header = AddText(parent, QString(), Qt::cyan, kTextPixels, {x, topLeft.y(), width, kHeaderHeight});
    if (kind == SquadColumn::Name) {
      header->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      header->setIndent(kNameIndent);
    }
    auto* column = new ColumnList(parent);
    QFont letters = column->font();
    letters.setPixelSize(kTextPixels);
    column->setFont(letters);
    column->setGeometry(x, topLeft.y() + kHeaderHeight, width, kSquadTableRows * ColumnList::kRowHeight);
    column->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setTextElideMode(Qt::ElideNone);  // the separator's dashes end at the column's edge
    column->setAccessibleName(AccessibleNameOf(kind));
    if (kind == SquadColumn::Name) {
      nameColumn_ = column;
    } else {
      column->PassFocusTo(inert);
    }
    headers_.push_back(header);
    columns_.push_back(column);
    x += width;
  }
  // The heads are read as the table's column heads, not on their own.
  for (QLabel* header : headers_) AccessibleTable::ReadThroughTable(header);
  table_ = AccessibleTable::OverLists(parent->windowTitle(), parent, columns_,
                                      [this](int column) { return Header(column); });
}

void SquadTableView::Fill(const std::vector<TableColumn>& table) {
  for (std::size_t k = 0; k < columns_.size() && k < table.size(); ++k) {
    headers_[k]->setText(ToQString(table[k].Header));
    QStringList rows;
    for (const std::string& row : table[k].Rows) rows << ToQString(row);
    // The keyboard's current row stays where it was when the table is shown anew.
    const int current = columns_[k]->currentRow();
    columns_[k]->clear();
    columns_[k]->addItems(rows);
    if (current >= 0 && current < rows.size()) columns_[k]->setCurrentRow(current, QItemSelectionModel::NoUpdate);
  }
  table_->Refilled();
}

QString SquadTableView::Header(int column) const { return headers_.at(static_cast<std::size_t>(column))->text(); }

}  // namespace turvel
