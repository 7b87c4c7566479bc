// What a screen reader can reach from a window: the texts of the
// accessibility tree, walked depth first in the tree's own order.
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace turvel {

/// The name, value and description of `node` and of everything below it, in
/// the tree's order, blanks left out; table cells included.
inline void CollectTreeTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
  if (node == nullptr || depth > 32) return;
  for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
    const QString text = node->text(kind).trimmed();
    if (!text.isEmpty()) texts << text;
  }
  for (int i = 0; i < node->childCount(); ++i) CollectTreeTexts(node->child(i), texts, depth + 1);
}

inline QStringList TreeTexts(QWidget* window) {
  QStringList texts;
  CollectTreeTexts(QAccessible::queryAccessibleInterface(window), texts);
  return texts;
}

/// What a screen reader hears of the cell the focus is on in `table`: its
/// text, its column's head and its row's head (the club, the player).
inline QStringList FocusedCell(QAccessibleInterface* table) {
  QAccessibleInterface* cell = table->focusChild();
  if (cell == nullptr || cell->tableCellInterface() == nullptr) return {};
  QStringList heard{cell->text(QAccessible::Name)};
  for (QAccessibleInterface* head : cell->tableCellInterface()->columnHeaderCells()) heard << head->text(QAccessible::Name);
  for (QAccessibleInterface* head : cell->tableCellInterface()->rowHeaderCells()) heard << head->text(QAccessible::Name);
  return heard;
}

/// Whether `text` stands in `within` as whole words: equal, or bounded by
/// the start, the end or a blank on each side ("12000 $" in "Баланс: 12000 $").
inline bool HoldsWords(const QString& within, const QString& text) {
  for (qsizetype at = within.indexOf(text); at >= 0; at = within.indexOf(text, at + 1)) {
    const qsizetype after = at + text.size();
    const bool startBounded = at == 0 || within[at - 1].isSpace();
    const bool endBounded = after == within.size() || within[after].isSpace();
    if (startBounded && endBounded) return true;
  }
  return false;
}

/// The painted texts the tree does not hold. Each painted text takes one
/// equal tree text of its own (a table with a column left out misses that
/// column's cells even when the same figures stand in other columns); what
/// is left must stand as whole words in some tree text (a figure read with
/// its caption), or, cut short with "...", begin some tree text (a name too
/// wide for its place, read whole).
inline QStringList MissingFromTree(const QStringList& painted, QStringList tree) {
  QStringList rest;
  for (const QString& text : painted) {
    const qsizetype equal = tree.indexOf(text);
    if (equal >= 0) {
      tree.removeAt(equal);
    } else {
      rest << text;
    }
  }
  QStringList missing;
  for (const QString& text : rest) {
    const bool elided = text.endsWith(QChar(0x2026));
    const bool held = std::any_of(tree.begin(), tree.end(), [&](const QString& s) {
      return HoldsWords(s, text) || (elided && s.size() >= text.size() && s.startsWith(text.chopped(1)));
    });
    if (!held) missing << text;
  }
  return missing;
}

}  // namespace turvel
