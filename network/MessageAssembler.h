#pragma once
// TCP delivers a byte stream, split and merged at random. The assembler keeps what arrived and
// cuts whole messages out of it by their type: a move message by its length byte, a turn end
// at 4 bytes, a new unit at 3, a map at its end byte 4, a chat line at the end of what has
// arrived. An incomplete message waits for the rest.

#include <QByteArray>
#include <QString>
#include <optional>

namespace cizhen {

class MessageAssembler {
 public:
  // The longest message the peer may send: it must fit a 200-byte buffer with its zero byte.
  static constexpr qsizetype kLongestMessage = 199;

  void append(QByteArrayView bytes) { buffer_.append(bytes); }

  // The next whole message, or nothing while the rest has still to come. Bytes that cannot
  // begin a message are dropped unseen; a move message of an impossible length or a map
  // without its end is dropped too, and `dropped` then tells what it was.
  std::optional<QByteArray> next(QString* dropped = nullptr);

  qsizetype pending() const { return buffer_.size(); }

 private:
  QByteArray take(qsizetype length);
  QByteArray buffer_;
};

}  // namespace cizhen
