#include "windows/WordListWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "battle/GameOptions.h"
#include "platform/Cp936.h"
#include "platform/FileChooser.h"
#include "platform/Fonts.h"
#include "platform/Notices.h"
#include "platform/PlayerSettings.h"
#include "platform/qt/Controls.h"
#include "vocabulary/GameWords.h"
#include "vocabulary/MissedWordsBook.h"
#include "vocabulary/WordFileImport.h"

namespace cizhen {

// The game's own lists and those of other programs (WordListFormat.h) are offered together.
// Qt's dialog shows each filter as written, patterns included: they stand once, in the ASCII
// parentheses it reads them from.
const QString WordListWindow::kFilter =
    QStringLiteral("词表 (*.txt *.kvtml *.apkg *.colpkg *.json *.csv *.tsv);;文本文件 (*.txt);;所有文件 (*)");

namespace {

std::optional<int> parseDecimal(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

WordListWindow::WordListWindow(WordsInPlay& words, const GameOptions& startOptions, Notices& notices, FileChooser& chooser, QWidget* parent)
    : Form(QStringLiteral("Form3"), QStringLiteral("WD词阵对弈"), {771, 459}, parent),
      words_(words),
      startOptions_(startOptions),
      notices_(notices),
      chooser_(chooser) {
  const QString song = QStringLiteral("宋体");
  QFont memoFont = gameFontPixels(song, 16);
  memoFont.setBold(true);
  Memo1 = place(new QPlainTextEdit(this), "Memo1", {8, 8, 465, 409}, {memoFont, {}});
  Memo2 = place(new QPlainTextEdit(this), "Memo2", {488, 176, 265, 241}, {gameFontPixels(song, 13), {}});
  for (QPlainTextEdit* memo : {Memo1, Memo2}) {
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  }
  place(new QLabel(QStringLiteral("单词起始数"), this), "Label2", {504, 112, 80, 16}, {gameFontPixels(song, 13), {}});
  MaskEdit1 = place(new QLineEdit(QStringLiteral("1"), this), "MaskEdit1", {512, 136, 57, 21}, {gameFontPixels(song, 13), {}});
  MaskEdit1->setMaxLength(5);
  // The start number the next import takes, said at once when "定起始数" takes a new one.
  startNumberShown_ = place(new QLabel(this), "StartNumberShown", {584, 76, 177, 16}, {gameFontPixels(song, 13), QColor(0, 128, 0)});
  showStartNumber();

  QFont bold = gameFontPixels(song, 13);
  bold.setBold(true);
  const struct {
    const char* name;
    QRect geometry;
    const char* caption;
    QFont font;
    void (WordListWindow::*handler)();
  } buttons[] = {
      {"Button1", {504, 24, 75, 25}, "新的单词", gameFontPixels(song, 13), &WordListWindow::Button1Click},
      {"Button2", {504, 72, 75, 25}, "定起始数", gameFontPixels(song, 13), &WordListWindow::Button2Click},
      {"Button5", {584, 136, 41, 25}, "难词", gameFontPixels(song, 13), &WordListWindow::Button5Click},
      {"Button4", {672, 24, 65, 25}, "save", bold, &WordListWindow::Button4Click},
  };
  for (const auto& entry : buttons) {
    auto* button = place(new QPushButton(QString::fromUtf8(entry.caption), this), entry.name, entry.geometry, {entry.font, {}});
    connect(button, &QPushButton::clicked, this, entry.handler);
  }
}

void WordListWindow::beginOpening() {
  resetSwitches();
  Memo1->setPlaceholderText(hint());
  Memo1->setPlainText(std::exchange(nextPage_, QString()));
  Memo2->clear();
}

QString WordListWindow::hint() const {
  QStringList lines{QStringLiteral("怎样选词表："),
                    QStringLiteral("  按右边的“新的单词”，在对话框里选一个词表文件，"),
                    QStringLiteral("  或在开始窗口的 File → 随带词表 里按名字选。"),
                    QString(),
                    QStringLiteral("从第几个词起："),
                    QStringLiteral("  在“单词起始数”里填数，按“定起始数”，"),
                    QStringLiteral("  再按“新的单词”。填 0 是把整个文件列出来。"),
                    QString(),
                    QStringLiteral("只要难词：先按“难词”，再按“新的单词”。")};
  if (words_.list) lines << QString() << QStringLiteral("现在的") + describeWordList(*words_.list);
  return lines.join(QLatin1Char('\n'));
}

void WordListWindow::showStartNumber() {
  startNumberShown_->setText(startNumber_ == 0 ? QStringLiteral("起始数：0（列出全文）") : QStringLiteral("起始数：%1").arg(startNumber_));
}

void WordListWindow::resetSwitches() {
  saveToggle_ = 0;
  hardWordToggle_ = 0;
}

void WordListWindow::importChosenFile() {
  const ImportOptions options{startNumber_, saveToggle_, hardWordToggle_, startOptions_.fontChoice};
  Memo1->clear();
  Memo2->clear();
  const std::optional<QString> path = chooser_.chooseFile(this, kFilter);
  if (!path) return;
  if (gameWords_) gameWords_->beforeImport();
  // The side files are written beside the chosen file. The current directory stays where the
  // game was started: no folder the dialog visits may supply the game's pictures or rules.
  const WordFileImport outcome = runWordFileImport(*path, options, words_.table, QFileInfo(*path).absoluteDir());
  if (!outcome.result) {
    // A file that is no word list to import (a folder, a FIFO, one far too long) says why.
    notices_.messageBox(refusalNotice(outcome.refusal, *path, outcome.reason), QStringLiteral("出错信息"));
    return;
  }
  fill(Memo1, outcome.result->lineList);
  fill(Memo2, outcome.result->tableList);
  remember(*path, *outcome.result, startNumber_, hardWordToggle_ % 2 != 0);
  if (gameWords_) {
    gameWords_->imported(*path, today_(), startOptions_.fontChoice);
    if (gameWords_->isBook(*path) && outcome.result->slotsWritten < WordTable::kSlots)
      Memo1->appendPlainText(QStringLiteral("（其余 %1 个位置放 %2 里该复习的词和新词）")
                                 .arg(WordTable::kSlots - outcome.result->slotsWritten)
                                 .arg(QFileInfo(gameWords_->listBehindBook().path).fileName()));
  }
  for (const QString& notice : outcome.readingNotices) notices_.messageBox(notice, QStringLiteral("提示"));
  // A side file that was not saved is told at once: the end of a long line list is out of view.
  if (!outcome.sideFileNotices.isEmpty()) notices_.messageBox(outcome.sideFileNotices.join(QLatin1Char('\n')), QStringLiteral("出错信息"));
}

// An import that filled the table is the one the next start-up repeats.
void WordListWindow::remember(const QString& path, const ImportResult& result, int startNumber, bool hard) {
  if (startNumber < 1 || result.slotsWritten == 0) return;
  // The book is practised for a while; the list behind it is the one the next start-up loads.
  if (!gameWords_ || !gameWords_->isBook(path)) rememberImport({path, startNumber, hard});
  tellSettingsProblem(notices_);
  words_.list = LoadedWordList{QFileInfo(path).absoluteFilePath(), result.title, startNumber, hard, result.slotsWritten};
}

QString WordListWindow::importShippedList(const QString& path) {
  const int startNumber = std::max(startNumber_, 1);
  const ImportOptions options{startNumber, 0, 0, startOptions_.fontChoice};
  if (gameWords_) gameWords_->beforeImport();
  // A copy is filled first: a list with no word from that number on leaves the table as it was.
  WordTable filled = words_.table;
  const WordFileImport outcome = runWordFileImport(path, options, filled, QDir::temp());
  if (!outcome.result) return refusalNotice(outcome.refusal, path);
  const QString title = fromCp936(outcome.result->title).trimmed();
  if (outcome.result->slotsWritten == 0) return QStringLiteral("%1 从第 %2 词起没有单词，词表没有换").arg(title).arg(startNumber);
  words_.table = filled;
  remember(path, *outcome.result, startNumber, false);
  if (gameWords_) gameWords_->imported(path, today_(), startOptions_.fontChoice);
  return QStringLiteral("已换成随带的词表：%1").arg(title);
}

void WordListWindow::useGameWords(GameWords& words, std::function<QDate()> today) {
  gameWords_ = &words;
  today_ = std::move(today);
}

void WordListWindow::showMissedWords(const MissedWordsBook& book) {
  chooser_.suggest(book.path());
  QStringList lines{QStringLiteral("错词本：%1").arg(book.path()), QStringLiteral("导入：按“难词”，再按“新的单词”，在对话框里选这个文件"),
                    QString()};
  const MissedWordsBook::Contents contents = book.contents();
  int number = 0;
  for (const MissedWordsBook::Entry& entry : contents.entries)
    lines.append(QStringLiteral("%1  %2  %3").arg(++number).arg(fromCp936(entry.word), fromCp936(entry.meaning)));
  // A book that was not read is no empty book: the player is told why.
  if (!contents.problem.isEmpty())
    lines += {QStringLiteral("（这个错词本没有打开，原样留着）"), contents.problem};
  else if (number == 0)
    lines.append(QStringLiteral("（还没有答错的词）"));
  nextPage_ = lines.join(QLatin1Char('\n'));
  showModal();
}

void WordListWindow::takeStartNumber() {
  const std::optional<int> value = parseDecimal(MaskEdit1->text());
  if (!value) {
    notices_.errorBox(QStringLiteral("'%1' 不是有效的整数").arg(MaskEdit1->text()));
    return;
  }
  startNumber_ = *value;
  showStartNumber();
}

// A text box is filled in one go: appending line by line is slow for long lists.
void WordListWindow::fill(QPlainTextEdit* memo, const QList<QByteArray>& lines) { memo->setPlainText(fromCp936(lines.join('\n'))); }

}  // namespace cizhen
