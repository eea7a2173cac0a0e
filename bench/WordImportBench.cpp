// A list-mode import of a 20,000-line word file through the word-list window, including
// filling both of its text boxes. Goal: under 200 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/Cp936.h"
#include "platform/FileChooser.h"
#include "platform/Notices.h"
#include "battle/GameOptions.h"
#include "vocabulary/WordListWindow.h"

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

QByteArray bigWordFile(int lines) {
  QByteArray file = cizhen::cp936("两万行的词表") + "\n";
  for (int i = 1; i < lines; i += 2) {
    file += (i % 7 == 0 ? "9" : " ") + QByteArray("word") + QByteArray::number(i) + "\n";
    file += cizhen::cp936("n. 第") + QByteArray::number(i) + cizhen::cp936("个单词的意思") + "\n";
  }
  return file;
}

void BM_ListModeImportOf20000Lines(benchmark::State& state) {
  QTemporaryDir folder;
  FixedChooser chooser;
  chooser.path = folder.filePath(QStringLiteral("big.txt"));
  QFile file(chooser.path);
  file.open(QIODevice::WriteOnly);
  file.write(bigWordFile(20000));
  file.close();

  cizhen::GameOptions options;
  SilentNotices notices;
  cizhen::TForm3 window(options, notices, chooser);
  window.show();
  window.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"))->setText(QStringLiteral("0"));
  window.Button2Click();
  window.Button4Click();  // save on: the side files are written too
  for (auto _ : state) {
    window.Button1Click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ListModeImportOf20000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
