#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool convert IN OUT.txt
// Writes any word file the game reads as a list of the game's own, in GB2312, so that it can
// be handed to a network opponent, whose game must have the same words.
int runConvertCommand(const QStringList& arguments);

}  // namespace cizhen::tool
