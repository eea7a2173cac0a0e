// Runs the tests of the windows, the sockets and the sound inside one QApplication on the
// offscreen platform, so windows, fonts and canvases work without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Fonts.h"
#include "platform/qt/GameStyle.h"
#include "platform/qt/GuardedApplication.h"
#include "support/TestDoubles.h"
#include "support/TestEnvironment.h"

namespace cizhen::testing {
RecordingNotices& applicationNotices() {
  static RecordingNotices notices;
  return notices;
}
}  // namespace cizhen::testing

int main(int argc, char** argv) {
  cizhen::testing::prepareTestEnvironment();
  testing::InitGoogleTest(&argc, argv);
  cizhen::installAudioWarningFilter();
  cizhen::GuardedApplication application(argc, argv, cizhen::testing::applicationNotices());
  QApplication::setStyle(new cizhen::GameStyle);
  cizhen::installFontSubstitutions();
  return RUN_ALL_TESTS();
}
