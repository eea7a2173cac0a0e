// The progress window: it opens on the list in use with the record's other lists and the
// shipped graded lists to choose from, and shows the counts, the two charts and the words
// missed most of the chosen list.

#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>

#include "platform/DataFiles.h"
#include "support/TempFolder.h"
#include "support/WordFiles.h"
#include "vocabulary/ReviewRecord.h"
#include "windows/ProgressModule.h"
#include "windows/progress/ProgressWindow.h"

namespace cizhen {
namespace {

using testing::TempFolder;

const QDate kToday(2025, 3, 31);

QList<qreal> barValues(QChartView* view) {
  QList<qreal> values;
  for (QAbstractSeries* series : view->chart()->series())
    if (auto* bars = qobject_cast<QBarSeries*>(series))
      for (int i = 0; i < bars->barSets().front()->count(); ++i) values.append(bars->barSets().front()->at(i));
  return values;
}

QList<QPointF> linePoints(QChartView* view) {
  for (QAbstractSeries* series : view->chart()->series())
    if (auto* line = qobject_cast<QLineSeries*>(series)) return line->points();
  return {};
}

class ProgressWindowTest : public ::testing::Test {
 protected:
  ProgressWindowTest()
      : listPath(folder.write(QStringLiteral("numbered.txt"), testing::numberedWordFile(40))),
        record(folder.file(QStringLiteral("review-record.sqlite"))),
        window({record, [] { return kToday; }, [this] { return listPath; }}) {}
  void answer(const char* word, QDate day, bool right) {
    ASSERT_TRUE(record.record({QString::fromUtf8(word), listPath, QDateTime(day, QTime(10, 0)), right, {}}).memory);
  }

  TempFolder folder;
  QString listPath;
  ReviewRecord record;
  ProgressWindow window;
};

TEST_F(ProgressWindowTest, ItOpensOnTheListInUseWithTheShippedListsToChooseFrom) {
  window.show();
  QComboBox* lists = window.listChooser();
  ASSERT_GE(lists->count(), 5);
  EXPECT_EQ(lists->itemData(0).toString(), listPath);
  EXPECT_EQ(lists->itemText(0), QStringLiteral("title（numbered.txt）"));
  EXPECT_EQ(lists->itemText(1), QStringLiteral("小学英语词汇（primary.txt）"));
  EXPECT_EQ(window.countsLine()->text(), QStringLiteral("新词 40　　在学 0　　已会 0（记得住 21 天以上）　　今天该复习 0"));
  lists->setCurrentIndex(1);
  EXPECT_TRUE(window.countsLine()->text().startsWith(QStringLiteral("新词 746"))) << window.countsLine()->text().toStdString();
  window.close();
}

TEST_F(ProgressWindowTest, TheChartsShowTheAnswersTheirAccuracyAndTheDaysAhead) {
  answer("w1", kToday, true);
  answer("w2", kToday, false);
  answer("w2", kToday, false);
  answer("w3", kToday, true);
  answer("w4", kToday.addDays(-2), true);  // due today
  answer("w5", kToday.addDays(-1), false);
  window.show();
  EXPECT_EQ(window.countsLine()->text(), QStringLiteral("新词 35　　在学 5　　已会 0（记得住 21 天以上）　　今天该复习 2"));
  const QList<qreal> answers = barValues(window.answersChart());
  ASSERT_EQ(answers.size(), 30);
  EXPECT_EQ(answers[29], 4);
  EXPECT_EQ(answers[28], 1);
  EXPECT_EQ(answers[27], 1);
  const QList<QPointF> accuracy = linePoints(window.answersChart());
  EXPECT_EQ(accuracy, (QList<QPointF>{{27, 100}, {28, 0}, {29, 50}}));  // only days with answers
  const QList<qreal> ahead = barValues(window.dueChart());
  ASSERT_EQ(ahead.size(), 14);
  EXPECT_EQ(ahead[0], 2);  // w4 and w5, due today
  EXPECT_EQ(ahead[1], 1);  // w2, missed twice today
  EXPECT_EQ(ahead[2], 2);  // w1 and w3, right today
  EXPECT_TRUE(window.missedBox()->toPlainText().startsWith(QStringLiteral("1. w2  n. m2  错 2 次\n2. w5  n. m5  错 1 次")))
      << window.missedBox()->toPlainText().toStdString();
  window.close();
}

// The game makes the window from the module beside it; without the module it has a reason to
// tell the player, and nothing else changes.
TEST_F(ProgressWindowTest, TheModuleMakesTheWindowOrSaysWhyNot) {
  QString why;
  const ProgressWindowServices services{record, [] { return kToday; }, [this] { return listPath; }};
  EXPECT_EQ(makeProgressWindow(services, nullptr, why, QStringLiteral("/nonexistent/libcizhen-progress.so")), nullptr);
  EXPECT_FALSE(why.isEmpty());
  why.clear();
  const std::unique_ptr<QDialog> made = makeProgressWindow(services, nullptr, why);
  ASSERT_NE(made, nullptr) << why.toStdString();
  EXPECT_EQ(made->windowTitle(), QStringLiteral("学习进度"));
  made->show();
  EXPECT_EQ(made->findChild<QLabel*>(QStringLiteral("Counts"))->text(),
            QStringLiteral("新词 40　　在学 0　　已会 0（记得住 21 天以上）　　今天该复习 0"));
  made->close();
}

}  // namespace
}  // namespace cizhen
