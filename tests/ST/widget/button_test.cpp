// Button click rules: press inside and release inside, drag out and back, edges, disabled
// buttons, scaling of the hit area, check boxes and the callback button's hover state.
#include <vector>

#include "ST/font/font.h"
#include "ST/widget/button.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

using widget_test::WidgetTest;
using Buttons = WidgetTest;

struct Frame {
    int x, y, lkm;
    int result;   // Update's return
    int state;    // State after it
};

// A 20 x 10 frame at (100, 100): strictly inside is 90 < x < 110, 95 < y < 105.
TEST_F(Buttons, Map4ClicksOnlyOnPressAndReleaseInside)
{
    struct Case { const char* name; bool active; float scale; std::vector<Frame> frames; };
    const std::vector<Case> cases = {
        {"press and release inside", true, 1, {{100, 100, 1, 0, 2}, {100, 100, 2, 0, 2}, {100, 100, -1, 1, 0}, {100, 100, 0, 0, 1}}},
        {"drag out, release outside", true, 1, {{100, 100, 1, 0, 2}, {200, 100, 2, 0, 0}, {200, 100, -1, 0, 0}}},
        {"drag out and back, release inside", true, 1, {{100, 100, 1, 0, 2}, {200, 100, 2, 0, 0}, {100, 100, 3, 0, 1}, {100, 100, -1, 0, 1}}},
        {"press outside, release inside", true, 1, {{200, 100, 1, 0, 0}, {100, 100, 2, 0, 1}, {100, 100, -1, 0, 1}}},
        {"left and top edges are outside", true, 1, {{90, 100, 1, 0, 0}, {100, 95, 1, 0, 0}, {91, 96, 1, 0, 2}}},
        {"scale does not change the hit area", true, 1.4f, {{111, 100, 1, 0, 0}, {109, 100, 1, 0, 2}}},
        {"disabled shows frame 3 and still clicks", false, 1, {{100, 100, 0, 0, 3}, {100, 100, 1, 0, 3}, {100, 100, -1, 1, 0}, {100, 100, 0, 0, 3}}},
    };
    for (const Case& c : cases) {
        JBUTTONMAP4 b("btn4.png");
        EXPECT_EQ(b.FrameSize.x, 20);
        EXPECT_EQ(b.FrameSize.y, 10);
        b.Pos = ZRM::fPOINT(100, 100);
        b.SetSize(c.scale);
        b.Activate(c.active);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            Mouse(f.x, f.y, f.lkm);
            EXPECT_EQ(b.Update(0, 0), f.result) << c.name << ", frame " << i;
            EXPECT_EQ(b.GetState(), f.state) << c.name << ", frame " << i;
        }
    }
}

TEST_F(Buttons, Map4ShowsTheFrameOfItsState)
{
    JBUTTONMAP4 b("btn4.png");
    b.Pos = ZRM::fPOINT(100, 100);
    EXPECT_FLOAT_EQ(b.Scale.x, 0.25f);
    Mouse(100, 100, 1);
    b.Update(0, 0);
    EXPECT_FLOAT_EQ(b.Quad.V[0].u, 0.5f);
    EXPECT_FLOAT_EQ(b.Quad.V[3].u, 0.75f);
    // The click frame keeps the pressed picture.
    Mouse(100, 100, -1);
    EXPECT_EQ(b.Update(0, 0), 1);
    EXPECT_FLOAT_EQ(b.Quad.V[0].u, 0.5f);
    b.SetSize(2, 3);
    EXPECT_FLOAT_EQ(b.Scale.x, 0.5f);
    EXPECT_FLOAT_EQ(b.Scale.y, 3);
    EXPECT_EQ(b.GetW(), 20);
}

