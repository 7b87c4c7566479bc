// The frame every game screen shares: size, navy frame, "X" button, links.
#pragma once

#include <QColor>
#include <QDialog>
#include <optional>

#include "widgets/GameColors.h"
#include "widgets/LinkLabel.h"

namespace turvel {

class ColorButton;
class ScreenDirectory;
class SoundInterface;
struct ScreenContext;

/// How a screen is framed: its size, its colours and whether it carries "X".
/// The defaults are the full-size screen's.
struct ScreenFrame {
  static constexpr int kFullWidth = 613;   ///< the full-size screen's client width
  static constexpr int kFullHeight = 413;  ///< the full-size screen's client height

  int Width = kFullWidth;                  ///< client width in pixels
  int Height = kFullHeight;                ///< client height in pixels
  QColor Background = Qt::black;           ///< filled behind the controls
  QColor Border = kFrameNavy;              ///< the one-pixel line along the edge
  std::optional<QColor> Text = Qt::white;  ///< the labels' colour; none: Qt's own
  bool HasCloseButton = true;              ///< "X" in the bottom-right corner
  bool StaysOnTop = false;                 ///< kept above the window it opens over
};

/// A borderless modal window, by default of 613 x 413 pixels, black, with a
/// one-pixel navy frame along its edge and the close button "X" in the
/// bottom-right corner; smaller dialogs give their own ScreenFrame. Moving the
/// mouse over the background (the other labels, the lists and the close button
/// included) turns every link of the screen blue.
/// A screen opens through Open(): what it shows is stored first (by its own
/// Open(arguments)), then OnOpen() fills it, once per opening: a minimised
/// window restored is no new opening.
/// Tab and Shift+Tab go through the controls in reading order. In keyboard
/// mode the screen opens with the focus on its first control, unless OnOpen()
/// gave it to another Tab stop; when it closes, the focus goes back to the
/// control that had it before.
class GameScreen : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = ScreenFrame::kFullWidth;    ///< the full-size screen's client width
  static constexpr int kHeight = ScreenFrame::kFullHeight;  ///< the full-size screen's client height

  /// A screen of the game framed as `frame` says: its game, switches, sound
  /// and message screen come from `context`.
  explicit GameScreen(ScreenContext& context, QWidget* parent = nullptr, const ScreenFrame& frame = {});

  /// Shows the screen modally: every link turns blue, OnOpen() fills the
  /// screen, and the call returns when the screen is closed, the focus back
  /// where it was.
  void Open();

  /// Says `text` in the window the focus goes back to once this screen has
  /// closed (a save screen's "Игра сохранена"); said once, after the closing.
  void SayOnClose(const QString& text) { sayOnClose_ = text; }

  /// "X"; null for a dialog framed without it.
  ColorButton* CloseButton() const { return closeButton_; }
  LinkGroup& Links() { return links_; }

  /// A link label placed at (x, y), added to this screen's links.
  LinkLabel* AddLink(const QString& text, int x, int y);
  /// A command button: the same face as "X", caption in bold lime.
  ColorButton* AddCommandButton(const QString& caption, const QRect& place);

 protected:
  SoundInterface& Sound();
  /// The game, switches, sound, folder and screen directory the screen was made with.
  ScreenContext& Context() { return context_; }
  /// How this screen opens another.
  ScreenDirectory& Screens();
  const ScreenContext& Context() const { return context_; }
  /// What "X" (and the Escape key) does: play "Click" and close. Screens
  /// that must do more first override it and close with done().
  virtual void OnCloseButton();
  /// What the screen does to the game and shows as it opens, after every link
  /// was turned blue; runs once per opening, before the window appears.
  virtual void OnOpen() {}

  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ScreenContext& context_;     ///< the game, switches, sound and messages
  QColor border_;              ///< the frame's colour
  ColorButton* closeButton_ = nullptr;  ///< the "X" at 556,375 of a full-size screen; none for a dialog without
  LinkGroup links_;            ///< this screen's link labels
  bool open_ = false;          ///< shown and not closed since: a restore from minimised is no new opening
  QString sayOnClose_;         ///< said in the opener's window after the closing; empty: nothing
};

}  // namespace turvel
