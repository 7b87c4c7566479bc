// The cup round screen: plays the cup stage of the day when shown and lists its ties.
#pragma once

#include <memory>

#include "data/GameState.h"
#include "season/ScoreLines.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class GameUi;

class TfmKubokPlay : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmKubokPlay(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmKubokPlay() override;

  /// Opens the screen modally on a cup day; the stage is played when it shows,
  /// the user's tie through `ui`. Returns when the screen is closed.
  void Show(GameUi& ui);

  QString Caption() const;
  const ScoreLines& Lines() const { return *lines_; }

 protected:
  void OnCloseButton() override;

 private:
  QLabel* caption_;                    ///< "Кубок России: " and the stage, in yellow
  std::unique_ptr<ScoreLines> lines_;  ///< one line per tie of the stage
};

}  // namespace turvel
