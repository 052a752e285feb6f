/*
 * Checks where the layout puts characters, how it wraps and shrinks text to a rect, and what mesh
 * comes out of it. Most tests set the fixture's settings first, then call Layout with a source and
 * a rect, and read the returned records together with the fixture's layout object, which holds the
 * result of the latest call. Widths depend on the font, so rects are often derived from
 * NaturalWidth, or an ASSERT first confirms the assumed widths. The geometry test goes one step
 * further and feeds content, layout and settings to TextGeometry::Build.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "UIFramework/Text/TextGeometry.h"

namespace UiTests {
namespace {

using Engine::TextAnchor;

class LayoutTest : public TextTest {
protected:
    // The widest line of source before any shrinking.
    float NaturalWidth(const std::string& source) {
        // Only parses, without a layout, so the records still have their unshrunk sizes when they
        // are measured.
        const UI::TextContent c = Parse(source);
        return UI::TextLayout::MaxWidthLine(c.hyphenedText, c.info, settings);
    }
};

TEST_F(LayoutTest, AnEmptyTextHasNoLinesAndEndsAtTheAnchorsBlockPoint) {
    settings.lineBreaking = true;
    settings.textAnchor = TextAnchor::UpperLeft;
    const UI::TextContent c = Layout("", {10, 4});
    EXPECT_TRUE(layout.Lines().empty());
    EXPECT_EQ(layout.TextSize(c, settings), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(layout.FactorSize(), 1.0f);
    const glm::vec3 end = layout.GetTextEndPosition(c, settings);
    // The rect is centred on the origin: 10 wide puts its left edge at -5, and 4 high puts its top
    // at 2.
    EXPECT_FLOAT_EQ(end.x, -5.0f);
    EXPECT_FLOAT_EQ(end.y, 2.0f - UI::TextLayout::FontAscent(settings) / 2);
}

TEST_F(LayoutTest, ASingleLongWordShrinksInsteadOfBreaking) {
    settings.lineBreaking = true;
    const float natural = NaturalWidth("Supercalifragilistic");
    // Makes sure the word is over twice as wide as the rect of 3 used below, so the factor has to
    // fall under one half.
    ASSERT_GT(natural, 6.0f);
    const UI::TextContent c = Layout("Supercalifragilistic", {3, 10});
    EXPECT_EQ(Display(c), "Supercalifragilistic");
    EXPECT_NEAR(layout.FactorSize(), 3.0f / natural, 1e-5f);
    EXPECT_NEAR(layout.TextSize(c, settings).x, 3.0f, 1e-4f);
    // Equal heights show that the word stayed on one line.
    for (const auto& r : c.info) EXPECT_FLOAT_EQ(r.position.y, 0.0f);
}

TEST_F(LayoutTest, WordsWrapAtTheLastSpaceThatFits) {
    settings.lineBreaking = true;
    // These two bounds depend on the font. If they failed, the expected break after "two" would
    // prove nothing.
    ASSERT_LT(NaturalWidth("one two"), 5.0f);
    ASSERT_GT(NaturalWidth("one two three"), 5.0f);
    const UI::TextContent c = Layout("one two three", {5, 10});
    EXPECT_EQ(Display(c), "one two\nthree");
    EXPECT_FLOAT_EQ(layout.FactorSize(), 1.0f);
    // "one two" takes records 0 to 6, the space at 7 has become the break, and "three" starts at
    // 8. Lower lines have smaller y.
    EXPECT_LT(c.info[8].position.y, c.info[0].position.y);
    EXPECT_EQ(layout.Lines().size(), 2u);
    // The line break has the font's empty glyph, not the space's.
    EXPECT_EQ(c.info[7].glyphInfo.index, u'\n');
}

TEST_F(LayoutTest, ALongLineWithoutSpacesBreaksAnEarlierLineAndShrinks) {
    settings.lineBreaking = true;
    const float run = NaturalWidth("xxxxxxxxxxxx");
    ASSERT_LT(NaturalWidth("ab cd"), run / 2);
    // The rect is half as wide as the run of x, which has no space to break at, so only a factor
    // of 0.5 makes it fit. The first line would fit unshrunk, yet its space is turned into a break
    // as well.
    const UI::TextContent c = Layout("ab cd\nxxxxxxxxxxxx", {run / 2, 20});
    EXPECT_EQ(Display(c), "ab\ncd\nxxxxxxxxxxxx");
    EXPECT_NEAR(layout.FactorSize(), 0.5f, 1e-5f);
}

TEST_F(LayoutTest, WithoutLineBreakingOnlyLineBreaksStartLines) {
    // The rect is far narrower than the first line, but its space stays a space. Records 0 to 2
    // are "a b", 3 is the break and 4 is c.
    const UI::TextContent c = Layout("a b\nc", {0.5f, 10});
    EXPECT_EQ(Display(c), "a b\nc");
    EXPECT_EQ(layout.Lines().size(), 2u);
    EXPECT_LT(c.info[4].position.y, c.info[0].position.y);
    EXPECT_FLOAT_EQ(c.info[2].position.y, c.info[0].position.y);
}

TEST_F(LayoutTest, ATextTooTallRestartsWrappingAndEndsInsideItsRect) {
    settings.lineBreaking = true;
    const glm::vec2 rect{2.0f, 1.5f};
    const UI::TextContent c = Layout("aa bb cc dd ee ff gg hh ii jj kk ll", rect);
    EXPECT_LT(layout.FactorSize(), 1.0f);
    EXPECT_GT(layout.FactorSize(), 0.0f);
    // Two breaks mean at least three lines, so the text was wrapped as well as shrunk.
    EXPECT_GE(std::count(c.hyphenedText.begin(), c.hyphenedText.end(), u'\n'), 2);
    const glm::vec2 size = layout.TextSize(c, settings);
    // The size is compared after shrinking, with a small tolerance for float rounding.
    EXPECT_LE(size.x, rect.x + 1e-4f);
    EXPECT_LE(size.y, rect.y + 1e-4f);
    // A roomy rect never enlarges the text.
    Layout("aa bb", {100, 100});
    EXPECT_FLOAT_EQ(layout.FactorSize(), 1.0f);
}

TEST_F(LayoutTest, AnchorsAlignLinesAndPlaceTheBlock) {
    // Line 1 is "wide line" (0..8), the break is 9, line 2 is "ab" (10..11).
    struct Case {
        TextAnchor anchor;
        int column;  // -1 left, 0 centre, 1 right
        int row;     // 1 upper, 0 middle, -1 lower
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, 1},  {TextAnchor::UpperCenter, 0, 1},  {TextAnchor::UpperRight, 1, 1},
        {TextAnchor::MiddleLeft, -1, 0}, {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::MiddleRight, 1, 0},
        {TextAnchor::LowerLeft, -1, -1}, {TextAnchor::LowerCenter, 0, -1}, {TextAnchor::LowerRight, 1, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.anchor));
        settings.textAnchor = k.anchor;
        const UI::TextContent c = Layout("wide line\nab", {20, 10});
        // Records 0 and 10 open the two lines, while 8 and 11 close them, so these four values are
        // the outer edges of each line.
        const float left1 = c.info[0].position.x, left2 = c.info[10].position.x;
        const float right1 = c.info[8].TopRightVert().x, right2 = c.info[11].TopRightVert().x;
        // The widest line ends at 0.
        EXPECT_NEAR(right1, 0.0f, 1e-5f);
        // With left alignment the lines share their left edge, so the shorter one must end clearly
        // earlier. The right-hand case mirrors this, and the centred case compares midpoints.
        if (k.column < 0) {
            EXPECT_FLOAT_EQ(left1, left2);
            EXPECT_LT(right2, right1 - 1.0f);
        } else if (k.column > 0) {
            EXPECT_NEAR(right2, 0.0f, 1e-5f);
            EXPECT_GT(left2, left1 + 1.0f);
        } else {
            EXPECT_NEAR((left1 + right1) / 2, (left2 + right2) / 2, 1e-5f);
        }

        // Record positions only align the lines with each other; this offset then moves the whole
        // block to its anchor in the rect.
        const glm::vec3 offset = layout.TextOffset(c, settings);
        // Each pair of comparisons fixes the sign of one axis. For column 0 both x checks must be
        // false, which leaves no sideways shift.
        EXPECT_EQ(offset.x < 0, k.column < 0);
        EXPECT_EQ(offset.x > 0, k.column > 0);
        EXPECT_EQ(offset.y > 0, k.row > 0);
        EXPECT_EQ(offset.y < 0, k.row < 0);
        EXPECT_EQ(offset.z, 0.0f);
    }
}

TEST_F(LayoutTest, LineSpacingAddsItsExtraUnitsTimesTheFactor) {
    // Record 2 is b, after a and the break, so its y shows the distance between the lines.
    const float single = Layout("a\nb", {20, 20}).info[2].position.y;
    settings.lineSpacing = 2;
    const float twice = Layout("a\nb", {20, 20}).info[2].position.y;
    EXPECT_FLOAT_EQ(layout.FactorSize(), 1.0f);
    EXPECT_NEAR(twice, single - 1.0f, 1e-5f);
    // Shrunk to half its width: the extra gap shrinks with it.
    const float width = NaturalWidth("abcdefgh\nb");
    settings.lineSpacing = 1;
    // Eight letters and the break come first, so b is record 9. Half the natural width forces the
    // factor of 0.5.
    const float shrunkSingle = Layout("abcdefgh\nb", {width / 2, 20}).info[9].position.y;
    settings.lineSpacing = 3;
    const float shrunkTriple = Layout("abcdefgh\nb", {width / 2, 20}).info[9].position.y;
    EXPECT_NEAR(layout.FactorSize(), 0.5f, 1e-5f);
    // Spacing 3 adds two units more than spacing 1. Times the factor of 0.5, the second line sits
    // 1.0 lower.
    EXPECT_NEAR(shrunkTriple, shrunkSingle - 2 * 0.5f, 1e-5f);
}

TEST_F(LayoutTest, ALineOfOnlyAnImageMeasuresTheImagesBoxOnly) {
    const UI::TextContent image = Layout("<q=star>", {20, 20});
    EXPECT_NEAR(layout.TextSize(image, settings).y, 1.0f, 1e-5f);
    EXPECT_NEAR(layout.TextSize(image, settings).x, 1.0f, 1e-5f);
    const float lh = UI::TextLayout::FontLineHeight(settings), d = UI::TextLayout::FontDescent(settings);
    // The image is 1 high and centred at lh / 2 - d, so its top lies 0.5 above that point and its
    // bottom 0.5 below.
    EXPECT_NEAR(layout.MaxTopPoint(), lh / 2 - d + 0.5f, 1e-5f);
    // The image sits centred on the line's box.
    EXPECT_NEAR(image.info[0].position.y, lh / 2 - d - 0.5f, 1e-5f);
    // With a glyph beside it, the glyph's line box counts too.
    const UI::TextContent mixed = Layout("<q=star>Hx", {20, 20});
    EXPECT_GT(layout.TextSize(mixed, settings).y, 1.0f);
}

TEST_F(LayoutTest, ACharacterWithoutAGlyphTakesNoRoom) {
    // The literal is split so that b is not read as part of the hex escape. The missing character
    // still gets a record, at index 1.
    const UI::TextContent c = Parse("a\xEE\x80\x80" "b");  // U+E000, not in the font
    ASSERT_EQ(c.info[1].glyphInfo.size, 0);
    EXPECT_EQ(c.info[1].Advance(0, 0, false, false), 0.0f);
    EXPECT_FLOAT_EQ(UI::TextLayout::MaxWidthLine(c.hyphenedText, c.info, settings), NaturalWidth("ab"));
    const UI::TextContent laid = Layout("a\xEE\x80\x80" "b", {20, 20});
    // A glyph size of 0 must not lead to an infinite or NaN position, in this record or in those
    // placed after it.
    for (const auto& r : laid.info) EXPECT_TRUE(std::isfinite(r.position.x) && std::isfinite(r.position.y));
    EXPECT_EQ(laid.info[1].TopLeftVert(), glm::vec3(0));
}

TEST_F(LayoutTest, GeometryHasAQuadPerVisibleGlyphOnly) {
    UI::TextContent c = Layout("a b", {20, 20});
    UI::TextGeometry geometry;
    geometry.Build(c, layout, settings);
    // Three characters at four vertices each. The space keeps its slots too, so record k owns
    // vertices 4k to 4k + 3.
    EXPECT_EQ(geometry.vertices.size(), 12u);
    EXPECT_EQ(geometry.uvs.size(), 12u);
    // The indices jump from 3 to 8 because the space at record 1 gets no triangles; its four
    // vertices stay at zero.
    EXPECT_EQ(geometry.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11}));
    for (int k = 4; k < 8; ++k) EXPECT_EQ(geometry.vertices[k], glm::vec3(0));
    // Quads run top-left, top-right, bottom-right, bottom-left, with the glyph's atlas corners.
    EXPECT_EQ(geometry.vertices[0].y, geometry.vertices[1].y);
    EXPECT_GT(geometry.vertices[1].x, geometry.vertices[0].x);
    EXPECT_LT(geometry.vertices[2].y, geometry.vertices[1].y);
    EXPECT_EQ(geometry.uvs[3], c.info[0].glyphInfo.uvBottomLeft);
    // The block is centred: the text's right edge and left edge are as far from the origin.
    EXPECT_NEAR(geometry.vertices[0].x - c.info[0].TopLeftVert().x, geometry.offset.x, 1e-6f);

    c = Layout("a<q=star>", {20, 20});
    geometry.Build(c, layout, settings);
    // Images are listed by record index and add no triangles here; the six indices belong to the
    // letter a.
    EXPECT_EQ(geometry.images, std::vector<std::size_t>{1});
    EXPECT_EQ(geometry.triangles.size(), 6u);
    // The same geometry object is built again, so the arrays of the previous build must be emptied
    // even when there is nothing to add.
    geometry.Build(Layout("", {20, 20}), layout, settings);
    EXPECT_TRUE(geometry.vertices.empty() && geometry.triangles.empty() && geometry.images.empty());
}

TEST(TextSettingsTest, StoredRangesOfScaleAndSpacing) {
    using S = UI::TextSettings;
    // Zero and negative scales are raised to a small positive minimum, so a stored scale cannot
    // collapse or mirror the text.
    EXPECT_FLOAT_EQ(S::ClampFontScale(0), 0.0001f);
    EXPECT_FLOAT_EQ(S::ClampFontScale(-3), 0.0001f);
    EXPECT_FLOAT_EQ(S::ClampFontScale(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(S::ClampLineSpacing(-1), 0.0f);
    EXPECT_FLOAT_EQ(S::ClampLineSpacing(1.5f), 1.5f);
    // NaN compares false with every number, so a clamp made of plain comparisons could let it
    // through. The expected result is the lower bound.
    EXPECT_FLOAT_EQ(S::ClampLineSpacing(std::nanf("")), 0.0f);
}

}  // namespace
}  // namespace UiTests
