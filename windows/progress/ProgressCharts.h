#pragma once
// The two charts of the progress window, made from a list's progress.

#include "vocabulary/StudyProgress.h"

class QChart;

namespace cizhen {

// Bars of the answers of each of the last 30 days and a line of their accuracy in percent.
QChart* chartOfAnswers(const StudyProgress& progress);
// Bars of the words falling due on each of the 14 days from today, the overdue ones today.
QChart* chartOfDueWords(const StudyProgress& progress);

}  // namespace cizhen
