#include "vocabulary/RulesText.h"

#include "platform/TextLineReader.h"

namespace cizhen {

std::optional<QList<QByteArray>> readRulesText(const QString& path) {
  std::optional<QByteArray> content = TextLineReader::readFile(path);
  if (!content) return std::nullopt;
  QList<QByteArray> lines;
  TextLineReader reader(std::move(*content));
  for (QByteArray line; reader.next(line);) lines.append(line);
  return lines;
}

}  // namespace cizhen
