#include "vocabulary/DelimitedTextReader.h"

#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

#include "platform/Cp936.h"
#include "platform/TextEncoding.h"
#include "vocabulary/FieldText.h"

namespace cizhen {

namespace {

// Reads one record after another: fields split at the separator, a quoted field whole.
class RecordReader {
 public:
  RecordReader(QStringView text, QChar separator) : text_(text), separator_(separator) {}

  bool next(QStringList& fields) {
    fields.clear();
    if (position_ >= text_.size()) return false;
    for (;;) {
      fields.append(field());
      if (position_ >= text_.size()) return true;
      if (text_[position_] == separator_) {
        ++position_;
        continue;
      }
      skipLineEnd();
      return true;
    }
  }

  // The rest of the current line as it stands, for Anki's header lines.
  QStringView line() {
    qsizetype end = text_.indexOf(u'\n', position_);
    if (end < 0) end = text_.size();
    QStringView rest = text_.mid(position_, end - position_);
    position_ = end + 1;
    return rest.endsWith(u'\r') ? rest.chopped(1) : rest;
  }
  bool atHeaderLine() const { return position_ < text_.size() && text_[position_] == u'#'; }
  qsizetype position() const { return position_; }

 private:
  bool atFieldEnd() const {
    const QChar c = text_[position_];
    return c == separator_ || c == u'\n' || (c == u'\r' && position_ + 1 < text_.size() && text_[position_ + 1] == u'\n');
  }
  void skipLineEnd() { position_ += text_[position_] == u'\r' ? 2 : 1; }

  QString field() {
    QString value;
    if (position_ < text_.size() && text_[position_] == u'"') {
      ++position_;
      for (;;) {
        const qsizetype quote = text_.indexOf(u'"', position_);
        if (quote < 0) {  // a quote that never closes holds the rest of the file
          value += text_.mid(position_);
          position_ = text_.size();
          return value;
        }
        value += text_.mid(position_, quote - position_);
        position_ = quote + 1;
        if (position_ < text_.size() && text_[position_] == u'"') {
          value += u'"';
          ++position_;
          continue;
        }
        break;
      }
    }
    // After a closing quote, anything up to the separator still belongs to the field.
    const qsizetype start = position_;
    while (position_ < text_.size() && !atFieldEnd()) ++position_;
    value += text_.mid(start, position_ - start);
    return value;
  }

