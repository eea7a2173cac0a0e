/*
 * Converts between CP936 and Unicode, and weighs bytes to decide whether a text is UTF-8. Encoding
 * tries the whole text at once and goes character by character only after an error. Utf8Evidence
 * is a small state machine whose findings build up over successive feed calls, so bytes must
 * arrive in order.
 */
#include "platform/Cp936.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace cizhen {

QString fromCp936(QByteArrayView bytes) {
  QStringDecoder decoder("GB18030");
  return decoder.decode(bytes);
}

namespace {

// GBK is CP936; unlike GB18030 it has no four-byte forms, which CP936 readers do not know.
constexpr const char* kEncoding = "GBK";

QByteArray encodeOneByOne(QStringView text, char replacement) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A surrogate pair is one character and must yield one replacement, not two.
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    const QStringView character = text.mid(i, width);
    i += width - 1;
    // A new encoder for each character, so that one failure does not mark the following ones.
    QStringEncoder encoder(kEncoding);
    const QByteArray bytes = encoder.encode(character);
    out.append(encoder.hasError() || bytes.isEmpty() ? QByteArray(1, replacement) : bytes);
  }
  return out;
}

}  // namespace

QByteArray toCp936(QStringView text, char replacement) {
  QStringEncoder encoder(kEncoding);
  QByteArray out = encoder.encode(text);
  if (!encoder.hasError()) return out;
  // Only a text with an unmappable character pays for the slow path.
  return encodeOneByOne(text, replacement);
}

void Utf8Evidence::feed(QByteArrayView bytes) {
  for (char c : bytes) {
    if (settled()) return;
    feedByte(static_cast<unsigned char>(c));
  }
}

bool Utf8Evidence::isUtf8(bool complete) const {
  if (byteOrderMark_) return true;
  // Before the end of the text, a sequence still waiting for bytes is no evidence against UTF-8.
  return !invalid_ && sawWideCharacter_ && !(complete && continuationsDue_ > 0);
}

// The well-formed sequences of Unicode's table 3-7: no overlong forms, no surrogates, nothing
// above U+10FFFF.
void Utf8Evidence::feedByte(unsigned char byte) {
  static constexpr unsigned char kByteOrderMark[] = {0xef, 0xbb, 0xbf};
  if (fed_ < 3) {
    markSoFar_ = byte == kByteOrderMark[fed_] && (fed_ == 0 || markSoFar_);
    byteOrderMark_ = markSoFar_ && fed_ == 2;
  }
  ++fed_;
  if (seenNonAscii_) ++weighed_;
  if (continuationsDue_ > 0) {
    if (byte < lowestNext_ || byte > highestNext_) invalid_ = true;
    // Only the byte right after the lead has a narrowed range: after e0 it must be a0 to bf, and
    // the third byte may again be 80 to bf.
    lowestNext_ = 0x80;
    highestNext_ = 0xbf;
    --continuationsDue_;
    return;
  }
  if (byte < 0x80) return;
  if (!seenNonAscii_) {
    seenNonAscii_ = true;
    weighed_ = 1;
  }
  if (byte >= 0xc2 && byte <= 0xdf) {
    continuationsDue_ = 1;
  } else if (byte >= 0xe0 && byte <= 0xef) {
    continuationsDue_ = 2;
    lowestNext_ = byte == 0xe0 ? 0xa0 : 0x80;
    highestNext_ = byte == 0xed ? 0x9f : 0xbf;
    sawWideCharacter_ = true;
  } else if (byte >= 0xf0 && byte <= 0xf4) {
    continuationsDue_ = 3;
    lowestNext_ = byte == 0xf0 ? 0x90 : 0x80;
    highestNext_ = byte == 0xf4 ? 0x8f : 0xbf;
    sawWideCharacter_ = true;
  } else {
    // Reached by stray continuation bytes, c0, c1 and f5 upwards, none of which can start a
    // character.
    invalid_ = true;
  }
}

QByteArray Utf8ToCp936::convert(QByteArrayView utf8) {
  // The decoder is a member because it holds the unfinished bytes of one piece until the next
  // call.
  const QString text = decoder_.decode(utf8);
  return toCp936(text, '?');
}

}  // namespace cizhen
