#pragma once
// The rules window: "帮助按钮" loads "help.txt" into the text box.

#include "platform/qt/Form.h"

class QPlainTextEdit;

namespace cizhen {

class Notices;

class RulesWindow final : public Form {
  Q_OBJECT
 public:
  explicit RulesWindow(Notices& notices, QWidget* parent = nullptr);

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
