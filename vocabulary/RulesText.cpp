/*
 * Collects the rules file's lines in order through a size-capped reader; a file that opens but
 * gives no line yields an empty list, not nullopt.
 */
#include "vocabulary/RulesText.h"

#include "platform/TextLineReader.h"

namespace cizhen {

std::optional<QList<QByteArray>> readRulesText(const QString& path) {
  TextFile file = openTextFile(path, kLargestRulesText, TextLineReader::Cut::BetweenCharacters);
  if (!file.lines) return std::nullopt;
  QList<QByteArray> lines;
  for (QByteArray line; file.lines->next(line);) lines.append(line);
  return lines;
}

}  // namespace cizhen
