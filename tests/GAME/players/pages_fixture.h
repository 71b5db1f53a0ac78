// Shared set-up of the menu page tests: the settings globals with their defaults (written and
// read in a private folder), the page pictures as small files loaded without packs, the
// fixture font as comix and big, and one-frame input helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GAME/players/picture_frame.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/font/font.h"
#include "ST/font/toolkit_fixture.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"

namespace pages_test {

inline char* Text(const char* s)
{
    return const_cast<char*>(s);
}

// The settings globals and the pictures every page test may load (no pack is current).
inline void PreparePages()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QOR::BindEngineGlobals();
    toolkit_test::EnterPrivateFolder();
    LoadConfig();
    using toolkit_test::WriteStrip;
    WriteStrip("btn4.png", 20, 10, {0xFF202020u, 0xFF404040u, 0xFF606060u, 0xFF808080u});
    WriteStrip("thumb43.png", 40, 30, {0xFF3060C0u});
    WriteStrip("thumb34.png", 30, 40, {0xFFC06030u});
    WriteStrip("window.png", 200, 100, {0xFFE0D0B0u});
    WriteStrip("logo.png", 40, 40, {0xFF20A020u});
    WriteStrip("part.png", 16, 16, {0xFFFFFFFFu});
    toolkit_test::WriteFixtureFont("fixture.fnt", "fixture.png");
    for (char** pack : {&C_NAME_PACK_MENU, &C_NAME_PACK_IMAGE_PREV, &C_NAME_PACK_GUI, &C_NAME_PACK_BOOK})
        *pack = nullptr;
    chGUI_BUTTON_SAVE_RIGHT = chGUI_BUTTON_SAVE_LEFT = chGUI_BUTTON_TRASH = Text("btn4.png");
    chBUTTON_OK = chBUTTON_CANCEL = chBUTTONFLAT = chGALLERY_BUTTON = Text("btn4.png");
    chWINDOWMINI = chSTBACK = Text("window.png");
    chSAVELOGO = chEXITQ = chPLAYPLAYERS = Text("logo.png");
    QOR::GetGame()->Middle = ZRM::iPOINT(512, 384);
    if (!comix) comix = new QOR::JFONT("fixture.fnt", 0);
    if (!big) big = new QOR::JFONT("fixture.fnt", 0);
}

class PagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PreparePages(); }

    void SetUp() override
    {
        In().DropMouse();
        for (uint8_t& k : In().Keys) k = 0;
        QOR::GetGame()->Timer.Delta = 1.0f / 60;
        QOR::GetGame()->Random.Seed(7);
    }

    static QOR::ST_INPUT& In() { return *QOR::GetGame()->GetInput(); }

    // The input of one frame: pointer at (x, y), left counter lkm, right counter rkm.
    static void Mouse(int x, int y, int lkm, int rkm = 0)
    {
        In().Pos = ZRM::iPOINT(x, y);
        In().LkmCount = lkm;
        In().RkmCount = rkm;
    }

    // A full click (press frame, release frame) on a four-frame button through update.
    template <class F>
    static int Click(int x, int y, F update)
    {
        Mouse(x, y, 1);
        update();
        Mouse(x, y, -1);
        const int r = update();
        Mouse(-100, -100, 0);
        return r;
    }
};

} // namespace pages_test
