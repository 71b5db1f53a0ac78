// The played board of the board tests. See play_fixture.h.
#include "play_fixture.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <unistd.h>

#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/sprite/sprite.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/particle/particle.h"
#include "ST/platform/image_sdl.h"
#include "ST/shell/shell.h"
#include "ST/sound/sound.h"
#include "tests/GAME/board/join_plan.h"
#include "tools/screendemo/stage.h"

namespace playtest {

namespace {

struct PROBE {
    QOR::ST_A** Global;
    const char* Name;
};

const PROBE kProbes[] = {
    {&eConHi, "ConHi"},         {&eConMi, "ConMi"},       {&eConLo, "ConLo"},         {&eElPickUp, "PickUp"},
    {&eElPut, "Put"},           {&eElRotation, "Rotation"}, {&eElRotationWrong, "RotationWrong"},
    {&eLevelWin, "LevelWin"},   {&eToolHint, "Hint"},     {&eToolSort, "Sort"},       {&eToolOn, "ToolOn"},
    {&eToolOff, "ToolOff"},     {&eUsePocket, "UsePocket"}, {&eClosePocket, "ClosePocket"},
};

// A short 8-bit mono WAV clip.
std::vector<char> Clip()
{
    const uint32_t samples = 64, rate = 22050;
    std::vector<char> w(44 + samples);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) w[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](size_t at, uint16_t v) {
        w[at] = static_cast<char>(v & 0xFF);
        w[at + 1] = static_cast<char>(v >> 8);
    };
    std::memcpy(w.data(), "RIFF", 4);
    put32(4, 36 + samples);
    std::memcpy(w.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate);
    put16(32, 1);
    put16(34, 8);
    std::memcpy(w.data() + 36, "data", 4);
    put32(40, samples);
    for (uint32_t i = 0; i < samples; ++i) w[44 + i] = static_cast<char>(i % 2 ? 0x90 : 0x70);
    return w;
}

} // namespace

bool OpenShell(int w, int h)
{
    if (Game && Game->App.hWnd) return Game->GetScreenWidth() == w && Game->GetScreenHeight() == h;
    return screendemo::OpenStage(JIGSAW_GAME_DATA_DIR, w, h);
}

uint32_t PictureTexel(int x, int y, int w, int h)
{
    return 0xFF000000u | static_cast<uint32_t>((x * 255 / w) << 16 | (y * 255 / h) << 8 | (((x ^ y) & 0x3F) + 0x40));
}

namespace {

// The test pictures' folder, made on first use and removed with everything in it at exit.
const std::filesystem::path& PictureFolder()
{
    static const struct FOLDER {
        std::filesystem::path Path = std::filesystem::temp_directory_path() / ("boardtest-" + std::to_string(getpid()));
        FOLDER() { std::filesystem::create_directories(Path); }
        ~FOLDER()
        {
            std::error_code ec;
            std::filesystem::remove_all(Path, ec);
        }
    } folder;
    return folder.Path;
}

} // namespace

std::string Picture(int w, int h)
{
    const std::filesystem::path& dir = PictureFolder();
    const std::string path = (dir / ("picture" + std::to_string(w) + "x" + std::to_string(h) + ".png")).string();
    if (std::filesystem::exists(path)) return path;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * w + x] = PictureTexel(x, y, w, h);
    platform::SavePng(path.c_str(), w, h, px.data());
    return path;
}

void MakeSounds()
{
    static std::vector<char> clip = Clip();
    for (const PROBE& p : kProbes)
        if (!*p.Global) {
            *p.Global = new QOR::ST_A(clip.data(), static_cast<unsigned>(clip.size()));
            (*p.Global)->setMultistriam(false);
            (*p.Global)->Channel = -1;
        }
}

std::vector<std::string> PlayedSounds()
{
    std::vector<std::string> played;
    for (const PROBE& p : kProbes) {
        QOR::ST_A* s = *p.Global;
        if (!s || s->Channel == -1) continue;
        played.push_back(p.Name);
        s->Channel = -1;
    }
    return played;
}

TABLE::TABLE(int w, int h, int count, bool rotation, float distortion)
{
    Start(Picture(w, h), nullptr, nullptr, count, 0, rotation, distortion);
}

TABLE::TABLE(const std::string& gamePicture, int count, bool rotation)
{
    // The menu's game: the play-size pack, a height of 0.7 of the screen width, full distortion.
    Start(gamePicture, C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE, count, static_cast<int>(0.7 * Game->GetScreenWidth()),
          rotation, 1.0f);
}

