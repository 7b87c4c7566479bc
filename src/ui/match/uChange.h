// The substitution dialog of the live match: one of the eleven on the pitch for a reserve.
#pragma once

#include "widgets/GameScreen.h"

namespace turvel {

class GameTable;
class MatchController;

/// A small dialog in the screens' frame: navy edge, no "X", above the match window.
class TfmChange : public GameScreen {
  Q_OBJECT

 public:
  static constexpr int kWidth = 280;   ///< window width in pixels
  static constexpr int kHeight = 164;  ///< window height in pixels

  explicit TfmChange(ScreenContext& context, QWidget* parent = nullptr);

  /// Opens the screen modally on the match `match` shows; returns when it is closed.
  void Open(MatchController& match);

  GameTable* StartingList() const { return starting_; }
  GameTable* ReserveList() const { return reserves_; }
  LinkLabel* ReplaceLink() const { return replace_; }
  LinkLabel* ExitLink() const { return exit_; }

 protected:
  /// Fills both lists and gives the keyboard to the left one.
  void OnOpen() override;
  /// The dialog stands where Qt places a dialog over the match window, not
  /// centred on the screen as the full-size screens are.
  void showEvent(QShowEvent* event) override;
  /// Escape closes the dialog as "Выход" does, without a sound.
  void OnCloseButton() override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Fills both lists from the match's substitution lists.
  void Fill();
  /// "Заменить": the selected pair is swapped by the match, then the dialog closes.
  void Replace();
  /// Underlines the link under the mouse, or none for null.
  void UnderlineLink(LinkLabel* link);
  /// The largest font, up to the usual size, that shows every name of `list` whole.
  static void FitNames(GameTable* list);
  /// A line chosen in `list` (a click, Space or Enter): it is the selected
  /// one now, and the keyboard goes to the other list.
  void LineChosen(GameTable* list);

  MatchController* controller_ = nullptr;  ///< the match whose lists are shown
  GameTable* starting_;                    ///< the eleven on the pitch, left
  GameTable* reserves_;                    ///< the fit reserves, right
  LinkLabel* replace_;                     ///< "Заменить"
  LinkLabel* exit_;                        ///< "Выход"
};

}  // namespace turvel
