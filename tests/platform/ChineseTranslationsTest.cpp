// Qt's own dialogs speak Chinese once the translations are loaded, whatever the machine's
// language: the file dialog's labels and buttons, a message box's buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "platform/qt/ChineseTranslations.h"

namespace cizhen {
namespace {

// The translations for one test; the other tests of the program see Qt's own English.
class ChineseTranslationsTest : public ::testing::Test {
 protected:
  ChineseTranslationsTest() : translator(installChineseTranslations(*QCoreApplication::instance())) {}
  ~ChineseTranslationsTest() override {
    QCoreApplication::removeTranslator(translator);
    delete translator;
    QLocale::setDefault(locale);
  }
  QLocale locale;  // the one before
  QTranslator* translator;
};

TEST_F(ChineseTranslationsTest, TheFileDialogAndTheMessageBoxSpeakChinese) {
  ASSERT_NE(translator, nullptr) << "Qt's Chinese translations (qt6-translations-l10n) are not installed";
  QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("文本文件 (*.txt)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  ASSERT_NE(buttons, nullptr);
  const QString open = buttons->button(QDialogButtonBox::Open)->text();
  const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text();
  const QString lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text();
  EXPECT_EQ(open, QStringLiteral("打开(&O)")) << open.toStdString();
  EXPECT_EQ(cancel, QStringLiteral("取消")) << cancel.toStdString();
  EXPECT_EQ(lookIn, QStringLiteral("查找范围：")) << lookIn.toStdString();

  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
  EXPECT_EQ(QLocale().language(), QLocale::Chinese);  // the dialog's dates and file types
}

}  // namespace
}  // namespace cizhen
