#pragma once
// The rules window: the rules from "help.txt" in the text box as it opens; "帮助按钮" loads them
// again (after a change of folder, the file of the word list's folder).

#include "platform/qt/Form.h"

class QPlainTextEdit;

namespace cizhen {

class Notices;

class RulesWindow final : public Form {
  Q_OBJECT
 public:
  explicit RulesWindow(Notices& notices, QWidget* parent = nullptr);

  void FormActivate() override { showRules(); }
  void Button1Click() { showRules(); }
  // The rules text in the text box, or a message box when it cannot be read.
  void showRules();
  QPlainTextEdit* memo() const { return Memo1; }

 private:
  Notices& notices_;
  QPlainTextEdit* Memo1 = nullptr;
};
using TForm5 = RulesWindow;

}  // namespace cizhen
