#include "network/MessageAssembler.h"

#include "battle/BattleState.h"
#include "network/BattleMessages.h"

namespace cizhen {

namespace {
int decoded(char byte) { return static_cast<unsigned char>(byte) - kOffset; }
constexpr int kLongestMove = kMoveTextLimit;  // "a", its length and 44 clicks
}  // namespace

QByteArray MessageAssembler::take(qsizetype length) {
  QByteArray message = buffer_.left(length);
  buffer_.remove(0, length);
  return message;
}

std::optional<QByteArray> MessageAssembler::next(QString* dropped) {
  while (!buffer_.isEmpty()) {
    const char type = buffer_[0];
    switch (type) {
      case kMoveMessage: {
        if (buffer_.size() < 2) return std::nullopt;
        const int length = decoded(buffer_[1]);
        if (length < 2 || length > kLongestMove || length % 2 != 0) {
          if (dropped) *dropped = QStringLiteral("走棋长度 %1").arg(length);
          take(2);  // its clicks cannot be told from what follows; they are dropped as they come
          return std::nullopt;
        }
        if (buffer_.size() < length) return std::nullopt;
        return take(length);
      }
      case kTurnEndMessage:
        if (buffer_.size() < 4) return std::nullopt;
        return take(4);
      case kNewUnitMessage:
        if (buffer_.size() < 3) return std::nullopt;
        return take(3);
      case kChatMessage:
        return take(std::min(buffer_.size(), kLongestMessage));
      case kMapMessage: {
        // Cut out whole on both machines, though only the second mover applies it: its site
        // bytes could otherwise be mistaken for the starts of other messages.
        const qsizetype end = buffer_.indexOf(kMapEnd, 1);
        if (end < 0) {
          if (buffer_.size() < kLongestMessage) return std::nullopt;
          if (dropped) *dropped = QStringLiteral("地图没有结尾");
          take(buffer_.size());
          return std::nullopt;
        }
        return take(end + 1);
      }
      default:
        break;
    }
    take(1);  // not the start of a message: dropped
  }
  return std::nullopt;
}

}  // namespace cizhen
