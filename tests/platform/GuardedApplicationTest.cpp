// An error that escapes an event handler is shown in the standard error box, and the
// program goes on with the next event.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

#include "support/TestDoubles.h"

namespace cizhen {
namespace {

class FailingHandler final : public QObject {
 public:
  int handled = 0;
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++handled;
    throw std::runtime_error("无法转换 \"abc\"");
  }
};

TEST(GuardedApplication, ShowsTheErrorAndGoesOn) {
  auto& errors = testing::applicationNotices().errors;
  errors.clear();
  FailingHandler handler;
  QEvent first(QEvent::User), second(QEvent::User);
  QCoreApplication::sendEvent(&handler, &first);
  QCoreApplication::sendEvent(&handler, &second);
  EXPECT_EQ(handler.handled, 2);
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[0], QStringLiteral("无法转换 \"abc\""));
}

}  // namespace
}  // namespace cizhen
