#include "vocabulary/ReviewRecord.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/PlayerData.h"

namespace cizhen {

namespace {

const QString kDriver = QStringLiteral("QSQLITE");
// "czjl" in the file's header marks a cizhen review record (词阵记录).
constexpr qint64 kApplicationId = 0x637a6a6c;
constexpr int kSchemaVersion = 1;

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS answers (id INTEGER PRIMARY KEY, word TEXT NOT NULL, list TEXT NOT NULL, "
    "answered_at TEXT NOT NULL, day TEXT NOT NULL, correct INTEGER NOT NULL, mode TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS answers_by_day ON answers (day)",
    "CREATE INDEX IF NOT EXISTS answers_by_word ON answers (word)",
    // The log keeps what was answered: rows are added, never changed or taken out.
    "CREATE TRIGGER IF NOT EXISTS answers_kept_as_given BEFORE UPDATE ON answers "
    "BEGIN SELECT RAISE(ABORT, 'answers are only ever added'); END",
    "CREATE TRIGGER IF NOT EXISTS answers_never_removed BEFORE DELETE ON answers "
    "BEGIN SELECT RAISE(ABORT, 'answers are only ever added'); END",
    "CREATE TABLE IF NOT EXISTS memory (word TEXT PRIMARY KEY, stability REAL NOT NULL, difficulty REAL NOT NULL, "
    "last_day TEXT NOT NULL, due_day TEXT NOT NULL, reviews INTEGER NOT NULL, lapses INTEGER NOT NULL, "
    "right_in_row INTEGER NOT NULL)",
};

QString dayText(QDate day) { return day.toString(Qt::ISODate); }
QDate dayOf(const QVariant& text) { return QDate::fromString(text.toString(), Qt::ISODate); }

const QString kMemoryColumns = QStringLiteral("stability, difficulty, last_day, due_day, reviews, lapses, right_in_row");

// A word's memory from the columns of kMemoryColumns, from `first` on. The file is the player's
// to edit or break: a row whose numbers are no numbers or whose days are no days is no memory
// (the word counts as new again), and numbers out of their range are brought back into it, so
// that the scheduler never divides by zero or grows a memory from a negative one.
std::optional<WordMemory> memoryOfRow(const QSqlQuery& row, int first) {
  bool numbers[2] = {false, false};
  const double stability = row.value(first).toDouble(&numbers[0]);
  const double difficulty = row.value(first + 1).toDouble(&numbers[1]);
  const QDate last = dayOf(row.value(first + 2)), due = dayOf(row.value(first + 3));
  if (!numbers[0] || !numbers[1] || !std::isfinite(stability) || !std::isfinite(difficulty) || !last.isValid() || !due.isValid())
    return std::nullopt;
  const auto count = [&](int column) { return std::max(0, row.value(first + column).toInt()); };
  return WordMemory{{std::clamp(stability, Fsrs::kLeastStability, Fsrs::kMostStability),
                     std::clamp(difficulty, Fsrs::kLeastDifficulty, Fsrs::kMostDifficulty)},
                    last,
                    due,
                    count(4),
                    count(5),
                    count(6)};
}

QString nextConnectionName() {
  static QAtomicInteger<int> opened = 0;
  return QStringLiteral("cizhen-review-record-%1").arg(opened.fetchAndAddRelaxed(1));
}

// What is in the record's place.
enum class Verdict { Fresh, Ours, Damaged, Foreign };

std::optional<qint64> pragmaValue(QSqlDatabase& db, const char* pragma) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma))) || !query.next()) return std::nullopt;
  return query.value(0).toLongLong();
}

// SQLITE_BUSY or SQLITE_LOCKED, also in their extended forms: another process holds the file
// longer than the busy wait, which says nothing about what the file holds.
bool isBusy(const QSqlError& error) {
  bool number = false;
  const int code = error.nativeErrorCode().toInt(&number) & 0xff;
  return number && (code == 5 || code == 6);
}

Verdict judge(QSqlDatabase& db) {
  QSqlQuery check(db);
  // A file that is no SQLite database fails here ("file is not a database"); a damaged one
  // answers with what it found wrong instead of "ok".
  if (!check.exec(QStringLiteral("PRAGMA quick_check"))) return isBusy(check.lastError()) ? Verdict::Ours : Verdict::Damaged;
  if (!check.next() || check.value(0).toString() != QLatin1String("ok")) return Verdict::Damaged;
  check.finish();
  const std::optional<qint64> id = pragmaValue(db, "application_id");
  if (!id) return Verdict::Damaged;
  if (*id == kApplicationId) return Verdict::Ours;
  if (*id != 0) return Verdict::Foreign;
  QSqlQuery tables(db);
  if (!tables.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !tables.next()) return Verdict::Damaged;
  // An empty database (a file of no bytes, or one another process has only just made) is
  // ours to fill; one holding tables of its own belongs to some other program.
  return tables.value(0).toLongLong() == 0 ? Verdict::Fresh : Verdict::Foreign;
}

