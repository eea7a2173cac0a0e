// A flash card's HTML field as one plain line the board can show.

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "vocabulary/FieldText.h"

namespace cizhen {
namespace {

// Checks how one field of a flash card becomes text for the board, and how a card's tags mark its
// word as hard. The table of cases sends HTML through htmlToPlainText and then asOneLine, so it
// judges the two together. The remaining tests call withoutSoundTags, asOneLine and tagsMarkHard
// directly on short strings.
struct TextCase {
  const char* name;
  const char* in;
  const char* out;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class HtmlToPlainTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HtmlToPlainTextTest, GivesTheTextAsTheCardShowsIt) {
  // asOneLine runs last, so a line break or a block boundary shows up in the expected text as one
  // space, whatever kind of white space htmlToPlainText put there.
  EXPECT_EQ(asOneLine(htmlToPlainText(QString::fromUtf8(GetParam().in))), QString::fromUtf8(GetParam().out));
}

// Both numeric entities name one character: 0x732b is 29483. The names become test names, so they
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FieldText, HtmlToPlainTextTest,
                         ::testing::Values(TextCase{"plain", "n. 猫", "n. 猫"}, TextCase{"bold_and_italic", "<b>n.</b> <i>猫</i>", "n. 猫"},
                                           TextCase{"line_breaks_part_text", "猫<br>猫科动物<br/>小猫", "猫 猫科动物 小猫"},
                                           TextCase{"blocks_part_text", "<div>n. 猫</div><div>v. 偷偷地走</div>", "n. 猫 v. 偷偷地走"},
                                           TextCase{"inline_tags_do_not", "ab<span style=\"color: red\">cd</span>", "abcd"},
                                           TextCase{"named_entities", "a&nbsp;&amp;&nbsp;b &lt;c&gt; &quot;d&quot;", "a & b <c> \"d\""},
                                           TextCase{"numeric_entities", "&#29483;&#x732b;", "猫猫"},
                                           TextCase{"unknown_entity_stays", "&bogus; &#0; &", "&bogus; &#0; &"},
                                           TextCase{"quoted_greater_than_in_a_tag", "<img alt=\"a>b\" src='x.jpg'>cat", "cat"},
                                           TextCase{"script_and_style_go", "<style>.x{}</style>dog<script>alert(1)</script>", "dog"},
                                           TextCase{"comment_goes", "a<!-- <b>hidden</b> -->b", "ab"},
                                           TextCase{"a_less_than_that_opens_no_tag_stays", "1 < 2", "1 < 2"},
                                           TextCase{"a_tag_that_never_closes_takes_the_rest", "cat<img src=\"x", "cat"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldText, SoundTagsAreDroppedAndTheRestKept) {
  // A closed tag goes without leaving a space behind; the last one has no closing bracket and
  // stays as text.
  EXPECT_EQ(withoutSoundTags(u"[sound:cat.mp3]cat[sound:a b.ogg] [sound:"), QStringLiteral("cat [sound:"));
}

TEST(FieldText, OneLineHasNoControlCharacterAndSingleSpaces) {
  EXPECT_EQ(asOneLine(u"  a\r\n\tb\x1a c\u3000\u2028d\u00ad e  "), QStringLiteral("a b c d e"));
}

TEST(FieldText, AnkisMarkedAndLeechTagsMarkAHardWord) {
  // Tags are parted by spaces and matched whole, in either case: "Leech" counts, while "remarked"
  // merely contains "marked".
  EXPECT_TRUE(tagsMarkHard(u" marked "));
  EXPECT_TRUE(tagsMarkHard(u"verbs Leech"));
  EXPECT_FALSE(tagsMarkHard(u"remarked leeches"));
  EXPECT_FALSE(tagsMarkHard(u""));
}

}  // namespace
}  // namespace cizhen
