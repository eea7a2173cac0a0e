#include "vocabulary/WordListFormat.h"

#include <QFileInfo>

namespace cizhen {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text after a UTF-8 byte-order mark and blank space.
QByteArrayView textStart(QByteArrayView head) {
  if (head.startsWith("\xef\xbb\xbf")) head = head.sliced(3);
  while (!head.isEmpty() && isBlank(head.front())) head = head.sliced(1);
  return head;
}

bool isZip(QByteArrayView head) {
  // A local file header, or the end record of an empty archive.
  return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06");
}

bool isUtf16(QByteArrayView head) { return head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff"); }

bool isKvtml(QByteArrayView text) {
  return text.startsWith("<") && (text.startsWith("<kvtml") || text.indexOf("<kvtml") >= 0) &&
         (text.startsWith("<?xml") || text.startsWith("<!") || text.startsWith("<kvtml"));
}

// An array whose first element is an object, or an empty array: no title line of a list file
// begins so.
bool isJsonArrayOfObjects(QByteArrayView text) {
  if (!text.startsWith("[")) return false;
  text = text.sliced(1);
  while (!text.isEmpty() && isBlank(text.front())) text = text.sliced(1);
  return text.startsWith("{") || text.startsWith("]");
}

// Anki's text export begins with lines such as "#separator:tab" and "#html:true".
bool hasAnkiHeader(QByteArrayView text) {
  for (const char* header : {"#separator:", "#html:", "#columns:", "#notetype", "#deck", "#tags", "#guid"})
    if (text.startsWith(header)) return true;
  return false;
}

// A file whose first lines (at least two) all hold a tab: a list file's title line and word
// lines never do.
bool everyFirstLineHoldsATab(QByteArrayView text) {
  int lines = 0;
  for (qsizetype start = 0; start < text.size() && lines < 8;) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) {
      if (text.size() < kFormatEvidenceBytes)
        end = text.size();
      else
        break;  // the line goes on past the bytes looked at
    }
    const QByteArrayView line = text.sliced(start, end - start);
    start = end + 1;
    if (line.trimmed().isEmpty()) continue;
    if (!line.contains('\t')) return false;
    ++lines;
  }
  return lines >= 2;
}

}  // namespace

WordListFormat detectWordListFormat(QByteArrayView head, const QString& fileName) {
  if (isZip(head)) return WordListFormat::AnkiPackage;
  const QByteArrayView text = textStart(head);
  if (isKvtml(text)) return WordListFormat::Kvtml;
  if (isJsonArrayOfObjects(text)) return WordListFormat::JsonDictionary;
  if (hasAnkiHeader(text)) return WordListFormat::Csv;
  const QString extension = QFileInfo(fileName).suffix().toLower();
  if (extension == QLatin1String("kvtml")) return WordListFormat::Kvtml;
  if (extension == QLatin1String("apkg") || extension == QLatin1String("colpkg")) return WordListFormat::AnkiPackage;
  if (extension == QLatin1String("json")) return WordListFormat::JsonDictionary;
  if (extension == QLatin1String("csv")) return WordListFormat::Csv;
  if (extension == QLatin1String("tsv")) return WordListFormat::Tsv;
  // Spreadsheets save "Unicode text" as UTF-16 with tabs; the game's lists are never UTF-16.
  if (isUtf16(head) || everyFirstLineHoldsATab(text)) return WordListFormat::Tsv;
  return WordListFormat::GameList;
}

}  // namespace cizhen
