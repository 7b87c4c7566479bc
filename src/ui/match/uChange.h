// The substitution dialog of the live match: one of the eleven on the pitch for a reserve.
#pragma once

#include <QDialog>

class QListWidget;

namespace turvel {

class LinkLabel;
class MatchController;
struct ScreenContext;

class TfmChange : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 280;   ///< window width in pixels
  static constexpr int kHeight = 164;  ///< window height in pixels

  TfmChange(ScreenContext& context, MatchController& controller, QWidget* parent = nullptr);

  QListWidget* StartingList() const { return starting_; }
  QListWidget* ReserveList() const { return reserves_; }
  LinkLabel* ReplaceLink() const { return replace_; }
  LinkLabel* ExitLink() const { return exit_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Fills both lists from the match's substitution lists.
  void Fill();
  /// "Заменить": the selected pair is swapped by the match, then the dialog closes.
  void Replace();
  /// Underlines the link under the mouse, or none for null.
  void UnderlineLink(LinkLabel* link);
  /// The largest font, up to the usual size, that shows every name of `list` whole.
  static void FitNames(QListWidget* list);

  MatchController& controller_;  ///< the match whose lists are shown
  ScreenContext& context_;       ///< the sound of the clicks
  QListWidget* starting_;        ///< the eleven on the pitch, left
  QListWidget* reserves_;        ///< the fit reserves, right
  LinkLabel* replace_;           ///< "Заменить"
  LinkLabel* exit_;              ///< "Выход"
  bool open_ = false;            ///< shown and not closed since: a restore from minimised is no new opening
};

}  // namespace turvel
