#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool say WORD --wav FILE
// Writes what the game speaks for WORD, when a unit or a quiz question shows it, as a WAV file.
int runSayCommand(const QStringList& arguments);

}  // namespace cizhen::tool
