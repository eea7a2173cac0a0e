#include "vocabulary/AnkiPackageModule.h"

#include <QLibrary>

#include "platform/GameModules.h"

namespace cizhen {

namespace {

// The loaded module's entry, or null with the loader's reason in `why`.
ReadAnkiPackage moduleEntry(const QString& modulePath, QString& why) {
  QLibrary library(modulePath);
  if (!library.load()) {
    why = library.errorString();
    return nullptr;
  }
  // The library stays mapped after `library` goes, so that the next package finds it loaded.
  const auto entry = reinterpret_cast<ReadAnkiPackage>(library.resolve(kAnkiModuleEntry));
  if (!entry) why = library.errorString();
  return entry;
}

}  // namespace

QString defaultAnkiModulePath() { return gameModulePath(QStringLiteral("libcizhen-anki.so")); }

EntriesReading readAnkiPackageWithModule(QIODevice& package, const ReadingLimits& limits, const QString& modulePath) {
  QString why;
  const ReadAnkiPackage read = moduleEntry(modulePath, why);
  if (!read) return EntriesReading::refused(QStringLiteral("读不了 Anki 词包：词包模块没有载入（%1）").arg(why));
  EntriesReading reading;
  read(package, limits, reading);
  return reading;
}

}  // namespace cizhen