  QStringView text_;
  QChar separator_;
  qsizetype position_ = 0;
};

// What Anki's header lines say.
struct AnkiHeader {
  std::optional<QChar> separator;
  bool html = false;
  QStringList columnNames;
  QList<int> otherColumns;  // notetype, deck and guid columns, counted from 0
  int tagsColumn = -1;
  QString deck;
  bool fileTagsHard = false;
};

std::optional<QChar> separatorNamed(QStringView name) {
  static const std::array<std::pair<const char*, char16_t>, 6> kNames = {
      {{"comma", u','}, {"semicolon", u';'}, {"tab", u'\t'}, {"space", u' '}, {"pipe", u'|'}, {"colon", u':'}}};
  for (const auto& [word, separator] : kNames)
    if (name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return QChar(separator);
  if (name.size() == 1) return name[0];
  return std::nullopt;
}

void takeHeaderLine(QStringView line, QChar suggested, AnkiHeader& header) {
  const qsizetype colon = line.indexOf(u':');
  if (colon < 0) return;
  const QString key = line.mid(1, colon - 1).trimmed().toString().toLower();
  const QStringView value = line.mid(colon + 1);
  bool number = false;
  const int column = value.trimmed().toInt(&number) - 1;
  if (key == QLatin1String("separator")) {
    header.separator = separatorNamed(value.trimmed().isEmpty() ? value : value.trimmed());
  } else if (key == QLatin1String("html")) {
    header.html = value.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
  } else if (key == QLatin1String("columns")) {
    header.columnNames = value.toString().split(header.separator.value_or(suggested));
  } else if (key == QLatin1String("tags column") && number && column >= 0) {
    header.tagsColumn = column;
  } else if ((key == QLatin1String("notetype column") || key == QLatin1String("deck column") || key == QLatin1String("guid column")) &&
             number && column >= 0) {
    header.otherColumns.append(column);
  } else if (key == QLatin1String("deck")) {
    header.deck = value.trimmed().toString();
  } else if (key == QLatin1String("tags")) {
    header.fileTagsHard = tagsMarkHard(value);
  }
}

// The names a header row gives the word column and the meaning column.
bool namesWord(const QString& name) {
  static const std::array<const char*, 13> kNames = {"word", "words", "english", "en",   "front", "term", "vocabulary",
                                                     "单词", "英文",  "英语",    "词汇", "词语",  "生词"};
  for (const char* known : kNames)
    if (name.trimmed().compare(QString::fromUtf8(known), Qt::CaseInsensitive) == 0) return true;
  return false;
}
bool namesMeaning(const QString& name) {
  static const std::array<const char*, 17> kNames = {"meaning",    "meanings",    "translation", "chinese",  "zh",   "back",
                                                     "definition", "explanation", "释义",        "中文",     "意思", "汉语",
                                                     "翻译",       "解释",        "词义",        "中文释义", "含义"};
  for (const char* known : kNames)
    if (name.trimmed().compare(QString::fromUtf8(known), Qt::CaseInsensitive) == 0) return true;
  return false;
}
bool namesTags(const QString& name) {
  return name.trimmed().compare(QLatin1String("tags"), Qt::CaseInsensitive) == 0 || name.trimmed() == QStringLiteral("标签");
}

struct Columns {
  int word = 0;
  int meaning = 1;
  int tags = -1;
};

// Without names, the word and its meaning are the first two columns that hold neither the
// note type, nor the deck, nor an identifier, nor the tags.
Columns unnamedColumns(const AnkiHeader& header) {
  Columns columns;
  QList<int> fields;
  for (int column = 0; fields.size() < 2 && column < 64; ++column)
    if (!header.otherColumns.contains(column) && column != header.tagsColumn) fields.append(column);
  columns.word = fields.value(0, 0);
  columns.meaning = fields.value(1, 1);
  columns.tags = header.tagsColumn;
  return columns;
}

// Columns from a row of names; nothing when the row names no word column and meaning column.
std::optional<Columns> namedColumns(const QStringList& names, const AnkiHeader& header) {
  Columns columns = unnamedColumns(header);
  int word = -1, meaning = -1;
  for (int i = 0; i < names.size(); ++i) {
    if (word < 0 && namesWord(names[i]))
      word = i;
    else if (meaning < 0 && namesMeaning(names[i]))
      meaning = i;
    else if (columns.tags < 0 && namesTags(names[i]))
      columns.tags = i;
  }
  if (word < 0 || meaning < 0) return std::nullopt;
  columns.word = word;
  columns.meaning = meaning;
  return columns;
}

// A ".csv" file from a spreadsheet set to a European language separates with semicolons, and
// some lists that are called ".csv" hold tabs: the first row tells. A tab goes first, since a
// meaning of a tab-separated list may well hold commas, and a field of a CSV holds no tab.
QChar separatorOfFirstRow(QStringView text, QChar suggested) {
  if (suggested != u',') return suggested;
  const qsizetype end = text.indexOf(u'\n');
  const QStringView row = text.left(end < 0 ? text.size() : end);
  for (const QChar separator : {u'\t', u',', u';'})
    if (row.contains(separator)) return separator;
  return u',';
}

QString fieldText(const QString& field, bool html) { return withoutSoundTags(html ? htmlToPlainText(field) : field); }

}  // namespace

QString decodeTextFile(QByteArrayView bytes) {
  if (bytes.startsWith("\xef\xbb\xbf")) return QString::fromUtf8(bytes.sliced(3));
  if (bytes.startsWith("\xff\xfe")) return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
  if (bytes.startsWith("\xfe\xff")) return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
  // The same judgement as the game's own lists get, on the whole text.
  Utf8Evidence evidence;
  evidence.feed(bytes);
  return evidence.verdict() == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : fromCp936(bytes);
}

EntriesReading readDelimitedText(QByteArrayView bytes, QChar separator, const ReadingLimits& limits) {
  const QString text = decodeTextFile(bytes);
  AnkiHeader header;
  RecordReader headerLines(text, separator);
  while (headerLines.atHeaderLine()) takeHeaderLine(headerLines.line(), separator, header);
  const QStringView rows = QStringView(text).mid(std::min(headerLines.position(), text.size()));
  RecordReader records(rows, header.separator.value_or(separatorOfFirstRow(rows, separator)));

  EntriesReading reading;
  reading.list.title = header.deck;
  Columns columns = unnamedColumns(header);
  if (const std::optional<Columns> named = namedColumns(header.columnNames, header)) columns = *named;
  // Without Anki's "#columns:", the first row may be a row of names.
  bool firstRow = header.columnNames.isEmpty();
  QStringList fields;
  while (records.next(fields)) {
    if (std::exchange(firstRow, false)) {
      if (const std::optional<Columns> named = namedColumns(fields, header)) {
        columns = *named;
        continue;
      }
    }
    if (fields.size() <= std::max(columns.word, columns.meaning)) continue;
    if (reading.list.entries.size() >= limits.entries)
      return EntriesReading::refused(QStringLiteral("词太多：一个词表最多 %1 个词").arg(limits.entries));
    const bool hard = header.fileTagsHard || (columns.tags >= 0 && tagsMarkHard(fields.value(columns.tags)));
    reading.list.entries.append({fieldText(fields[columns.word], header.html), fieldText(fields[columns.meaning], header.html), hard});
  }
  return reading;
}

}  // namespace cizhen
