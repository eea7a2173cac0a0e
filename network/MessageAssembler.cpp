#include "network/MessageAssembler.h"

#include <utility>

#include "battle/BattleState.h"
#include "network/BattleMessages.h"

namespace cizhen {

namespace {
constexpr int kLongestMove = kLongestMoveMessage;  // "a", its length and 44 clicks
}  // namespace

void MessageAssembler::append(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  // Used bytes leave the front once, here, rather than message by message.
  if (start_ > 0) {
    buffer_.remove(0, start_);
    for (qsizetype& end : readEnds_) end -= start_;
    start_ = 0;
  }
  buffer_.append(bytes);
  readEnds_.push_back(buffer_.size());
}

qsizetype MessageAssembler::endOfReadAt(qsizetype position) const {
  for (qsizetype end : readEnds_)
    if (end > position) return end;
  return buffer_.size();
}

QByteArray MessageAssembler::take(qsizetype length) {
  QByteArray message = buffer_.mid(start_, length);
  start_ += length;
  while (!readEnds_.empty() && readEnds_.front() <= start_) readEnds_.pop_front();
  return message;
}

void MessageAssembler::drop(qsizetype length) {
  droppedBytes_ += length;
  start_ += length;
  while (!readEnds_.empty() && readEnds_.front() <= start_) readEnds_.pop_front();
}

std::optional<QByteArray> MessageAssembler::next(QString* dropped) {
  while (pending() > 0) {
    const char type = buffer_[start_];
    switch (type) {
      case kMoveMessage: {
        if (pending() < 2) return std::nullopt;
        const int length = decodedByte(buffer_[start_ + 1]);
        if (length < 2 || length > kLongestMove || length % 2 != 0) {
          if (dropped) *dropped = QStringLiteral("走棋长度 %1").arg(length);
          drop(2);  // its clicks cannot be told from what follows; they are dropped as they come
          return std::nullopt;
        }
        if (pending() < length) return std::nullopt;
        return take(length);
      }
      case kTurnEndMessage:
        if (pending() < 4) return std::nullopt;
        return take(4);
      case kNewUnitMessage:
        if (pending() < 3) return std::nullopt;
        return take(3);
      case kChatMessage: {
        const qsizetype length = endOfReadAt(start_) - start_;
        QByteArray message = take(std::min(length, kLongestMessage));
        if (length > kLongestMessage) drop(length - kLongestMessage);
        return message;
      }
      case kMapMessage: {
        // Cut out whole on both machines, though only the second mover applies it: its site
        // bytes could otherwise be mistaken for the starts of other messages.
        const qsizetype end = buffer_.indexOf(kMapEnd, start_ + 1);
        if (end < 0) {
          if (pending() < kLongestMessage) return std::nullopt;
          if (dropped) *dropped = QStringLiteral("地图没有结尾");
          drop(pending());
          return std::nullopt;
        }
        return take(end - start_ + 1);
      }
      default: break;
    }
    drop(1);  // not the start of a message: dropped
  }
  return std::nullopt;
}

}  // namespace cizhen
