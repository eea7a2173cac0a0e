#pragma once
// The battle messages as bytes on the wire. Every number is sent as its value + 5 in one byte,
// so no byte of a message is ever 0; the sender's terminating zero byte is not sent.
//
//   'q' map        (column+5, row+5, siteCode+5) for every site, column by column, then 4
//   'a' move       length byte (message length + 5), then (column+5, row+5) per click
//   'm' new unit   slot+5, word+5
//   'g' turn end   gold+5, (promoted slot+1)+5 or 5 for none, the move's message length+5
//
// A move's message length counts its type and length bytes too: 2 + 2 per click, at most 90.
//   'c' chat       the text

#include <QByteArray>

#include "battle/TurnRecord.h"

namespace cizhen {

inline constexpr char kMapMessage = 'q';
inline constexpr char kMoveMessage = 'a';
inline constexpr char kNewUnitMessage = 'm';
inline constexpr char kTurnEndMessage = 'g';
inline constexpr char kChatMessage = 'c';
inline constexpr int kOffset = 5;
inline constexpr char kMapEnd = 4;
inline constexpr int kLongestMoveMessage = moveLength(kMaxTurnClicks);

QByteArray encodeMapMessage(const MapRecord& map);
QByteArray encodeMoveMessage(const MoveRecord& move);
QByteArray encodeNewUnitMessage(const NewUnitRecord& unit);
// A promoted slot of 0 or below means no promotion.
QByteArray encodeTurnEndMessage(const TurnEndRecord& turnEnd);

// The value a byte carries.
inline int decodedByte(char byte) { return static_cast<unsigned char>(byte) - kOffset; }

}  // namespace cizhen
