/*
 * Reads KVTML of either version in one forward pass over the XML, then picks which language is the
 * word and which the meaning. The pass gathers languages and the texts of each entry under
 * language keys; the choice waits until the end, when all the languages are known. The read
 * methods share one stream position and one refusal text: each must leave the stream at the end of
 * the element it was given, and a refusal stops every loop.
 */
#include "vocabulary/KvtmlReader.h"

#include <QXmlStreamReader>
#include <utility>

namespace cizhen {

namespace {

// A language of the file: version 2's identifier, or version 1's column (0 for <o>, then one
// for each <t>), whose key is the column's number.
struct Language {
  QString key;
  QString name;
  QString locale;
};

// The texts of one entry, each under its language's key.
using Translations = QList<std::pair<QString, QString>>;

// A prefix is enough for the locale, so "en", "en-US" and "EN_gb" all match. Version 1 columns
// have no name, so their "l" attribute alone decides.
bool isEnglish(const Language& language) {
  return language.locale.startsWith(QLatin1String("en"), Qt::CaseInsensitive) ||
         language.name.compare(QLatin1String("English"), Qt::CaseInsensitive) == 0 || language.name == QStringLiteral("英语") ||
         language.name == QStringLiteral("英文");
}

// Good for one read(), since the stream cannot go back. The limits are held by reference and must
// outlive the parser.
class KvtmlParser {
 public:
  KvtmlParser(QByteArrayView xml, const ReadingLimits& limits) : xml_(xml.toByteArray()), limits_(limits) {}

  EntriesReading read() {
    if (!readRoot()) return EntriesReading::refused(refusal_);
    // nextChild() gives false at the root's end, but also on an XML error or a refusal, so the
    // checks after the loop tell these apart before any entry is returned.
    while (refusal_.isEmpty() && nextChild(1)) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("information"))
        readInformation();
      else if (name == QLatin1String("identifiers"))
        readIdentifiers();
      else if (name == QLatin1String("entries"))
        readEntries();
      else if (name == QLatin1String("e"))
        readVersion1Entry();
      else
        skip(2);
    }
    if (refusal_.isEmpty() && xml_.hasError())
      refusal_ = QStringLiteral("KVTML 文件有错（第 %1 行）：%2").arg(xml_.lineNumber()).arg(xml_.errorString());
    if (!refusal_.isEmpty()) return EntriesReading::refused(refusal_);
    return entries();
  }

 private:
  // The root element, after the prolog. A document type that declares entities is refused: no
  // KVTML file declares any, and a few short declarations can make the text of one reference
  // many megabytes long.
  bool readRoot() {
    while (!xml_.atEnd()) {
      const QXmlStreamReader::TokenType token = xml_.readNext();
      if (token == QXmlStreamReader::DTD && !xml_.entityDeclarations().isEmpty()) {
        refusal_ = QStringLiteral("KVTML 文件不应声明实体（<!ENTITY>），没有导入");
        return false;
      }
      if (token == QXmlStreamReader::StartElement) break;
    }
    if (!xml_.isStartElement() || xml_.name() != QLatin1String("kvtml")) {
      refusal_ = QStringLiteral("不是 KVTML 词表：没有 <kvtml> 根元素");
      return false;
    }
    // Version 1 keeps its title here; a <title> inside <information> replaces it later.
    title_ = xml_.attributes().value(QLatin1String("title")).toString();
    return true;
  }

  // The next child element of the element open at `depth` (1 for the root); false at its end.
  bool nextChild(int depth) {
    // Works only if the previous child was read to its end: otherwise that child's end tag would
    // be taken for the parent's, and the parent's remaining children would be read at the wrong
    // level.
    while (!xml_.atEnd()) {
      const QXmlStreamReader::TokenType token = xml_.readNext();
      if (token == QXmlStreamReader::StartElement) return withinNesting(depth + 1);
      if (token == QXmlStreamReader::EndElement) return false;
    }
    return false;
  }

  bool withinNesting(int depth) {
    if (depth <= limits_.nesting) return true;
    refusal_ = QStringLiteral("KVTML 元素嵌套太深：最多 %1 层").arg(limits_.nesting);
    return false;
  }

