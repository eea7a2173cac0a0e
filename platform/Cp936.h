#pragma once
// The game keeps its texts as CP936 (GB2312) byte strings, as they stand in word files and
// "help.txt"; Qt shows Unicode. This file is the only bridge between the two; TextEncoding.h
// tells a UTF-8 text file from a GB2312 one.

#include <QByteArray>
#include <QString>

namespace cizhen {

// Decodes CP936 bytes: ASCII, and a lead byte 81..fe with a trail byte 40..7e or 80..fe. A byte
// that is neither, and a lead byte without its trail (also at the very end), shows as U+FFFD,
// and the byte after it is read on its own: nothing the text holds vanishes from what is shown.
QString fromCp936(QByteArrayView bytes);

// Encodes to CP936 bytes; a character that CP936 cannot hold becomes `replacement`. Every
// character that fromCp936 makes of a two-byte code encodes back to exactly that code.
QByteArray toCp936(QStringView text, char replacement = '?');

// Shorthand for the game's own fixed texts, written in UTF-8 in the source. The turn's end
// writes some of them every turn, so each thread converts a text once and keeps it.
QByteArray cp936(const char* utf8);

}  // namespace cizhen
