#pragma once
// Whom this machine plays against: the computer, or a person on another machine who moves
// second (we are the first mover) or first (we are the second mover). The start window picks
// it; a new game copies it into the battle, and it holds for the whole game.

#include "battle/Side.h"

namespace cizhen {

// The numbers are those of the scenario files' "mode" directive.
enum class Opponent { Computer = 0, NetworkFirstMover = 1, NetworkSecondMover = 2 };

inline constexpr bool isNetworkGame(Opponent opponent) { return opponent != Opponent::Computer; }

// The side this machine's player moves: blue as the first mover and against the computer,
// red as the second mover.
inline constexpr Side localSide(Opponent opponent) { return opponent == Opponent::NetworkSecondMover ? Side::Red : Side::Blue; }

// Whether this machine runs the side's own business (its economy, its gold): against the
// computer both sides live here, in a network game only the local one; the other machine
// runs the other side and reports it.
inline constexpr bool isRunHere(Opponent opponent, Side side) { return !isNetworkGame(opponent) || localSide(opponent) == side; }

// Whether the side's clicks on this machine are recorded for the other machine.
inline constexpr bool isSentToPeer(Opponent opponent, Side side) { return isNetworkGame(opponent) && localSide(opponent) == side; }

}  // namespace cizhen
