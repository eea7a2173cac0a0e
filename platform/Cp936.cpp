#include "platform/Cp936.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cizhen {

namespace {

// GBK is CP936; unlike GB18030 it has no four-byte forms, which CP936 readers do not know.
constexpr const char* kEncoding = "GBK";

// Opening a converter costs more than converting most of the game's texts, and a turn converts
// several: each thread keeps one of each and brings it back to its first state after every
// text, so a result never depends on the text before. The converters are not shared between
// threads (the window and a scenario or self-play run each have their own).
QStringDecoder& cp936Decoder() {
  thread_local QStringDecoder decoder("GB18030");
  return decoder;
}

// Encodes one text as a fresh converter would; `failed` tells whether a character had no CP936
// form. A converter that met one is opened anew: the error mark survives resetState(). It is
// held in an optional and emplaced, never assigned, because a converter must stay where it was
// opened.
QByteArray encodeToGbk(QStringView text, bool& failed) {
  thread_local std::optional<QStringEncoder> encoder;
  if (!encoder) encoder.emplace(kEncoding);
  QByteArray out = encoder->encode(text);
  failed = encoder->hasError();
  if (failed)
    encoder.emplace(kEncoding);
  else
    encoder->resetState();  // drops a high surrogate left waiting at the text's end
  return out;
}

QByteArray encodeOneByOne(QStringView text, char replacement) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    const QStringView character = text.mid(i, width);
    i += width - 1;
    bool failed = false;
    const QByteArray bytes = encodeToGbk(character, failed);
    out.append(failed || bytes.isEmpty() ? QByteArray(1, replacement) : bytes);
  }
  return out;
}

}  // namespace

QString fromCp936(QByteArrayView bytes) {
  QStringDecoder& decoder = cp936Decoder();
  QString text = decoder.decode(bytes);
  decoder.resetState();  // drops a character cut off at the end, as a fresh decoder leaves it
  return text;
}

QByteArray toCp936(QStringView text, char replacement) {
  bool failed = false;
  QByteArray out = encodeToGbk(text, failed);
  if (!failed) return out;
  // Only a text with an unmappable character pays for the slow path.
  return encodeOneByOne(text, replacement);
}

QByteArray cp936(const char* utf8) {
  if (utf8 == nullptr) return {};
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  // Keyed by the text, not by where it is stored: a caller may pass a buffer it reuses.
  thread_local std::unordered_map<std::string, QByteArray, Hash, std::equal_to<>> converted;
  const std::string_view text(utf8);
  if (const auto found = converted.find(text); found != converted.end()) return found->second;
  if (converted.size() >= 256) converted.clear();  // the fixed texts are far fewer
  return converted.emplace(std::string(text), toCp936(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))).first->second;
}

void Utf8Evidence::feed(QByteArrayView bytes) {
  for (char c : bytes) {
    if (settled()) return;
    feedByte(static_cast<unsigned char>(c));
  }
}

bool Utf8Evidence::isUtf8(bool complete) const {
  if (byteOrderMark_) return true;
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
    invalid_ = true;
  }
}

QByteArray Utf8ToCp936::convert(QByteArrayView utf8) {
  const QString text = decoder_.decode(utf8);
  return toCp936(text, '?');
}

}  // namespace cizhen
