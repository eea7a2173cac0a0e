#pragma once
// The game keeps its texts as CP936 (GB2312) byte strings, as they stand in word files and
// "help.txt"; Qt shows Unicode. These two functions are the only bridge between the two.

#include <QByteArray>
#include <QString>

namespace cizhen {

// Decodes CP936 bytes. GB18030 is a superset of CP936, so every CP936 text decodes the same.
QString fromCp936(QByteArrayView bytes);

// Encodes to CP936 bytes; a character that CP936 cannot hold becomes `replacement`.
QByteArray toCp936(QStringView text, char replacement = '?');

// Shorthand for the game's own fixed texts, written in UTF-8 in the source.
inline QByteArray cp936(const char* utf8) { return toCp936(QString::fromUtf8(utf8)); }

}  // namespace cizhen
