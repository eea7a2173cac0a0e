#pragma once
// A list read from another program's format, written as the game's own word list: CP936 text
// of a title line, then a word line (a marker byte, "9" for a hard word, then the word) and a
// meaning line for every entry. The import reads this text as it reads a list file, and
// "cizhen-tool convert" writes it, so that both see the same words.
//
// Only what the board can show goes in: one line each, cut to the bytes the game reads of a
// line, in GB2312 (a character outside it becomes "?"); an entry without a word or without a
// meaning is left out, since a unit would show a blank.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "vocabulary/WordEntries.h"

namespace cizhen {

struct GameListText {
  QByteArray text;
  int entries = 0;     // the entries written
  int replacedIn = 0;  // entries in which a character outside GB2312 became "?"
};

// `fallbackTitle` names the list when it names itself nowhere: the file's name.
GameListText gameListText(const WordEntries& list, const QString& fallbackTitle);

// `text` in GB2312 bytes, with "?" for each character GB2312 lacks; `replaced` tells whether
// there was one. GB2312 is the double-byte area of rows 1 to 9 and 16 to 87 of CP936.
QByteArray toGb2312(QStringView text, bool& replaced);

// At most `limit` bytes of CP936 text, cut before a character rather than inside one.
QByteArray cutBetweenCharacters(const QByteArray& cp936Text, qsizetype limit);

// The one notice about the characters that became "?".
QString replacementNotice(int entries);

}  // namespace cizhen
