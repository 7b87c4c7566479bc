// Clickable text labels and the routine that highlights the one under the mouse.
#pragma once

#include <QLabel>
#include <vector>

namespace turvel {

class LinkGroup;

/// A text label acting as a link: hand cursor, blue at rest. Moving the
/// mouse over it highlights it in its group; pressing it emits Pressed().
/// Tab reaches it, a click does not focus it; Enter and Space press it. In
/// keyboard mode the focus highlights it as the mouse does, or, outside a
/// group, frames it.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QWidget* parent = nullptr);

  /// Makes this label link number `number` (1, 2, ...) of `group`.
  void JoinGroup(LinkGroup* group, int number);
  QColor TextColor() const;
  void SetTextColor(const QColor& color);
  /// Red when `on`, else blue; underlined too when red if the link asks for it.
  void SetHighlighted(bool on);
  /// Makes the link underlined whenever it is highlighted.
  void UnderlineWhenHighlighted() { underlineWhenHighlighted_ = true; }

 signals:
  void Pressed();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  LinkGroup* group_ = nullptr;  ///< highlights the links of one screen
  int number_ = 0;              ///< this link's number in the group
  bool underlineWhenHighlighted_ = false;  ///< red links of this one are underlined as well
};

/// The links of one screen. Highlight(n) turns link n red and every other
/// link blue; Highlight(0) turns them all blue.
class LinkGroup {
 public:
  /// Adds the link as number Size()+1 and returns that number.
  int Add(LinkLabel* link);
  void Highlight(int number);
  int Size() const { return static_cast<int>(links_.size()); }

 private:
  std::vector<LinkLabel*> links_;  ///< link n is links_[n - 1]
};

}  // namespace turvel
