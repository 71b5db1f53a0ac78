// The screens' stage: working folder, shell window, settings and shared objects.
#include "tools/screendemo/stage.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/pixel/pixel.h"
#include "ST/platform/audio.h"
#include "ST/platform/events_sdl.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/image_sdl.h"
#include "ST/platform/window_sdl.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace screendemo {

namespace fs = std::filesystem;

namespace {

std::string g_home;

void RemoveHome()
{
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    if (!g_home.empty()) fs::remove_all(g_home, ec);
}

// The audio device, the GL context and the display go before the process ends, so their
// threads (the software rasteriser's among them) are not left running into exit.
void CloseDevices()
{
    platform::AudioShutdown();
    platform::gl::DestroyContext();
    // The display takes the window with it.
    if (Game) Game->App.hWnd = nullptr;
    platform::VideoQuit();
}

// A fresh folder that is both HOME and the working folder; the game data is linked in.
bool EnterFolder(const std::string& gameDir)
{
    std::string tmpl = (fs::temp_directory_path() / "jigsaw-screens-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    g_home = tmpl;
    std::atexit(RemoveHome);
    std::error_code ec;
    const fs::path data = fs::absolute(gameDir, ec);
    for (const char* name : {"DATA", "Font_big.fnt", "PuzzleComix.fnt", "numbers.fnt", "pzls.xml"}) {
        if (!fs::exists(data / name)) continue;
        fs::create_symlink(data / name, fs::path(g_home) / name, ec);
    }
    setenv("HOME", g_home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::current_path(g_home, ec);
    return !ec && fs::exists(fs::path(g_home) / GAME::kPackPasswordFile);
}

void SetPack(char* name, char* pass)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(pass);
}

QOR::JFONT* Font(char const* file, int spacing)
{
    QOR::JFONT* f = new QOR::JFONT(file, 0);
    f->Spacing = spacing;
    f->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    return f;
}

bool LoadShared()
{
    SetPack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    comix = Font(chFONT_COMIX, FONT_SPACE_SMALL);
    big = Font(chFONT_BIG, FONT_SPACE_BIG);
    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    whiteSplain = new JSPRITE(chWhitePlain, 0);
    shadowSplain = new JSPRITE(chQShadow, 0);
    Mouse = new JMOUSEB(chCURNAME);
    Mouse->CalculateHotSpot(QOR::JENUM::HOT_SPOT_LEFT_TOP);
    SetPack(nullptr, nullptr);
    const uint32_t tex = qor->TextureCreate(1, 1);
    blackTranslucent = new JSPRITE(tex);
    GAMETOOLS::PillAll(static_cast<uint32_t>(BLACK_TRANSLUVENT), tex);
    return comix->LetterCount > 0 && big->LetterCount > 0;
}

} // namespace

bool OpenStage(const std::string& gameDir, int w, int h, bool visible)
{
    if (Game && Game->App.hWnd) {
        SetMode(w, h);
        return true;
    }
    if (!std::getenv("DISPLAY")) return false;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!EnterFolder(gameDir)) return false;
    GAME::LoadPackPasswords(GAME::kPackPasswordFile);
    LoadConfig();
    QOR::BindEngineGlobals();
    Game->App.Hidden = !visible;
    Game->SetGameName("Screens");
    Game->SetClearColor(static_cast<int>(0xFF303030u));
    Game->Init("ScreensCo", "Screens");
    if (!Game->App.hWnd) return false;
    std::atexit(CloseDevices);
    // Screens are looked at frame by frame; nothing waits for a retrace.
    platform::gl::SetSwapInterval(0);
    if (!LoadShared()) return false;
    SetMode(w, h);
    return true;
}

void SetMode(int w, int h)
{
    Game->ChangeResolution(w, h, false);
    if (blackTranslucent) {
        blackTranslucent->SetSizePix(w, h);
        blackTranslucent->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
        blackTranslucent->SetPos(w / 2, h / 2);
    }
    // The first frame after a mode change only reports the device reset.
    Frame([] {}, [] {});
}

std::vector<uint32_t> Frame(const std::function<void()>& scene, const std::function<void()>& post)
{
    QOR::QORGFX& g = Game->Gfx;
    std::vector<uint32_t> px(static_cast<size_t>(g.ModeW) * g.ModeH);
    if (g.BeginFrame() != 0) return {};
    scene();
    g.EndFrame();
    if (g.BeginPostFrame() != 0) return {};
    post();
    if (!g.ReadPixels(false, 0, 0, g.ModeW, g.ModeH, px.data())) px.clear();
    g.EndPostFrame();
    return px;
}

bool SavePng(const std::string& path, const std::vector<uint32_t>& pixels)
{
    const QOR::QORGFX& g = Game->Gfx;
    if (pixels.size() != static_cast<size_t>(g.ModeW) * g.ModeH) return false;
    return platform::SavePng(path.c_str(), g.ModeW, g.ModeH, pixels.data());
}

void SetInput(int x, int y, int lkm)
{
    QOR::ST_INPUT& in = *Game->GetInput();
    in.Pos = ZRM::iPOINT(x, y);
    in.LkmCount = lkm;
    in.RkmCount = 0;
    for (uint8_t& k : in.Keys) k = 0;
}

void PressKey(int vk)
{
    Game->GetInput()->Keys[vk & 0xFF] = QOR::JENUM::KEY_PRESSED;
}

int PlayerClick(int x, int y, const std::function<int()>& update)
{
    auto frame = [&] {
        QOR::JMSG m;
        while (Game->App.PeekMessage(&m)) Game->App.DispatchMessage(&m);
        const int result = update();
        Game->GetInput()->Update(0);
        return result;
    };
    platform::InjectMouseMove(x, y, Game->App.hWnd);
    platform::InjectMouseButton(1, true, x, y);
    frame();
    platform::InjectMouseButton(1, false, x, y);
    return frame();
}

} // namespace screendemo
