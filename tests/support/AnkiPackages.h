#pragma once
// Anki packages made in memory for tests: collections written with SQLite, packed with zstd,
// zipped with QuaZip, so that each test shows the package it reads, hostile ones included.

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <sqlite3.h>
#include <zstd.h>

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <utility>

namespace cizhen::testing {

// The bytes of a database made by running `sql` on an empty one.
inline QByteArray sqliteDatabase(const QByteArray& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  sqlite3_int64 size = 0;
  unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
  QByteArray copy(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  sqlite3_free(bytes);
  sqlite3_close(db);
  return copy;
}

struct AnkiNote {
  AnkiNote(QStringList fields, QString tags = {}) : fields(std::move(fields)), tags(std::move(tags)) {}
  QStringList fields;
  QString tags;  // separated by spaces
};

// An SQL string literal.
inline QByteArray sqlText(const QString& text) { return "'" + text.toUtf8().replace("'", "''") + "'"; }

// A collection as Anki before 2.1.50 wrote it: the decks as JSON in the table col, one card a
// note in the deck `deck`.
inline QByteArray ankiCollection(const QList<AnkiNote>& notes, const QString& deck = QStringLiteral("Words")) {
  QByteArray sql =
      "CREATE TABLE col (id integer primary key, crt integer, mod integer, scm integer, ver integer, dty integer, usn integer,"
      " ls integer, conf text, models text, decks text, dconf text, tags text);"
      "CREATE TABLE notes (id integer primary key, guid text, mid integer, mod integer, usn integer, tags text, flds text,"
      " sfld integer, csum integer, flags integer, data text);"
      "CREATE TABLE cards (id integer primary key, nid integer, did integer, ord integer);";
  sql += "INSERT INTO col VALUES (1, 0, 0, 0, 11, 0, 0, 0, '{}', '{}', " +
         sqlText(QStringLiteral(R"({"1": {"name": "Default"}, "77": {"name": "%1"}})").arg(deck)) + ", '{}', '{}');";
  for (qsizetype i = 0; i < notes.size(); ++i) {
    const QByteArray id = QByteArray::number(1000 + i);
    sql += "INSERT INTO notes VALUES (" + id + ", 'g', 1, 0, 0, " + sqlText(notes[i].tags) + ", " +
           sqlText(notes[i].fields.join(QChar(0x1f))) + ", 0, 0, 0, '');";
    sql += "INSERT INTO cards VALUES (" + id + ", " + id + ", 77, 0);";
  }
  return sqliteDatabase(sql);
}

inline QByteArray zstdPacked(const QByteArray& bytes) {
  QByteArray packed(static_cast<qsizetype>(ZSTD_compressBound(static_cast<size_t>(bytes.size()))), '\0');
  const size_t size =
      ZSTD_compress(packed.data(), static_cast<size_t>(packed.size()), bytes.constData(), static_cast<size_t>(bytes.size()), 3);
  packed.resize(static_cast<qsizetype>(size));
  return packed;
}

struct PackageFile {
  QString name;
  QByteArray bytes;
};

// A zip of the files, deflated, in their order.
inline QByteArray zipArchive(const QList<PackageFile>& files) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  {
    QuaZip zip(&buffer);
    zip.setAutoClose(false);
    zip.open(QuaZip::mdCreate);
    for (const PackageFile& file : files) {
      QuaZipFile entry(&zip);
      entry.open(QIODevice::WriteOnly, QuaZipNewInfo(file.name));
      entry.write(file.bytes);
      entry.close();
    }
    zip.close();
  }
  return buffer.data();
}

// A zip holding `size` zero bytes under `name`: deflated, about a thousandth of that.
inline QByteArray zipOfZeros(const QString& name, qint64 size) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  {
    QuaZip zip(&buffer);
    zip.setAutoClose(false);
    zip.open(QuaZip::mdCreate);
    QuaZipFile entry(&zip);
    entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, 9);
    const QByteArray zeros(1024 * 1024, '\0');
    for (qint64 written = 0; written < size; written += zeros.size())
      entry.write(zeros.left(std::min<qint64>(zeros.size(), size - written)));
    entry.close();
    zip.close();
  }
  return buffer.data();
}

// The archive with the unpacked size of every file, in its local header and in the central
// directory, set to `size`: a zip that says less than it holds.
inline QByteArray withClaimedSize(QByteArray zip, quint32 size) {
  for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
    qToLittleEndian(size, zip.data() + at + 22);
  for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
    qToLittleEndian(size, zip.data() + at + 24);
  return zip;
}

}  // namespace cizhen::testing
