#include "vocabulary/FieldText.h"

#include <QList>
#include <array>
#include <utility>

namespace cizhen {

namespace {

bool isTagStart(QChar next) { return next.isLetter() || next == u'/' || next == u'!' || next == u'?'; }

// The ">" that closes the tag opened before `from`, past quoted attribute values; -1 when the
// tag never closes.
qsizetype tagEnd(QStringView html, qsizetype from) {
  QChar quote;
  for (qsizetype i = from; i < html.size(); ++i) {
    const QChar c = html[i];
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'>') {
      return i;
    }
  }
  return -1;
}

QString tagName(QStringView tag) {
  qsizetype i = tag.startsWith(u'/') ? 1 : 0;
  const qsizetype start = i;
  while (i < tag.size() && tag[i].isLetterOrNumber()) ++i;
  return tag.mid(start, i - start).toString().toLower();
}

// Tags that end a line or a block: their text stands apart from the text around them.
bool separatesText(const QString& name) {
  static const std::array<const char*, 22> kSeparating = {"br", "div", "p",  "li", "ul", "ol", "tr", "td", "th",         "table",   "h1",
                                                          "h2", "h3",  "h4", "h5", "h6", "hr", "dt", "dd", "blockquote", "section", "pre"};
  for (const char* separating : kSeparating)
    if (name == QLatin1String(separating)) return true;
  return false;
}

// The character of a named entity; the null character for a name not known here.
QChar namedEntity(QStringView name) {
  static const std::array<std::pair<const char*, char16_t>, 26> kEntities = {{
      {"nbsp", u' '},   {"amp", u'&'},    {"lt", u'<'},     {"gt", u'>'},    {"quot", u'"'},     {"apos", u'\''},  {"ensp", u' '},
      {"emsp", u' '},   {"thinsp", u' '}, {"hellip", u'…'}, {"mdash", u'—'}, {"ndash", u'–'},    {"middot", u'·'}, {"times", u'×'},
      {"divide", u'÷'}, {"lsquo", u'‘'},  {"rsquo", u'’'},  {"ldquo", u'“'}, {"rdquo", u'”'},    {"copy", u'©'},   {"reg", u'®'},
      {"deg", u'°'},    {"plusmn", u'±'}, {"laquo", u'«'},  {"raquo", u'»'}, {"shy", u'\u00ad'},
  }};
  for (const auto& [entity, character] : kEntities)
    if (name == QLatin1String(entity)) return QChar(character);
  return {};
}

// The text of "&name;" or "&#number;": empty for one that names no character.
QString entityText(QStringView name) {
  if (name.startsWith(u'#')) {
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    bool ok = false;
    const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    const bool character = ok && code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return character ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1) : QString();
  }
  const QChar character = namedEntity(name);
  return character.isNull() ? QString() : QString(character);
}

// Where the contents of <script> or <style> opened before `from` end: after its closing tag.
qsizetype afterClosingTag(QStringView html, qsizetype from, const QString& name) {
  const qsizetype closing = html.indexOf(QString(QStringLiteral("</") + name), from, Qt::CaseInsensitive);
  if (closing < 0) return html.size();
  const qsizetype end = tagEnd(html, closing + 2);
  return end < 0 ? html.size() : end + 1;
}

constexpr qsizetype kLongestEntityName = 10;

}  // namespace

QString htmlToPlainText(QStringView html) {
  QString text;
  text.reserve(html.size());
  qsizetype i = 0;
  while (i < html.size()) {
    const QChar c = html[i];
    if (c == u'<' && html.mid(i).startsWith(QLatin1String("<!--"))) {
      const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
      i = end < 0 ? html.size() : end + 3;
    } else if (c == u'<' && i + 1 < html.size() && isTagStart(html[i + 1])) {
      // A tag that never closes takes the rest of the field with it, as a browser shows it.
      const qsizetype end = tagEnd(html, i + 1);
      if (end < 0) break;
      const QStringView tag = html.mid(i + 1, end - i - 1);
      const QString name = tagName(tag);
      i = end + 1;
      if (separatesText(name)) text += u' ';
      if (!tag.startsWith(u'/') && (name == QLatin1String("script") || name == QLatin1String("style"))) i = afterClosingTag(html, i, name);
    } else if (c == u'&') {
      const qsizetype semicolon = html.mid(i + 1, kLongestEntityName + 1).indexOf(u';');
      const QString character = semicolon > 0 ? entityText(html.mid(i + 1, semicolon)) : QString();
      if (character.isEmpty()) {
        text += c;
        ++i;
      } else {
        text += character;
        i += semicolon + 2;
      }
    } else {
      text += c;
      ++i;
    }
  }
  return text;
}

QString withoutSoundTags(QStringView text) {
  static const QLatin1String kSoundTag("[sound:");
  QString kept;
  qsizetype from = 0;
  for (qsizetype tag = text.indexOf(kSoundTag); tag >= 0; tag = text.indexOf(kSoundTag, from)) {
    const qsizetype end = text.indexOf(u']', tag + kSoundTag.size());
    if (end < 0) break;
    kept += text.mid(from, tag - from);
    from = end + 1;
  }
  kept += text.mid(from);
  return kept;
}

bool tagsMarkHard(QStringView tags) {
  for (const QStringView tag : tags.split(u' ', Qt::SkipEmptyParts))
    if (tag.compare(QLatin1String("marked"), Qt::CaseInsensitive) == 0 || tag.compare(QLatin1String("leech"), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

QString asOneLine(QStringView text) {
  QString line;
  line.reserve(text.size());
  bool blank = false;
  for (const QChar c : text) {
    if (c == QChar(0xad)) continue;  // a soft hyphen only says where a word may break
    if (c.isSpace() || c.category() == QChar::Other_Control) {
      blank = true;
      continue;
    }
    if (blank && !line.isEmpty()) line += u' ';
    blank = false;
    line += c;
  }
  return line;
}

}  // namespace cizhen
