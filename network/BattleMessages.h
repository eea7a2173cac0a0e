#pragma once
// The battle messages as bytes on the wire. Every number is sent as its value + 5 in one byte,
// so no byte of a message is ever 0; the sender's terminating zero byte is not sent.
//
//   'q' map        (column+5, row+5, siteCode+5) for every site, column by column, then 4
//   'a' move       length byte (recorded length + 5), then (column+5, row+5) per click
//   'm' new unit   slot+5, word+5
//   'g' turn end   gold+5, (promoted slot+1)+5 or 5 for none, move length+5
//   'c' chat       the text

#include <QByteArray>

namespace cizhen {

struct BattleState;

inline constexpr char kMapMessage = 'q';
inline constexpr char kMoveMessage = 'a';
inline constexpr char kNewUnitMessage = 'm';
inline constexpr char kTurnEndMessage = 'g';
inline constexpr char kChatMessage = 'c';
inline constexpr int kOffset = 5;
inline constexpr char kMapEnd = 4;

// Every cell with a site, scanning column 0 to 10 and within each column row 0 to 14.
QByteArray encodeMapMessage(const BattleState& state);

// The move message recorded this turn, with its length byte set.
QByteArray encodeMoveMessage(const BattleState& state);

QByteArray encodeNewUnitMessage(int slot, int wordIndex);

// `promotedSlot` 0 or below means no promotion.
QByteArray encodeTurnEndMessage(int gold, int promotedSlot, int moveTextLength);

}  // namespace cizhen
