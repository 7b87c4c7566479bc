// The headless player: manages the user's club between weeks the way a careful
// player would, so the tool and the long tests can play whole careers.
#pragma once

#include <string>

#include "data/GameState.h"

namespace turvel {

constexpr int kAutopilotSafeCash = 5000;  ///< cash a purchase of a spare player must leave: weeks of staff wages
constexpr int kWantedFitKeepers = 2;      ///< fit goalkeepers kept: one to play, one in case he is hurt
constexpr int kWantedFitFieldPlayers = kElevenSize;  ///< fit field players kept: ten to play and one spare

/// Before a press of the next-round command (rounds 1..30), through the same
/// procedures as the screens:
/// - training: injured players train nothing so they can heal, a healed player
///   goes back to speed training;
/// - transfers: when fewer than two goalkeepers or fewer than eleven field
///   players are fit, buys the cheapest fit player of the missing kind from the
///   transfer list, provided the price leaves `kAutopilotSafeCash` (or, when
///   no legal eleven can be formed without that player, any cash at all); when
///   the squad is full, or only a sale makes the price affordable, it first
///   sells its weakest expendable field player to the highest bidder (the
///   round's one sale); when the goalkeeper wanted first cannot be bought and
///   no eleven can be formed, the field players the eleven lacks;
/// - finance: medical staff at the level that heals every injured player
///   (1300) while someone is injured and the cash pays it, else 700, else none;
///   no transfer agents;
/// - the eleven: a fit goalkeeper on place 1 (when none is fit and none can
///   be bought, a fit field player keeps goal, as the week's check allows),
///   ten fit field players on places 2..11, the strongest fit reserve coming
///   in for every starter who cannot play, and stronger fit reserves of the
///   same role promoted; when no fit eleven can be had by any purchase or
///   sale (`FitElevenOutOfReach`), the fittest players the squad has, injured
///   ones among them, or all it has when that is fewer than eleven, as the
///   week's check then allows.
/// Returns false, leaving the eleven as it is, when the squad has no legal
/// eleven even after a purchase.
bool PrepareUserClub(GameState& state);

/// How many fit goalkeepers the user's squad has.
int FitGoalkeeperCount(const GameState& state);
/// The transfer-list entry (1..11) offering the cheapest fit goalkeeper, 0 if none.
int CheapestFitGoalkeeperOffer(const GameState& state);

/// Why the user's club cannot field a legal eleven and the transfer list did
/// not help: the missing players and what stood in the way of buying one.
std::string NoLegalElevenReason(const GameState& state);

}  // namespace turvel
