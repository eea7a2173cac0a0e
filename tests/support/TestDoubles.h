#pragma once
// The doubles for the game's outside effects (shared with the tools), and what only the test
// programs have: the notices of their application object.

#include "support/QtPrinters.h"
#include "tools/doubles/Doubles.h"

namespace cizhen::testing {

// What the standard error box of the tests' application object was asked to show.
RecordingNotices& applicationNotices();

}  // namespace cizhen::testing
