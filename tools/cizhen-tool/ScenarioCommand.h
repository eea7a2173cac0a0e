#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool scenario FILE: runs a battle headless from a scenario file and prints its states.
int runScenarioCommand(const QStringList& arguments);

}  // namespace cizhen::tool
