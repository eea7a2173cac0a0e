// Fuzzes the receiving side of the battle messages over arbitrary byte streams: split into
// reads at random, cut into messages and applied to a battle with units on it, on either
// machine. Nothing may crash, read past a buffer or index outside the board or the rosters, and
// what waits unread stays small.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/NewGame.h"
#include "battle/ReceivedTurn.h"
#include "battle/WordTable.h"
#include "network/MessageAssembler.h"
#include "network/MessageReceiver.h"
#include "platform/Canvas.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "tools/doubles/Doubles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool serverSide = data[0] & 1;
  const std::size_t readSize = 1 + data[1] % 16;
  cizhen::BattleState state;
  cizhen::resetBattle(state, serverSide ? cizhen::Opponent::NetworkSecondMover : cizhen::Opponent::NetworkFirstMover);
  // Ten units a side, red in row 1 and blue in row 13, of every grade.
  for (cizhen::Side side : {cizhen::Side::Red, cizhen::Side::Blue}) {
    cizhen::UnitRoster& roster = state.roster(side);
    const int row = side == cizhen::Side::Red ? 1 : 13;
    for (int slot = 0; slot < 10; ++slot) {
      roster.wordIndex[slot] = slot;
      roster.column[slot] = slot;
      roster.row[slot] = row;
      roster.health[slot] = 100.0f;
      roster.rank[slot] = slot % 4;
      state.unitGrid[row][slot] = cizhen::unitCode(side, slot % 4, slot);
    }
  }
  static const cizhen::WordTable words;
  cizhen::Canvas canvas = cizhen::Canvas::blind();
  cizhen::testing::SilentSound sound;
  cizhen::testing::NoWait pause;
  cizhen::testing::SilentHooks hooks;
  cizhen::SeededRandom random(1);
  cizhen::BoardPictures pictures;
  cizhen::BattleContext battle{state, canvas, pictures, sound, pause, random, words, hooks};
  cizhen::MessageAssembler assembler;
  for (std::size_t offset = 2; offset < size; offset += readSize) {
    const std::size_t length = std::min(readSize, size - offset);
    cizhen::ReceivedTurn turn(battle, serverSide ? cizhen::Side::Blue : cizhen::Side::Red);
    cizhen::receiveBytes(assembler, QByteArrayView(reinterpret_cast<const char*>(data + offset), static_cast<qsizetype>(length)), turn);
    // A peer refused for breaking the rules loses its connection, and what it left unread with
    // it; the bytes after go on as the next connection's.
    if (turn.refusedPeer()) assembler = cizhen::MessageAssembler();
  }
  if (assembler.pending() > 1000) std::abort();  // what waits for its rest stays small
  return 0;
}
