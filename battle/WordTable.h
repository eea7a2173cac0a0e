#pragma once
// The word table: up to 50 words with their meanings, in parallel columns addressed by slot.
// Every unit on the board and every quiz question takes its word from here. Texts are CP936
// byte strings, as they stand in the word file.

#include <QByteArray>
#include <array>

namespace cizhen {

struct WordTable {
  static constexpr int kSlots = 50;

  // Class of the meaning line: 0 it has an "n", else 1 a "v", else 2 an "a", else -1.
  std::array<int, kSlots> posClass{};
  std::array<int, kSlots> wordLength{};  // bytes of `word`, also where the display lines cut it
  std::array<QByteArray, kSlots> word;
  std::array<QByteArray, kSlots> wordLine1;  // the word as a unit shows it: first line
  std::array<QByteArray, kSlots> wordLine2;  // second line, often empty
  std::array<QByteArray, kSlots> meaning;

  static bool isSlot(int slot) { return slot >= 0 && slot < kSlots; }
};

}  // namespace cizhen
