// The cup bracket: the ties of one stage at a time, with the stage links.
#pragma once

#include <QLabel>
#include <array>
#include <memory>

#include "season/CupBracket.h"
#include "season/ScoreLines.h"
#include "widgets/GameScreen.h"

namespace turvel {

class TfmKubok : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmKubok(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmKubok() override;

  /// Fills the screen with the 1/16 finals selected, without opening it.
  void Fill();
  /// Selects stage 0..4, as pressing its link does (without the sound).
  void SelectStage(int stage);

  QString Caption() const { return caption_->text(); }
  LinkLabel* StageLink(int stage) const { return stageLinks_[static_cast<std::size_t>(stage)]; }
  const ScoreLines& Lines() const { return *lines_; }

 protected:
  /// Opens on the bracket with the 1/16 finals selected.
  void OnOpen() override;
  void OnCloseButton() override;

 private:
  /// Keeps the stage links at their places, or spreads them over the row when
  /// their names are too long for those places.
  void PlaceStageLinks();

  QLabel* caption_;                                          ///< "Кубок России: " + the stage, yellow
  std::array<LinkLabel*, kCupStageCount> stageLinks_{};      ///< "1/16" .. "Финал"
  std::unique_ptr<ScoreLines> lines_;                        ///< one line per tie of the stage
};

}  // namespace turvel