// The first free name "PATH.WHY-yyyyMMdd-HHmmss", with "-2", "-3" ... after it when taken.
QString setAsideName(const QString& path, const QString& why) {
  const QString base = QStringLiteral("%1.%2-%3").arg(path, why, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
  QString name = base;
  for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) name = QStringLiteral("%1-%2").arg(base).arg(n);
  return name;
}

// rename(2), which moves a link, a folder or a device node as well as a file, never copying.
bool renameEntry(const QString& from, const QString& to) {
  return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

QString ReviewRecord::defaultPath() { return QDir(playerDataFolder()).filePath(QStringLiteral("review-record.sqlite")); }

ReviewRecord::ReviewRecord(QString path, const Fsrs& scheduler)
    : path_(std::move(path)), connection_(nextConnectionName()), scheduler_(scheduler) {
  if (!QSqlDatabase::isDriverAvailable(kDriver)) {
    openingNotice_ = QStringLiteral("没有 SQLite 驱动（Debian 包 libqt6sql6-sqlite），答题不会记下，也不能按记忆选词");
    return;
  }
  QDir().mkpath(QFileInfo(path_).absolutePath());
  const QString problem = problemWithFile();
  if (!problem.isEmpty() && !setAside(problem)) return;
  if (!openConnection() || !prepareSchema()) {
    closeConnection();
    openingNotice_ += QStringLiteral("学习记录 %1 打不开，答题不会记下").arg(path_);
    return;
  }
  open_ = true;
}

ReviewRecord::~ReviewRecord() { closeConnection(); }

bool ReviewRecord::openConnection() {
  QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
  db.setDatabaseName(path_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
  return db.open();
}

void ReviewRecord::closeConnection() {
  if (!QSqlDatabase::contains(connection_)) return;
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

// Why the file in the record's place cannot be used ("damaged", "foreign", "not-a-file"), or
// nothing when it is a record of ours or there is none yet.
QString ReviewRecord::problemWithFile() {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return {};
  // Reading a FIFO would hang and a link would write elsewhere: neither is the record.
  if (info.isSymLink() || !info.isFile()) return QStringLiteral("not-a-file");
  Verdict verdict = Verdict::Damaged;
  if (openConnection()) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    verdict = judge(db);
  }
  closeConnection();
  switch (verdict) {
    case Verdict::Fresh:
    case Verdict::Ours: return {};
    case Verdict::Foreign: return QStringLiteral("foreign");
    case Verdict::Damaged: break;
  }
  return QStringLiteral("damaged");
}

bool ReviewRecord::setAside(const QString& why) {
  const QString aside = setAsideName(path_, why);
  const QString what = why == QLatin1String("foreign") ? QStringLiteral("%1 不是词阵的学习记录（是别的程序的数据库）").arg(path_)
                       : why == QLatin1String("not-a-file") ? QStringLiteral("学习记录 %1 不是普通文件（链接、文件夹或设备）").arg(path_)
                                                            : QStringLiteral("学习记录 %1 已损坏，读不出来").arg(path_);
  if (!renameEntry(path_, aside)) {
    openingNotice_ = QStringLiteral("%1，也没法把它移开：答题不会记下。").arg(what);
    return false;
  }
  // What SQLite kept beside the old file belongs to it, not to the fresh record.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const QString side = path_ + QLatin1String(suffix);
    if (QFileInfo::exists(side)) renameEntry(side, aside + QLatin1String(suffix));
  }
  openingNotice_ = QStringLiteral("%1。它已改名为 %2 留在旁边，新的学习记录从现在开始。").arg(what, aside);
  return true;
}

bool ReviewRecord::prepareSchema() {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery query(db);
  // Write-ahead logging lets a second game read while the first writes; the mode is kept in
  // the file, so only its first opening changes it.
  query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  query.finish();
  // Another process may be making the record at this very moment: the immediate transaction
  // waits for it, and then finds the tables there.
  if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return false;
  bool made = true;
  for (const char* statement : kSchema) made = made && query.exec(QString::fromLatin1(statement));
  made = made && query.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
  made = made && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
  if (made && query.exec(QStringLiteral("COMMIT"))) return true;
  query.exec(QStringLiteral("ROLLBACK"));
  return false;
}

WordMemory nextMemory(const Fsrs& scheduler, const std::optional<WordMemory>& before, QDate day, bool right) {
  const Grade grade = right ? Grade::Good : Grade::Again;
  WordMemory after;
  if (before) {
    after = *before;
    // A clock put back counts as the same day.
    const int elapsed = static_cast<int>(std::max<qint64>(0, before->lastReview.daysTo(day)));
    after.state = scheduler.next(before->state, elapsed, grade);
  } else {
    after.state = scheduler.first(grade);
  }
  after.lastReview = day;
  after.due = day.addDays(scheduler.intervalDays(after.state.stability));
  ++after.reviews;
  after.lapses += right ? 0 : 1;
  after.rightInRow = right ? after.rightInRow + 1 : 0;
  return after;
}

ReviewRecord::Recorded ReviewRecord::record(const Answer& answer) {
  const QString notRecorded = QStringLiteral("这次的回答没有记进学习记录");
  if (!open_) return {std::nullopt, notRecorded};
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  QSqlQuery query(db);
  // Immediate: the write lock is taken before the word's memory is read, so a second process
  // answering the same word waits and then builds on this answer, never beside it.
  if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) return {std::nullopt, notRecorded + QStringLiteral("（记录正忙）")};
  auto fail = [&] {
    const QString why = query.lastError().text();
    query.finish();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return Recorded{std::nullopt, notRecorded + QStringLiteral("：") + why};
  };
  std::optional<WordMemory> before;
  query.prepare(QStringLiteral("SELECT %1 FROM memory WHERE word = ?").arg(kMemoryColumns));
  query.addBindValue(answer.word);
  if (!query.exec()) return fail();
  if (query.next()) before = memoryOfRow(query, 0);
  query.finish();
  const QDateTime time = answer.time.isValid() ? answer.time : QDateTime::currentDateTime();
  const QDate day = time.date();
  const WordMemory after = nextMemory(scheduler_, before, day, answer.right);

  query.prepare(QStringLiteral("INSERT INTO answers (word, list, answered_at, day, correct, mode) VALUES (?, ?, ?, ?, ?, ?)"));
  // A null text would be SQL's NULL, which the log's columns refuse.
  const auto text = [](const QString& value) { return QVariant(value.isNull() ? QStringLiteral("") : value); };
  for (const QVariant& value : {text(answer.word), text(answer.list), text(time.toString(Qt::ISODateWithMs)), text(dayText(day)),
                                QVariant(answer.right ? 1 : 0), text(answer.mode)})
    query.addBindValue(value);
  if (!query.exec()) return fail();
  query.prepare(
      QStringLiteral("INSERT OR REPLACE INTO memory (word, stability, difficulty, last_day, due_day, reviews, lapses, "
                     "right_in_row) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
  for (const QVariant& value :
       {QVariant(answer.word), QVariant(after.state.stability), QVariant(after.state.difficulty), QVariant(dayText(after.lastReview)),
        QVariant(dayText(after.due)), QVariant(after.reviews), QVariant(after.lapses), QVariant(after.rightInRow)})
    query.addBindValue(value);
  if (!query.exec() || !query.exec(QStringLiteral("COMMIT"))) return fail();
  return {after, {}};
}

QHash<QString, WordMemory> ReviewRecord::memories() const {
  QHash<QString, WordMemory> memories;
  if (!open_) return memories;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("SELECT word, %1 FROM memory").arg(kMemoryColumns))) return memories;
  while (query.next())
    if (const std::optional<WordMemory> memory = memoryOfRow(query, 1)) memories.insert(query.value(0).toString(), *memory);
  return memories;
}

