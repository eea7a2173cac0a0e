/*
 * Gathers evidence about a text piece by piece, then turns it into facts and at most one message
 * for the player. Pieces must come in file order, because offsets and flags build up from one feed
 * to the next. Taking the facts changes nothing in the survey.
 */
#include "platform/TextSurvey.h"

namespace cizhen {

namespace {
constexpr char kEndOfText = 0x1a;  // Ctrl-Z, as TextLineReader ends a text
}

// The first match wins, so troubles that stop the reading come before mere warnings. Offsets count
// from 0 and are shown from 1.
QString TextFacts::problem() const {
  if (nulAt >= 0) {
    const QString where = QStringLiteral("第 %1 个字节是 NUL").arg(nulAt + 1);
    return utf16Mark ? where + QStringLiteral("：这是 UTF-16 编码的文件，请另存为 UTF-8 或 GB2312")
                     : where + QStringLiteral("，文本里不会有它（这不是文本文件）");
  }
  if (encoding == TextEncoding::BrokenUtf8)
    return QStringLiteral("开头标明是 UTF-8（字节顺序标记），第 %1 个字节起却不是 UTF-8").arg(brokenUtf8At + 1);
  if (utf8UntilBroken)
    return QStringLiteral("前面是 UTF-8，第 %1 个字节起却不是 UTF-8：已按 GB2312 读，释义多半是乱码").arg(brokenUtf8At + 1);
  if (carriageReturnLineEnds) return QStringLiteral("行尾只有回车（CR），没有换行（LF），已把回车当作行尾来读");
  return {};
}

bool TextSurvey::feed(QByteArrayView bytes) {
  if (ended_ || nulAt_ >= 0) return false;
  const qsizetype end = bytes.indexOf(kEndOfText);
  const QByteArrayView text = end < 0 ? bytes : bytes.first(end);
  // A one-byte first piece leaves room for one more, so a split mark is still caught.
  if (start_.size() < 2) start_ += text.first(std::min<qsizetype>(2 - start_.size(), text.size())).toByteArray();
  utf8_.feed(text);
  // Needs fed_ without this piece: after 65536 bytes, a NUL at index 4 stands at 65540.
  if (const qsizetype nul = text.indexOf('\0'); nul >= 0) nulAt_ = fed_ + nul;
  lineFeed_ = lineFeed_ || text.contains('\n');
  carriageReturn_ = carriageReturn_ || text.contains('\r');
  fed_ += text.size();
  ended_ = end >= 0;
  return !ended_ && nulAt_ < 0;
}

TextFacts TextSurvey::facts() const {
  TextFacts facts;
  facts.encoding = utf8_.verdict();
  facts.utf8UntilBroken = facts.encoding == TextEncoding::Gb2312 && utf8_.wideCharacters() >= kWideCharactersOfUtf8;
  if (facts.encoding == TextEncoding::BrokenUtf8 || facts.utf8UntilBroken) facts.brokenUtf8At = utf8_.firstBrokenByte();
  facts.nulAt = nulAt_;
  facts.carriageReturnLineEnds = carriageReturn_ && !lineFeed_;
  facts.utf16Mark = start_ == "\xff\xfe" || start_ == "\xfe\xff";
  return facts;
}

TextFacts surveyText(QByteArrayView bytes) {
  TextSurvey survey;
  survey.feed(bytes);
  return survey.facts();
}

}  // namespace cizhen
