#pragma once
// The word-list window (TForm3): imports word files into the word table, which it owns and
// hands by reference to the battle and the quiz.

#include <optional>

#include "platform/Form.h"
#include "vocabulary/StartingWords.h"
#include "vocabulary/WordImport.h"
#include "vocabulary/WordTable.h"

class QLineEdit;
class QPlainTextEdit;

namespace cizhen {

class FileChooser;
class MissedWordsBook;
class Notices;
struct GameOptions;

class TForm3 final : public Form {
  Q_OBJECT
 public:
  TForm3(const GameOptions& startOptions, Notices& notices, FileChooser& chooser, QWidget* parent = nullptr);

  WordTable& table() { return table_; }
  const WordTable& table() const { return table_; }
  int startNumber() const { return startNumber_; }
  // The list the table holds: loaded at start-up or imported since.
  const std::optional<LoadedWordList>& loadedList() const { return loaded_; }
  // At start-up: the list imported last time, else a shipped one. Returns the line that tells
  // the player a shipped list stood in; empty when the player's own list was loaded.
  QString loadStartingWords();
  // Opens the window on the book of missed words: its words listed, and the file dialog of
  // "新的单词" opening on the book, so one click imports it.
  void showMissedWords(const MissedWordsBook& book);

  void FormActivate() override;
  void Button1Click();  // "新的单词": an import
  void Button2Click();  // "定起始数": the start number from MaskEdit1
  void Button4Click() { ++saveToggle_; }
  void Button5Click() { ++hardWordToggle_; }

  QPlainTextEdit* memo1() const { return Memo1; }
  QPlainTextEdit* memo2() const { return Memo2; }

  static const QString kFilter;

 private:
  void fill(QPlainTextEdit* memo, const QList<QByteArray>& lines);
  void remember(const QString& path, const ImportResult& result);

  const GameOptions& startOptions_;
  Notices& notices_;
  FileChooser& chooser_;
  WordTable table_;
  int startNumber_ = 1;
  int saveToggle_ = 0;
  int hardWordToggle_ = 0;
  std::optional<LoadedWordList> loaded_;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
};

}  // namespace cizhen
