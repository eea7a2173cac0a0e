// Fuzzes the receiving side of the battle messages where the armies meet: red in row 6 and blue
// in row 7, face to face, every unit's slot carrying a word with a length, so that replayed
// clicks select units and fight their neighbours. After every turn-end message the units' turn
// actions are cleared, as the local player's pass clears them before the other machine's next
// turn, so that the same units move and fight again turn after turn until some die. The input
// is the same as the plain receiver target's: a side byte, a read-size byte, then the stream.
// Nothing may crash, read past a buffer or index outside the board or the rosters, and after
// every message the board and the rosters must still agree.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "battle/BattleContext.h"
#include "battle/BattleState.h"
#include "battle/BoardGeometry.h"
#include "battle/BoardPictures.h"
#include "battle/NewGame.h"
#include "battle/PeerTurnRules.h"
#include "battle/ReceivedTurn.h"
#include "battle/WordTable.h"
#include "network/MessageAssembler.h"
#include "network/MessageReceiver.h"
#include "platform/Canvas.h"
#include "platform/Pause.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "tools/doubles/Doubles.h"
#include "vocabulary/WordImport.h"

namespace {

constexpr int kUnitsPerSide = 11;  // one in every column
constexpr int kRedRow = 6;
constexpr int kBlueRow = 7;

// Words of 1 to 12 letters in the first slots; the slots past them stay empty (length 0), so
// fights between high slots meet two empty words too.
cizhen::WordTable wordsWithLengths() {
  static const char* const kWords[] = {"a",       "to",       "cat",       "word",       "apple",       "planet",
                                       "example", "elephant", "wonderful", "vocabulary", "interesting", "responsible"};
  cizhen::WordTable words;
  int slot = 0;
  for (const char* text : kWords) {
    const QByteArray word(text);
    const cizhen::DisplayLines lines = cizhen::splitWord(word, 1);
    words.word[slot] = word;
    words.wordLength[slot] = static_cast<int>(word.size());
    words.wordLine1[slot] = lines.line1;
    words.wordLine2[slot] = lines.line2;
    words.meaning[slot] = "n. x";
    ++slot;
  }
  return words;
}

// Both armies on the middle rows, of every grade and of a few levels; a town and the two
// terrains beside them, so that moves take, heal and rest too.
void placeArmies(cizhen::BattleState& state) {
  for (cizhen::Side side : {cizhen::Side::Red, cizhen::Side::Blue}) {
    cizhen::UnitRoster& roster = state.roster(side);
    const int row = side == cizhen::Side::Red ? kRedRow : kBlueRow;
    for (int slot = 0; slot < kUnitsPerSide; ++slot) {
      roster.wordIndex[slot] = slot;
      roster.column[slot] = slot;
      roster.row[slot] = row;
      roster.health[slot] = 100.0f;
      roster.rank[slot] = slot % 4 + 10 * (slot % 3);
      state.unitGrid[row][slot] = cizhen::unitCode(side, slot % 4, slot);
    }
  }
  state.siteGrid[5][2] = 65;  // a neutral town
  state.siteGrid[8][8] = 75;
  state.siteGrid[5][6] = 7;
  state.siteGrid[8][4] = 8;
  state.siteGrid[8][1] = 44;  // blue's town, red's town
  state.siteGrid[5][9] = 22;
}

// The board and the rosters tell the same story: every unit on the board has its roster slot,
// which places it on that cell, no slot stands on two cells, and every unit in a roster stands
// on its cell. A message that could leave a ghost on the board or a unit off it breaks this.
bool boardAgreesWithRosters(const cizhen::BattleState& state) {
  std::array<std::array<int, cizhen::kRedSlots>, 2> cellsOfSlot{};
  for (int row = 0; row < cizhen::kRows; ++row)
    for (int column = 0; column < cizhen::kColumns; ++column) {
      const int unit = state.unitGrid[row][column];
      for (cizhen::Side side : {cizhen::Side::Red, cizhen::Side::Blue}) {
        if (!cizhen::isUnitOf(side, unit)) continue;
        const cizhen::UnitRoster& roster = state.roster(side);
        const int slot = cizhen::slotOf(unit);
        if (!roster.isSlot(slot) || roster.wordIndex[slot] < 0 || roster.column[slot] != column || roster.row[slot] != row) return false;
        if (++cellsOfSlot[side == cizhen::Side::Red][slot] > 1) return false;
      }
    }
  for (cizhen::Side side : {cizhen::Side::Red, cizhen::Side::Blue}) {
    const cizhen::UnitRoster& roster = state.roster(side);
    for (int slot = 0; slot < roster.capacity; ++slot)
      if (roster.wordIndex[slot] >= 0 && cellsOfSlot[side == cizhen::Side::Red][slot] != 1) return false;
  }
  return true;
}

// The receiver of one read, checking the board after every message; after every turn-end
// message the local pass's reset of the turn actions and its hand-over, so that the next pass
// of the other machine is taken too.
class FightingTurns final : public cizhen::TurnReceiver {
 public:
  FightingTurns(cizhen::BattleContext& battle, cizhen::Side sender) : received_(battle, sender), state_(battle.state) {}

