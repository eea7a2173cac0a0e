#pragma once
// The text of a flash card's field as the board can show it. Flash-card programs keep their
// fields as HTML and put sounds in as "[sound:file.mp3]"; the board shows one plain line.

#include <QString>
#include <QStringView>

namespace cizhen {

// Tags go, a line break or a block (<br>, <div>, <p>, <li>, ...) becomes a space, the
// contents of <script> and <style> and comments go too; entities (&nbsp;, &amp;, &#26524;,
// &#x679c;, ...) become their characters. Unknown entities and a "<" that opens no tag stay.
QString htmlToPlainText(QStringView html);

// Without the "[sound:...]" tags.
QString withoutSoundTags(QStringView text);

// Whether Anki's tags (separated by spaces) mark a hard word: "marked", the learner's own
// mark, or "leech", Anki's mark for a card the learner keeps failing.
bool tagsMarkHard(QStringView tags);

// One line: every control character and run of white space becomes one space, and the ends
// are trimmed. Word files hold one word or meaning a line, and a Ctrl-Z ends them.
QString asOneLine(QStringView text);

}  // namespace cizhen
