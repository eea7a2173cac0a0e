/*
 * Turns the bytes of an SQLite collection into word entries and a title. The bytes are checked for
 * a database header, opened in place as an in-memory database, and walked note by note; the deck
 * name is looked up last. One step budget, counted down by a callback on the connection, covers
 * the queries for both notes and title. A failure while reading notes refuses the whole
 * collection, while a failure to find the deck only leaves the title empty.
 */
#include "vocabulary/anki/AnkiCollection.h"

#include <sqlite3.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <memory>
#include <optional>

#include "vocabulary/FieldText.h"

namespace cizhen {

namespace {

constexpr int kStepsPerCheck = 1000;

struct CloseDatabase {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct FinishStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

// The explicit length 16 keeps the signature's closing zero byte in the comparison. The minimum of
// 100 bytes, the size of an SQLite header, also makes the later access to bytes 18 and 19 valid.
bool isSqlite(const QByteArray& bytes) {
  static const QByteArrayView kHeader("SQLite format 3\0", 16);
  return bytes.size() >= 100 && bytes.startsWith(kHeader);
}

// A database in memory over `bytes`, which must outlive it.
Database openInMemory(QByteArray& bytes, qint64& stepsLeft) {
  sqlite3* opened = nullptr;
  if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a connection, which has to be closed; closing null does
    // nothing.
    sqlite3_close(opened);
    return nullptr;
  }
  Database database(opened);
  for (const int option :
       {SQLITE_DBCONFIG_DEFENSIVE, SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW})
    sqlite3_db_config(opened, option, option == SQLITE_DBCONFIG_DEFENSIVE ? 1 : 0, nullptr);
  // SQLite calls this about every 1000 virtual-machine instructions, and a nonzero answer
  // interrupts the running statement. A budget of 2500 goes to 1500, 500, then -500, so the third
  // call stops it. The connection keeps the address of stepsLeft, so the counter must outlive it.
  sqlite3_progress_handler(
      opened, kStepsPerCheck, [](void* left) { return (*static_cast<qint64*>(left) -= kStepsPerCheck) < 0 ? 1 : 0; }, &stepsLeft);
  // Bytes 18 and 19 say 2 for a collection saved in write-ahead mode; a database in memory has
  // no log beside it, and is read as it stands when it says 1.
  if (bytes[18] == 2 && bytes[19] == 2) bytes[18] = bytes[19] = 1;
  // No copy is made and SQLite is not told to free the buffer, so the caller's array still owns
  // it. Changing or detaching that array while the connection is open would leave SQLite with a
  // stale pointer.
  auto* data = reinterpret_cast<unsigned char*>(bytes.data());
  if (sqlite3_deserialize(opened, "main", data, bytes.size(), bytes.size(), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) return nullptr;
  return database;
}

// SQL that does not compile, for instance because a table is missing, gives a null statement.
// Callers test for that.
Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return Statement(statement);
}

QString columnText(sqlite3_stmt* statement, int column) {
  // The text is asked for before its byte count, since this call may convert the value and so
  // change its size.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

QString fieldText(const QString& field) { return htmlToPlainText(withoutSoundTags(field)); }

// Newer collections keep their decks in a table, older ones as JSON in the column "decks".
QString deckName(sqlite3* database) {
  const Statement card = prepare(database, "SELECT did FROM cards ORDER BY id LIMIT 1");
  if (!card || sqlite3_step(card.get()) != SQLITE_ROW) return {};
  const sqlite3_int64 deck = sqlite3_column_int64(card.get(), 0);
  QString name;
  // The statement compiles only where a table "decks" exists, so a null one selects the older JSON
  // layout, in which deck 1 is found under the key "1".
  if (const Statement decks = prepare(database, "SELECT name FROM decks WHERE id = ?1")) {
    sqlite3_bind_int64(decks.get(), 1, deck);
    if (sqlite3_step(decks.get()) == SQLITE_ROW) name = columnText(decks.get(), 0);
  } else if (const Statement column = prepare(database, "SELECT decks FROM col LIMIT 1")) {
    if (sqlite3_step(column.get()) == SQLITE_ROW) {
      const QJsonObject decks = QJsonDocument::fromJson(columnText(column.get(), 0).toUtf8()).object();
      name = decks.value(QString::number(deck)).toObject().value(QLatin1String("name")).toString();
    }
  }
  name.replace(QChar(0x1f), QStringLiteral("::"));  // a deck inside another
  // Every collection has the deck "Default"; a list of that name is better called by its file.
  return name == QLatin1String("Default") ? QString() : name;
}

}  // namespace

EntriesReading readAnkiCollection(QByteArray database, const ReadingLimits& limits) {
  if (!isSqlite(database)) return EntriesReading::refused(QStringLiteral("词包里的集合不是 SQLite 数据库，没有导入"));
  // The counter and the bytes are declared before the connection, and the connection before its
  // statement. Destruction runs backwards: the statement is finalized first, then the connection
  // closes, and only then does what it points to go away.
  qint64 stepsLeft = limits.databaseSteps;
  const Database opened = openInMemory(database, stepsLeft);
  if (!opened) return EntriesReading::refused(QStringLiteral("词包里的集合打不开，没有导入"));
  const Statement notes = prepare(opened.get(), "SELECT flds, tags FROM notes ORDER BY id");
  if (!notes) return EntriesReading::refused(QStringLiteral("不是 Anki 的集合：%1").arg(QString::fromUtf8(sqlite3_errmsg(opened.get()))));
  EntriesReading reading;
  int status = SQLITE_ROW;
  while ((status = sqlite3_step(notes.get())) == SQLITE_ROW) {
    // Checked before appending, so a list of exactly limits.entries words passes and one more row
    // refuses it.
    if (reading.list.entries.size() >= limits.entries)
      return EntriesReading::refused(QStringLiteral("词太多：一个词表最多 %1 个词").arg(limits.entries));
    // A note with a single field gets an empty meaning, because value(1) past the end gives an
    // empty string.
    const QStringList fields = columnText(notes.get(), 0).split(QChar(0x1f));
    reading.list.entries.append({fieldText(fields.value(0)), fieldText(fields.value(1)), tagsMarkHard(columnText(notes.get(), 1))});
  }
  // Anything but SQLITE_DONE means the walk broke off, whether from damage or a spent step budget;
  // the entries gathered so far are dropped.
  if (status != SQLITE_DONE)
    return EntriesReading::refused(QStringLiteral("词包里的集合读不出来：%1").arg(QString::fromUtf8(sqlite3_errmsg(opened.get()))));
  reading.list.title = deckName(opened.get());
  return reading;
}

}  // namespace cizhen
