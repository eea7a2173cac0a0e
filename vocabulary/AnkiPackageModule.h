#pragma once
// Reads Anki packages through the package module (libcizhen-anki.so, vocabulary/anki): the zip,
// zstd and SQLite libraries it needs are loaded the first time a player imports a package, not
// before the start window is on the screen. When the module cannot be loaded, the package is
// refused with a notice that says so, and every other kind of list is read as before.

#include <QString>

#include "vocabulary/WordEntries.h"

class QIODevice;

namespace cizhen {

// The module's one exported function, looked up by this name when it is loaded. It fills
// `reading` from `package` (open for reading, able to seek), as readAnkiPackage does.
inline constexpr char kAnkiModuleEntry[] = "cizhen_read_anki_package";
using ReadAnkiPackage = void (*)(QIODevice& package, const ReadingLimits& limits, EntriesReading& reading);

// lib/cizhen/libcizhen-anki.so, as installed with the game.
QString defaultAnkiModulePath();

// The package's entries, read by the module at `modulePath`. The module stays loaded once it was.
EntriesReading readAnkiPackageWithModule(QIODevice& package, const ReadingLimits& limits,
                                         const QString& modulePath = defaultAnkiModulePath());

}  // namespace cizhen
