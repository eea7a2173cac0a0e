/*
 * Turns a StudyProgress into finished Qt charts and keeps nothing between calls. Each chart is
 * built in the same order: one walk over the days collects labels, bar heights and the tallest
 * bar, then the series go into the chart, then the axes. The count axis is scaled from that
 * tallest bar, and a series can attach only to an axis its chart already holds. The caller gets a
 * chart without a parent and must hand it on or delete it.
 */
#include "windows/progress/ProgressCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include "platform/Fonts.h"

namespace cizhen {

namespace {

const QString kHei = QStringLiteral("黑体");
const QColor kAnswerBars{0, 118, 118};
const QColor kAccuracyLine{220, 60, 0};
const QColor kDueBars{70, 110, 200};

// 5 March reads "3/5". The category axis drops repeated labels, so the days of one chart must all
// give different ones.
QString dayLabel(QDate day, QDate today) { return day == today ? QStringLiteral("今天") : day.toString(QStringLiteral("M/d")); }

QChart* emptyChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setTitleFont(gameFontPixels(kHei, 14));
  chart->legend()->setFont(gameFontPixels(kHei, 12));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setAnimationOptions(QChart::NoAnimation);  // a chart is read, not watched
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

QBarCategoryAxis* dayAxis(const QStringList& days) {
  auto* axis = new QBarCategoryAxis;
  axis->append(days);
  axis->setLabelsFont(gameFontPixels(kHei, 10));
  axis->setLabelsAngle(-90);
  return axis;
}

// A count axis from 0 with whole steps, never shorter than 5 so that a day of one answer
// does not fill the chart, and a little above the tallest bar so that its top shows.
QValueAxis* countAxis(int largest, const QString& title) {
  auto* axis = new QValueAxis;
  // The headroom is a tenth of the tallest bar, rounded up: 30 gives 33, while 1 gives 2 and is
  // raised to 5.
  axis->setRange(0, std::max(5, largest + (largest + 9) / 10));
  axis->setLabelFormat(QStringLiteral("%d"));
  axis->setTickCount(6);
  // May move the end and the tick count to reach round steps: 0 to 33 becomes 0 to 40 by tens.
  axis->applyNiceNumbers();
  axis->setTitleText(title);
  axis->setTitleFont(gameFontPixels(kHei, 11));
  axis->setLabelsFont(gameFontPixels(kHei, 10));
  return axis;
}

}  // namespace

QChart* chartOfAnswers(const StudyProgress& progress) {
  QChart* chart = emptyChart(QStringLiteral("最近 %1 天的答题数和正确率").arg(StudyProgress::kDaysBack));
  auto* answers = new QBarSet(QStringLiteral("答题数"));
  answers->setColor(kAnswerBars);
  auto* accuracy = new QLineSeries;
  accuracy->setName(QStringLiteral("正确率 %"));
  accuracy->setColor(kAccuracyLine);
  accuracy->setPen(QPen(kAccuracyLine, 2));
  // A day alone between days without answers is a point with no line to it: big enough to see.
  accuracy->setPointsVisible(true);
  accuracy->setMarkerSize(6);
  QStringList days;
  int most = 0;
  // A bar stands at its position in the set, so a day without answers still adds its zero. The
  // line takes the same index as x and stays over its bar; 3 right of 4 answers puts the point at
  // 75.
  for (qsizetype i = 0; i < progress.pastDays.size(); ++i) {
    const StudyProgress::PastDay& day = progress.pastDays[i];
    days.append(dayLabel(day.day, progress.pastDays.back().day));
    *answers << day.answers;
    most = std::max(most, day.answers);
    // Only days with answers have an accuracy; the line joins them.
    if (day.answers > 0) accuracy->append(static_cast<double>(i), 100.0 * day.right / day.answers);
  }
  auto* bars = new QBarSeries;
  bars->append(answers);
  chart->addSeries(bars);
  chart->addSeries(accuracy);
  QBarCategoryAxis* x = dayAxis(days);
  chart->addAxis(x, Qt::AlignBottom);
  bars->attachAxis(x);
  accuracy->attachAxis(x);
  QValueAxis* count = countAxis(most, QStringLiteral("题"));
  chart->addAxis(count, Qt::AlignLeft);
  bars->attachAxis(count);
  // A scale of its own keeps 80 percent at one height whether the day had 5 answers or 500.
  auto* percent = new QValueAxis;
  percent->setRange(0, 100);
  percent->setTickCount(6);
  percent->setLabelFormat(QStringLiteral("%d%%"));
  percent->setLabelsFont(gameFontPixels(kHei, 10));
  chart->addAxis(percent, Qt::AlignRight);
  accuracy->attachAxis(percent);
  return chart;
}

QChart* chartOfDueWords(const StudyProgress& progress) {
  QChart* chart = emptyChart(QStringLiteral("今天起 %1 天每天到期的词").arg(StudyProgress::kDaysAhead));
  auto* falling = new QBarSet(QStringLiteral("到期词数（今天的含过期的）"));
  falling->setColor(kDueBars);
  QStringList days;
  int most = 0;
  for (const StudyProgress::DayAhead& day : progress.daysAhead) {
    // Today is the first day here, but the last one in the chart of answers.
    days.append(dayLabel(day.day, progress.daysAhead.front().day));
    *falling << day.falling;
    most = std::max(most, day.falling);
  }
  auto* bars = new QBarSeries;
  bars->append(falling);
  chart->addSeries(bars);
  QBarCategoryAxis* x = dayAxis(days);
  chart->addAxis(x, Qt::AlignBottom);
  bars->attachAxis(x);
  QValueAxis* count = countAxis(most, QStringLiteral("词"));
  chart->addAxis(count, Qt::AlignLeft);
  bars->attachAxis(count);
  return chart;
}

}  // namespace cizhen
