/*
 * Shows the progress of one word list at a time, picked in a drop-down. Activating the window
 * refills the drop-down and shows its first entry; picking another entry goes through showList as
 * well. That reads the list file anew, works out one StudyProgress from it, the review record and
 * today's date, and passes this to the counts line, both charts and the missed-words box, so that
 * they agree.
 */
#include "windows/progress/ProgressWindow.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/Cp936.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"
#include "platform/qt/Controls.h"
#include "vocabulary/ReviewRecord.h"
#include "vocabulary/WordList.h"
#include "windows/progress/ProgressCharts.h"

namespace cizhen {

namespace {

const QString kHei = QStringLiteral("黑体");
const QColor kDarkTeal{0, 118, 118};

// The graded lists that ship with the game, always offered.
QStringList shippedGradedLists() {
  QStringList paths;
  for (const char* name : {"primary.txt", "junior.txt", "senior.txt", "cet4.txt"}) {
    const QString path = QDir(dataDirectory()).filePath(QStringLiteral("words/") + QLatin1String(name));
    if (QFileInfo(path).isFile()) paths.append(path);
  }
  return paths;
}

// An unreadable list or a blank title gives 无标题 before the file name. Both texts go into one arg
// call, so a "%2" inside a title is not taken for a marker.
QString listName(const QString& path, const std::optional<WordList>& list) {
  const QString title = list ? fromCp936(list->title).trimmed() : QString();
  return QStringLiteral("%1（%2）").arg(title.isEmpty() ? QStringLiteral("无标题") : title, QFileInfo(path).fileName());
}

void replaceChart(QChartView* view, QChart* chart) {
  // Fetched before setChart, which gives up ownership of it. On the first call it is the empty
  // chart the view was made with.
  QChart* old = view->chart();
  view->setChart(chart);  // the view owns the new chart; the old one is ours to delete
  delete old;
}

}  // namespace

ProgressWindow::ProgressWindow(ProgressWindowServices services, QWidget* parent)
    : Form(QStringLiteral("Progress"), QStringLiteral("学习进度"), {820, 640}, parent), services_(std::move(services)) {
  const ControlLook text{gameFontPixels(kHei, 13), {}};
  place(new QLabel(QStringLiteral("词表"), this), "ListLabel", {8, 8, 40, 24}, text);
  lists_ = place(new QComboBox(this), "Lists", {48, 8, 560, 24}, text);
  // The index is -1 while nothing is selected. An entry's data is the absolute path that
  // offerLists stored with it.
  connect(lists_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) showList(lists_->itemData(index).toString());
  });
  counts_ = place(new QLabel(this), "Counts", {8, 38, 796, 24}, {gameFontPixels(kHei, 15), kDarkTeal});
  pastView_ = place(new QChartView(this), "AnswersChart", {8, 66, 796, 272});
  aheadView_ = place(new QChartView(this), "DueChart", {8, 342, 480, 263});
  place(new QLabel(QStringLiteral("答错最多的词"), this), "MissedLabel", {496, 342, 308, 20}, text);
  missed_ = place(new QPlainTextEdit(this), "Missed", {496, 364, 308, 241}, text);
  missed_->setReadOnly(true);
  missed_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ProgressWindow::offerLists() {
  QStringList paths;
  // The order of the offers matters: the first one accepted is shown at opening. Comparing
  // absolute paths lists a file once, at its earliest place, even if it is in use, recorded and
  // shipped.
  auto offer = [&](const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!path.isEmpty() && QFileInfo(absolute).isFile() && !paths.contains(absolute)) paths.append(absolute);
  };
  offer(services_.listInUse());
  for (const QString& path : services_.record.lists()) offer(path);
  for (const QString& path : shippedGradedLists()) offer(path);
  {
    // Clearing and the first addItem both change the current index, which would otherwise run
    // showList halfway through the filling.
    const QSignalBlocker quiet(lists_);
    lists_->clear();
    for (const QString& path : paths) lists_->addItem(listName(path, readWordList(path)), path);
  }
  if (paths.isEmpty()) {
    counts_->setText(QStringLiteral("还没有词表"));
    return;
  }
  lists_->setCurrentIndex(0);
  // The first addItem already made entry 0 current, so setCurrentIndex(0) sends no signal and this
  // call has to draw the page.
  showList(paths.front());
}

void ProgressWindow::showList(const QString& path) {
  const std::optional<WordList> list = readWordList(path);
  if (!list) {
    counts_->setText(QStringLiteral("读不出词表 %1").arg(path));
    return;
  }
  const StudyProgress progress = studyProgress(*list, services_.record, services_.today());
  showCounts(progress);
  replaceChart(pastView_, chartOfAnswers(progress));
  replaceChart(aheadView_, chartOfDueWords(progress));
  showMissed(progress);
}

void ProgressWindow::showCounts(const StudyProgress& progress) {
  // Each arg fills the lowest marker left, so the calls must keep the order of %1 to %5.
  counts_->setText(QStringLiteral("新词 %1　　在学 %2　　已会 %3（记得住 %4 天以上）　　今天该复习 %5")
                       .arg(progress.newWords)
                       .arg(progress.learning)
                       .arg(progress.known)
                       .arg(StudyProgress::kKnownStability)
                       .arg(progress.dueToday));
}

void ProgressWindow::showMissed(const StudyProgress& progress) {
  QStringList lines;
  int rank = 0;
  for (const StudyProgress::Missed& word : progress.mostMissed)
    lines.append(QStringLiteral("%1. %2  %3  错 %4 次").arg(++rank).arg(fromCp936(word.word), fromCp936(word.meaning)).arg(word.misses));
  if (lines.isEmpty()) lines.append(QStringLiteral("（这个词表还没有答错的词）"));
  // Checked last so that it replaces the line above: without an open record, an empty list does
  // not mean that no word was missed.
  if (!services_.record.isOpen()) lines = QStringList{QStringLiteral("（没有学习记录）")};
  missed_->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace cizhen
