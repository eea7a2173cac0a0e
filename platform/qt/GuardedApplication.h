#pragma once
// The application object. An error that escapes an event handler is shown in the standard
// error box and the program goes on with the next event.

#include <QApplication>

namespace cizhen {

class Notices;

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv, Notices& notices);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  Notices& notices_;
};

// Quiets the two warnings a machine without a sound device prints for every sound effect;
// every other message goes through as before.
void installAudioWarningFilter();

}  // namespace cizhen
