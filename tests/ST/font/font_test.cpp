// The bitmap font on a real renderer: loading the fixture .fnt, measuring, the one-shot
// anchor, verbatim drawing, cutting of long formatted text and pixels of drawn glyphs.
#include <gtest/gtest.h>

#include <string>

#include "ST/font/font.h"
#include "ST/sprite/sprite.h"
#include "ST/font/toolkit_fixture.h"
#include "support/gl_fixture.h"

namespace {

using testsupport::GlFixture;

class Font : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        toolkit_test::EnterPrivateFolder();
        toolkit_test::WriteFixtureFont("fixture.fnt", "fixture.png");
        toolkit_test::WriteFixtureFont("size0.fnt", "fixture.png", 0);
    }
    void SetUp() override { ASSERT_TRUE(fx.Open(200, 100)) << "no display"; }

    // True when the pixel is (nearly) the given colour.
    bool Is(int x, int y, uint32_t colour) { return testsupport::ColorNear(fx.Pixel(x, y), colour, 8); }

    GlFixture fx;
};

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlack = 0xFF000000u;

TEST_F(Font, LoadsGlyphsLastFirstWithTexelRectangles)
{
    testing::internal::CaptureStdout();
    QOR::JFONT f("fixture.fnt", 0);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("loading font fixture.fnt\n"), std::string::npos) << log;
    EXPECT_NE(log.find("fontLoaded\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Count chars"), std::string::npos) << log;

    EXPECT_EQ(f.Size, 12);
    EXPECT_EQ(f.LineHeight, 12);
    EXPECT_EQ(f.Spacing, 3);
    EXPECT_EQ(f.LetterCount, 9);
    EXPECT_EQ(f.Align, 1);
    ASSERT_NE(f.Letters, nullptr);
    EXPECT_EQ(f.Letters->Id, 100);   // the last glyph of the file heads the list
    const QOR::JFONT::LETTER* a = f.FindLetter('A');
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->U0, 2.0f / 64);
    EXPECT_FLOAT_EQ(a->V0, 2.0f / 32);
    EXPECT_FLOAT_EQ(a->U1, 10.0f / 64);
    EXPECT_FLOAT_EQ(a->V1, 12.0f / 32);
    EXPECT_EQ(a->XOffset, 7);
    EXPECT_EQ(f.Gfx, f.Page->Gfx);
}

TEST_F(Font, MeasuresTheFirstLineWithSpacing)
{
    QOR::JFONT f("fixture.fnt", 0);
    struct Case { const char* text; int width; };
    const Case cases[] = {
        {"", 0},
        {"AB", 8 + 6 + 2 * 3},
        {"AB\nAAAAAA", 20},               // only the first line counts
        {"\xD0\x91", 7 + 3},              // Cyrillic capital Be
        {"A?", 8 + 3 + 3},                // no glyph: the spacing alone
        {"i", 4 + 3},                     // defined twice: the later definition wins
        {"%d", 5 + 4 + 6},
    };
    for (const Case& c : cases) EXPECT_EQ(f.GetStringLenght(c.text), c.width) << c.text;
    EXPECT_EQ(f.GetStringHeight("one"), 12);
    EXPECT_EQ(f.GetStringHeight("a\nb\nc"), 36);
    EXPECT_EQ(f.GetLetterWidth('z'), 0);
    f.SetSize(2);   // measuring ignores the scale
    EXPECT_EQ(f.GetStringLenght("AB"), 20);
    EXPECT_FLOAT_EQ(f.GetSize(), 2);
    f.LineHeight = 30;
    f.SetDefaultHeight();
    EXPECT_EQ(f.LineHeight, 12);
}

// A verbatim text (a settings text, say) is cut at the 600-byte buffer as formatted text is:
// a 10 MB text draws and measures as its first 599 bytes, cut between characters.
TEST_F(Font, VerbatimTextIsCutAtTheBufferLimit)
{
    QOR::JFONT f("fixture.fnt", 0);
    const std::string huge(10u << 20, 'A');
    std::string be;
    for (int i = 0; i < 400; ++i) be += "\xD0\x91";
    EXPECT_EQ(f.GetStringLenght(huge.c_str()), 599 * (8 + 3));
    EXPECT_EQ(f.GetStringLenght(be.c_str()), 299 * (7 + 3));
    EXPECT_EQ(f.GetStringLenght(huge.substr(0, 599).c_str()), 599 * (8 + 3));
    ASSERT_TRUE(fx.Frame([&] { f.Rende(0, 0, huge.c_str()); }));
}

