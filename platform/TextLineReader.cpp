#include "platform/TextLineReader.h"

#include <QFile>

namespace cizhen {

std::optional<QByteArray> TextLineReader::readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool TextLineReader::next(QByteArray& line) {
  const qsizetype size = content_.size();
  if (position_ >= size) return false;

  const qsizetype start = position_;
  qsizetype end = start;
  // A carriage return directly before the line feed belongs to the line end.
  auto atLineEnd = [&](qsizetype i) {
    return content_[i] == '\n' || (content_[i] == '\r' && i + 1 < size && content_[i + 1] == '\n');
  };
  while (end < size && end - start < kReadLimit && !atLineEnd(end)) ++end;

  line = content_.mid(start, end - start);
  position_ = end;
  // The line end is consumed with the line it closes, also right after a full 99-byte read,
  // so a line of exactly 99 bytes never adds an empty line behind it.
  if (position_ < size && atLineEnd(position_)) position_ += content_[position_] == '\r' ? 2 : 1;
  return true;
}

}  // namespace cizhen
