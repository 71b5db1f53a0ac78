// Shared set-up of the widget tests: the shell (for input, frame time and centre), the
// strips and the fixture font written as small pictures, and one-frame input helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "GAME/settings/settings_globals.h"
#include "ST/font/toolkit_fixture.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"

namespace widget_test {

// Strips and pictures every widget test may load.
inline void WritePictures()
{
    using toolkit_test::WriteStrip;
    WriteStrip("btn4.png", 20, 10, {0xFF202020u, 0xFF404040u, 0xFF606060u, 0xFF808080u});
    WriteStrip("chk2.png", 16, 16, {0xFF0000FFu, 0xFF00FF00u});
    WriteStrip("pic40x20.png", 40, 20, {0xFFFFFFFFu});
    // Slider strip: 4 pieces of 16 x 8 (TexW 64, TexH 8).
    WriteStrip("slider.png", 16, 8, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u});
    WriteStrip("field.png", 8, 8, {0xFF303030u});
    toolkit_test::WriteFixtureFont("fixture.fnt", "fixture.png");
}

// The settings names of the player list's pictures; the tests using it write "bar.png".
inline void UseListPictureNames()
{
    chPLAYERSBACK = const_cast<char*>("field.png");
    chPLAYERSSTROKE = const_cast<char*>("bar.png");
    chPTNS_GM_SLIDER = const_cast<char*>("slider.png");
    chBUTTONMINUS = const_cast<char*>("btn4.png");
    chBUTTONPLUS = const_cast<char*>("btn4.png");
}

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Sprites draw and load through the global renderer: the shell's one here.
        QOR::BindEngineGlobals();
        toolkit_test::EnterPrivateFolder();
        WritePictures();
        QOR::GetGame()->Middle = ZRM::iPOINT(512, 384);
    }

    void SetUp() override
    {
        In().DropMouse();
        for (uint8_t& k : In().Keys) k = 0;
        In().CharEvent = false;
        QOR::GetGame()->Timer.Delta = 1.0f / 60;
    }

    static QOR::ST_INPUT& In() { return *QOR::GetGame()->GetInput(); }

    // The input of one frame: pointer at (x, y), left counter lkm, right counter rkm.
    static void Mouse(int x, int y, int lkm, int rkm = 0)
    {
        In().Pos = ZRM::iPOINT(x, y);
        In().LkmCount = lkm;
        In().RkmCount = rkm;
    }
};

} // namespace widget_test