QList<DayAnswers> ReviewRecord::answersSince(QDate from) const {
  QList<DayAnswers> days;
  if (!open_) return days;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  query.prepare(QStringLiteral("SELECT word, day, count(*), sum(correct) FROM answers WHERE day >= ? GROUP BY word, day"));
  query.addBindValue(dayText(from));
  if (!query.exec()) return days;
  while (query.next()) days.append({query.value(0).toString(), dayOf(query.value(1)), query.value(2).toInt(), query.value(3).toInt()});
  return days;
}

QHash<QString, int> ReviewRecord::missesPerWord() const {
  QHash<QString, int> misses;
  if (!open_) return misses;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("SELECT word, count(*) FROM answers WHERE correct = 0 GROUP BY word"))) return misses;
  while (query.next()) misses.insert(query.value(0).toString(), query.value(1).toInt());
  return misses;
}

qint64 ReviewRecord::answerCount() const {
  if (!open_) return 0;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  return query.exec(QStringLiteral("SELECT count(*) FROM answers")) && query.next() ? query.value(0).toLongLong() : 0;
}

QStringList ReviewRecord::lists() const {
  QStringList lists;
  if (!open_) return lists;
  QSqlQuery query(QSqlDatabase::database(connection_, false));
  if (!query.exec(QStringLiteral("SELECT list FROM answers GROUP BY list ORDER BY max(id) DESC"))) return lists;
  while (query.next()) lists.append(query.value(0).toString());
  return lists;
}

}  // namespace cizhen
