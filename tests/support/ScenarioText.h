#pragma once
// Runs scenario text in tests and picks lines out of what it printed.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "support/QtPrinters.h"
#include "tools/scenario/ScenarioRunner.h"

namespace cizhen::testing {

inline QStringList runScenario(const QString& text) {
  ScenarioRunner runner;
  const ScenarioRunner::Result result = runner.run(text);
  EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
  return result.output;
}

// The first printed line that starts with `prefix`, or an empty string.
inline QString lineStartingWith(const QStringList& output, const QString& prefix) {
  for (const QString& line : output)
    if (line.startsWith(prefix)) return line;
  return {};
}

}  // namespace cizhen::testing
