// The cup round screen: plays the cup stage of the day when shown and lists its ties.
#pragma once

#include <memory>

#include "data/GameState.h"
#include "season/ScoreLines.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class GameUi;
struct CupStage;

class TfmKubokPlay : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmKubokPlay(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmKubokPlay() override;

  /// Plays the cup stage of the day, the user's tie through `ui`, then opens
  /// the screen modally on its ties. Returns when the screen is closed.
  void Open(GameUi& ui);

  QString Caption() const;
  const ScoreLines& Lines() const { return *lines_; }

 protected:
  void OnOpen() override;
  void OnCloseButton() override;

 private:
  const CupStage* stage_ = nullptr;    ///< the stage played for this opening
  QLabel* caption_;                    ///< "Кубок России: " and the stage, in yellow
  std::unique_ptr<ScoreLines> lines_;  ///< one line per tie of the stage
};

}  // namespace turvel
