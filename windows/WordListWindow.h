#pragma once
// The word-list window: imports word files into the words in play (the word table the battle
// and the quiz read, and the list the start window names), which the program owns.

#include <QDate>
#include <functional>

#include "platform/qt/Form.h"
#include "vocabulary/WordImport.h"
#include "vocabulary/WordsInPlay.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace cizhen {

class FileChooser;
class GameWords;
class MissedWordsBook;
class Notices;
struct GameOptions;

class WordListWindow final : public Form {
  Q_OBJECT
 public:
  WordListWindow(WordsInPlay& words, const GameOptions& startOptions, Notices& notices, FileChooser& chooser, QWidget* parent = nullptr);

  const WordTable& table() const { return words_.table; }
  int startNumber() const { return startNumber_; }
  // Opens the window on the book of missed words: its words listed, and the file dialog of
  // "新的单词" opening on the book, so one click imports it.
  void showMissedWords(const MissedWordsBook& book);
  // A shipped list chosen by its title: imported into the table from the start number (from
  // the first word in list mode), no side file written, and kept for the next start-up as an
  // import of the window is. Returns the line that tells the player what happened.
  QString importShippedList(const QString& path);

  // The learner's memory behind the table: the book of missed words is then practised with
  // the list behind it, and an import puts back the imported words a game by memory replaced.
  // Without it the book has its own words alone.
  void useGameWords(GameWords& words, std::function<QDate()> today);

  // The handlers of the window's events and buttons.
  void FormActivate() override { beginOpening(); }
  void Button1Click() { importChosenFile(); }
  void Button2Click() { takeStartNumber(); }
  void Button4Click() { toggleSave(); }
  void Button5Click() { toggleHardWords(); }

  // Each opening starts with "save" and "难词" off, and with empty boxes that say what to do;
  // the book of missed words opens with its page.
  void beginOpening();
  void resetSwitches();
  // "新的单词": the file the player chooses is imported into the table and listed.
  void importChosenFile();
  // "定起始数": the start number from its box, unless the box holds no integer.
  void takeStartNumber();
  // "save" and "难词" are on while pressed an odd number of times.
  void toggleSave() { ++saveToggle_; }
  void toggleHardWords() { ++hardWordToggle_; }

  // The box of every line the import took, and the box of the table's entries.
  QPlainTextEdit* lineListBox() const { return Memo1; }
  QPlainTextEdit* tableListBox() const { return Memo2; }

  static const QString kFilter;

 private:
  void fill(QPlainTextEdit* memo, const QList<QByteArray>& lines);
  void remember(const QString& path, const ImportResult& result, int startNumber, bool hard);
  void showStartNumber();
  QString hint() const;

  WordsInPlay& words_;
  const GameOptions& startOptions_;
  Notices& notices_;
  FileChooser& chooser_;
  int startNumber_ = 1;
  int saveToggle_ = 0;
  int hardWordToggle_ = 0;
  GameWords* gameWords_ = nullptr;
  std::function<QDate()> today_;
  QString nextPage_;  // what the next opening shows in the line box instead of the hint
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QLabel* startNumberShown_ = nullptr;
};
using TForm3 = WordListWindow;

}  // namespace cizhen
