// Fuzzes how a text file's bytes are judged and converted: fed in three pieces cut anywhere, the
// UTF-8 judgement, the survey of the text and the UTF-8 converter give what they give for the
// whole text at once; and CP936 bytes shown and encoded again come back as they were, every byte
// that is no part of a whole code as one "?". The first two bytes pick the cuts; the rest is the
// text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Cp936.h"
#include "platform/TextEncoding.h"
#include "platform/TextSurvey.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// A text with a NUL byte is no text: what its bytes show after the NUL is not weighed.
bool sameFacts(const cizhen::TextFacts& a, const cizhen::TextFacts& b) {
  if (a.nulAt != b.nulAt) return false;
  if (a.nulAt >= 0) return true;
  return a.encoding == b.encoding && a.brokenUtf8At == b.brokenUtf8At && a.carriageReturnLineEnds == b.carriageReturnLineEnds &&
         a.utf8UntilBroken == b.utf8UntilBroken && a.utf16Mark == b.utf16Mark;
}

// What CP936 bytes come back as once shown: ASCII and whole two-byte codes as they are, any other
// byte as "?".
QByteArray cp936AsShown(QByteArrayView bytes) {
  QByteArray out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const auto next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (byte < 0x80) {
      out += static_cast<char>(byte);
    } else if (byte >= 0x81 && byte <= 0xfe && next >= 0x40 && next <= 0xfe && next != 0x7f) {
      out += static_cast<char>(byte);
      out += static_cast<char>(next);
      ++i;
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const QByteArrayView text(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
  const qsizetype first = text.isEmpty() ? 0 : data[0] % (text.size() + 1);
  const qsizetype second = first + (text.isEmpty() ? 0 : data[1] % (text.size() - first + 1));
  const QByteArrayView pieces[] = {text.first(first), text.sliced(first, second - first), text.sliced(second)};

  cizhen::Utf8Evidence whole, inPieces;
  whole.feed(text);
  cizhen::Utf8ToCp936 converter;
  QByteArray converted;
  cizhen::TextSurvey survey;
  for (const QByteArrayView piece : pieces) {
    inPieces.feed(piece);
    converted += converter.convert(piece);
    survey.feed(piece);
  }
  converted += converter.finish();
  require(inPieces.verdict() == whole.verdict());
  require(inPieces.firstBrokenByte() == whole.firstBrokenByte());
  require(converted == cizhen::utf8ToCp936(text));
  require(converted.count('\n') == text.count('\n'));  // no line end is lost or made
  require(sameFacts(survey.facts(), cizhen::surveyText(text)));

  require(cizhen::toCp936(cizhen::fromCp936(text)) == cp936AsShown(text));
  return 0;
}
