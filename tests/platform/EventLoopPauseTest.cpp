// The battle's waits keep the program answering: timers fire during them, and what arrives
// meanwhile for the window's handler waits until the handler has returned, in its order.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "platform/qt/EventLoopPause.h"
#include "platform/qt/HandlerQueue.h"
#include "platform/qt/InputGate.h"
#include "support/NetworkTesting.h"

namespace cizhen {
namespace {

TEST(EventLoopPause, ATimerPostedDuringAWaitFiresWithinATenthOfASecond) {
  EventLoopPause pause;
  QElapsedTimer clock;
  qint64 posted = -1, fired = -1;
  // Posted once the wait is under way, as a repaint or a message from the window system is.
  QTimer::singleShot(20, [&] {
    posted = clock.elapsed();
    QTimer::singleShot(0, [&] { fired = clock.elapsed(); });
  });
  clock.start();
  pause.wait(600);
  const qint64 waited = clock.elapsed();
  ASSERT_GE(posted, 0);
  ASSERT_GE(fired, 0) << "the timer never fired during the wait";
  EXPECT_LT(fired - posted, 100);
  EXPECT_LT(fired, waited);
  EXPECT_GE(waited, 600);
}

TEST(EventLoopPause, ShowsTheDrawingBeforeTheTimeRunsAndSaysWhenItWaits) {
  EventLoopPause pause;
  int presented = 0;
  bool waitingSeen = false;
  pause.setPresenter([&] { ++presented; });
  QTimer::singleShot(0, [&] { waitingSeen = pause.isWaiting(); });
  EXPECT_FALSE(pause.isWaiting());
  pause.wait(30);
  EXPECT_EQ(presented, 1);
  EXPECT_TRUE(waitingSeen);
  EXPECT_FALSE(pause.isWaiting());
}

struct Window {
  QWidget widget;
  InputGate gate{widget};
  EventLoopPause pause;
  HandlerQueue afterHandler{gate, pause, widget};
  QStringList happened;
};

TEST(HandlerQueue, WhatArrivesDuringAPauseRunsAfterTheHandlerInItsOrder) {
  Window window;
  {
    InputGate::Hold busy(window.gate);
    window.happened.append("handler starts");
    // Two messages come in while the handler waits, as bytes from the network do.
    QTimer::singleShot(5, [&] { window.afterHandler.run([&] { window.happened.append("first message"); }); });
    QTimer::singleShot(10, [&] { window.afterHandler.run([&] { window.happened.append("second message"); }); });
    window.pause.wait(60);
    window.happened.append("handler ends");
  }
  EXPECT_EQ(window.happened, QStringList({"handler starts", "handler ends"}));
  ASSERT_TRUE(testing::waitFor([&] { return window.happened.size() == 4; }));
  EXPECT_EQ(window.happened, QStringList({"handler starts", "handler ends", "first message", "second message"}));
  EXPECT_FALSE(window.afterHandler.hasWaiting());
}

TEST(HandlerQueue, OutsideAPauseACallRunsAtOnce) {
  Window window;
  window.afterHandler.run([&] { window.happened.append("idle"); });
  {
    // What a handler sets off itself between its pauses is part of it, as before.
    InputGate::Hold busy(window.gate);
    window.afterHandler.run([&] { window.happened.append("inside the handler"); });
  }
  EXPECT_EQ(window.happened, QStringList({"idle", "inside the handler"}));
}

TEST(HandlerQueue, ACallThatArrivesWhileOthersWaitGoesBehindThem) {
  Window window;
  {
    InputGate::Hold busy(window.gate);
    QTimer::singleShot(0, [&] { window.afterHandler.run([&] { window.happened.append("during the pause"); }); });
    window.pause.wait(20);
  }
  // The handler is over, but the one that waits has not run yet: the newcomer queues behind it.
  window.afterHandler.run([&] { window.happened.append("after the handler"); });
  ASSERT_TRUE(testing::waitFor([&] { return window.happened.size() == 2; }));
  EXPECT_EQ(window.happened, QStringList({"during the pause", "after the handler"}));
}

}  // namespace
}  // namespace cizhen
