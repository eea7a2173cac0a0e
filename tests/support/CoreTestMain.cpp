// Runs the tests of the rules, the platform layer and the shipped data inside one
// QGuiApplication on the offscreen platform: the canvas draws text, which needs fonts, but
// nothing here opens a window, so this program links no widgets.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Fonts.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
  cizhen::testing::prepareTestEnvironment();
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  cizhen::installFontSubstitutions();
  return RUN_ALL_TESTS();
}
