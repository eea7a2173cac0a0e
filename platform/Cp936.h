#pragma once
// The game keeps its texts as CP936 (GB2312) byte strings, as they stand in word files and
// "help.txt"; Qt shows Unicode. This file is the only bridge between the two, and it tells a
// UTF-8 text file from a GB2312 one.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace cizhen {

// Decodes CP936 bytes. GB18030 is a superset of CP936, so every CP936 text decodes the same.
QString fromCp936(QByteArrayView bytes);

// Encodes to CP936 bytes; a character that CP936 cannot hold becomes `replacement`.
QByteArray toCp936(QStringView text, char replacement = '?');

// Shorthand for the game's own fixed texts, written in UTF-8 in the source. The turn's end
// writes some of them every turn, so each thread converts a text once and keeps it.
QByteArray cp936(const char* utf8);

// Whether a text file is UTF-8, judged from its bytes fed in order from the start. A text is
// taken for UTF-8 only on evidence that GB2312 cannot give: a byte-order mark, or valid UTF-8
// holding a character from U+0800 up (three or four bytes; every Chinese character is one).
// GB2312 text fed to a UTF-8 reader breaks at once, except that 930 of its characters are on
// their own a valid two-byte sequence (猫 is c3 a8, "è"): a short Chinese list may be all such
// characters, so two-byte sequences prove nothing.
class Utf8Evidence {
 public:
  // The verdict no longer changes once this many bytes past the first non-ASCII byte were seen.
  static constexpr qsizetype kBytesWeighed = 64 * 1024;

  void feed(QByteArrayView bytes);
  bool settled() const { return invalid_ || byteOrderMark_ || weighed_ >= kBytesWeighed; }
  // The verdict on the bytes fed so far; `complete` says they are the whole text, so that a
  // sequence cut off at the end counts against UTF-8.
  bool isUtf8(bool complete) const;

 private:
  void feedByte(unsigned char byte);

  qint64 fed_ = 0;
  qsizetype weighed_ = 0;  // bytes from the first non-ASCII byte on
  bool seenNonAscii_ = false;
  bool markSoFar_ = false;  // the bytes fed so far begin a byte-order mark
  bool byteOrderMark_ = false;
  bool invalid_ = false;
  bool sawWideCharacter_ = false;  // a sequence of three or four bytes
  int continuationsDue_ = 0;
  unsigned char lowestNext_ = 0x80, highestNext_ = 0xbf;  // range of the next continuation byte
};

// Turns UTF-8 into CP936 piece by piece: a character split between two pieces comes out whole.
// A leading byte-order mark is dropped; what CP936 cannot hold, and broken UTF-8, become "?".
class Utf8ToCp936 {
 public:
  QByteArray convert(QByteArrayView utf8);

 private:
  QStringDecoder decoder_{QStringDecoder::Utf8};
};

}  // namespace cizhen
