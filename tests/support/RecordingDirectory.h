// A screen directory for tests of one screen: it opens the message screen it
// is given and records every other screen asked for, so a test sees what a
// control opens without the screen opening.
#pragma once

#include <QString>
#include <QStringList>

#include "season/uError.h"
#include "widgets/ScreenDirectory.h"

namespace turvel {

class RecordingDirectory final : public ScreenDirectory {
 public:
  void OpenSquad() override { Record(QStringLiteral("OpenSquad")); }
  void OpenTraining() override { Record(QStringLiteral("OpenTraining")); }
  void OpenTactics() override { Record(QStringLiteral("OpenTactics")); }
  void OpenSale(const SaleChoice& choice) override { Record(QStringLiteral("OpenSale"), choice.SellPlace); }
  void OpenFinance() override { Record(QStringLiteral("OpenFinance")); }
  void OpenTransfer() override { Record(QStringLiteral("OpenTransfer")); }
  void OpenStadium() override { Record(QStringLiteral("OpenStadium")); }
  void OpenTeamInfo(int standingPosition) override { Record(QStringLiteral("OpenTeamInfo"), standingPosition); }
  void OpenTablesHub() override { Record(QStringLiteral("OpenTablesHub")); }
  void OpenLeagueTable(int league) override { Record(QStringLiteral("OpenLeagueTable"), league); }
  void OpenResultsGrid(int league) override { Record(QStringLiteral("OpenResultsGrid"), league); }
  void OpenCup() override { Record(QStringLiteral("OpenCup")); }
  void OpenCalendar(int slot) override { Record(QStringLiteral("OpenCalendar"), slot); }
  void OpenComparison(ComparisonMode mode) override {
    Record(QStringLiteral("OpenComparison"), static_cast<int>(mode));
  }
  void OpenClubHistory(int standingPosition) override { Record(QStringLiteral("OpenClubHistory"), standingPosition); }
  void OpenHistoryGraph(int standingPosition, int year) override {
    Record(QStringLiteral("OpenHistoryGraph %1 %2").arg(standingPosition).arg(year));
  }
  void OpenOptions() override { Record(QStringLiteral("OpenOptions")); }
  void OpenSaveLoad(SaveLoadMode mode) override { Record(QStringLiteral("OpenSaveLoad"), static_cast<int>(mode)); }
  void OpenAbout() override { Record(QStringLiteral("OpenAbout")); }
  void OpenClubChoice() override { Record(QStringLiteral("OpenClubChoice")); }
  /// Shown on the message screen, when there is one, and recorded.
  void OpenMessage(MessageCode code, const TextPattern& reason) override {
    Record(QStringLiteral("OpenMessage"), code);
    if (MessageScreen != nullptr) MessageScreen->ShowMessage(code, reason);
  }
  void OpenCupRound(GameUi&) override { Record(QStringLiteral("OpenCupRound")); }
  void OpenRoundResults(GameUi&) override { Record(QStringLiteral("OpenRoundResults")); }
  void OpenSeasonEnd(GameUi&) override { Record(QStringLiteral("OpenSeasonEnd")); }
  /// The match as with animation off: the quick score at the 90th minute.
  LiveMatchResult OpenMatchWindow(const UserMatch& match) override {
    Record(QStringLiteral("OpenMatchWindow"));
    return {match.Quick, 90};
  }
  void AnnounceMatchEvent(const QString& shown) override { Record(QStringLiteral("AnnounceMatchEvent ") + shown); }
  void OpenMatchStatistics(MatchController&) override { Record(QStringLiteral("OpenMatchStatistics")); }
  void OpenSubstitution(MatchController&) override { Record(QStringLiteral("OpenSubstitution")); }

  QStringList Opened;                   ///< every call, in order: "OpenTraining", "OpenLeagueTable 2", ...
  TfmError* MessageScreen = nullptr;    ///< where messages are shown; none: only recorded

 private:
  void Record(const QString& call) { Opened << call; }
  void Record(const QString& call, int argument) { Opened << QStringLiteral("%1 %2").arg(call).arg(argument); }
};

}  // namespace turvel
