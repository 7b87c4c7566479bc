// The built-in names in Latin letters for the English screens.
#pragma once

#include <string>
#include <string_view>

namespace turvel {

/// Writes the Russian letters of a UTF-8 text in Latin letters by the
/// BGN/PCGN romanisation, plain ASCII: without its marks for the soft and
/// hard signs (ь and ъ are dropped), without the dot it puts between some
/// letter pairs, and ё written as е, without the diaeresis ("e", or "ye" at
/// a word's start and after a vowel, й, ь or ъ, as е itself). So -ий is
/// "iy", -ый "yy", й "y", х "kh", ц "ts", щ "shch", ю "yu", я "ya".
/// A capital gives a capital first letter ("Zh"), all capitals when the
/// letter after it is a capital too ("ЖК" -> "ZHK"). Everything else is kept.
std::string Romanise(std::string_view text);

}  // namespace turvel
