/*
 * Keeps one installed QTranslator and the language it speaks in function-local statics, so
 * ScreenLanguage reports what InstallTranslation last achieved. Each install first removes the
 * previous translator and falls back to Russian, so any failure leaves the texts as written.
 */
#include "text/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <memory>

namespace turvel {
namespace {

/// The translation installed in the application; none while the game speaks Russian.
std::unique_ptr<QTranslator>& InstalledTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

/// The language the installed translation speaks.
Language& InstalledLanguage() {
  static Language language = Language::kRussian;
  return language;
}

}  // namespace

Language ScreenLanguage() { return InstalledLanguage(); }

QStringList TranslationFolders() {
  return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/turvel/translations")),
          QStringLiteral(TURVEL_TRANSLATIONS_BUILD_DIR)};
}

QString InstallTranslation(Language language, const QStringList& folders) {
  std::unique_ptr<QTranslator>& installed = InstalledTranslator();
  // The old translator is removed before the pointer lets it go, so the application is never left
  // holding a deleted translator.
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  InstalledLanguage() = Language::kRussian;
  if (language == Language::kRussian) return {};

  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(kEnglishTranslationFile);
    // Folders are tried in order, and the first one that holds the file is used.
    if (!QFileInfo::exists(path)) continue;
    auto translator = std::make_unique<QTranslator>();
    // A file that exists but does not load ends the search; later folders are not tried.
    if (!translator->load(path)) return QStringLiteral("%1 is not a translation file").arg(path);
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    InstalledLanguage() = language;
    return {};
  }
  return QStringLiteral("no %1 in %2").arg(kEnglishTranslationFile, folders.join(QStringLiteral(", ")));
}


}  // namespace turvel
