#pragma once

#include <QStringList>

namespace cizhen::tool {

// cizhen-tool simulate --games N [--seed S] [--difficulty D] [--passes P]
//                      [--player random|tactical] [--quiz-right PERCENT] [--more-questions K] [--words FILE]
int runSimulateCommand(const QStringList& arguments);

}  // namespace cizhen::tool
