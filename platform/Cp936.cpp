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
    const qsizetype width = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    const QStringView character = text.mid(i, width);
    i += width - 1;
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

}  // namespace cizhen
