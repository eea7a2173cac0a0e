#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool study next|answer|show|stats --list FILE ...
// The learner's review record, as the game keeps it, for tests and scripts.
int runStudyCommand(const QStringList& arguments);

}  // namespace cizhen::tool
