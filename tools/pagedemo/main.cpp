// Page demo: the picture book of the main menu with one of its pages or boxes, drawn from the
// generated game data. Not part of the game; used to look at the menu pages.
//   pagedemo [--data DIR] [--size WxH] [--page P] [--saves N] [--screenshot out.png]
// P is 1..5 (a category), saves, save (the save question), quit, resolution, players or
// newplayer (the player dialog with its name entry open).
// --saves writes N saved games of the catalogue's pictures into a player folder of its own.
// With --screenshot the demo draws for a moment, saves the frame and quits.
// Depends on the shell, the menu pages, the saved puzzle writer and the settings.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "GAME/board/save_file.h"
#include "GAME/players/book.h"
#include "GAME/players/category_page.h"
#include "GAME/players/saves_page.h"
#include "GAME/records/catalogue.h"
#include "GAME/records/question_box.h"
#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/pixel/pixel.h"
#include "ST/platform/image_sdl.h"
#include "ST/shell/shell.h"
#include "tools/pagedemo/demo_pages.h"

namespace {

struct Demo {
    int W = 1024, H = 768;
    std::string page = "1";
    std::string shot;
    std::string saveDir;
    int saves = 11;
    float clock = 0;
    JSPRITE* background = nullptr;
    GAME::PUZZLE_BOOK* book = nullptr;
    std::vector<GAME::FRAME_CHOISE_GROUP*> groups;
    PUZZLE_SAVEPANEL* panel = nullptr;
    PUZZLE_QUESTION* question = nullptr;
    PUZZLE_MESSAGE_RESOLUTION* resolution = nullptr;
    pagedemo::PLAYERS* players = nullptr;
};
Demo demo;

void SetPack(char* name, char* pass)
{
    QOR::ifile.ZipSetCurrentPack(name);
    QOR::ifile.ZipSetCurrentPass(pass);
}

// The shared fonts and sprites as the loader makes them.
void LoadShared()
{
    SetPack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    comix = new QOR::JFONT(chFONT_COMIX, 0);
    big = new QOR::JFONT(chFONT_BIG, 0);
    comix->Spacing = FONT_SPACE_SMALL;
    big->Spacing = FONT_SPACE_BIG;
    comix->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    big->SetColor(static_cast<uint32_t>(C_FONT_MAIN_COLOR));
    SetPack(C_NAME_PACK_MENU, C_PAS_MENY);
    shadowSplain = new JSPRITE(chQShadow, 0);
    whiteSplain = new JSPRITE(chWhitePlain, 0);
    whiteSplain->SetSize(1.1f, 1.1f);
    const uint32_t info = qor->TextureCreate(8, 8);
    GAMETOOLS::PillAll(kLabelPaperColor, info);
    sprRotPzl = new JSPRITE(chROT_YES, 0);
    sprNotRotPzl = new JSPRITE(chROT_NO, 0);
    sprInfoBack = new JSPRITE(info);
    demo.background = new JSPRITE(chMAIN_MENU_LENOLIUM, 0);
    SetPack(nullptr, nullptr);
    const uint32_t black = qor->TextureCreate(1, 1);
    blackTranslucent = new JSPRITE(black);
    GAMETOOLS::PillAll(static_cast<uint32_t>(BLACK_TRANSLUVENT), black);

    const ZRM::iPOINT c = Game->Middle;
    demo.background->SetSizePix(2 * c.x, 2 * c.y);
    demo.background->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    demo.background->StreckenTexelz();
    demo.background->SetPos(c.x, c.y);
    blackTranslucent->SetSizePix(2 * c.x, 2 * c.y);
    blackTranslucent->CalculateHotSpot(QOR::JENUM::HOT_SPOT_CENTER);
    blackTranslucent->SetPos(c.x, c.y);
}

// N saves of the catalogue's pictures, of several sizes and stages.
void WriteSaves(std::vector<GAME::CATALOGUE_CATEGORY> const& cats)
{
    std::vector<GAME::CATALOGUE_PICTURE> all;
    for (auto const& c : cats) all.insert(all.end(), c.begin(), c.end());
    if (all.empty()) return;
    std::string tmpl = (std::filesystem::temp_directory_path() / "pagedemo-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return;
    demo.saveDir = tmpl + "/";
    for (int i = 0; i < demo.saves; ++i) {
        GAME::PZL_DOC d;
        auto const& p = all[static_cast<size_t>(i * 7) % all.size()];
        d.ImgAdr = p.Image;
        d.ImgSmAdr = p.Thumb;
        d.Min = 3 + (i * 5) % 13;
        d.Rt = i % 3 == 0;
        const int count = d.Min * (d.Min * 4 / 3);
        d.RegCg = (count - 1) * ((i * 37) % 100) / 100;
        d.RegF = count - d.RegCg;
        GAME::WriteSaveFile((demo.saveDir + std::to_string(i + 1) + ".pzl").c_str(), d);
    }
}

void Build()
{
    LoadShared();
    std::vector<GAME::CATALOGUE_CATEGORY> cats = GAME::LoadCatalogue("pzls.xml");
    for (auto const& c : cats) {
        demo.groups.push_back(new GAME::FRAME_CHOISE_GROUP(c));
        demo.groups.back()->Reset(demo.W, demo.H);
    }
    demo.book = new GAME::PUZZLE_BOOK();
    demo.panel = new PUZZLE_SAVEPANEL();
    WriteSaves(cats);
    if (!demo.saveDir.empty()) demo.panel->Fill(demo.saveDir.c_str());
    demo.panel->SetPos(demo.W, demo.H);
    demo.book->Saves(demo.panel->Count() > 0);
    const std::string& p = demo.page;
    const int n = std::atoi(p.c_str());
    demo.book->DropButton(n >= 1 && n <= 4 ? n : (n == 5 ? 0 : 10));
    SetPack(C_NAME_PACK_GUI, C_PAS_GUI);
    if (p == "save") demo.question = new PUZZLE_SAVE_QUEST();
    if (p == "quit") demo.question = new PUZZLE_QUIT_QUEST();
    if (p == "resolution") demo.resolution = new PUZZLE_MESSAGE_RESOLUTION();
    SetPack(nullptr, nullptr);
    if (p == "players" || p == "newplayer") demo.players = pagedemo::OpenPlayers(p == "newplayer");
}

int Category()
{
    const int n = std::atoi(demo.page.c_str());
    if (n >= 1 && n <= static_cast<int>(demo.groups.size())) return n;
    return demo.page == "saves" ? 10 : 1;
}

int Update()
{
    demo.clock += Game->GetDt();
    if (demo.question) {
        if (int r = demo.question->Update(0, 0)) std::printf("question: %d\n", r);
        return 0;
    }
    if (demo.resolution) {
        if (int r = demo.resolution->Update()) std::printf("resolution: %d\n", r);
        return 0;
    }
    if (demo.players) {
        if (int r = pagedemo::UpdatePlayers(demo.players)) std::printf("players: %d\n", r);
        return 0;
    }
    demo.book->Update();
    const int c = Category();
    if (c == 10) {
        if (demo.panel->Update() == GAME::PAGE_EMPTY) std::printf("saves: empty\n");
    } else if (int r = demo.groups.empty() ? 0 : demo.groups[static_cast<size_t>(c - 1)]->Update()) {
        std::printf("picture %d\n", r);
    }
    return 0;
}

void PostRender()
{
    demo.background->Render(0);
    demo.book->Render();
    const int c = Category();
    if (c == 10) demo.panel->Render();
    else if (!demo.groups.empty()) demo.groups[static_cast<size_t>(c - 1)]->Render();
    demo.book->RenderActiveButtons();
    if (demo.question) demo.question->Render(0);
    if (demo.resolution) demo.resolution->Render();
    if (demo.players) pagedemo::RenderPlayers(demo.players);
    if (demo.shot.empty() || demo.clock < 0.5f) return;
    std::vector<uint32_t> px(static_cast<size_t>(demo.W) * demo.H);
    if (qor->ReadPixels(false, 0, 0, demo.W, demo.H, px.data()) &&
        platform::SavePng(demo.shot.c_str(), demo.W, demo.H, px.data()))
        std::printf("saved %s\n", demo.shot.c_str());
    else
        std::printf("screenshot failed\n");
    Game->Off();
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = PAGEDEMO_GAME_DATA_DIR;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--screenshot")) demo.shot = argv[++i];
        else if (!std::strcmp(argv[i], "--data")) data = argv[++i];
        else if (!std::strcmp(argv[i], "--page")) demo.page = argv[++i];
        else if (!std::strcmp(argv[i], "--saves")) demo.saves = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--size")) std::sscanf(argv[++i], "%dx%d", &demo.W, &demo.H);
    }
    if (!demo.shot.empty() && demo.shot[0] != '/')
        demo.shot = (std::filesystem::current_path() / demo.shot).string();
    if (chdir(data.c_str()) != 0 || !GAME::LoadPackPasswords(GAME::kPackPasswordFile)) {
        std::printf("no game data in %s\n", data.c_str());
        return 1;
    }
    QOR::BindEngineGlobals();
    LoadConfig();
    QOR::ST_GAME* g = QOR::GetGame();
    g->App.Width = demo.W;
    g->App.Height = demo.H;
    g->App.fInit("Page demo", QOR::JWndProc);
    if (!g->App.hWnd || g->Gfx.Init(g->App.hWnd) != 0) {
        std::printf("no window or renderer\n");
        return 1;
    }
    g->Gfx.ChangeVideoMode(demo.W, demo.H, false);
    g->Gfx.SetAdaptScreen(demo.W, demo.H);
    g->SetClearColor(static_cast<int>(0xFF000000u));
    g->Middle = ZRM::iPOINT(demo.W / 2, demo.H / 2);
    g->pMiddle = &g->Middle;
    Build();
    g->SetUpd(Update);
    g->SetPostRnd(PostRender);
    g->Running = 1;
    while (g->Running) g->Step();
    if (!demo.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(demo.saveDir, ec);
    }
    return 0;
}
