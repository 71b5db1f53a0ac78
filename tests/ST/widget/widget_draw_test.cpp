// What the widgets put on screen, read back from real frames: a tooltip drawn verbatim in
// its box, list rows with numbers, names and the selection bar, and a scroll bar that hides
// while it has nothing to scroll.
#include <string>
#include <vector>

#include "GAME/settings/settings_globals.h"
#include "ST/font/font.h"
#include "ST/widget/widget.h"
#include "support/gl_fixture.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

class WidgetDraw : public widget_test::WidgetTest {
protected:
    static void SetUpTestSuite()
    {
        WidgetTest::SetUpTestSuite();
        toolkit_test::WriteStrip("bar.png", 200, 20, {0xFF0000FFu});
    }
    void SetUp() override
    {
        WidgetTest::SetUp();
        ASSERT_TRUE(fx.Open(200, 120)) << "no display";
    }
    bool Is(int x, int y, uint32_t c) { return testsupport::ColorNear(fx.Pixel(x, y), c, 8); }
    std::string At(int x, int y)
    {
        char b[64];
        std::snprintf(b, sizeof b, "(%d,%d)=%08X", x, y, fx.Pixel(x, y));
        return b;
    }

    testsupport::GlFixture fx;
};

constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kBack = 0xFF303030u, kBlue = 0xFF0000FFu;

TEST_F(WidgetDraw, TooltipShowsItsTextVerbatimInItsBox)
{
    QOR::JFONT font("fixture.fnt", 0);
    BUTTONACT b("btn4.png", nullptr);
    b.Pos = ZRM::fPOINT(100, 60);
    b.TipFont = &font;
    b.TipText = "%d";
    b.TipBorderColor = 0xFFFFCC00u;
    Mouse(100, 60, 0);
    b.Update(0, 0);
    b.Update(0, 0);
    ASSERT_TRUE(b.TipShown);
    ASSERT_TRUE(fx.Frame(nullptr, [&] { b.RenderTip(); }));
    // "%d" is 15 wide: centred on the button's top edge (y 55) it starts at x 93; '%' is
    // 5 wide and 8 high, 'd' follows after the spacing at x 101.
    EXPECT_TRUE(Is(95, 52, kWhite)) << At(95, 52);
    EXPECT_TRUE(Is(102, 52, kWhite)) << At(102, 52);
    EXPECT_FALSE(Is(99, 52, kWhite)) << At(99, 52);
    // The outline runs at x 88 and x 120, y 46 and y 65.
    bool left = false, right = false;
    for (int dx = -1; dx <= 1; ++dx) {
        left |= Is(88 + dx, 56, 0xFFFFCC00u);
        right |= Is(120 + dx, 56, 0xFFFFCC00u);
    }
    EXPECT_TRUE(left) << At(88, 56);
    EXPECT_TRUE(right) << At(120, 56);
    EXPECT_FALSE(Is(125, 56, 0xFFFFCC00u));
}

TEST_F(WidgetDraw, ListRowsShowNumberNameAndTheSelectionBar)
{
    widget_test::UseListPictureNames();
    C_FONT_MAIN_COLOR = static_cast<int>(kRed);
    QOR::JFONT font("fixture.fnt", 0);
    JLISTBOX list(nullptr, nullptr);
    list.SetPos(10, 10);
    list.BarX = 40;   // the bar spans x -50..150
    std::string percent = "%d", one = "1";
    list.AddElement(&font, percent.data());
    list.AddElement(&font, one.data());
    list.Update(0, 0);
    ASSERT_TRUE(fx.Frame([&] { list.Render(0); }));
    // Row 0: the newest name "1", numbered "1", on the bar (y 35..54); text lines centred on y 50.
    EXPECT_TRUE(Is(57, 47, kRed)) << At(57, 47);     // number '1' at x 55..59
    EXPECT_TRUE(Is(112, 47, kRed)) << At(112, 47);   // name '1' at x 110..114
    EXPECT_TRUE(Is(30, 40, kBlue)) << At(30, 40);    // bar
    // Row 1: "%d" drawn as it is, on the background (no bar).
    EXPECT_TRUE(Is(112, 68, kRed)) << At(112, 68);   // '%' at 110..114, y 66..73
    EXPECT_TRUE(Is(119, 68, kRed)) << At(119, 68);   // 'd' at 118..121
    EXPECT_TRUE(Is(30, 75, kBack)) << At(30, 75);
    EXPECT_EQ(font.GetColor(), 0xFFFFFFFFu);          // the first entry's font is reset to white
}

TEST_F(WidgetDraw, ScrollBarHidesWithoutRange)
{
    JVSLIDER_E v("slider.png", "btn4.png", "btn4.png");
    v.SetPos(100, 10);
    v.SetTotalSize(80);
    v.SetMaxMin(0, 0);
    ASSERT_TRUE(fx.Frame([&] { v.Render(0); }));
    for (int y = 5; y < 115; y += 5) EXPECT_TRUE(Is(100, y, 0xFF000000u)) << At(100, y);
    v.SetMaxMin(0, 6);
    ASSERT_TRUE(fx.Frame([&] { v.Render(0); }));
    // The track piece (green) runs down the axis between the caps, the knob (yellow) at its top.
    EXPECT_TRUE(Is(100, 50, 0xFF00FF00u)) << At(100, 50);
    EXPECT_TRUE(Is(100, 18, 0xFFFFFF00u)) << At(100, 18);
}

} // namespace
