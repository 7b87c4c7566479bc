// Shows the game's screens one after the other and saves a screenshot of each:
// the about box, a sample framed screen, the options screen, the save screen
// with a saved game listed, the message screen for an error and for the
// championship, the round-results, cup round and season-end screens of a
// game played without windows up to their day, the club's squad, training,
// sale and buy screens, the live match window at minute 30 with its
// substitution dialog and statistics, the season screens, the leader's squad,
// the finance report, the stadium, the tactics and the pre-match comparison at
// the end of a whole career, the squad, training, buy and club screens over
// the largest values a save may hold, and the splash window and main menu.
// The screens speak the language the locale asks for, as the game's do; given
// a world file, every game they show is played in that world.
//   turvel_screenshots OUTPUT_DIR [WORLD]   (run under a real display such as Xvfb)
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AllScreens.h"
#include "ClubScreens.h"
#include "FakeSound.h"
#include "StateFixtures.h"
#include "TestContext.h"
#include "club/uFieldModernization.h"
#include "club/uFinance.h"
#include "club/uSelectTactic.h"
#include "club/uTeamInfo.h"
#include "club/uTransfer.h"
#include "data/Cp1251.h"
#include "data/Random.h"
#include "data/SaveSlots.h"
#include "data/Squad.h"
#include "data/StateCheck.h"
#include "data/uSaveLoad.h"
#include "match/LiveHandOff.h"
#include "match/uChange.h"
#include "match/uStatistics.h"
#include "match/uVisual2.h"
#include "menu/ScreenSet.h"
#include "season/Autopilot.h"
#include "season/HeadlessUi.h"
#include "season/NewGame.h"
#include "season/RoundDriver.h"
#include "season/uError.h"
#include "season/uGamePlay.h"
#include "season/uInfo.h"
#include "season/uKubokPlay.h"
#include "season/uResultsSeason.h"
#include "season/uCalendar.h"
#include "season/uGames.h"
#include "season/uKubok.h"
#include "season/uSelectTable.h"
#include "season/uTables.h"
#include "shell/ClubHistory.h"
#include "data/World.h"
#include "shell/Language.h"
#include "season/uGraphMonitor.h"
#include "season/uSt.h"
#include "shell/uAbout.h"
#include "shell/uOptions.h"
#include "shell/uSelectTeam.h"
#include "shell/uSplash.h"
#include "text/Translation.h"
#include "menu/uTurvel.h"
#include "widgets/ColorButton.h"
#include "widgets/GameColors.h"
#include "widgets/GameScreen.h"
#include "widgets/GameTable.h"

namespace {

bool Shoot(QWidget& screen, const QString& file) {
  screen.show();
  if (!QTest::qWaitForWindowExposed(&screen)) return false;
  QTest::qWait(600);
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
  std::printf("%s %s\n", qPrintable(file), saved ? "saved" : "NOT saved");
  screen.hide();
  return saved;
}

/// Shoots a screen that opens itself modally with `open`, then closes it with Escape.
template <typename Screen>
bool ShootModal(Screen& screen, const QString& file, const std::function<void()>& open) {
  bool saved = false;
  QTimer::singleShot(800, &screen, [&] {
    saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("%s %s\n", qPrintable(file), saved ? "saved" : "NOT saved");
    QTest::keyClick(&screen, Qt::Key_Escape);
  });
  open();
  return saved;
}

/// Plays weeks without windows until `round` is the current round, the user's
/// club managed by the autopilot so that no week is refused.
void PlayUntil(turvel::GameState& game, int round) {
  turvel::HeadlessUi ui(game);
  while (game.CurrentRound < round) {
    turvel::PrepareUserClub(game);
    turvel::PlayNextRound(game, ui);
  }
}

/// A screen built only from the shared pieces: heading, links, a table of three columns, a command button.
void FillSample(turvel::GameScreen& screen) {
  auto* heading = new QLabel(QStringLiteral("Состав команды"), &screen);
  heading->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold; font-size: 18px"));
  heading->setGeometry(20, 12, 400, 26);
  screen.AddLink(QStringLiteral("Тренинг"), 460, 60);
  screen.AddLink(QStringLiteral("Тактика"), 460, 90);
  screen.AddLink(QStringLiteral("Статистика"), 460, 120);
  screen.Links().Highlight(2);
  const std::array<turvel::ColumnPlace, 3> columns{{{20, 30}, {50, 220}, {270, 60}}};
  auto* table = new turvel::GameTable(&screen, QStringLiteral("Состав"), {QString(), QString(), QString()}, columns,
                                      50, 16 * 18);
  std::vector<turvel::GameRow> rows;
  const char* players[] = {"Воронов А.", "Жуков Д.", "Карпенко С.", "Лисицын П.", "Мельник О."};
  for (int i = 0; i < 5; ++i) {
    rows.push_back(turvel::GameRow::Texts({QString::number(i + 1), QString::fromUtf8(players[i]), QString::number(50 + 3 * i)}));
  }
  rows.emplace_back(std::vector<turvel::GameCell>{}, /*passable=*/false);
  rows.push_back(turvel::GameRow::Texts({QStringLiteral("12"), QStringLiteral("Резерв Н."), QStringLiteral("41")}));
  table->Fill(std::move(rows));
  screen.AddCommandButton(QStringLiteral("Продажа"), {440, 375, 100, 35});
}

/// The `count` longest player names of the game's world, longest first.
std::vector<std::string> LongestPlayerNames(std::size_t count) {
  const auto& players = turvel::CurrentWorld().Players;
  std::vector<std::string> names(players.begin(), players.end());
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return turvel::Utf8Length(a) > turvel::Utf8Length(b);
  });
  names.resize(count);
  return names;
}

