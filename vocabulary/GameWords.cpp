/*
 * Keeps two word tables in step: the one in play, and a copy of what the last import left. An
 * import calls beforeImport(), fills the table and then calls imported(), which renews the copy. A
 * new game calls prepareGame(), which puts the copy back and may lay words chosen by memory over
 * it. Both can reach chooseFor(), where the book of missed words is paired with the list behind
 * it.
 */
#include "vocabulary/GameWords.h"

#include <QFileInfo>

#include "vocabulary/ReviewRecord.h"

namespace cizhen {

GameWords::GameWords(WordTable& table, const ReviewRecord* record, QString bookPath)
    : table_(table), imported_(table), record_(record), bookPath_(std::move(bookPath)) {}

bool GameWords::isBook(const QString& path) const {
  return !path.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(bookPath_).absoluteFilePath();
}

RememberedImport GameWords::listBehindBook() const {
  const std::optional<RememberedImport> remembered = rememberedImport();
  // The book must not be followed by itself, and the remembered file may have been deleted or
  // moved since; either case falls back to the shipped list.
  if (remembered && !isBook(remembered->path) && QFileInfo(remembered->path).isFile()) return *remembered;
  return {shippedListPath(), 1, false};
}

std::optional<QList<ListWord>> GameWords::chooseFor(const QString& path, int startNumber, bool hardWords, QDate today) const {
  // Without an open record the memories are empty, so an imported book can still be completed.
  const QHash<QString, WordMemory> memories = record_ && record_->isOpen() ? record_->memories() : QHash<QString, WordMemory>();
  const Fsrs scheduler = record_ ? record_->scheduler() : Fsrs();
  const std::optional<WordList> list = readWordList(path);
  if (!list) return std::nullopt;
  if (!isBook(path)) return chooseByMemory({*list, startNumber, hardWords}, memories, scheduler, today);
  const RememberedImport behind = listBehindBook();
  const WordList base = readWordList(behind.path).value_or(WordList());
  return practiseBook(*list, {base, behind.startNumber, behind.hardWords}, memories, scheduler, today);
}

void GameWords::imported(const QString& path, QDate today, int fontChoice) {
  if (isBook(path)) {
    // The 1 and false go unused for the book, since the list behind it brings its own settings. If
    // the book cannot be read, the table stays as the import filled it.
    if (const std::optional<QList<ListWord>> words = chooseFor(path, 1, false, today)) fillTable(table_, *words, fontChoice);
  }
  imported_ = table_;
}

void GameWords::prepareGame(Opponent opponent, bool byMemory, const std::optional<LoadedWordList>& list, QDate today, int fontChoice,
                            RandomSource& random) {
  // Done before the early return, so that a game without memory words never inherits the slots of
  // the game before.
  table_ = imported_;
  if (!byMemory || isNetworkGame(opponent) || !list || !record_ || !record_->isOpen()) return;
  std::optional<QList<ListWord>> words = chooseFor(list->path, list->startNumber, list->hardWords, today);
  if (!words || words->isEmpty()) return;
  shuffleIntoSlots(*words, random);
  fillTable(table_, *words, fontChoice);
}

int GameWords::dueWordCount(const LoadedWordList& list, QDate today) const {
  if (!record_ || !record_->isOpen()) return 0;
  std::optional<WordList> words = readWordList(list.path);
  if (!words) return 0;
  bool hardWords = list.hardWords;
  if (isBook(list.path)) {
    // The book's words, and those of the list behind it that the switches let in, each once.
    const RememberedImport behind = listBehindBook();
    QSet<QByteArray> inBook;
    for (const ListWord& word : words->words) inBook.insert(word.word);
    for (const ListWord& word : readWordList(behind.path).value_or(WordList()).words)
      if ((!behind.hardWords || word.hard) && !inBook.contains(word.word)) words->words.append(word);
    // The hard-word switch was applied while appending, and must not filter the book's own words.
    hardWords = false;
  }
  return cizhen::dueWordCount({*words, 1, hardWords}, record_->memories(), today);
}

}  // namespace cizhen
