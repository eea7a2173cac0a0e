#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool simulate --games N [--seed S] [--difficulty D] [--passes P]
int runSimulateCommand(const QStringList& arguments);

}  // namespace cizhen::tool
