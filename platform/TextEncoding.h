#pragma once
// How the game tells a UTF-8 text file from a GB2312 one, and turns UTF-8 into the CP936 it
// keeps its texts in. Every reader of a text file (word lists of every format, the book of
// missed words, the rules text) asks this one judgement and uses this one converter, so that a
// file reads the same wherever it is read and however its bytes arrive.

#include <QByteArray>
#include <QByteArrayView>

namespace cizhen {

enum class TextEncoding {
  Gb2312,      // how the game has always read its files
  Utf8,        // a byte-order mark, or valid UTF-8 holding a character from U+0800 up
  BrokenUtf8,  // a byte-order mark, then bytes that are no UTF-8: no reading of it is right
};

// Whether a text is UTF-8, judged from all its bytes fed in order from the start, in pieces cut
// anywhere. A text is taken for UTF-8 only on evidence that GB2312 cannot give: a byte-order
// mark, or valid UTF-8 holding a character from U+0800 up (three or four bytes; every Chinese
// character is one). GB2312 text fed to a UTF-8 reader breaks at once, except that 930 of its
// characters are on their own a valid two-byte sequence (猫 is c3 a8, "è"): a short Chinese list
// may be all such characters, so two-byte sequences prove nothing.
class Utf8Evidence {
 public:
  void feed(QByteArrayView bytes);
  // Nothing fed later can change the verdict.
  bool settled() const { return brokenAt_ >= 0; }
  // The verdict on the bytes fed so far, taken as the whole text: a sequence cut off at the
  // end counts against UTF-8.
  TextEncoding verdict() const;
  // The verdict is Utf8; `complete` false asks about a text that may go on, where a sequence
  // cut off at the end of what was fed may still be finished.
  bool isUtf8(bool complete = true) const;
  // Where, from the text's first byte, the first byte stands that UTF-8 cannot have there (for
  // a sequence cut off at the end: its first byte); -1 while the bytes are valid UTF-8.
  qint64 firstBrokenByte() const;
  // How many characters of three or four bytes came before the verdict settled.
  int wideCharacters() const { return wideCharacters_; }

 private:
  void feedByte(unsigned char byte);

  qint64 fed_ = 0;
  qint64 brokenAt_ = -1;
  qint64 sequenceStart_ = 0;  // where the sequence being read began
  bool markSoFar_ = false;    // the bytes fed so far begin a byte-order mark
  bool byteOrderMark_ = false;
  int wideCharacters_ = 0;  // sequences of three or four bytes begun
  int continuationsDue_ = 0;
  unsigned char lowestNext_ = 0x80, highestNext_ = 0xbf;  // range of the next continuation byte
};

// Where converted UTF-8 stands in its text. A byte-order mark at the very start of a text is no
// part of it; one further on is a character like any other, which CP936 cannot hold.
enum class TextPlace { Start, Within };

// Turns UTF-8 into CP936 piece by piece, the pieces cut anywhere: a character split between two
// pieces comes out whole, and the result is the same as for the whole text at once. A leading
// byte-order mark is dropped when the text starts here; what CP936 cannot hold, and broken UTF-8,
// become "?".
class Utf8ToCp936 {
 public:
  explicit Utf8ToCp936(TextPlace place = TextPlace::Start) : atStart_(place == TextPlace::Start) {}
  QByteArray convert(QByteArrayView piece);
  // What is left at the end of the text: a character cut off there, as "?".
  QByteArray finish();

 private:
  QByteArray pending_;  // the start of a character that the last piece cut off
  bool atStart_ = true;
};

// A whole UTF-8 text, or with TextPlace::Within a part of one after its start (a line of a
// file), as CP936, as Utf8ToCp936 gives it.
QByteArray utf8ToCp936(QByteArrayView utf8, TextPlace place = TextPlace::Start);

}  // namespace cizhen
