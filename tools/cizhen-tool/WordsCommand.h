#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool words [--start N] [--hard] [--save] [--font-choice F] FILE
// Runs one import as the word-list window does and prints both text boxes and the table.
int runWordsCommand(const QStringList& arguments);

}  // namespace cizhen::tool
