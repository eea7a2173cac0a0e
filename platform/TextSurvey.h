#pragma once
// What a text file's bytes show before it is read as lines: its encoding, whether carriage
// returns alone end its lines, whether it holds a NUL byte. Only the text counts, the bytes
// before the first Ctrl-Z (see TextLineReader.h), and it may be fed in pieces cut anywhere.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/TextEncoding.h"

namespace cizhen {

struct TextFacts {
  TextEncoding encoding = TextEncoding::Gb2312;
  qint64 brokenUtf8At = -1;  // for BrokenUtf8 and utf8UntilBroken: where the first byte that is no UTF-8 stands
  // No mark, and UTF-8 holding many Chinese characters up to brokenUtf8At: GB2312 does not go on
  // that long as valid UTF-8, so the text is most likely UTF-8 damaged there. It is read as GB2312,
  // as a text that is no UTF-8 always is, and the player is told.
  bool utf8UntilBroken = false;
  qint64 nulAt = -1;                    // where the first NUL byte stands; -1 for none
  bool carriageReturnLineEnds = false;  // carriage returns, and not one line feed
  bool utf16Mark = false;               // begins ff fe or fe ff, as UTF-16 does

  // A text with a NUL byte, or one marked UTF-8 that is not, has no right reading: it is not
  // read at all. Carriage returns alone are read as the line ends they are.
  bool readable() const { return nulAt < 0 && encoding != TextEncoding::BrokenUtf8; }
  // What is wrong with the text, in words for the player; empty when nothing is.
  QString problem() const;
};

class TextSurvey {
 public:
  // Characters of three bytes or more, as valid UTF-8, that GB2312 text never gives in a row.
  static constexpr int kWideCharactersOfUtf8 = 16;

  // The file's bytes in order from its start. False when nothing fed later could change the
  // facts: the text has ended (a Ctrl-Z), or it holds a NUL byte.
  bool feed(QByteArrayView bytes);
  TextFacts facts() const;

 private:
  Utf8Evidence utf8_;
  qint64 fed_ = 0;
  qint64 nulAt_ = -1;
  QByteArray start_;  // the first two bytes, for a UTF-16 mark
  bool ended_ = false;
  bool lineFeed_ = false;
  bool carriageReturn_ = false;
};

// A whole text's facts.
TextFacts surveyText(QByteArrayView bytes);

}  // namespace cizhen
