/*
 * Fills a read-only text box with the rules text. The file is looked up and read again each time
 * the window opens or its button is pressed, so an edited file shows without a restart.
 */
#include "windows/RulesWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"
#include "platform/Notices.h"
#include "platform/qt/Controls.h"
#include "vocabulary/RulesText.h"

namespace cizhen {

RulesWindow::RulesWindow(Notices& notices, QWidget* parent)
    : Form(QStringLiteral("Form5"), QStringLiteral("游戏规则 - 词阵对弈"), {585, 448}, parent), notices_(notices) {
  Memo1 = place(new QPlainTextEdit(this), "Memo1", {8, 8, 457, 401}, {gameFontPixels(QStringLiteral("宋体"), 16), {}});
  Memo1->setReadOnly(true);
  auto* Button1 = place(new QPushButton(QStringLiteral("帮助按钮"), this), "Button1", {488, 104, 75, 25},
                        {gameFontPixels(QStringLiteral("宋体"), 14), kLime});
  connect(Button1, &QPushButton::clicked, this, &RulesWindow::Button1Click);
}

void RulesWindow::showRules() {
  // Emptied before the read, so that after a failure the box stays blank behind the message
  // instead of showing the text of an earlier load.
  Memo1->clear();
  const auto lines = readRulesText(findDataFile(QStringLiteral("help.txt")));
  if (!lines) {
    notices_.messageBox(QStringLiteral("打开文件出错!"), QStringLiteral("出错信息"));
    return;
  }
  QStringList shown;
  shown.reserve(lines->size());
  for (const QByteArray& line : *lines) shown.append(fromCp936(line));
  Memo1->setPlainText(shown.join(QLatin1Char('\n')));
}

}  // namespace cizhen
