// The training screen "Тренировочный процесс": what each player of the user's squad trains.
#pragma once

#include <array>
#include <memory>

#include "club/SquadTableView.h"
#include "club/Training.h"
#include "widgets/GameScreen.h"

namespace turvel {

class InertFocus;

class TfmPlayersTrain : public GameScreen {
  Q_OBJECT

 public:
  explicit TfmPlayersTrain(ScreenContext& context, QWidget* parent = nullptr);
  ~TfmPlayersTrain() override;

  /// The table: "Номер", "Имя и фамилия", "С", "У", "О", "В", "А", "Пи".
  const SquadTableView& Table() const { return *table_; }
  /// Option label of focus 0..4.
  LinkLabel* Option(int focus) const { return options_.at(static_cast<std::size_t>(focus)); }
  QWidget* Inert() const;

 protected:
  /// Fills the table and empties the options.
  void OnOpen() override;

 private:
  void ShowOptions(const TrainingOptions& options);
  void RowClicked(int row);
  void OptionClicked(int option);

  InertFocus* inert_;                                 ///< holds the focus when the screen opens
  std::unique_ptr<SquadTableView> table_;             ///< the player table
  std::array<LinkLabel*, kTrainingKinds> options_{};  ///< "Нет тренировок" .. "Техника (ведение)"
};

}  // namespace turvel
