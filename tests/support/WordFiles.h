#pragma once
// Small word files for tests, written from UTF-8 literals into CP936 bytes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "platform/Cp936.h"

namespace cizhen::testing {

struct WordPair {
  const char* wordLine;  // marker byte first: " apple" or "9abandon"
  const char* meaningLine;
};

inline QByteArray wordFile(const char* title, const QList<WordPair>& pairs, const QByteArray& lineEnd = "\n") {
  QByteArray file = cp936(title) + lineEnd;
  for (const WordPair& pair : pairs) file += cp936(pair.wordLine) + lineEnd + cp936(pair.meaningLine) + lineEnd;
  return file;
}

// A file of `count` words named w1, w2, ... with meanings "n. m1", "n. m2", ...
inline QByteArray numberedWordFile(int count) {
  QByteArray file = "title\n";
  for (int i = 1; i <= count; ++i) file += " w" + QByteArray::number(i) + "\nn. m" + QByteArray::number(i) + "\n";
  return file;
}

inline QList<QByteArray> cp936Lines(std::initializer_list<const char*> lines) {
  QList<QByteArray> result;
  for (const char* line : lines) result.append(cp936(line));
  return result;
}

}  // namespace cizhen::testing
