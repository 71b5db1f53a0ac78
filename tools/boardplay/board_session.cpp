// The board tools' session: settings, window, shared objects and a board. See board_session.h.
#include "tools/boardplay/board_session.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "GAME/app/loader.h"
#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace boardtool {

namespace {

GAME::PUZZLE_PLAYER_PROFILE g_profile;

void SetPack(char* name, char* password)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(password);
}

void LoadShared(bool sounds)
{
    SetPack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    big = new QOR::JFONT(chFONT_BIG, 0);
    expenseFont = new QOR::JFONT(chFONT_EXPENSE, 0);
    big->Spacing = FONT_SPACE_BIG;
    big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    expenseFont->Spacing = FONT_SPACE_EXPENSE;
    expenseFont->SetColor(0xFFFFFFFFu);
    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    shadowSplain = new JSPRITE(chQShadow, 0);
    whiteSplain = new JSPRITE(chWhitePlain, 0);
    whiteSplain->SetSize(1.1f, 1.1f);
    if (sounds) {
        SetPack(C_NAME_PACK_MUSIC, C_PAS_MUSIC);
        int count = 0;
        const GAME::SOUND_ROW* rows = GAME::SoundTable(&count);
        for (int i = 0; i < count; ++i) {
            QOR::ST_A* s = Game->GetSound(*rows[i].File);
            if (s && rows[i].Setup == GAME::SOUND_ROW::SETUP_MULTISTREAM) s->setMultistriam(true);
            *rows[i].Global = s;
        }
        QOR::SetSoundVolume(eBack1, 0);
        QOR::SetSoundVolume(eBack2, 0);
    }
    SetPack(nullptr, nullptr);
}

} // namespace

std::string DefaultDataDir(const char* argv0)
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) return (exe.parent_path().parent_path().parent_path() / "game").string();
    return (std::filesystem::path(argv0).parent_path() / ".." / ".." / "game").string();
}

bool OpenSession(const OPTIONS& o)
{
    if (chdir(o.Data.c_str()) != 0) {
        std::fprintf(stderr, "no data folder %s\n", o.Data.c_str());
        return false;
    }
    if (!QOR::ifile.CheckFileExist(GAME::kPackPasswordFile) || !GAME::LoadPackPasswords(GAME::kPackPasswordFile)) {
        std::fprintf(stderr, "no pack keys in %s\n", o.Data.c_str());
        return false;
    }
    LoadConfig();
    QOR::ST_GAME* g = QOR::GetGame();
    QOR::BindEngineGlobals();
    g->App.Width = o.Width;
    g->App.Height = o.Height;
    g->App.Hidden = o.Hidden;
    g->App.fInit("Board", QOR::JWndProc);
    if (!g->App.hWnd || g->Gfx.Init(g->App.hWnd) != 0) {
        std::fprintf(stderr, "no window or renderer\n");
        return false;
    }
    g->Gfx.ChangeVideoMode(o.Width, o.Height, false);
    g->Gfx.SetAdaptScreen(o.Width, o.Height);
    g->SetClearColor(static_cast<int>(0xFF000000u));
    g->Middle = ZRM::iPOINT(o.Width / 2, o.Height / 2);
    g->pMiddle = &g->Middle;
    LoadShared(o.Sounds);
    g_profile.SetDefaults(0, false);
    g_profile.ShowHelp = false;
    return true;
}

GAME::PUZZLE_PLAYER_PROFILE& SessionProfile() { return g_profile; }

GAME::PUZZLE_PIECES_SYSTEM* NewBoard(const OPTIONS& o)
{
    auto* b = new GAME::PUZZLE_PIECES_SYSTEM;
    static std::string pack;
    pack = "DATA/" + o.Pack;
    if (!o.PictureFile) SetPack(pack.data(), C_PAS_IMAGE);
    b->Init(o.Picture.c_str(), o.Count, 0, &g_profile, o.Rotation, o.Distortion, 0);
    SetPack(nullptr, nullptr);
    b->SetColored(static_cast<uint32_t>(g_profile.Color));
    b->State = GAME::BOARD_STATE_CUT;
    return b;
}

} // namespace boardtool
