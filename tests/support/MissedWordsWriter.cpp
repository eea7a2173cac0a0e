// A game that misses words: adds COUNT words, PREFIX1 ... PREFIXCOUNT, to the book of missed words
// at PATH, one by one as wrong answers do. The book's test runs two at once.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "vocabulary/MissedWordsBook.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 4) {
    std::fputs("usage: cizhen-missed-words-writer PATH PREFIX COUNT\n", stderr);
    return 2;
  }
  cizhen::MissedWordsBook book(QString::fromLocal8Bit(argv[1]));
  const int count = std::atoi(argv[3]);
  for (int n = 1; n <= count; ++n) {
    const QByteArray word = QByteArray(argv[2]) + QByteArray::number(n);
    if (const QString notice = book.add(word, "n. " + word); !notice.isEmpty()) {
      std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
