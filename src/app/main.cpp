// The game executable: the start-up sequence, then the main menu over the black background.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/SafeFile.h"
#include "data/World.h"
#include "media/GameSound.h"
#include "media/SoundDevice.h"
#include "shell/GameFolder.h"
#include "shell/GameOptions.h"
#include "shell/Language.h"
#include "shell/Settings.h"
#include "shell/SingleInstance.h"
#include "shell/WorldChoice.h"
#include "shell/uFon.h"
#include "shell/uSplash.h"
#include "menu/uTurvel.h"
#include "text/Translation.h"

namespace {

constexpr int kSplashMinimumMs = 1200;  // long enough to be read; a click closes it sooner

turvel::GameState theGame{};  // the game in progress, all zero until the menu starts one

/// The folder this start keeps its saves and settings in, made when missing;
/// nothing, after telling the player why, when there is none to be had.
std::optional<std::filesystem::path> PrepareGameFolder(const turvel::GameOptions& options) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path working = fs::current_path(error);
  std::optional<fs::path> named;
  if (options.Folder) named = working / *options.Folder;
  const std::string home = turvel::HomeFolder();
  const auto folder =
      turvel::ChooseGameFolder(named, QCoreApplication::applicationDirPath().toStdString(), working,
                               turvel::PlayerDataFolder(std::getenv("XDG_DATA_HOME"), home.c_str()));
  const std::string fault = folder ? turvel::MakePrivateFolder(*folder) : "no home folder to keep the saves in";
  if (fault.empty()) return folder;
  std::fprintf(stderr, "turvel: %s\n", fault.c_str());
  QMessageBox::critical(nullptr, turvel::TfmTurvel::tr(turvel::kApplicationTitleText),
                        QCoreApplication::translate("main", "Игре негде хранить сохранения и настройки:\n") +
                            QString::fromStdString(fault));
  return std::nullopt;
}

/// Makes the application's texts speak `language`; a translation that cannot
/// be had leaves them in Russian, and stderr says why.
void SpeakLanguage(turvel::Language language) {
  const QString fault = turvel::InstallTranslation(language);
  if (!fault.isEmpty()) std::fprintf(stderr, "turvel: %s; the game speaks Russian\n", qUtf8Printable(fault));
}

/// Makes new games start in the world of `--world`, when given, else in the
/// world chosen in the options screen (`keptWorld` of the Worlds/ folder in
/// `folder`); the built-in names are shown in Latin letters in English. A
/// world that cannot be read leaves the built-in one and is answered with
/// kMessageWorldUnreadable, every fault listed on stderr.
turvel::MessageCode ChooseWorld(const turvel::GameOptions& options, turvel::Language language,
                                const std::filesystem::path& folder, const std::string& keptWorld) {
  turvel::SetBuiltInLetters(language == turvel::Language::kEnglish ? turvel::NameLetters::kLatin
                                                                   : turvel::NameLetters::kCyrillic);
  if (!options.WorldFile && keptWorld.empty()) return turvel::kMessageNone;
  const std::filesystem::path file = options.WorldFile ? *options.WorldFile : turvel::WorldsFolder(folder) / keptWorld;
  const turvel::WorldReading reading =
      options.WorldFile ? turvel::ReadWorldFile(file) : turvel::ChooseNewGameWorld(folder, keptWorld);
  if (reading.Faults.empty()) {
    turvel::SetNewGameWorld(reading.Names);
    return turvel::kMessageNone;
  }
  std::fprintf(stderr, "turvel: the world cannot be read, new games start in the built-in world:\n%s",
               turvel::FaultsText(file, reading).c_str());
  return turvel::kMessageWorldUnreadable;
}

/// Prints the usage text in `language`.
void PrintUsage(int argc, char* argv[], turvel::Language language) {
  const QCoreApplication application(argc, argv);  // the translation is found through it
  SpeakLanguage(language);
  const QByteArray usage = QCoreApplication::translate(turvel::kGameUsageContext, turvel::kGameUsage).toUtf8();
  std::fwrite(usage.data(), 1, static_cast<std::size_t>(usage.size()), stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const turvel::GameOptions options = turvel::ParseGameOptions(arguments);
  if (!options.Error.empty()) {
    std::fprintf(stderr, "turvel: %s (see turvel --help)\n", options.Error.c_str());
    return 2;
  }
  const turvel::EnvironmentLookup environment = [](const char* name) -> const char* { return std::getenv(name); };
  turvel::Language language = turvel::ChosenLanguage(options, std::nullopt, environment);
  if (options.Help) {
    PrintUsage(argc, argv, language);
    return 0;
  }
  if (options.Version) {
    std::printf("turvel %s\n", TURVEL_VERSION);
    return 0;
  }

  QApplication app(argc, argv);
  SpeakLanguage(language);
  // Lets the desktop match the game's windows with its entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("turvel"));

  // A save past a file-size limit then fails with its message instead of ending the game.
  turvel::IgnoreFileSizeSignal();

  const auto folder = PrepareGameFolder(options);
  if (!folder) return 1;
  // Another copy already running on this folder: end before any window opens,
  // saying so on stderr only. A lock that cannot be used must not keep the
  // game from starting: it starts, and says why.
  const turvel::SingleInstance instance(*folder);
  switch (instance.Result()) {
    case turvel::SingleInstance::Outcome::kAnotherCopy:
      std::fprintf(stderr, "turvel: another copy of the game is running with the folder %s; this one ends\n",
                   folder->c_str());
      return 0;
    case turvel::SingleInstance::Outcome::kCheckUnusable:
      std::fprintf(stderr, "turvel: starting without the one-copy check: %s\n", instance.Why().c_str());
      break;
    case turvel::SingleInstance::Outcome::kFirst:
      // No other copy writes the folder now: what a killed save left goes.
      for (const auto& stale : turvel::SweepStaleTemporaries(*folder)) {
        std::fprintf(stderr, "turvel: removed %s, left by a save that was cut short\n", stale.c_str());
      }
      break;
  }
  // The language chosen in the options screen speaks from here on, unless the command line named one.
  const turvel::Preferences kept = turvel::ReadSettingsFile(turvel::SettingsPath(*folder), false).Kept;
  const turvel::Language chosen = turvel::ChosenLanguage(options, kept.ScreenLanguage, environment);
  if (chosen != language) SpeakLanguage(language = chosen);
  // The name the desktop and screen readers know the game by, in its language.
  // Only the name: a display name would be appended to every window's title.
  QApplication::setApplicationName(turvel::TfmTurvel::tr(turvel::kApplicationTitleText));

  QElapsedTimer splashTime;
  splashTime.start();
  QPointer<turvel::TfmSplash> splash = new turvel::TfmSplash;
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->show();
  QApplication::processEvents();

  const turvel::MessageCode worldMessage = ChooseWorld(options, language, *folder, kept.WorldName);

  auto& switches = turvel::GameSwitches();
  const auto sound = turvel::GameSound::CreateReal(switches);
  turvel::TfmTurvel mainMenu(theGame, switches, *sound, turvel::DetectSoundDevice(), *folder);
  mainMenu.TellWhenShown(worldMessage);
  turvel::TfmFon background(mainMenu);

  if (splash && splashTime.elapsed() < kSplashMinimumMs) {
    QEventLoop wait;
    QTimer::singleShot(static_cast<int>(kSplashMinimumMs - splashTime.elapsed()), &wait, &QEventLoop::quit);
    QObject::connect(splash, &QObject::destroyed, &wait, &QEventLoop::quit);
    wait.exec();
  }
  if (splash) splash->close();

  background.show();
  return app.exec();
}