  void map(const cizhen::MapRecord& map) override {
    checked([&] { received_.map(map); });
  }
  void move(const cizhen::MoveRecord& move) override {
    checked([&] { received_.move(move); });
  }
  void newUnit(const cizhen::NewUnitRecord& unit) override {
    checked([&] { received_.newUnit(unit); });
  }
  void turnEnd(const cizhen::TurnEndRecord& turnEnd) override {
    checked([&] { received_.turnEnd(turnEnd); });
    if (state_.peerTurn.open) return;  // refused
    for (cizhen::UnitRoster* roster : {&state_.redRoster, &state_.blueRoster}) roster->turnActions.fill(0);
    ++state_.passCount;
    cizhen::openPeerTurn(state_);
  }
  void chat(const QByteArray& cp936Text) override { received_.chat(cp936Text); }
  void dropped(const QString& why) override { received_.dropped(why); }
  void endOfRead(qsizetype droppedBytes) override { received_.endOfRead(droppedBytes); }
  bool wantsMore() const override { return received_.wantsMore(); }
  bool refusedPeer() const { return received_.refusedPeer(); }

 private:
  template <class Message>
  void checked(Message message) {
    message();
    if (!boardAgreesWithRosters(state_)) std::abort();
  }

  cizhen::ReceivedTurn received_;
  cizhen::BattleState& state_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool serverSide = data[0] & 1;
  const std::size_t readSize = 1 + data[1] % 16;
  cizhen::BattleState state;
  cizhen::resetBattle(state, serverSide ? cizhen::Opponent::NetworkSecondMover : cizhen::Opponent::NetworkFirstMover);
  placeArmies(state);
  cizhen::openPeerTurn(state);  // on either machine, the other's turn: its messages are taken
  if (!boardAgreesWithRosters(state)) std::abort();
  static const cizhen::WordTable words = wordsWithLengths();
  cizhen::Canvas canvas = cizhen::Canvas::blind();
  cizhen::testing::SilentSound sound;
  cizhen::testing::NoWait pause;
  cizhen::testing::SilentHooks hooks;
  cizhen::SeededRandom random(1);
  cizhen::BoardPictures pictures;
  cizhen::BattleContext battle{state, canvas, pictures, sound, pause, random, words, hooks};
  cizhen::MessageAssembler assembler;
  const cizhen::Side sender = serverSide ? cizhen::Side::Blue : cizhen::Side::Red;
  for (std::size_t offset = 2; offset < size; offset += readSize) {
    const std::size_t length = std::min(readSize, size - offset);
    FightingTurns turn(battle, sender);
    cizhen::receiveBytes(assembler, QByteArrayView(reinterpret_cast<const char*>(data + offset), static_cast<qsizetype>(length)), turn);
    // A refused peer loses its connection and what it left unread; the next connection begins anew.
    if (turn.refusedPeer()) assembler = cizhen::MessageAssembler();
  }
  if (assembler.pending() > 1000) std::abort();  // what waits for its rest stays small
  // A fight never leaves a health above full or below nothing.
  for (const cizhen::UnitRoster* roster : {&state.redRoster, &state.blueRoster})
    for (int slot = 0; slot < roster->capacity; ++slot)
      if (roster->health[slot] > 100.0f || roster->health[slot] < 0.0f) std::abort();
  return 0;
}
