// The screens' language: Russian, the texts as written, or English through
// the translation the build makes of translations/turvel_en.ts.
#pragma once

#include <QString>
#include <QStringList>

#include "shell/Language.h"

namespace turvel {

/// The file of the English translation, made at build time.
inline const QString kEnglishTranslationFile = QStringLiteral("turvel_en.qm");

/// Where the game looks for its translation, in this order: the installed
/// game's share/turvel/translations beside its bin/, then the build's folder.
QStringList TranslationFolders();

/// Makes every text translated through Qt speak `language` from now on,
/// replacing a translation installed before: for English the first
/// kEnglishTranslationFile found in `folders`; for Russian none, so the
/// texts stay as written. Needs the application object. An empty text when
/// done; else, the texts left in Russian, one line of why.
QString InstallTranslation(Language language, const QStringList& folders = TranslationFolders());

/// The language the texts are translated into now: English while the English
/// translation is installed, else Russian.
Language SpokenLanguage();

}  // namespace turvel
