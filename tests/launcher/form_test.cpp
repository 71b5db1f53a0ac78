// The launcher window's controls without a window: layout from the settings, the play
// highlight on the zone's edges, the check box with its label and the side picture, and which
// control a click reaches.
#include <gtest/gtest.h>

#include "launcher/form.h"
#include "launcher/settings.h"
#include "launcher_fixture.h"

using namespace LAUNCHER;
using namespace launchertest;

namespace {

struct LauncherForm : testing::Test {
    FakeHost host;
    TForm1 form;
    TOpt opt;
    void Create()
    {
        std::string param;
        std::vector<std::string> lines = GoodLines();
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        ReadSettings(text, opt, param);
        form.Host = &host;
        form.FormCreate(opt, "/x/addons/");
    }
};

} // namespace

TEST_F(LauncherForm, LayoutFollowsTheSettings)
{
    Create();
    EXPECT_EQ(form.Caption, "Tovrina");
    EXPECT_EQ(form.fon.Picture, "/x/addons/quillan_fon.bmp");
    EXPECT_EQ(form.play_actv.Width, 139) << "the play picture sizes itself";
    EXPECT_FALSE(form.play_actv.Visible);
    EXPECT_FALSE(form.cat.Visible) << "the side picture is hidden whatever the box shows";
    EXPECT_TRUE(form.CheckBox1.Visible);
    EXPECT_TRUE(form.CheckBox1.Checked);
    EXPECT_TRUE(form.Label1.Visible);
    EXPECT_EQ(form.Label1.Left, 20 + 13 + 5);
    EXPECT_EQ(form.Label1.Top, 169);
    EXPECT_EQ(form.eula.Left, 12);
    EXPECT_EQ(form.eula.Width, 190 - 12);
    EXPECT_EQ(form.privacy.Height, 282 - 266);
}

TEST_F(LauncherForm, PlayHighlightIncludesTheZoneEdges)
{
    Create();
    struct Case {
        int x, y;
        bool shown;
    };
    // Zone 171,204 to 310,256.
    const Case cases[] = {
        {171, 204, true}, {310, 256, true}, {171, 256, true}, {240, 230, true},
        {170, 230, false}, {311, 230, false}, {240, 203, false}, {240, 257, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        form.play_actv.Visible = false;
        form.fonMouseMove(c.x, c.y);
        EXPECT_EQ(form.play_actv.Visible, c.shown);
    }
    // Moves over the shown play picture do not reach the background; leaving it hides it.
    form.MouseMove(240, 230);
    ASSERT_TRUE(form.play_actv.Visible);
    form.MouseMove(100, 100);
    EXPECT_FALSE(form.play_actv.Visible);
    // While the busy picture shows, moves change nothing.
    form.Loading_gif.Visible = true;
    form.fonMouseMove(240, 230);
    EXPECT_FALSE(form.play_actv.Visible);
}

TEST_F(LauncherForm, CheckBoxShowsTheSidePictureWhileUnticked)
{
    Create();
    form.Click(25, 175);
    EXPECT_FALSE(form.CheckBox1.Checked);
    EXPECT_TRUE(form.cat.Visible);
    form.Click(25, 175);
    EXPECT_TRUE(form.CheckBox1.Checked);
    EXPECT_FALSE(form.cat.Visible);
    // A click on the label does not toggle the box.
    form.Click(60, 175);
    EXPECT_TRUE(form.CheckBox1.Checked);
}

TEST_F(LauncherForm, HiddenBoxTakesItsLabelAlong)
{
    opt.chk1 = {0, 1};
    form.Host = &host;
    form.FormCreate(opt, "/x/addons/");
    EXPECT_FALSE(form.CheckBox1.Visible);
    EXPECT_FALSE(form.Label1.Visible);
    EXPECT_TRUE(form.CheckBox1.Checked);
    form.Click(25, 175);
    EXPECT_TRUE(form.CheckBox1.Checked);
}

TEST_F(LauncherForm, ClicksReachTheTopmostControl)
{
    Create();
    form.cat.Visible = true;
    struct Case {
        int x, y;
        FORM_HIT hit;
        FORM_CURSOR cursor;
    };
    const Case cases[] = {
        {25, 175, FORM_HIT::CheckBox1, FORM_CURSOR::Arrow},
        {60, 175, FORM_HIT::Label1, FORM_CURSOR::Arrow},
        {300, 10, FORM_HIT::Cat, FORM_CURSOR::Arrow},
        {20, 270, FORM_HIT::Eula, FORM_CURSOR::Hand},
        {300, 270, FORM_HIT::Privacy, FORM_CURSOR::Hand},
        {240, 230, FORM_HIT::Fon, FORM_CURSOR::Arrow},
        {5, 5, FORM_HIT::Fon, FORM_CURSOR::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(form.HitTest(c.x, c.y), c.hit);
        EXPECT_EQ(form.CursorAt(c.x, c.y), c.cursor);
    }
    form.MouseMove(240, 230);
    EXPECT_EQ(form.HitTest(240, 230), FORM_HIT::PlayActv);
    EXPECT_EQ(form.CursorAt(240, 230), FORM_CURSOR::Hand);
}

TEST_F(LauncherForm, CoordinatesAtTheIntLimitStayFarOutside)
{
    opt.chk1 = {1, 1};
    opt.chk1_pos = {2147483647, 2147483647};
    opt.play_actv_pos = {2147483647, 5};
    opt.play_regeon = {0, 0, 2147483647, 2147483647};
    form.Host = &host;
    form.FormCreate(opt, "/x/addons/");
    form.MouseMove(100, 100);
    EXPECT_TRUE(form.play_actv.Visible);
    EXPECT_EQ(form.HitTest(2147483647, 2147483647), FORM_HIT::Fon);
    EXPECT_EQ(form.HitTest(10, 10), FORM_HIT::Fon);
}
