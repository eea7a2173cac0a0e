/*
 * Looks up the module's exported function on each call and lets it fill a local result; a failed
 * lookup becomes a refusal carrying the reason.
 */
#include "vocabulary/AnkiPackageModule.h"

#include "platform/GameModules.h"

namespace cizhen {

QString defaultAnkiModulePath() { return gameModulePath(QStringLiteral("libcizhen-anki.so")); }

EntriesReading readAnkiPackageWithModule(QIODevice& package, const ReadingLimits& limits, const QString& modulePath) {
  QString why;
  // Nothing checks this cast: the exported function's signature must match ReadAnkiPackage
  // exactly.
  const auto read = reinterpret_cast<ReadAnkiPackage>(moduleEntry(modulePath, kAnkiModuleEntry, why));
  if (!read) return EntriesReading::refused(QStringLiteral("读不了 Anki 词包：词包模块没有载入（%1）").arg(why));
  EntriesReading reading;
  read(package, limits, reading);
  return reading;
}

}  // namespace cizhen
