// The game's style is Fusion's: the menu bar's arrow, read only when it is first drawn, is
// Fusion's own arrow, and the style is the one every window of the tests and the game draws with.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <memory>

#include "platform/qt/GameStyle.h"

namespace cizhen {
namespace {

TEST(GameStyle, TheMenuBarsArrowIsFusionsOwn) {
  GameStyle style;
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (QStyle::StandardPixmap arrow : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon ours = style.standardIcon(arrow);
    const QIcon theirs = fusion->standardIcon(arrow);
    EXPECT_FALSE(ours.isNull());
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
    for (int size : {8, 16, 32}) EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << size;
  }
}

TEST(GameStyle, IsFusionUnderneathAndTheStyleTheWindowsDrawWith) {
  const auto* style = qobject_cast<GameStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("fusion"));
}

}  // namespace
}  // namespace cizhen