void TABLE::Start(const std::string& path, char* pack, char* password, int count, int height, bool rotation,
                  float distortion)
{
    MakeSounds();
    Profile.SetDefaults(0, false);
    Profile.ShowHelp = false;
    B = new GAME::PUZZLE_PIECES_SYSTEM;
    QOR::ifile.ZipSetCurrentPack(pack);
    QOR::ifile.ZipSetCurrentPass(password);
    B->Init(path.c_str(), count, height, &Profile, rotation, distortion, 0);
    QOR::ifile.ZipSetCurrentPack(nullptr);
    QOR::ifile.ZipSetCurrentPass(nullptr);
    B->State = GAME::BOARD_STATE_CUT;
    Frame();
    Run(2.2f);
    PlayedSounds();
}

TABLE::~TABLE() { delete B; }

int TABLE::Frame()
{
    QOR::ST_GAME* g = Game;
    g->Timer.Delta = Dt;
    if (partHelp) partHelp->Update(0, 0.0f);
    if (partGlue) partGlue->Update(0, 0.0f);
    if (ePartBullet) ePartBullet->Update(0, 0.0f);
    const int code = B->Update(0, 0);
    Codes.push_back(code);
    if (Draw && Codes.size() % static_cast<size_t>(DrawEvery) == 0) {
        int r = g->Gfx.BeginFrame();
        if (r == 2) r = g->Gfx.BeginFrame();
        if (r == 0) {
            B->Render(0);
            g->Gfx.EndFrame();
            g->Gfx.BeginPostFrame();
            B->PostRender();
            g->Gfx.EndPostFrame();
        }
    }
    g->Input.Update(0);
    return code;
}

void TABLE::Run(float seconds)
{
    for (float t = 0; t < seconds; t += Dt) Frame();
}

void TABLE::MoveTo(int x, int y) { Game->Input.EventMouseMove(x, y); }

int TABLE::Press(int x, int y)
{
    // The pointer comes to rest there for a frame first, as a player's does.
    MoveTo(x, y);
    Frame();
    Game->Input.EventMouseLkm(true);
    return Frame();
}

int TABLE::Release()
{
    Game->Input.EventMouseLkm(false);
    return Frame();
}

int TABLE::RightClick(int x, int y)
{
    MoveTo(x, y);
    Frame();
    Game->Input.EventMouseRkm(true);
    const int code = Frame();
    Game->Input.EventMouseRkm(false);
    Frame();
    return code;
}

int TABLE::RightClickPiece(GAME::PUZZLE_PIECES* p)
{
    int x = p->GetPosX(), y = p->GetPosY();
    Spot(p, &x, &y);
    return RightClick(x, y);
}

int TABLE::Drag(int x, int y, int tx, int ty, int steps)
{
    Press(x, y);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(x + (tx - x) * i / steps, y + (ty - y) * i / steps);
        Frame();
    }
    return Release();
}

bool TABLE::Spot(GAME::PUZZLE_PIECES* p, int* x, int* y) const
{
    return PressSpot(*B, p, x, y);
}

int TABLE::DragPiece(GAME::PUZZLE_PIECES* p, int x, int y, int steps)
{
    int sx = p->GetPosX(), sy = p->GetPosY();
    Spot(p, &sx, &sy);
    return Drag(sx, sy, x + sx - p->GetPosX(), y + sy - p->GetPosY(), steps);
}

ZRM::iPOINT TABLE::Place(const GAME::PUZZLE_PIECES* p) const
{
    const int cw = B->Grid[0]->CellSize.x, ch = B->Grid[0]->CellSize.y;
    const int w = B->Picture->ImageSize.x, h = B->Picture->ImageSize.y;
    const ZRM::iPOINT m = Game->Middle;
    return ZRM::iPOINT(static_cast<int>(m.x - w / 2.0f + cw / 2) + p->Col * cw,
                       static_cast<int>(m.y - h / 2.0f + ch / 2) + p->Row * ch);
}

bool TABLE::RunUntil(int code, int frames)
{
    for (int i = 0; i < frames; ++i)
        if (Frame() == code) return true;
    return false;
}

int TABLE::PutRightOf(GAME::PUZZLE_PIECES* b, GAME::PUZZLE_PIECES* a, int dx, int dy)
{
    return DragPiece(b, a->GetPosX() + a->CellSize.x + dx, a->GetPosY() + dy);
}

bool TABLE::JoinStep()
{
    JOIN_MOVE move;
    if (!PlanJoin(*B, &move)) return false;
    const int joins = B->JoinsMade;
    Drag(move.fromX, move.fromY, move.toX, move.toY, 3);
    return B->JoinsMade > joins;
}

int TABLE::Solve()
{
    int failures = 0;
    while (B->JoinsLeft > 1 && failures < 20)
        if (!JoinStep()) {
            ++failures;
            Run(0.6f);
        }
    return B->JoinsLeft;
}

} // namespace playtest
