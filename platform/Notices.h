#pragma once
// Message boxes: the plain box with a caption and one OK button, the standard error box that
// reports an error which escaped a handler, and a yes-or-no question. Windows get one from outside, so tests can
// capture what a player would have been shown.

#include <QString>

namespace cizhen {

class Notices {
 public:
  virtual ~Notices() = default;
  virtual void messageBox(const QString& text, const QString& caption) = 0;
  virtual void errorBox(const QString& text) = 0;
  // True only when the player answers yes; "no" is the default, so Return keeps things as they are.
  virtual bool question(const QString& text, const QString& caption) = 0;
};

}  // namespace cizhen
