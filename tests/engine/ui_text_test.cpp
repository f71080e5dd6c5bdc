// Labels: rich-text parsing into runs, the fixed width model and line breaking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine::ui {

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// TextRun and outside the unnamed one below. A failed comparison of runs then shows text, colour
// and style. The int casts make the channels print as numbers, not characters.
void PrintTo(const TextRun& r, std::ostream* os) {
  Color32 c = r.color.To32();
  *os << "{\"" << r.text << "\" rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a)
      << ") size " << r.size << (r.bold ? " bold" : "") << (r.italic ? " italic" : "") << "}";
}

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kRed = Color::From32({255, 0, 0, 255});
const Color kYellow = Color::From32({255, 255, 0, 255});

// The defaults equal the base style that the parsing table passes in (white, 14, not bold), so a
// plain R("x") stands for text no tag has touched. Italic is fixed to false.
TextRun R(std::string text, Color color = kWhite, int size = 14, bool bold = false) {
  return {std::move(text), color, size, bold, false};
}

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  // The height is fixed at 100 and the width defaults to 0, which the preferred-size tests leave
  // alone because they expect unwrapped lines there. The wrapping tests pass a width.
  Text* Label(std::string text, int size, float width = 0) {
    auto* o = GameObject::Create("Label");
    o->sizeDelta = {width, 100};
    auto* t = o->AddComponent<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    return t;
  }
};

TEST_F(TextTest, RichTextParsesTheTagsTheGameUsesAndShowsTheRestAsText) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<TextRun> runs;
  };
  // Tags that fail to parse stay in the text and join their neighbours in one run, so "a</b>b" is
  // a single run. In the out-of-order case </b> arrives while the colour is the innermost open tag
  // and becomes text; </color> then closes the colour, and <b>, left unclosed, becomes text too.
  const std::vector<Case> cases = {
      {"plain", "江湖令", {R("江湖令")}},
      {"empty", "", {}},
      {"colour name", "<color=red>4. 技能来源</color>\r\n5.", {R("4. 技能来源", kRed), R("\r\n5.")}},
      {"nested colour and bold", "<b>a<color=yellow>b</color></b>c",
       {R("a", kWhite, 14, true), R("b", kYellow, 14, true), R("c")}},
      {"size", "x<size=30>大</size>", {R("x"), R("大", kWhite, 30)}},
      {"#RRGGBB", "<color=#FF0A00>暴击</color>", {R("暴击", Color::From32({255, 10, 0, 255}))}},
      {"#RRGGBBAA", "<color=#00ff0080>g</color>", {R("g", Color::From32({0, 255, 0, 128}))}},
      {"unclosed tag", "<color=red>abc", {R("<color=red>abc")}},
      {"unknown tag", "就是<江湖令出风云起>那个", {R("就是<江湖令出风云起>那个")}},
      {"close without open", "a</b>b", {R("a</b>b")}},
      {"bad colour value", "<color=nope>x</color>", {R("<color=nope>x</color>")}},
      {"bad size value", "<size=big>x</size>", {R("<size=big>x</size>")}},
      {"closed out of order", "<b><color=red>x</b></color>", {R("<b>"), R("x</b>", kRed)}},
      {"angle bracket alone", "1 < 2 > 0", {R("1 < 2 > 0")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseRichText(c.text, {kWhite, 14, false, false}), c.runs);
  }
}

TEST_F(TextTest, RichTextTagColourKeepsTheLabelsAlphaSoFadesReachColouredWords) {
  // The label's alpha is 0.5 and the named red has no alpha of its own, so both runs must come out
  // at 0.5.
  auto runs = ParseRichText("<color=red>x</color>y", {{1, 1, 1, 0.5f}, 14, false, false});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(runs[1].color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(TextTest, PreferredWidthCountsFullWidthCharactersAtFontSizeAndOthersAtHalf) {
  struct Case {
    std::string text;
    float width;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"江湖ab", 20 + 20 + 10 + 10},
      {"金币：500", 20 * 3 + 10 * 3},  // the full-width colon is wide
      {"ab\r\n江湖令", 60},              // widest line; line breaks take no room
      {"<size=40>江</size>a", 40 + 10},  // tags take no room, sizes count per run
      {"<color=red></color>", 0},
  };
  // At size 20 a wide character takes 20 and a narrow one 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(Label(c.text, 20)->preferredWidth(), c.width);
  }
}

TEST_F(TextTest, PreferredWidthOfMarkupIsTheWidthOfTheMarkupWhenRichTextIsOff) {
  // The markup has 9 narrow characters, tags included, at 10 each; parsed, it would be 20 wide.
  Text* t = Label("<b>ab</b>", 20);
  t->richText = false;
  EXPECT_FLOAT_EQ(t->preferredWidth(), 9 * 10);
}

TEST_F(TextTest, LinesWrapAtTheRectWidthBetweenWordsOrNextToChineseCharacters) {
  auto lineTexts = [](const Text* t) {
    std::vector<std::string> out;
    for (const auto& line : t->Lines()) out.push_back(RunsText(line.runs));
    return out;
  };
  // "hello" takes 50 of the 60 units and the whole text 110, so it breaks at the space, which
  // belongs to neither line.
  EXPECT_EQ(lineTexts(Label("hello world", 20, 60)), (std::vector<std::string>{"hello", "world"}));
  // Two characters take 40 of the 45 units and a third would need 60.
  EXPECT_EQ(lineTexts(Label("江湖令出", 20, 45)), (std::vector<std::string>{"江湖", "令出"}));
  EXPECT_EQ(lineTexts(Label("一\r\n\r\n二", 20, 0)), (std::vector<std::string>{"一", "", "二"}));
  // A word longer than the line is broken inside rather than leaving an empty line.
  EXPECT_EQ(lineTexts(Label("abcdefgh", 20, 35)), (std::vector<std::string>{"abc", "def", "gh"}));
}

TEST_F(TextTest, PreferredHeightAddsTheLinesAtTheirLargestSize) {
  EXPECT_FLOAT_EQ(Label("a\nb", 20)->preferredHeight(), 40);
  // The lines count 20 and 30, each by its own largest run, with no spacing added between them.
  EXPECT_FLOAT_EQ(Label("a\n<size=30>b</size>", 20)->preferredHeight(), 50);
  EXPECT_FLOAT_EQ(Label("江湖令出", 20, 45)->preferredHeight(), 40);
  // The same text and width as above gave two lines of 20; with overflow it stays on one.
  Text* noWrap = Label("江湖令出", 20, 45);
  noWrap->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(noWrap->preferredHeight(), 20);
  EXPECT_FLOAT_EQ(Label("", 20)->preferredHeight(), 0);
}

}  // namespace
}  // namespace engine::ui
