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

// GB18030 is a superset of CP936. Its decoder gives the game's characters for every two-byte
// code, and its encoder is the exact inverse on them; GBK's encoder is not (82 codes, such as
// a8bc "ḿ", came back as "?", and a2e3 "€" as the single byte 80). GB18030's four-byte forms are
// no CP936: fromCp936 never hands the decoder one, and toCp936 takes none from the encoder.
constexpr const char* kEncoding = "GB18030";

bool isLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xfe; }
bool isTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xfe && byte != 0x7f; }

// Opening a converter costs more than converting most of the game's texts, and a turn converts
// several: each thread keeps one of each and brings it back to its first state after every
// text, so a result never depends on the text before. The converters are not shared between
// threads (the window and a scenario or self-play run each have their own).
QStringDecoder& cp936Decoder() {
  thread_local QStringDecoder decoder(kEncoding);
  return decoder;
}

// ASCII and whole two-byte codes only, which the decoder reads as CP936 reads them.
QString decodeWholeCodes(QByteArrayView bytes) {
  QStringDecoder& decoder = cp936Decoder();
  QString text = decoder.decode(bytes);
  decoder.resetState();
  return text;
}

// The first byte from `from` on that is neither ASCII nor part of a whole two-byte code; the
// size of `bytes` when there is none.
qsizetype nextStrayByte(QByteArrayView bytes, qsizetype from) {
  const qsizetype size = bytes.size();
  for (qsizetype i = from; i < size;) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      ++i;
    } else if (isLeadByte(byte) && i + 1 < size && isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
      i += 2;
    } else {
      return i;
    }
  }
  return size;
}

// Encodes one text as a fresh converter would; `failed` tells whether a character had no
// encoding at all (a lone surrogate). A converter that met one is opened anew: the error mark
// survives resetState(). It is held in an optional and emplaced, never assigned, because a
// converter must stay where it was opened.
QByteArray encodeToGb18030(QStringView text, bool& failed) {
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

// A four-byte form: a lead byte, then a digit, where CP936 wants a trail byte.
bool holdsFourByteForm(const QByteArray& bytes) {
  const qsizetype size = bytes.size();
  for (qsizetype i = 0; i < size;) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 < size && bytes[i + 1] >= '0' && bytes[i + 1] <= '9') return true;
    i += 2;
  }
  return false;
}

QByteArray encodeOneByOne(QStringView text, char replacement) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    const QStringView character = text.mid(i, width);
    i += width - 1;
    bool failed = false;
    const QByteArray bytes = encodeToGb18030(character, failed);
    out.append(failed || bytes.isEmpty() || bytes.size() > 2 ? QByteArray(1, replacement) : bytes);
  }
  return out;
}

}  // namespace

QString fromCp936(QByteArrayView bytes) {
  qsizetype stray = nextStrayByte(bytes, 0);
  if (stray == bytes.size()) return decodeWholeCodes(bytes);
  QString text;
  text.reserve(bytes.size());
  for (qsizetype from = 0;;) {
    text += decodeWholeCodes(bytes.sliced(from, stray - from));
    if (stray == bytes.size()) return text;
    text += QChar(QChar::ReplacementCharacter);
    from = stray + 1;
    stray = nextStrayByte(bytes, from);
  }
}

QByteArray toCp936(QStringView text, char replacement) {
  bool failed = false;
  QByteArray out = encodeToGb18030(text, failed);
  const bool cutPair = !text.isEmpty() && text.back().isHighSurrogate();
  if (!failed && !cutPair && !holdsFourByteForm(out)) return out;
  // Only a text with a character beyond CP936 pays for the slow path.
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

}  // namespace cizhen
