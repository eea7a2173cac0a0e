#pragma once
// What both test programs set up before Qt starts: the offscreen platform, so fonts and
// canvases work without a display, and a private runtime folder.

#include <cstdlib>

namespace cizhen::testing {

inline void prepareTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; a test machine may have none.
    char folder[] = "/tmp/cizhen-test-runtime-XXXXXX";
    if (mkdtemp(folder)) setenv("XDG_RUNTIME_DIR", folder, 1);
  }
}

}  // namespace cizhen::testing
