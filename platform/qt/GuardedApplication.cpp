/*
 * Wraps event delivery so that an exception from a handler ends in an error box, and puts a filter
 * in front of Qt's message handler.
 */
#include "platform/qt/GuardedApplication.h"

#include <exception>

#include "platform/Notices.h"

namespace cizhen {

GuardedApplication::GuardedApplication(int& argc, char** argv, Notices& notices) : QApplication(argc, argv), notices_(notices) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    notices_.errorBox(QString::fromUtf8(error.what()));
  } catch (...) {
    notices_.errorBox(QStringLiteral("未知错误"));
  }
  // Reached only after an exception; the event counts as not handled.
  return false;
}

namespace {
QtMessageHandler previousHandler = nullptr;

void filterAudioWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg &&
      (message.contains(QLatin1String("pa_context_connect() failed")) || message.contains(QLatin1String("No audio device detected"))))
    return;
  if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

// Call once: a second call would store the filter as its own predecessor, and a message it passes
// on would recurse without end.
void installAudioWarningFilter() { previousHandler = qInstallMessageHandler(filterAudioWarnings); }

}  // namespace cizhen
