// The launcher window under X with the generated pictures and the shipped settings: what the
// player sees at start, with the play button highlighted, with the box unticked (side
// picture) and while the game starts. Pixels are read back; the frames are saved as PNGs
// beside the test for a look.
#include <gtest/gtest.h>

#include "launcher/platform/window.h"
#include "launcher/settings.h"
#include "launcher_fixture.h"

#include <cstdlib>

using namespace LAUNCHER;
using namespace launchertest;

namespace {

struct Shot {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x] & 0xFFFFFF; }
    // Pixels inside the rectangle that differ from the other shot.
    int Changed(const Shot& o, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) != o.At(x, y);
        return n;
    }
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = At(x, y);
                n += pred(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
            }
        return n;
    }
    int Blue(int x0, int y0, int x1, int y1) const
    {
        return Count(x0, y0, x1, y1, [](int r, int, int b) { return b > r + 40; });
    }
    int Dark(int x0, int y0, int x1, int y1) const
    {
        return Count(x0, y0, x1, y1, [](int r, int g, int b) { return r + g + b < 200; });
    }
};

} // namespace

TEST(LauncherWindow, WhatThePlayerSees)
{
    LauncherDir d;
    ASSERT_EQ(std::system((std::string(LAUNCHER_ART) + " '" + d.app + "addons' ").c_str()), 0);
    TOpt opt;
    std::string param;
    ASSERT_TRUE(LoadSettingsFile(LAUNCHER_SETTINGS, opt, param));

    platform::LAUNCHER_WINDOW window;
    TForm1 form;
    if (!window.Open(form, opt, d.app)) GTEST_SKIP() << "no display";
    Shot start, hover, unticked, starting;
    ASSERT_TRUE(window.Capture(start.px, start.w, start.h, "launcher_start.png"));
    EXPECT_EQ(start.w, 478);
    EXPECT_EQ(start.h, 288);
    EXPECT_FALSE(form.cat.Visible);

    form.MouseMove(240, 230);
    ASSERT_TRUE(window.Capture(hover.px, hover.w, hover.h, "launcher_hover.png"));
    EXPECT_GT(hover.Changed(start, 171, 204, 310, 256), 2000) << "the highlighted play button";
    EXPECT_EQ(hover.Changed(start, 0, 0, 478, 200), 0);

    form.MouseMove(100, 100);
    form.Click(25, 175);
    ASSERT_TRUE(window.Capture(unticked.px, unticked.w, unticked.h, "launcher_unticked.png"));
    EXPECT_EQ(unticked.Changed(start, 171, 204, 310, 256), 0);
    EXPECT_GT(unticked.Changed(start, 296, 0, 474, 193), 10000) << "the side picture";
    EXPECT_GT(unticked.Changed(start, 20, 170, 33, 183), 5) << "the tick is gone";
    // Box: white inside with a dark edge; the label's text lies to its right.
    EXPECT_EQ(unticked.At(22, 172), 0xFFFFFFu);
    EXPECT_GT(start.Dark(20, 170, 33, 183), 40);
    EXPECT_GT(start.Dark(38, 169, 358, 200), 100);
    // The link texts drawn in the background.
    EXPECT_GT(start.Blue(12, 266, 190, 282), 100);
    EXPECT_GT(start.Blue(250, 266, 466, 282), 100);

    // The look while the game starts.
    form.Loading_gif.Picture = d.app + "addons/quillan_loading.gif";
    ASSERT_TRUE(window.PictureSize(form.Loading_gif.Picture, form.Loading_gif.Width, form.Loading_gif.Height));
    EXPECT_EQ(form.Loading_gif.Width, 120);
    form.Loading_gif.Left = 478 / 2 - 60;
    form.Loading_gif.Top = 288 / 2 - 7;
    form.Loading_gif.Visible = true;
    form.fon.Picture = d.app + "addons/quillan_fon2.bmp";
    form.CheckBox1.Visible = form.Label1.Visible = form.cat.Visible = false;
    ASSERT_TRUE(window.Capture(starting.px, starting.w, starting.h, "launcher_starting.png"));
    EXPECT_GT(starting.Changed(start, 179, 137, 299, 152), 500);
    EXPECT_GT(starting.Changed(start, 171, 204, 310, 256), 2000) << "no play button";
    window.Close();
}
