#pragma once
// The rules window (TForm5): "帮助按钮" loads "help.txt" into the text box.

#include "platform/Form.h"

class QPlainTextEdit;

namespace cizhen {

class Notices;

class TForm5 final : public Form {
  Q_OBJECT
 public:
  explicit TForm5(Notices& notices, QWidget* parent = nullptr);

  void Button1Click();
  QPlainTextEdit* memo() const { return Memo1; }

 private:
  Notices& notices_;
  QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace cizhen