TEST_F(Font, BrokenFilesLoadAsEmptyFonts)
{
    testing::internal::CaptureStdout();
    QOR::JFONT zero("size0.fnt", 0);
    QOR::JFONT missing("no-such.fnt", 0);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("size==0!!!\n"), std::string::npos);
    EXPECT_NE(log.find("Cant open file no-such.fntFont not loaded \n"), std::string::npos) << log;
    EXPECT_EQ(zero.Spacing, 0);
    EXPECT_EQ(zero.LineHeight, 0);
    EXPECT_EQ(missing.LetterCount, 0);
    EXPECT_EQ(missing.Spacing, 0);
    EXPECT_EQ(missing.GetStringLenght("abc"), 0);
    ASSERT_TRUE(fx.Frame([&] {
        missing.Align = 0;
        missing.Rende(50, 50, "abc");   // nothing to draw, and no crash
        EXPECT_EQ(missing.RenderLetter('a', 0, 0), 0);
    }));
    EXPECT_EQ(missing.Align, 1);
    EXPECT_TRUE(Is(50, 50, kBlack));
}

TEST_F(Font, AnchorIsOneShotAndTextIsDrawnWhereItSays)
{
    QOR::JFONT f("fixture.fnt", 0);
    f.SetColor(kRed);
    ASSERT_TRUE(fx.Frame([&] {
        // "AB" is 20 wide: centred at (100, 50) it starts at x 90 and its line top is y 44.
        f.Align = 0;
        f.Rende(100, 50, "AB");
        EXPECT_EQ(f.Align, 1);
        // Left-top at (20, 70): 'Б' sits 2 pixels down (its yoffset).
        f.Rende(20, 70, "\xD0\x91");
    }));
    struct Probe { int x, y; uint32_t colour; };
    const Probe probes[] = {
        {91, 45, kRed}, {97, 53, kRed},       // 'A' covers 90..97 x 44..53
        {89, 48, kBlack}, {99, 48, kBlack},   // left of it, and the gap before 'B' (98..100)
        {101, 48, kRed}, {106, 48, kRed},     // 'B' covers 101..106
        {108, 48, kBlack}, {93, 43, kBlack}, {93, 54, kBlack},
        {21, 71, kBlack}, {21, 73, kRed}, {26, 81, kRed}, {26, 82, kBlack},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Is(p.x, p.y, p.colour)) << p.x << "," << p.y << " = " << std::hex << fx.Pixel(p.x, p.y);
}

TEST_F(Font, CentredLinesShareTheFirstLinesOffset)
{
    QOR::JFONT f("fixture.fnt", 0);
    f.SetColor(kRed);
    f.SetSize(2);
    ASSERT_TRUE(fx.Frame([&] {
        // First line "A" is 11 wide: dx = trunc(5 * 2) = 10, dy = trunc(12 * 0.5 * 2) = 12.
        f.Align = 0;
        f.Rende(100, 40, "A\nB");
    }));
    // 'A' at (90, 28) drawn 16 x 20; 'B' one scaled line lower at (90, 52), 12 x 20.
    EXPECT_TRUE(Is(91, 29, kRed));
    EXPECT_TRUE(Is(105, 47, kRed));
    EXPECT_TRUE(Is(107, 38, kBlack));
    EXPECT_TRUE(Is(91, 53, kRed));
    EXPECT_TRUE(Is(101, 71, kRed));
    EXPECT_TRUE(Is(103, 60, kBlack));
}

TEST_F(Font, FormatsOnlyThroughRenderAndCutsWholeCharacters)
{
    QOR::JFONT f("fixture.fnt", 0);
    f.SetColor(kRed);
    std::string be;
    for (int i = 0; i < 400; ++i) be += "\xD0\x91";
    ASSERT_TRUE(fx.Frame([&] {
        f.Render(0, 0, "%s", be.c_str());
        EXPECT_EQ(std::string(f.Text).size(), 594u);   // 595 would split the last character
        f.Render(0, 0, "x%s", be.c_str());
        EXPECT_EQ(std::string(f.Text).size(), 595u);
        f.Render(0, 0, "%i", 42);
        EXPECT_STREQ(f.Text, "42");
        // Verbatim: a '%' in the text is drawn, not converted.
        f.Rende(10, 60, "%d");
    }));
    EXPECT_TRUE(Is(12, 64, kRed));    // '%' at 10..14
    EXPECT_TRUE(Is(19, 64, kRed));    // 'd' at 18..21
}

} // namespace
