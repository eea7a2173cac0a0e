#pragma once
// Parts of the game that pull in large libraries (the sound and voice, the sockets) are built as
// modules of their own and loaded the first time they are needed, so the start window does not
// wait for them. They live in lib/cizhen/ beside the executable's bin/, in the build tree and
// once installed.

#include <QFunctionPointer>
#include <QString>

namespace cizhen {

// The full path of the module file `fileName` (for example "libcizhen-sound.so").
QString gameModulePath(const QString& fileName);

// Loads the module at `modulePath` and looks up its exported function `entryName`; null, with
// the loader's reason in `why`, when either fails. The module stays mapped for the rest of the
// run: what it makes lives on, as Qt's own plugins do.
QFunctionPointer moduleEntry(const QString& modulePath, const char* entryName, QString& why);

}  // namespace cizhen
