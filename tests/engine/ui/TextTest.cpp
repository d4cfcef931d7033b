/*
 * Checks text from markup to glyphs, line breaks and the size shown. The markup cases need no
 * application, while the others start one and mostly build TextLayout directly, without a scene.
 * Widths are measured from the font in use, so the expected results do not rest on fixed glyph
 * sizes.
 */
#include "engine/ui/Text.h"

#include "UiTest.h"
#include "engine/ui/text/TextLayout.h"

using namespace Engine;

namespace {

using TextTest = Testing::UiTest;

/// Runs apart by "|", each with "*" when bold and its colour in brackets.
std::string Spelled(std::string_view markup) {
    std::vector<std::string> runs;
    for (const TextRun& run : ParseMarkup(markup)) {
        runs.push_back(Format("{0}{1}{2}", run.bold ? "*" : "",
                              run.color ? "[" + run.color->ToHex() + "]" : "", run.text));
    }
    return Join(runs, "|");
}

TEST(Markup, TagsNestAndMalformedOnesStayAsText) {
    // A tag counts only when it is known, well formed and has its closing partner; otherwise its
    // characters stay in the surrounding run. Tags may overlap: in the third entry the colour ends
    // inside the bold part, which leaves "b" bold without a colour.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>b</b>c", "a|*b|c"},
        {"<color=red>a<color=#00FF0080>b</color>c</color>", "[FF0000FF]a|[00FF0080]b|[FF0000FF]c"},
        {"<color=\"blue\"><b>a</color>b</b>", "*[0000FFFF]a|*b"},
        {"1 < 2 <b>x</b> > 0", "1 < 2 |*x| > 0"},
        {"<<b>a</b>", "<|*a"},
        {"<b>never closed", "<b>never closed"},
        {"</b></color><>", "</b></color><>"},
        {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
        {"<color=>a</color><color", "<color=>a</color><color"},
        {"<i>a</i><", "<i>a</i><"},
    };
    for (const auto& [markup, expected] : cases) {
        EXPECT_EQ(Spelled(markup), expected);
    }
}

TEST_F(TextTest, CyrillicHasGlyphsAndInvalidBytesSpoilOnlyThemselves) {
    GetApp();
    const auto ids = [](std::string_view text) {
        const TextLayout layout(text, true, false);
        std::vector<std::uint32_t> found;
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            found.push_back(glyph.shape.id);
        }
        return found;
    };
    const std::vector<std::uint32_t> cyrillic = ids("Ёжик");
    EXPECT_EQ(cyrillic.size(), 4U);
    // Glyph 0 is what a font gives for a character that it lacks.
    EXPECT_EQ(std::ranges::count(cyrillic, 0U), 0);
    // A byte that is never valid, a stray continuation byte, and two sequences cut short, one of
    // them by a tag. Each turns into a single replacement character, and the "z" after it
    // survives.
    for (const char* invalid : {"x\xFFz", "x\x80z", "x\xD0z", "x<color=red>\xE2</color>z"}) {
        EXPECT_EQ(ids(invalid), ids("x\uFFFDz"));
    }
    EXPECT_EQ(ids("x\xD0"), ids("x\uFFFD"));
}

TEST_F(TextTest, LinesBreakAtSpacesAndInsideAWordOnlyIfTheyMust) {
    GetApp();
    // The room is four letters and a space, so five letters do not fit. A word of five moves to a
    // new line before it is split, and spaces at the end of a line may hang over the edge.
    const float width = TextLayout("xx xx", false, false).Break(Infinity).width;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"xx xx xx", "xx xx |xx"},    {"xx xx   ", "xx xx   "}, {"x\n\nx", "x\n|\n|x"},
        {"xxxxxxxxx", "xxxx|xxxx|x"}, {"x xxxxx", "x |xxxx|x"}, {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : TextLayout(text, false, false).Break(width).lines) {
            lines.emplace_back(text.substr(line.first, line.end - line.first));
        }
        EXPECT_EQ(Join(lines, "|"), expected);
    }
    // Even with no room at all a line takes one glyph, so breaking comes to an end.
    EXPECT_EQ(TextLayout("xx", false, false).Break(-1).lines.size(), 2U);
}

TEST_F(TextTest, ItShrinksToFitRatherThanSplitAWordButNotBelowItsLeast) {
    StartCanvas("T: {rect: {size: [200, 200]}, text: {text: Go, size: 60, minSize: 30}}");
    auto& text = Find<Text>("Ui/T");
    EXPECT_EQ(text.ShownFontSize(), 60);
    text.SetText("Continue");
    // The size at which the word just fills the box: if it were 300 units wide at size 60, that
    // would be 40.
    const float needed = 60 * 200 / text.PreferredSize(0);
    EXPECT_LE(text.ShownFontSize(), needed);
    EXPECT_GT(text.ShownFontSize(), needed * 0.9F);
    // A tenth of the width would call for a tenth of the size, so the least size of 30 takes over.
    text.GetRect().SetWidth(20);
    EXPECT_EQ(text.ShownFontSize(), 30);
}

} // namespace
