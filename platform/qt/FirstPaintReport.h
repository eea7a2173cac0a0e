#pragma once
// For measuring start-up only. With CIZHEN_REPORT_FIRST_PAINT=<ms> in the environment, the
// program writes "first paint" on its standard output once its first window has been painted
// and shown on the screen, and quits <ms> milliseconds later, so that whatever it still starts
// after the window is up counts in its peak memory too. Unset, nothing is watched.

class QApplication;

namespace cizhen {

// Call once, after the application object exists and before the first window is shown.
void reportFirstPaintIfAsked(QApplication& application);

}  // namespace cizhen
