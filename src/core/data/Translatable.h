// The mark on a core text that a player reads: the core stays free of Qt, and
// the screens translate the text where they show it. lupdate reads the mark as
// QT_TRANSLATE_NOOP (cmake/Translations.cmake tells it so), so the text and
// its context reach translations/turvel_en.ts.
#pragma once

namespace turvel {

/// `text` itself, marked for translation in `context`: the screen shows
/// `QCoreApplication::translate(context, text)`.
constexpr const char* Translatable(const char* /*context*/, const char* text) { return text; }

}  // namespace turvel