  // The text of the element just opened at `depth`, its children's included; the reader then
  // stands at the element's end.
  QString text(int depth) {
    QString content;
    // `open` counts the elements still open, the given one included. With depth 3, a child is
    // checked as level 4 and a grandchild as level 5. A refusal returns in mid-element, which is
    // harmless only because the callers then stop.
    for (int open = 1; open > 0 && !xml_.atEnd();) {
      const QXmlStreamReader::TokenType token = xml_.readNext();
      if (token == QXmlStreamReader::StartElement && !withinNesting(depth + open++)) return {};
      if (token == QXmlStreamReader::EndElement) --open;
      if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) content += xml_.text();
    }
    return content;
  }
  // Goes through text() so that ignored elements are held to the nesting limit too.
  void skip(int depth) { text(depth); }

  void readInformation() {
    while (refusal_.isEmpty() && nextChild(2)) {
      if (xml_.name() == QLatin1String("title"))
        title_ = text(3);
      else
        skip(3);
    }
  }

  void readIdentifiers() {
    while (refusal_.isEmpty() && nextChild(2)) {
      if (xml_.name() != QLatin1String("identifier")) {
        skip(3);
        continue;
      }
      Language language{xml_.attributes().value(QLatin1String("id")).toString(), {}, {}};
      while (refusal_.isEmpty() && nextChild(3)) {
        if (xml_.name() == QLatin1String("name"))
          language.name = text(4).trimmed();
        else if (xml_.name() == QLatin1String("locale"))
          language.locale = text(4).trimmed();
        else
          skip(4);
      }
      languages_.append(language);
    }
  }

  // Asked before an entry is read: with a limit of 3, the fourth entry sets the refusal and none
  // of its texts are gathered.
  bool roomForAnEntry() {
    if (entries_.size() < limits_.entries) return true;
    refusal_ = QStringLiteral("词太多：一个词表最多 %1 个词").arg(limits_.entries);
    return false;
  }

  void readEntries() {
    while (refusal_.isEmpty() && nextChild(2)) {
      if (xml_.name() != QLatin1String("entry")) {
        skip(3);
        continue;
      }
      if (!roomForAnEntry()) return;
      Translations translations;
      while (refusal_.isEmpty() && nextChild(3)) {
        if (xml_.name() != QLatin1String("translation")) {
          skip(4);
          continue;
        }
        const QString id = xml_.attributes().value(QLatin1String("id")).toString();
        while (refusal_.isEmpty() && nextChild(4)) {
          if (xml_.name() == QLatin1String("text"))
            translations.append({id, text(5)});
          else
            skip(5);
        }
      }
      // An entry without translations is kept, with nothing in it, and counts towards the limit.
      entries_.append(std::move(translations));
    }
  }

  // <e><o l="en">word</o><t l="zh">meaning</t></e>: the columns are numbered in their order.
  void readVersion1Entry() {
    if (!roomForAnEntry()) return;
    Translations translations;
    // Fixed before the loop, because the loop itself fills version1Columns_: asked again at the
    // second column, it would be false and that language would be lost.
    const bool namesLanguages = version1Columns_.isEmpty();
    while (refusal_.isEmpty() && nextChild(2)) {
      const QStringView name = xml_.name();
      if (name != QLatin1String("o") && name != QLatin1String("t")) {
        skip(3);
        continue;
      }
      // The size before appending is the column's number, so <o> gets "0" and the first <t> gets
      // "1"; skipped elements do not shift it. The "l" attribute has to be taken before text()
      // moves the stream on.
      const QString key = QString::number(translations.size());
      if (namesLanguages) version1Columns_.append({key, {}, xml_.attributes().value(QLatin1String("l")).toString()});
      translations.append({key, text(3)});
    }
    entries_.append(std::move(translations));
  }

  // The keys of the word's language and of the meaning's.
  std::pair<QString, QString> wordAndMeaningKeys() const {
    const QList<Language>& languages = languages_.isEmpty() ? version1Columns_ : languages_;
    // With fewer than two languages there is no pair to choose from, so the first two version 1
    // columns are taken.
    if (languages.size() < 2) return {QStringLiteral("0"), QStringLiteral("1")};
    qsizetype word = 0;
    for (qsizetype i = 0; i < languages.size(); ++i)
      if (isEnglish(languages[i])) {
        word = i;
        break;
      }
    // The language after the last is the first: for zh, en the word is 1 and the meaning (1 + 1) %
    // 2 = 0, the Chinese. For en, de, zh the meaning is the German.
    return {languages[word].key, languages[(word + 1) % languages.size()].key};
  }

  EntriesReading entries() const {
    const auto [wordKey, meaningKey] = wordAndMeaningKeys();
    EntriesReading reading;
    reading.list.title = title_;
    for (const Translations& translations : entries_) {
      WordEntry entry;
      // The first text that is not empty wins for each side. A side without one stays empty, and
      // the entry is still passed on.
      for (const auto& [key, text] : translations) {
        if (key == wordKey && entry.word.isEmpty()) entry.word = text;
        if (key == meaningKey && entry.meaning.isEmpty()) entry.meaning = text;
      }
      reading.list.entries.append(entry);
    }
    return reading;
  }

  QXmlStreamReader xml_;
  const ReadingLimits& limits_;
  // Empty as long as reading may go on; once set, it becomes the refusal the caller gets, and
  // entries already read are dropped.
  QString refusal_;
  QString title_;
  QList<Language> languages_;
  QList<Language> version1Columns_;
  QList<Translations> entries_;
};

}  // namespace

EntriesReading readKvtml(QByteArrayView xml, const ReadingLimits& limits) { return KvtmlParser(xml, limits).read(); }

}  // namespace cizhen
