// The generated game data made current for a drawing test: a private working folder whose
// DATA, fonts and catalogue point at the build's game folder, the settings read there, a GL
// window of the asked size with the shell bound around it, and the shared fonts and sprites
// that windows draw with (comix, big, the rotation icons, the dimming layer).
// Header only; link the test with test_support, game_settings and the libraries under test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/file/file_test_util.h"
#include "ST/font/font.h"
#include "ST/input/input.h"
#include "ST/pixel/pixel.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "support/gl_fixture.h"

namespace arttest {

namespace fs = std::filesystem;

inline void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

// Settings and packs: once per test program.
inline bool EnterGameData()
{
    static bool entered = false;
    static filetest::TempDir* dir = nullptr;
    if (entered) return true;
    const fs::path data = JIGSAW_GAME_DATA_DIR;
    if (!fs::exists(data / "DATA")) return false;
    dir = new filetest::TempDir;
    for (const auto& e : fs::directory_iterator(data)) fs::create_symlink(e.path(), fs::path(dir->path) / e.path().filename());
    fs::current_path(dir->path);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GAME::LoadPackPasswords(GAME::kPackPasswordFile);
    LoadConfig();
    entered = true;
    return true;
}

// A window of w x h with the shell's screen centre in its middle and the shared objects.
class ArtScreen {
public:
    testsupport::GlFixture Fx;

    bool Open(int w, int h)
    {
        if (!EnterGameData() || !Fx.Open(w, h)) return false;
        QOR::QORGFX* open = qor;
        if (!Game) QOR::BindEngineGlobals();
        qor = open;
        Game->Middle = ZRM::iPOINT(w / 2, h / 2);
        Game->Timer.Delta = 0;
        Game->GetInput()->EventMouseMove(0, 0);
        SetPack(C_NAME_PACK_FONTS, C_PAS_FONTS);
        comix = new QOR::JFONT(chFONT_COMIX, 0);
        big = new QOR::JFONT(chFONT_BIG, 0);
        comix->Spacing = FONT_SPACE_SMALL;
        big->Spacing = FONT_SPACE_BIG;
        comix->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
        SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
        sprRotPzl = new JSPRITE(chROT_YES, 0);
        sprNotRotPzl = new JSPRITE(chROT_NO, 0);
        const uint32_t tex = qor->TextureCreate(1, 1);
        blackTranslucent = new JSPRITE(tex);
        GAMETOOLS::PillAll(static_cast<uint32_t>(BLACK_TRANSLUVENT), tex);
        blackTranslucent->SetSizePix(w, h);
        blackTranslucent->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        blackTranslucent->SetPos(w / 2, h / 2);
        SetPack(nullptr, nullptr);
        return true;
    }

    ~ArtScreen()
    {
        for (JSPRITE** s : {&sprRotPzl, &sprNotRotPzl, &blackTranslucent}) {
            delete *s;
            *s = nullptr;
        }
        for (QOR::JFONT** f : {&comix, &big}) {
            delete *f;
            *f = nullptr;
        }
    }

    // A frame of the post pass (where windows are drawn), kept for Pixel and SavePng.
    template <class F>
    bool Draw(F draw)
    {
        return Fx.Frame([] {}, draw);
    }
};

// One frame of input: the mouse at (x, y), the Enter key in the given state.
inline void Input(int x, int y, uint8_t enter = 0)
{
    QOR::ST_INPUT* in = Game->GetInput();
    in->EventMouseMove(x, y);
    in->Keys[13] = enter;
}

} // namespace arttest
