/*
 * Turns a JSON array of words into entries, refusing the whole text when it nests too deeply, does
 * not parse, is not an array or has too many items. The nesting is measured on the raw bytes
 * first, and only then is the document built and walked. A single odd item does not refuse the
 * list.
 */
#include "vocabulary/JsonDictionaryReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace cizhen {

namespace {

// How deep arrays and objects stand in one another, strings skipped; counted before parsing,
// so that a file of nothing but brackets is refused without building anything.
int deepestNesting(QByteArrayView json) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (qsizetype i = 0; i < json.size(); ++i) {
    const char c = json[i];
    // Brackets inside a string do not count, and a backslash skips the byte after it, so \" does
    // not end the string. For example, [{"name":"a]"}] gives 2.
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

// List items that are blank or not strings are dropped, so ["n. 书", " ", 3] gives "n. 书". A value
// that is neither string nor array gives an empty meaning.
QString meaningOf(const QJsonValue& trans) {
  if (trans.isString()) return trans.toString();
  QStringList meanings;
  for (const QJsonValue& meaning : trans.toArray())
    if (meaning.isString() && !meaning.toString().trimmed().isEmpty()) meanings.append(meaning.toString().trimmed());
  return meanings.join(QStringLiteral("；"));
}

}  // namespace

EntriesReading readJsonDictionary(QByteArrayView json, const ReadingLimits& limits) {
  if (deepestNesting(json) > limits.nesting)
    return EntriesReading::refused(QStringLiteral("JSON 嵌套太深：最多 %1 层").arg(limits.nesting));
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError)
    return EntriesReading::refused(QStringLiteral("不是有效的 JSON（第 %1 个字节：%2）").arg(error.offset).arg(error.errorString()));
  if (!document.isArray()) return EntriesReading::refused(QStringLiteral("JSON 词典应是一个数组，每个词一项"));
  const QJsonArray words = document.array();
  if (words.size() > limits.entries) return EntriesReading::refused(QStringLiteral("词太多：一个词表最多 %1 个词").arg(limits.entries));
  EntriesReading reading;
  for (const QJsonValue& word : words) {
    // An item that is no object becomes an empty one, has no name and is skipped, though it
    // counted towards the entry limit.
    const QJsonObject entry = word.toObject();
    const QJsonValue name = entry.value(QLatin1String("name"));
    if (!name.isString()) continue;
    reading.list.entries.append({name.toString(), meaningOf(entry.value(QLatin1String("trans")))});
  }
  return reading;
}

}  // namespace cizhen
