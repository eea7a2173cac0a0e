/*
 * Imports one word file into a WordTable and prints what came of it. The import fills the table it
 * is handed and also returns two lists of lines; these go to stdout first, then the table's rows,
 * all as UTF-8, while notices go to stderr. Exit code 2 means a bad command line, 1 a refused file
 * or a side file that could not be written as asked.
 */
#include "tools/cizhen-tool/WordsCommand.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "platform/Cp936.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen::tool {

namespace {

const char* const kWordsUsage = "usage: cizhen-tool words [--start N] [--hard] [--save] [--font-choice F] FILE\n";

struct WordsArguments {
  ImportOptions options;
  QString file;
};

std::optional<WordsArguments> parse(const QStringList& arguments) {
  WordsArguments parsed;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Reads the value after the current option and moves the loop's own index on to it, so that
    // the loop does not take the value for a file name. With nothing left to read, `ok` stays
    // false and the target is unchanged. Text that is no number sets the target to 0, which does
    // no harm as the callers then give up.
    auto number = [&](int& target) {
      bool ok = false;
      if (i + 1 < arguments.size()) target = arguments[++i].toInt(&ok);
      return ok;
    };
    if (argument == QLatin1String("--start")) {
      if (!number(parsed.options.startNumber)) return std::nullopt;
    } else if (argument == QLatin1String("--font-choice")) {
      // A negative choice is refused, whereas --start takes any int.
      if (!number(parsed.options.fontChoice) || parsed.options.fontChoice < 0) return std::nullopt;
    } else if (argument == QLatin1String("--hard")) {
      parsed.options.hardWordToggle = 1;
    } else if (argument == QLatin1String("--save")) {
      parsed.options.saveToggle = 1;
    } else if (argument.startsWith(QLatin1String("--")) || !parsed.file.isEmpty()) {
      // Reached by an unknown option and by a second file name, since one run imports one file.
      return std::nullopt;
    } else {
      parsed.file = argument;
    }
  }
  if (parsed.file.isEmpty()) return std::nullopt;
  return parsed;
}

void printLine(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stdout);
  std::fputc('\n', stdout);
}

void printError(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  std::fprintf(stderr, "%s\n", utf8.constData());
}

void printSection(const char* title, const QList<QByteArray>& lines) {
  printLine(QString::fromLatin1(title));
  // The lines arrive as CP936 bytes and are decoded before printing.
  for (const QByteArray& line : lines) printLine(fromCp936(line));
}

// Prints slots 0 up to slotCount - 1, so the count must not exceed the slots the table has.
void printTable(const WordTable& table, int slotCount) {
  printLine(QStringLiteral("[WordTable]"));
  for (int slot = 0; slot < slotCount; ++slot) {
    // The order of the columns: slot, class, length, the word, its two display lines, the meaning.
    // A script that reads the output depends on it.
    const QStringList fields{QString::number(slot),         QString::number(table.posClass[slot]), QString::number(table.wordLength[slot]),
                             fromCp936(table.word[slot]),   fromCp936(table.wordLine1[slot]),      fromCp936(table.wordLine2[slot]),
                             fromCp936(table.meaning[slot])};
    printLine(fields.join(QLatin1Char('\t')));
  }
}

}  // namespace

int runWordsCommand(const QStringList& arguments) {
  const std::optional<WordsArguments> parsed = parse(arguments);
  if (!parsed) {
    std::fputs(kWordsUsage, stderr);
    return 2;
  }
  WordTable table;
  // The side files go beside the list, as the word-list window writes them.
  const QDir listFolder = QFileInfo(parsed->file).absoluteDir();
  const WordFileImport outcome = runWordFileImport(parsed->file, parsed->options, table, listFolder);
  // Without a result there is nothing to print, so the run ends before the table is touched again.
  if (!outcome.result) {
    printError(refusalNotice(outcome.refusal, parsed->file, outcome.reason));
    return 1;
  }
  // These come from reading the file and leave the exit code alone, unlike the side-file notices
  // below.
  for (const QString& notice : outcome.readingNotices) printError(notice);
  printSection("[Memo1]", outcome.result->lineList);
  printSection("[Memo2]", outcome.result->tableList);
  printTable(table, outcome.result->slotsWritten);
  for (const QString& notice : outcome.sideFileNotices) printError(notice);
  // Asked to save, a run that left a side file as it was has not done its work.
  return outcome.sideFileNotices.isEmpty() ? 0 : 1;
}

}  // namespace cizhen::tool
