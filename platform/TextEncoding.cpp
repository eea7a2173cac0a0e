#include "platform/TextEncoding.h"

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

#include "platform/Cp936.h"

namespace cizhen {

namespace {

constexpr char kByteOrderMark[] = "\xef\xbb\xbf";

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The bytes of `data` up to the start of a character that its end cuts off. Only valid UTF-8
// needs to come out exact; broken UTF-8 turns into "?" whichever way it is cut.
qsizetype wholeCharacters(QByteArrayView data) {
  const qsizetype size = data.size();
  for (qsizetype back = 1; back <= std::min<qsizetype>(4, size); ++back) {
    const auto byte = static_cast<unsigned char>(data[size - back]);
    if (isContinuation(byte)) continue;
    const qsizetype length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}

// UTF-8 of whole characters to CP936. A byte-order mark is text here: the one at the very start
// is dropped before, and QString::fromUtf8 would drop one at the start of any piece.
QByteArray wholeCharactersToCp936(QByteArrayView utf8) {
  if (utf8.isEmpty()) return {};
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  const QString text = decoder.decode(utf8);
  return toCp936(text, '?');
}

}  // namespace

void Utf8Evidence::feed(QByteArrayView bytes) {
  const qsizetype size = bytes.size();
  for (qsizetype i = 0; i < size && !settled();) {
    // Runs of ASCII between characters change nothing but the count: most word files are mostly
    // ASCII, and the whole file is weighed.
    if (continuationsDue_ == 0 && fed_ >= 3) {
      const qsizetype runStart = i;
      while (i < size && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
      fed_ += i - runStart;
      if (i == size) return;
    }
    feedByte(static_cast<unsigned char>(bytes[i++]));
  }
}

TextEncoding Utf8Evidence::verdict() const {
  const bool valid = brokenAt_ < 0 && continuationsDue_ == 0;
  if (byteOrderMark_) return valid ? TextEncoding::Utf8 : TextEncoding::BrokenUtf8;
  return valid && wideCharacters_ > 0 ? TextEncoding::Utf8 : TextEncoding::Gb2312;
}

bool Utf8Evidence::isUtf8(bool complete) const {
  if (complete) return verdict() == TextEncoding::Utf8;
  return brokenAt_ < 0 && (byteOrderMark_ || wideCharacters_ > 0);
}

qint64 Utf8Evidence::firstBrokenByte() const {
  if (brokenAt_ >= 0) return brokenAt_;
  return continuationsDue_ > 0 ? sequenceStart_ : -1;
}

// The well-formed sequences of Unicode's table 3-7: no overlong forms, no surrogates, nothing
// above U+10FFFF.
void Utf8Evidence::feedByte(unsigned char byte) {
  if (fed_ < 3) {
    markSoFar_ = byte == static_cast<unsigned char>(kByteOrderMark[fed_]) && (fed_ == 0 || markSoFar_);
    byteOrderMark_ = markSoFar_ && fed_ == 2;
  }
  const qint64 position = fed_++;
  if (continuationsDue_ > 0) {
    if (byte < lowestNext_ || byte > highestNext_) {
      brokenAt_ = position;
      return;
    }
    lowestNext_ = 0x80;
    highestNext_ = 0xbf;
    --continuationsDue_;
    return;
  }
  if (byte < 0x80) return;
  sequenceStart_ = position;
  if (byte >= 0xc2 && byte <= 0xdf) {
    continuationsDue_ = 1;
  } else if (byte >= 0xe0 && byte <= 0xef) {
    continuationsDue_ = 2;
    lowestNext_ = byte == 0xe0 ? 0xa0 : 0x80;
    highestNext_ = byte == 0xed ? 0x9f : 0xbf;
    ++wideCharacters_;
  } else if (byte >= 0xf0 && byte <= 0xf4) {
    continuationsDue_ = 3;
    lowestNext_ = byte == 0xf0 ? 0x90 : 0x80;
    highestNext_ = byte == 0xf4 ? 0x8f : 0xbf;
    ++wideCharacters_;
  } else {
    brokenAt_ = position;
  }
}

QByteArray Utf8ToCp936::convert(QByteArrayView piece) {
  QByteArray data = pending_ + piece.toByteArray();
  pending_.clear();
  if (atStart_) {
    // A byte-order mark is no text, but only at the very start; it may itself be cut.
    const QByteArrayView mark(kByteOrderMark);
    if (data.size() < mark.size() && mark.startsWith(data)) {
      pending_ = data;
      return {};
    }
    atStart_ = false;
    if (data.startsWith(mark)) data.remove(0, mark.size());
  }
  const qsizetype whole = wholeCharacters(data);
  pending_ = data.mid(whole);
  data.truncate(whole);
  return wholeCharactersToCp936(data);
}

QByteArray Utf8ToCp936::finish() {
  const QByteArray rest = std::exchange(pending_, QByteArray());
  atStart_ = true;
  return wholeCharactersToCp936(rest);
}

QByteArray utf8ToCp936(QByteArrayView utf8, TextPlace place) {
  Utf8ToCp936 converter(place);
  QByteArray cp936 = converter.convert(utf8);
  return cp936 + converter.finish();  // in this order: what convert() holds back, finish() gives
}

}  // namespace cizhen
