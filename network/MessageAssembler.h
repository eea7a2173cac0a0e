#pragma once
// TCP delivers a byte stream, split and merged at random. The assembler keeps what arrived and
// cuts whole messages out of it by their type: a move message by its length byte, a turn end
// at 4 bytes, a new unit at 3, a map at its end byte 4. An incomplete message waits for the rest.
//
// A chat line has no length and no end mark: as the other machine reads it, it ends where the
// read in which it begins ends. So:
//   - a chat line merged in one read with what follows it takes that along as its text (a turn
//     end sent right after a chat line would be lost in it);
//   - a chat line split over two reads is read as a short line, and its second part as whatever
//     its first byte makes it.
// Neither happens between two of our games: each message leaves in a write of its own, flushed
// to the network before the pause that follows it, and chat is sent on its own. The framing of
// the other messages does not depend on reads at all.
//
// An assembler belongs to one connection: a new connection or a new game starts a new one, so
// that half a message left by a peer that went away cannot spoil what the next one sends.

#include <QByteArray>
#include <QString>
#include <deque>
#include <optional>

namespace cizhen {

class MessageAssembler {
 public:
  // The longest message the peer may send: it must fit a 200-byte buffer with its zero byte.
  static constexpr qsizetype kLongestMessage = 199;

  // The bytes of one read.
  void append(QByteArrayView bytes);

  // The next whole message, or nothing while the rest has still to come. Bytes that cannot
  // begin a message are dropped unseen; a move message of an impossible length or a map
  // without its end is dropped too, and `dropped` then tells what it was. A chat line longer
  // than a message may be keeps its first 199 bytes; the rest of its read is dropped with it.
  std::optional<QByteArray> next(QString* dropped = nullptr);

  // Bytes dropped since the last call, of messages and of bytes that began none.
  qsizetype takeDroppedBytes() { return std::exchange(droppedBytes_, 0); }

  qsizetype pending() const { return buffer_.size() - start_; }

 private:
  QByteArray take(qsizetype length);
  void drop(qsizetype length);
  // Where the read that holds byte `position` ends.
  qsizetype endOfReadAt(qsizetype position) const;

  QByteArray buffer_;
  qsizetype start_ = 0;             // bytes before it are used up
  std::deque<qsizetype> readEnds_;  // where each read still in the buffer ends
  qsizetype droppedBytes_ = 0;
};

}  // namespace cizhen
