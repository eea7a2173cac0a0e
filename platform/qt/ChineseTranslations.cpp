#include "platform/qt/ChineseTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cizhen {

QTranslator* installChineseTranslations(QCoreApplication& application) {
  // Owned by the application, so it lives as long as the dialogs that use it.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  // Qt's own texts that come from the locale rather than a translation: the file dialog's dates
  // and its names of file types ("纯文本文档").
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  return translator;
}

}  // namespace cizhen