TEST_F(Buttons, PlainButtonActsOnThePressAndScalesItsHitArea)
{
    JBUTTON b("pic40x20.png");
    EXPECT_EQ(b.HitW, 40);
    EXPECT_EQ(b.HitH, 20);
    b.Pos = ZRM::fPOINT(100, 100);
    struct Case { float scale; int x, y, lkm, rkm, result; };
    const Case cases[] = {
        {1, 100, 100, 1, 0, 1}, {1, 100, 100, 2, 0, 0}, {1, 100, 100, 0, 1, 2}, {1, 100, 100, 1, 1, 1},
        {1, 100, 100, -1, 0, 0}, {1, 65, 100, 1, 0, 0}, {1, 80, 100, 1, 0, 0}, {1, 81, 91, 1, 0, 1},
        {2, 65, 100, 1, 0, 1}, {2, 100, 85, 0, 1, 2}, {1, 100, 85, 0, 1, 0},
    };
    for (const Case& c : cases) {
        b.SetSize(c.scale);
        Mouse(c.x, c.y, c.lkm, c.rkm);
        EXPECT_EQ(b.Update(0, 0), c.result) << c.scale << " " << c.x << "," << c.y;
    }
}

TEST_F(Buttons, CheckBoxTogglesOncePerPressWithinItsRadius)
{
    JBUTTONCHK c("chk2.png");
    EXPECT_EQ(c.Radius, 8);
    c.Pos = ZRM::fPOINT(100, 100);
    Mouse(107, 100, 1);
    EXPECT_EQ(c.Update(0, 0), 1);
    EXPECT_EQ(c.GetState(), 1);
    for (int held = 2; held < 40; ++held) {
        Mouse(107, 100, held);
        EXPECT_EQ(c.Update(0, 0), 0);
    }
    Mouse(100, 108, 1);   // exactly on the radius
    EXPECT_EQ(c.Update(0, 0), 0);
    Mouse(100, 100, 1);
    EXPECT_EQ(c.Update(0, 0), 1);
    EXPECT_EQ(c.Checked, 0);
}

int g_clicks = 0;
void CountClick() { ++g_clicks; }
void CountData(void* p) { ++*static_cast<int*>(p); }

TEST_F(Buttons, ActButtonCallsBackEvenWhenDisabled)
{
    g_clicks = 0;
    BUTTONACT b("btn4.png", CountClick);
    b.Pos = ZRM::fPOINT(100, 100);
    for (bool active : {true, false}) {
        b.Activate(active);
        Mouse(100, 100, 1);
        EXPECT_EQ(b.Update(0, 0), 0);
        Mouse(100, 100, -1);
        EXPECT_EQ(b.Update(0, 0), 1);
    }
    EXPECT_EQ(g_clicks, 2);

    int count = 0;
    BUTTONACT d("btn4.png", CountData, &count);
    d.Pos = ZRM::fPOINT(100, 100);
    Mouse(100, 100, 1);
    d.Update(0, 0);
    Mouse(100, 100, -1);
    EXPECT_EQ(d.Update(0, 0), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(g_clicks, 2);
}

TEST_F(Buttons, ActButtonHoverSoundAndTooltipFollowTheHoverFrame)
{
    QOR::JFONT font("fixture.fnt", 0);
    BUTTONACT b("btn4.png", nullptr);
    b.Pos = ZRM::fPOINT(100, 100);
    b.TipFont = &font;
    b.TipText = "A%d";

    Mouse(100, 100, 0);
    b.Update(0, 0);   // comes onto the button: hover frame, sound played once
    EXPECT_TRUE(b.OverPlayed);
    EXPECT_FALSE(b.TipShown);
    b.Update(0, 0);   // one frame later the tooltip shows
    EXPECT_TRUE(b.TipShown);
    Mouse(100, 100, 1);
    b.Update(0, 0);   // pressed frame: the hover sound is re-armed
    EXPECT_FALSE(b.OverPlayed);
    Mouse(300, 100, 0);
    b.Update(0, 0);   // left: the tooltip goes from the next frame on
    EXPECT_FALSE(b.TipShown);

    // Disabled: never the hover frame, so no sound and no tooltip.
    b.Activate(false);
    Mouse(100, 100, 0);
    for (int i = 0; i < 3; ++i) b.Update(0, 0);
    EXPECT_FALSE(b.OverPlayed);
    EXPECT_FALSE(b.TipShown);
}

} // namespace
