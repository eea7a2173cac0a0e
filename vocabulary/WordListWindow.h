#pragma once
// The word-list window (TForm3): imports word files into the word table, which it owns and
// hands by reference to the battle and the quiz.

#include "platform/Form.h"
#include "vocabulary/WordImport.h"
#include "vocabulary/WordTable.h"

class QLineEdit;
class QPlainTextEdit;

namespace cizhen {

class FileChooser;
class Notices;
struct GameOptions;

class TForm3 final : public Form {
  Q_OBJECT
 public:
  TForm3(const GameOptions& startOptions, Notices& notices, FileChooser& chooser, QWidget* parent = nullptr);

  WordTable& table() { return table_; }
  const WordTable& table() const { return table_; }
  int startNumber() const { return startNumber_; }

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

  const GameOptions& startOptions_;
  Notices& notices_;
  FileChooser& chooser_;
  WordTable table_;
  int startNumber_ = 1;
  int saveToggle_ = 0;
  int hardWordToggle_ = 0;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
};

}  // namespace cizhen
