#pragma once
// Work that the first sight of a window does not need, such as drawing its icon, is done once
// the window has been painted for the first time, so that it does not hold up the window.

#include <functional>

class QWidget;

namespace cizhen {

// Runs `work` once, after the first painting of `window` (or of any widget in it) is over. Call
// before the window is shown. Nothing runs if the window goes before it is painted.
void runAfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace cizhen
