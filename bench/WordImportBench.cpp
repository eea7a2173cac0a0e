// List-mode imports through the word-list window, including filling both of its text boxes and
// writing the side files. Goals: a list of 200,000 lines (as many as list mode lists) in under
// 1 s with the process's peak resident size under 200 MB; the largest file list mode takes (8 MB
// of 99-byte lines) also; a file of millions of empty lines refused at once.
//
// The peak resident size is the whole process's: run one benchmark at a time to read it, e.g.
//   cizhen-bench-word-import --benchmark_filter=ListModeImportOf200000Lines

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "battle/GameOptions.h"
#include "platform/Cp936.h"
#include "platform/FileChooser.h"
#include "platform/Notices.h"
#include "vocabulary/WordFileImport.h"
#include "windows/WordListWindow.h"

namespace {

struct SilentNotices final : cizhen::Notices {
  void messageBox(const QString&, const QString&) override {}
  void errorBox(const QString&) override {}
  bool question(const QString&, const QString&) override { return false; }
};

struct FixedChooser final : cizhen::FileChooser {
  QString path;
  std::optional<QString> chooseFile(QWidget*, const QString&) override { return path; }
  void suggest(const QString&) override {}
};

// A title and `lines` - 1 lines after it, word lines and meaning lines in turn.
QByteArray wordFileOfLines(long long lines) {
  const QByteArray meaningStart = cizhen::cp936("n. 第"), meaningEnd = cizhen::cp936("个单词的意思");
  QByteArray file = cizhen::cp936("很长的词表") + "\n";
  for (long long i = 1; i < lines; ++i) {
    const QByteArray number = QByteArray::number((i + 1) / 2);
    if (i % 2 != 0)
      file += (i % 7 == 0 ? "9" : " ") + QByteArray("word") + number + "\n";
    else
      file += meaningStart + number + meaningEnd + "\n";
  }
  return file;
}

// Lines of 99 bytes, as long as a read takes, up to `bytes` in all.
QByteArray wordFileOfLongLines(qint64 bytes) {
  const QByteArray line = cizhen::cp936("n. 很长的意思") + QByteArray(99 - 13, 'x') + "\n";
  QByteArray file;
  file.reserve(bytes);
  while (file.size() + line.size() <= bytes) file += line;
  return file;
}

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void listModeImport(benchmark::State& state, const QByteArray& content) {
  QTemporaryDir folder;
  FixedChooser chooser;
  chooser.path = folder.filePath(QStringLiteral("big.txt"));
  QFile file(chooser.path);
  file.open(QIODevice::WriteOnly);
  file.write(content);
  file.close();

  cizhen::GameOptions options;
  SilentNotices notices;
  cizhen::WordsInPlay words;
  cizhen::WordListWindow window(words, options, notices, chooser);
  window.show();
  window.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(QStringLiteral("0"));
  window.takeStartNumber();
  window.toggleSave();  // the side files are written too
  for (auto _ : state) {
    window.importChosenFile();
    QApplication::processEvents();
  }
  state.counters["lines"] = static_cast<double>(content.count('\n'));
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

void BM_ListModeImportOf20000Lines(benchmark::State& state) { listModeImport(state, wordFileOfLines(20000)); }
BENCHMARK(BM_ListModeImportOf20000Lines)->Unit(benchmark::kMillisecond);

// As many lines as list mode lists.
static_assert(cizhen::kListModeLineLimit == 200000);
void BM_ListModeImportOf200000Lines(benchmark::State& state) { listModeImport(state, wordFileOfLines(200000)); }
BENCHMARK(BM_ListModeImportOf200000Lines)->Unit(benchmark::kMillisecond);

void BM_ListModeImportOfTheLargestFile(benchmark::State& state) { listModeImport(state, wordFileOfLongLines(cizhen::kLargestWordFile)); }
BENCHMARK(BM_ListModeImportOfTheLargestFile)->Unit(benchmark::kMillisecond);

// The import alone, without the window's text boxes: what the reading and the side files cost.
void BM_ListModeImportOf200000LinesWithoutWindow(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("big.txt"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(wordFileOfLines(200000));
  file.close();
  for (auto _ : state) {
    cizhen::WordTable table;
    benchmark::DoNotOptimize(cizhen::runWordFileImport(path, {.startNumber = 0, .saveToggle = 1}, table, QDir(folder.path())));
  }
  state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_ListModeImportOf200000LinesWithoutWindow)->Unit(benchmark::kMillisecond);

// A file like the one that once held the window for 85 s and 5 GB: 10 MB of empty lines. Now
// over the size limit, it is refused before it is read; 5 MB of them pass the size limit and are
// refused at the line limit.
void BM_ListModeRefusalOf10MBOfEmptyLines(benchmark::State& state) { listModeImport(state, QByteArray(10 * 1000 * 1000, '\n')); }
BENCHMARK(BM_ListModeRefusalOf10MBOfEmptyLines)->Unit(benchmark::kMillisecond);

void BM_ListModeRefusalOf5MBOfEmptyLines(benchmark::State& state) { listModeImport(state, QByteArray(5 * 1000 * 1000, '\n')); }
BENCHMARK(BM_ListModeRefusalOf5MBOfEmptyLines)->Unit(benchmark::kMillisecond);

}  // namespace
