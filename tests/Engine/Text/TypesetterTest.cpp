/*
 * Checks markup parsing and text layout through the results they return. Markup is parsed directly
 * into plain text plus a colour and scale for each character position. The layout tests share one
 * typesetter and compare its line counts, sizes, glyphs and fonts, mostly by laying out the same
 * text under two settings. Language can be passed with a format or set on the typesetter itself.
 */
#include "Engine/Text/Typesetter.h"

#include "Engine/Text/Markup.h"
#include "Support/EngineTest.h"

namespace fizz {
namespace {

class TypesetterTest : public test::EngineTest {
protected:
    // A reference to the instance from Get(), so a language set through it is not confined to this
    // fixture object.
    Typesetter& typesetter = Typesetter::Get();
};

TEST(MarkupTest, TakesOutItsOwnTagsAndLeavesTheRest)
{
    // The second argument is the base size: a size tag of 10 against 20 gives scale 0.5. Closing
    // the inner colour returns "d" to red, and "e" has none.
    const Markup markup = Markup::Parse("a<color=#ff0000>b<color=#00ff0080><size=10>c</size></color>d</color>e", 20);
    EXPECT_EQ(markup.text, "abcde");
    EXPECT_EQ(markup.SpanAt(2).color, Color::Hex(0x00ff00, 128.f / 255));
    EXPECT_EQ(markup.SpanAt(2).scale, 0.5f);
    EXPECT_EQ(markup.SpanAt(3).color, Color::Hex(0xff0000));
    EXPECT_EQ(markup.SpanAt(4).color, std::nullopt);

    // Malformed or unknown tags must stay in the text as typed, whereas unmatched closing tags are
    // removed.
    for (const char* text : {"1 < 2 > 0", "<color=#12>", "<size=-3>", "<size=3em>", "<b>", "a<"}) {
        EXPECT_EQ(Markup::Parse(text).text, text);
    }
    EXPECT_EQ(Markup::Parse("</color></size>x").text, "x");
}

TEST_F(TypesetterTest, WrapsBetweenWordsAlsoInScriptsWithoutSpaces)
{
    const std::pair<const char*, const char*> texts[] = {{"en", "Sell twenty oranges to the customers"},
                                                         {"th", "ขายน้ำส้มให้ลูกค้าที่ร้านของคุณทุกวัน"},
                                                         {"ja", "お客さんにオレンジジュースを売りましょう"},
                                                         {"ko", "손님에게 오렌지 주스를 판매해 보세요"}};
    for (const auto& [language, text] : texts) {
        SCOPED_TRACE(language);
        const Vec2 natural = typesetter.Measure(text, {.language = language});
        // Wrapping at exactly the measured width must not split the line through rounding.
        EXPECT_EQ(typesetter.Layout(text, {.wrapWidth = natural.x, .language = language})->lineCount, 1);

        const auto wrapped = typesetter.Layout(text, {.wrapWidth = 200, .language = language});
        EXPECT_GT(wrapped->lineCount, 1);
        EXPECT_FALSE(wrapped->hasBrokenWord);
        EXPECT_LE(wrapped->size.x, 200.5f);
        EXPECT_FLOAT_EQ(wrapped->size.y, natural.y * float(wrapped->lineCount));
    }
}

TEST_F(TypesetterTest, ShrinksRatherThanBreakingAWord)
{
    const char* word = "Geschwindigkeit";
    const TextFormat format{.size = 40, .wrapWidth = 200};
    EXPECT_TRUE(typesetter.Layout(word, format)->hasBrokenWord);

    const auto fitted = typesetter.LayoutToFit(word, format, {200, 200}, 10);
    EXPECT_EQ(fitted->lineCount, 1);
    // One unit larger would overflow 200, so shrinking went no further than about one unit past
    // need.
    EXPECT_GT(typesetter.Measure(word, {.size = fitted->fontSize + 1}).x, 200);
    EXPECT_EQ(typesetter.LayoutToFit(word, format, {200, 200}, 36)->fontSize, 36);
}

TEST_F(TypesetterTest, ANumberFromKnownGlyphsMatchesTheShapedOne)
{
    const auto quick = typesetter.Layout("12 / 205", {});
    // The stray closing tag adds no visible text, so both strings should lay out alike, within 2
    // units.
    const auto shaped = typesetter.Layout("12 / 205</color>", {});
    ASSERT_EQ(quick->glyphs.size(), shaped->glyphs.size());
    EXPECT_EQ(quick->glyphs.back().index, shaped->glyphs.back().index);
    EXPECT_LT(glm::distance(quick->glyphs.back().position, shaped->glyphs.back().position), 2);
    EXPECT_LT(glm::distance(quick->size, shaped->size), 2);
}

TEST_F(TypesetterTest, TheLanguagePicksTheHanFormsAndOddTextsAreSurvived)
{
    const auto fontIn = [&](const char* language) {
        typesetter.SetLanguage(language);
        return typesetter.Layout("直", {})->glyphs.at(0).font;
    };
    EXPECT_EQ((std::set{fontIn("ja"), fontIn("zh-CN"), fontIn("zh-TW")}).size(), 3u);

    EXPECT_TRUE(typesetter.Layout("a\U0010FFF0", {})->hasMissingGlyphs);
    // The invalid byte must not end the text; two newlines give three lines, the middle one empty.
    EXPECT_EQ(typesetter.Layout("a\xff\n\nb", {})->lineCount, 3);
    // Empty text has no width but keeps one line's height.
    EXPECT_EQ(typesetter.Measure("", {.size = 20}), Vec2(0, 25));
}

} // namespace
} // namespace fizz