/// The match window with its timers fired by the tool, 20 steps to a clock
/// second, and announcements left out so the match runs without pauses.
class DrivenMatchWindow final : public turvel::TfmVisual2 {
 public:
  using TfmVisual2::TfmVisual2;
  void SetTimer(turvel::MatchTimer, bool) override {}
  void ShowPopup(std::string_view) override {}
};

/// Plays a league match in the window to minute 30 and saves a screenshot of
/// it, then one of its substitution dialog with the longest player names of
/// the game's world and one of its statistics, both from `screens`.
bool ShootMatch(turvel::ScreenSet& screens, const QString& file, const QString& substitutionFile,
                const QString& statisticsFile) {
  turvel::GameState& game = screens.Context().Game;
  auto match = std::make_unique<turvel::MatchState>();
  DrivenMatchWindow window(screens.Context(), *match);
  turvel::SetFixedSeed(7);
  const turvel::LiveFixture fixture{.HomeSlot = 20, .AwaySlot = 21, .QuickGoalsA = 1, .QuickGoalsB = 1};
  window.SetSubstitutionLists(turvel::OpenLiveMatch(game, *match, fixture, window));
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  while (match->Minute < 30) {
    for (int step = 0; step < 20; ++step) window.OnStepTimer();
    if (match->PlayPhase != turvel::kPhaseWalkOn) window.OnClockTimer();
  }
  QTest::qWait(600);
  const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
  std::printf("%s %s\n", qPrintable(file), saved ? "saved" : "NOT saved");
  const std::vector<std::string> longest = LongestPlayerNames(5);
  turvel::SubstitutionLists lists = window.Controller().Lists();
  lists.Starting[0] = longest[0];
  lists.Reserves.assign(longest.begin() + 1, longest.end());
  window.SetSubstitutionLists(lists);
  // The set's dialogs stand over the set's match window: it takes the driven window's place.
  screens.MatchWindow().setGeometry(window.geometry());
  return saved && ShootModal(screens.Substitution(), substitutionFile, [&] { window.ShowSubstitutions(); }) &&
         ShootModal(screens.MatchStatistics(), statisticsFile, [&] { window.ShowStatistics(); });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: turvel_screenshots OUTPUT_DIR [WORLD]\n");
    return 2;
  }
  if (argc == 3) {
    const std::filesystem::path worldFile = argv[2];
    const turvel::WorldReading reading = turvel::ReadWorldFile(worldFile);
    if (!reading.Names) {
      std::fprintf(stderr, "%s", turvel::FaultsText(worldFile, reading).c_str());
      return 1;
    }
    turvel::SetNewGameWorld(reading.Names);
    turvel::SetCurrentWorld(reading.Names);
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const turvel::Language language =
      turvel::LanguageOfLocale([](const char* name) -> const char* { return std::getenv(name); });
  const QString fault = turvel::InstallTranslation(language);
  // The English screens show the built-in world in Latin letters, as the game's do.
  turvel::SetBuiltInLetters(language == turvel::Language::kEnglish ? turvel::NameLetters::kLatin
                                                                   : turvel::NameLetters::kCyrillic);
  if (!fault.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(fault));
    return 1;
  }
  static turvel::GameState blank{};
  turvel::TestContext blankScreens(blank);
  turvel::TfmAbout about(blankScreens.context);
  turvel::GameScreen sample(blankScreens.context);
  FillSample(sample);
  bool ok = Shoot(about, out.filePath("about.png")) && Shoot(sample, out.filePath("frame.png"));

  // The real screens over a game in a scratch folder of the output.
  const std::filesystem::path folder = out.filePath("game").toStdString();
  std::filesystem::create_directories(folder);
  static turvel::GameState game{};
  turvel::Switches switches;
  turvel::FakeSound sound;
  turvel::TfmTurvel menu(game, switches, sound, /*soundDevicePresent=*/true, folder);
  turvel::SaveGame(game, folder, 1, "Первый сезон", "13.12.2026  14:05:09");
  ok = ok && Shoot(menu.Screens().Options(), out.filePath("options.png"));
  ok = ok && Shoot(menu.Screens().ClubChoice(), out.filePath("club_choice.png"));
  turvel::TfmSaveLoad& saveScreen = menu.Screens().SaveLoad();
  saveScreen.SetMode(turvel::SaveLoadMode::Save);
  ok = ok && Shoot(saveScreen, out.filePath("save.png"));
  turvel::TfmError& message = menu.Screens().Message();
  message.SetMessageCode(10);
  ok = ok && Shoot(message, out.filePath("message_error.png"));
  message.SetMessageCode(104);
  ok = ok && Shoot(message, out.filePath("message_champion.png"));

  // The week screens over a game of slot 20 from a fixed seed.
  static turvel::GameState season{};
  season.UserTeam = 20;
  turvel::SetFixedSeed(3);
  turvel::NewGame(season);
  turvel::HeadlessUi headless(season);
  turvel::TestContext seasonScreens(season);
  turvel::TfmGamePlay roundResults(seasonScreens.context);
  ok = ok && ShootModal(roundResults, out.filePath("round_results.png"), [&] { roundResults.Open(headless); });
  PlayUntil(season, 6);
  turvel::TfmKubokPlay cupRound(seasonScreens.context);
  ok = ok && ShootModal(cupRound, out.filePath("cup_round.png"), [&] { cupRound.Open(headless); });
  PlayUntil(season, turvel::kRoundsPerSeason + 1);
  turvel::TfmResultsSeason seasonEnd(seasonScreens.context);
  ok = ok && ShootModal(seasonEnd, out.filePath("season_end.png"), [&] { seasonEnd.Open(headless); });

  // The club's screens drawn as tables, over the same game: the squad
  // with the second place marked, training, a sale and the buy screen.
  turvel::TfmPlayersTrain training(seasonScreens.context);
  turvel::TfmSellPlayer sale(seasonScreens.context);
  turvel::TfmTeam team(seasonScreens.context);
  QTimer::singleShot(300, &team, [&] { turvel::ClickName(team.Table(), 1); });
  ok = ok && ShootModal(team, out.filePath("club_squad.png"), [&] { team.Open(); });
  ok = ok && ShootModal(training, out.filePath("club_training.png"), [&] { training.Open(); });
  const turvel::SaleChoice choice{turvel::PlayerAt(season, season.UserTeam, 9), 9};
  ok = ok && ShootModal(sale, out.filePath("club_sale.png"), [&] { sale.Open(choice); });
  turvel::TfmTransfer transfer(seasonScreens.context);
  ok = ok && ShootModal(transfer, out.filePath("club_buy.png"), [&] { transfer.Open(); });

  // The live match window at minute 30 of a new game.
  static turvel::GameState matchGame{};
  matchGame.UserTeam = 20;
  turvel::SetFixedSeed(5);
  turvel::NewGame(matchGame);
  turvel::AllScreens matchScreens(matchGame);
  ok = ok && ShootMatch(matchScreens.screens, out.filePath("match.png"), out.filePath("substitution.png"),
                        out.filePath("match_statistics.png"));

  // The season screens after the last round of the last season, for the club
  // with the longest name: eleven seasons of history, every cup stage played.
  static turvel::GameState career{};
  career.UserTeam = 19;
  turvel::SetFixedSeed(9);
  turvel::NewGame(career);
  turvel::HeadlessUi careerUi(career);
  while (career.SeasonYear < turvel::kLastSeasonYear || career.CurrentRound <= turvel::kRoundsPerSeason) {
    if (career.CurrentRound <= turvel::kRoundsPerSeason) turvel::PrepareUserClub(career);
    turvel::PlayNextRound(career, careerUi);
  }
  turvel::AllScreens careerScreens(career, folder);
  turvel::ScreenSet& careerSet = careerScreens.screens;
  turvel::TfmSelectTable& hub = careerSet.TablesHub();
  const int userPosition = turvel::UserStandingPosition(career);
  ok = ok && ShootModal(hub, out.filePath("career_hub.png"), [&] { hub.Open(); });
  turvel::TfmTables& tables = careerSet.LeagueTable();
  ok = ok && ShootModal(tables, out.filePath("career_table.png"), [&] { tables.Open(userPosition > 16 ? 2 : 1); });
  turvel::TfmGames& grid = careerSet.ResultsGrid();
  ok = ok && ShootModal(grid, out.filePath("career_results.png"), [&] { grid.Open(userPosition > 16 ? 2 : 1); });
  turvel::TfmKubok& bracket = careerSet.Cup();
  QTimer::singleShot(300, &bracket, [&] { bracket.SelectStage(4); });
  ok = ok && ShootModal(bracket, out.filePath("career_bracket_final.png"), [&] { bracket.Open(); });
  turvel::TfmCalendar& calendar = careerSet.Calendar();
  ok = ok && ShootModal(calendar, out.filePath("career_calendar.png"), [&] { calendar.Open(career.UserTeam); });
  turvel::TfmSt& history = careerSet.ClubHistory();
  ok = ok && ShootModal(history, out.filePath("career_history.png"), [&] { history.Open(userPosition); });
  turvel::TfmGraphMonitor& graph = careerSet.HistoryGraph();
  ok = ok && ShootModal(graph, out.filePath("career_graph.png"), [&] { graph.Open(userPosition, 2010); });
  turvel::TfmTeamInfo& leader = careerSet.TeamInfo();
  ok = ok && ShootModal(leader, out.filePath("career_other_club.png"), [&] { leader.Open(1); });
  turvel::TfmFinance& finance = careerSet.Finance();
  ok = ok && ShootModal(finance, out.filePath("career_finance.png"), [&] { finance.Open(); });
  turvel::TfmFieldModernization& stadium = careerSet.Stadium();
  ok = ok && ShootModal(stadium, out.filePath("career_stadium.png"), [&] { stadium.Open(); });
  turvel::TfmSelectTactic& tactics = careerSet.Tactics();
  ok = ok && ShootModal(tactics, out.filePath("career_tactics.png"), [&] { tactics.Open(); });
  turvel::TfmInfo& comparison = careerSet.Comparison();
  ok = ok && ShootModal(comparison, out.filePath("career_comparison.png"),
                        [&] { comparison.Open(turvel::ComparisonMode::League); });

  // The same screens over the largest values a save may hold: every skill,
  // price and count at the bound the load check accepts, every player hurt.
  static turvel::GameState odd{};
  odd.UserTeam = 20;
  turvel::SetFixedSeed(3);
  turvel::NewGame(odd);
  turvel::MakeOddValues(odd);
  turvel::StateImage oddImage;
  turvel::CopyStateToImage(odd, oddImage);
  if (const auto fault = turvel::FindStateImageFault(oddImage)) {
    std::fprintf(stderr, "the odd-value game is refused by the load check: %s\n", fault->c_str());
    return 1;
  }
  turvel::AllScreens oddScreens(odd);
  turvel::ScreenSet& oddSet = oddScreens.screens;
  turvel::TfmTeam& oddTeam = oddSet.Squad();
  QTimer::singleShot(300, &oddTeam, [&] { turvel::ClickName(oddTeam.Table(), 1); });
  ok = ok && ShootModal(oddTeam, out.filePath("odd_squad.png"), [&] { oddTeam.Open(); });
  turvel::TfmPlayersTrain& oddTraining = oddSet.Training();
  QTimer::singleShot(300, &oddTraining, [&] { turvel::ClickName(oddTraining.Table(), 0); });
  ok = ok && ShootModal(oddTraining, out.filePath("odd_training.png"), [&] { oddTraining.Open(); });
  turvel::TfmTransfer& oddTransfer = oddSet.Transfer();
  ok = ok && ShootModal(oddTransfer, out.filePath("odd_buy.png"), [&] { oddTransfer.Open(); });
  turvel::TfmTeamInfo& oddClub = oddSet.TeamInfo();
  ok = ok && ShootModal(oddClub, out.filePath("odd_other_club.png"), [&] { oddClub.Open(turvel::UserStandingPosition(odd)); });

  turvel::TfmSplash splash;
  ok = ok && Shoot(splash, out.filePath("splash.png"));
  ok = ok && Shoot(menu, out.filePath("menu.png"));
  return ok ? 0 : 1;
}
