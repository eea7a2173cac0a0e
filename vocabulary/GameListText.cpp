#include "vocabulary/GameListText.h"

#include "platform/Cp936.h"
#include "platform/TextLineReader.h"
#include "vocabulary/FieldText.h"

namespace cizhen {

namespace {

// The game reads a line in reads of TextLineReader::kReadLimit bytes, and a longer line goes on
// as the next line, which would part every later word from its meaning. A word line holds the
// marker byte before the word.
constexpr qsizetype kLongestLine = TextLineReader::kReadLimit;
constexpr qsizetype kLongestWord = kLongestLine - 1;

// Stands for a character CP936 has no code for while the text is encoded; a text reaches the
// encoder as one line, so it holds no control character of its own.
constexpr char kNoCode = '\x01';

bool inGb2312(unsigned char lead, unsigned char trail) {
  const bool row = (lead >= 0xa1 && lead <= 0xa9) || (lead >= 0xb0 && lead <= 0xf7);
  return row && trail >= 0xa1 && trail <= 0xfe;
}

// One entry's line, or nothing: a word or meaning that is empty once it is one line.
struct EntryLine {
  QByteArray bytes;
  bool replaced = false;
};
EntryLine entryLine(const QString& text, qsizetype limit) {
  EntryLine line;
  line.bytes = cutBetweenCharacters(toGb2312(asOneLine(text), line.replaced), limit);
  return line;
}

}  // namespace

QByteArray toGb2312(QStringView text, bool& replaced) {
  const QByteArray cp936 = toCp936(text, kNoCode);
  QByteArray gb2312;
  gb2312.reserve(cp936.size());
  replaced = false;
  for (qsizetype i = 0; i < cp936.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cp936[i]);
    if (byte < 0x80 && byte != static_cast<unsigned char>(kNoCode)) {
      gb2312 += cp936[i];
      continue;
    }
    // CP936 has single bytes from 0x80 on (the euro sign) and pairs that begin at 0x81.
    const bool pair = byte >= 0x81 && i + 1 < cp936.size();
    if (pair && inGb2312(byte, static_cast<unsigned char>(cp936[i + 1]))) {
      gb2312 += cp936.mid(i, 2);
    } else {
      gb2312 += '?';
      replaced = true;
    }
    if (pair) ++i;
  }
  return gb2312;
}

QByteArray cutBetweenCharacters(const QByteArray& cp936Text, qsizetype limit) {
  qsizetype end = 0;
  while (end < cp936Text.size()) {
    const qsizetype width = static_cast<unsigned char>(cp936Text[end]) >= 0x81 ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return cp936Text.left(end);
}

GameListText gameListText(const WordEntries& list, const QString& fallbackTitle) {
  GameListText out;
  const QString title = asOneLine(list.title).isEmpty() ? fallbackTitle : list.title;
  out.text = entryLine(title, kLongestLine).bytes + "\r\n";
  for (const WordEntry& entry : list.entries) {
    const EntryLine word = entryLine(entry.word, kLongestWord);
    const EntryLine meaning = entryLine(entry.meaning, kLongestLine);
    if (word.bytes.isEmpty() || meaning.bytes.isEmpty()) continue;
    out.text += (entry.hard ? "9" : " ") + word.bytes + "\r\n" + meaning.bytes + "\r\n";
    ++out.entries;
    if (word.replaced || meaning.replaced) ++out.replacedIn;
  }
  return out;
}

QString replacementNotice(int entries) { return QStringLiteral("有 %1 个词的单词或释义里有 GB2312 以外的字，已换成“?”").arg(entries); }

}  // namespace cizhen
