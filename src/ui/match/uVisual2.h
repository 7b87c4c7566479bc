// The live match window "Игра": the user's match on an animated pitch with its clock and score.
#pragma once

#include <QTimer>
#include <array>

#include "match/LiveHandOff.h"
#include "match/MatchController.h"
#include "match/PitchSurface.h"
#include "widgets/GameScreen.h"

class QLabel;

namespace turvel {

class Announcer;
class LiveText;
class PitchView;
class TDigit;

class TfmVisual2 : public GameScreen, public LiveMatchWindow {
  Q_OBJECT

 public:
  TfmVisual2(ScreenContext& context, MatchState& match, QWidget* parent = nullptr);

  /// Shows the window modally on the prepared match; returns once it has closed
  /// and the final score is settled.
  void ShowModal(SubstitutionLists lists) override;
  /// Hands the lists to the window that is shown without `ShowModal`.
  void SetSubstitutionLists(SubstitutionLists lists) { controller_.SetSubstitutionLists(std::move(lists)); }

  void SetTimer(MatchTimer timer, bool running) override;
  void ShowPopup(std::string_view text) override;
  void PlaySound(std::string_view name) override;
  void PlayMusic(std::string_view name) override;
  bool IsMusicPlaying() override;
  void ShowStatistics() override;
  void ShowSubstitutions() override;
  void ShowTactics() override;
  void ShowMessage(MessageCode messageCode) override;

  const QTimer& Timer(MatchTimer timer) const { return timers_[static_cast<std::size_t>(timer)]; }
  const MatchController& Controller() const { return controller_; }
  QString CompetitionText() const;
  QString LeftName() const;
  QString RightName() const;
  QString ClockText() const;
  const TDigit& LeftDigit() const { return *leftDigit_; }
  const TDigit& RightDigit() const { return *rightDigit_; }
  /// The key that has the score and the clock spoken on request.
  static constexpr Qt::Key kScoreKey = Qt::Key_F8;

  /// The score, the clock and the latest event as a screen reader follows them.
  const LiveText& Live() const { return *live_; }
  /// What the window says without moving the focus: the match's events, the score on request.
  const Announcer& Speech() const { return *announcer_; }
  /// "Ураган 1 : 1 Оскол": both clubs without their cities and the score.
  QString ScoreLine() const;
  /// The score line and the clock: "Ураган 1 : 1 Оскол, 90:00".
  QString ScoreAndClock() const;
  LinkLabel* StatisticsLink() const { return statisticsLink_; }
  LinkLabel* SubstitutionsLink() const { return substitutionsLink_; }

 public slots:
  void OnStepTimer();         ///< the 50 ms step
  void OnClockTimer();        ///< the match clock
  void OnScoreSpeechTimer();  ///< the second half of the score is spoken

 protected:
  void OnOpen() override;
  void OnCloseButton() override;
  /// The score key speaks the score and the clock; every other key as on any screen.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  /// What is spoken for a popup's event: the kick-off, a goal with its club,
  /// a substitution, extra time and the final whistle, each with the score;
  /// nothing for a set piece.
  QString Spoken(std::string_view event);
  /// Shows what the match controller holds: texts, digits, links, pitch.
  void ShowControllerState();

  MatchState& match_;                   ///< the live match
  PitchImage surface_;                  ///< the pitch the match draws into
  MatchController controller_;          ///< the window's logic
  std::array<QTimer, 3> timers_;        ///< step, clock and score-speech timers, by MatchTimer
  bool closed_ = false;                 ///< the final score has been settled since the window was shown
  QLabel* competition_;                 ///< league round or cup stage
  QLabel* leftName_;                    ///< the home club
  QLabel* rightName_;                   ///< the away club
  TDigit* leftDigit_;                   ///< the home club's goals
  TDigit* rightDigit_;                  ///< the away club's goals
  QLabel* clock_;                       ///< the match minute
  LiveText* live_;                      ///< names, score and clock in one line
  Announcer* announcer_;                ///< speaks the events without moving the focus
  int saidGoalsA_ = 0;                  ///< SideA's goals when the last event was spoken
  int saidGoalsB_ = 0;                  ///< SideB's goals when the last event was spoken
  PitchView* pitch_;                    ///< the animated pitch
  LinkLabel* statisticsLink_;           ///< "Статистика"
  LinkLabel* substitutionsLink_;        ///< "Замены"
};

}  // namespace turvel
