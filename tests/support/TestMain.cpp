// Runs every test inside one QApplication on the offscreen platform, so windows, fonts and
// canvases work without a display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <cstdlib>

#include "platform/Fonts.h"
#include "platform/GuardedApplication.h"
#include "support/TestDoubles.h"

namespace {
void prepareEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime folder; a test machine may have none.
    char folder[] = "/tmp/cizhen-test-runtime-XXXXXX";
    if (mkdtemp(folder)) setenv("XDG_RUNTIME_DIR", folder, 1);
  }
}
}  // namespace

namespace cizhen::testing {
RecordingNotices& applicationNotices() {
  static RecordingNotices notices;
  return notices;
}
}  // namespace cizhen::testing

int main(int argc, char** argv) {
  prepareEnvironment();
  testing::InitGoogleTest(&argc, argv);
  cizhen::installAudioWarningFilter();
  cizhen::GuardedApplication application(argc, argv, cizhen::testing::applicationNotices());
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  cizhen::installFontSubstitutions();
  return RUN_ALL_TESTS();
}
