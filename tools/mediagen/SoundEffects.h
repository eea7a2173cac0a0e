#pragma once
// The six sound effects under the file names the game plays them by.

#include <QDir>

namespace cizhen::mediagen {

// Synthesizes every sound into `folder`; false if any could not be written (the others are
// written all the same).
bool writeSounds(const QDir& folder);

}  // namespace cizhen::mediagen
