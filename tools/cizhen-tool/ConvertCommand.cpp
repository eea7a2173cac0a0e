/*
 * Works in three steps, each of which can end the run: find the format of the input, convert it to
 * text in memory, then write the output. A refused input therefore leaves the output path
 * untouched. Exit code 2 means wrong arguments, 1 a refused input or a failed write, 0 success.
 */
#include "tools/cizhen-tool/ConvertCommand.h"

#include <cstdio>

#include "vocabulary/GameListText.h"
#include "vocabulary/WordListConversion.h"

namespace cizhen::tool {

namespace {

void printError(const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

}  // namespace

int runConvertCommand(const QStringList& arguments) {
  // A file whose name begins with two dashes has to be given as ./--name.
  if (arguments.size() != 2 || arguments[0].startsWith(QLatin1String("--")) || arguments[1].startsWith(QLatin1String("--"))) {
    std::fputs("usage: cizhen-tool convert IN OUT.txt\n", stderr);
    return 2;
  }
  const QString& in = arguments[0];
  const QString& out = arguments[1];
  const DetectedFormat detected = detectFileFormat(in);
  if (detected.refusal != WordFileRefusal::None) {
    printError(refusalNotice(detected.refusal, in));
    return 1;
  }
  const ConvertedWordList converted = convertWordList(in, detected.format);
  if (converted.refusal != WordFileRefusal::None) {
    printError(refusalNotice(converted.refusal, in, converted.reason));
    return 1;
  }
  // Only a notice: the text is still written and the exit code stays 0.
  if (converted.replacedIn > 0) printError(replacementNotice(converted.replacedIn));
  if (const QString problem = writeWholeFile(out, converted.text); !problem.isEmpty()) {
    printError(QStringLiteral("无法写入文件 %1：%2").arg(out, problem));
    return 1;
  }
  return 0;
}

}  // namespace cizhen::tool
