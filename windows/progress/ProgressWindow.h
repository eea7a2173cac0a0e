#pragma once
// The progress window (学习进度, File menu): for one list at a time, how many of its words are
// new, being learnt and known, how many are due today, a chart of the answers and their
// accuracy on each of the last 30 days, a chart of the words falling due in the 14 from today, and
// the ten words missed most. It only reads the review record.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "platform/qt/Form.h"
#include "vocabulary/StudyProgress.h"
#include "windows/ProgressModule.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace cizhen {

class ReviewRecord;

class ProgressWindow final : public Form {
  Q_OBJECT
 public:
  explicit ProgressWindow(ProgressWindowServices services, QWidget* parent = nullptr);

  // Each opening starts on the list in use, the other lists of the record and the shipped
  // graded lists to choose from.
  void FormActivate() override { offerLists(); }
  void showList(const QString& path);

  QComboBox* listChooser() const { return lists_; }
  QLabel* countsLine() const { return counts_; }
  QChartView* answersChart() const { return pastView_; }
  QChartView* dueChart() const { return aheadView_; }
  QPlainTextEdit* missedBox() const { return missed_; }

 private:
  void offerLists();
  void showCounts(const StudyProgress& progress);
  void showMissed(const StudyProgress& progress);

  ProgressWindowServices services_;
  QComboBox* lists_ = nullptr;
  QLabel* counts_ = nullptr;
  QChartView* pastView_ = nullptr;
  QChartView* aheadView_ = nullptr;
  QPlainTextEdit* missed_ = nullptr;
};

}  // namespace cizhen
