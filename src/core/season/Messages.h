// The message screen's texts for every refusal, error and event, and the
// effects of the event codes on the game.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/GameState.h"
#include "data/MessageCodes.h"
#include "data/Translatable.h"

namespace turvel {

/// What the message screen shows for a code.
struct Message {
  std::string_view Title;            ///< "Сообщение" or "Ошибка" (context "Messages")
  std::array<TextPattern, 3> Lines;  ///< the three centred lines, empty unless set
  bool PictureShown;                 ///< the celebration picture (codes 104, 106)
  std::string_view Music;            ///< tune to start: "MGOVER", "MWIN" or empty
};

/// Runs when the message screen is shown: fills its texts from the code and
/// applies the event of codes 102 (injury), 107, 108 (payments) and 110 (fine).
/// A code without an entry gives empty lines. A `reason` given with a code of
/// one line (why a save or load failed) becomes its second line.
Message OpenMessage(GameState& state, int code, const TextPattern& reason = {});

}  // namespace turvel
