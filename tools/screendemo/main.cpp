// Screen demo: one game screen in the shell's window, drawn with the generated game data.
//   screendemo [--data DIR] [--mode WxH] [--screen NAME] [--screenshot out.png]
//   screendemo [--data DIR] --all OUTDIR     (every screen at 1024x768, 1440x900, 1920x1080)
// Without --screenshot or --all the screen runs until the window closes. Not part of the game.
#include <cstdio>
#include <cstring>
#include <string>

#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"
#include "tools/screendemo/scenes.h"
#include "tools/screendemo/stage.h"

namespace {

using screendemo::Scene;

Scene g_live;

// Enough frames for tool tips and hover looks to settle.
constexpr int kSettleFrames = 4;

bool Shoot(const screendemo::SceneMaker& maker, int w, int h, const std::string& out)
{
    screendemo::SetMode(w, h);
    Scene s = maker.Make(w, h);
    for (int i = 0; i < kSettleFrames; ++i) {
        screendemo::SetInput(s.MouseX, s.MouseY, 0);
        Game->Timer.Delta = 0.1f;
        s.Update();
    }
    Mouse->Update(0, 0);
    auto px = screendemo::Frame(s.Draw, [&] {
        s.Overlay();
        if (s.MouseX >= 0) Mouse->Render(0);
    });
    s.Destroy();
    const bool ok = screendemo::SavePng(out, px);
    std::printf("%s %dx%d -> %s%s\n", maker.Name, w, h, out.c_str(), ok ? "" : " (failed)");
    return ok;
}

const screendemo::SceneMaker* Find(const std::string& name)
{
    for (const screendemo::SceneMaker& m : screendemo::Scenes())
        if (name == m.Name) return &m;
    return nullptr;
}

int LiveUpdate()
{
    g_live.Update();
    Mouse->Update(0, 0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = SCREENDEMO_GAME_DATA_DIR, screen = "panel", shot, all;
    int w = 1024, h = 768;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data")) data = argv[i + 1];
        else if (!std::strcmp(argv[i], "--screen")) screen = argv[i + 1];
        else if (!std::strcmp(argv[i], "--screenshot")) shot = argv[i + 1];
        else if (!std::strcmp(argv[i], "--all")) all = argv[i + 1];
        else if (!std::strcmp(argv[i], "--mode")) std::sscanf(argv[i + 1], "%dx%d", &w, &h);
    }
    if (!screendemo::OpenStage(data, w, h, shot.empty() && all.empty())) {
        std::fprintf(stderr, "screendemo: no display or no game data in %s\n", data.c_str());
        return 1;
    }
    if (!all.empty()) {
        bool ok = true;
        for (const screendemo::SceneMaker& m : screendemo::Scenes())
            for (auto [mw, mh] : {std::pair{1024, 768}, std::pair{1440, 900}, std::pair{1920, 1080}})
                ok &= Shoot(m, mw, mh, all + "/" + m.Name + "_" + std::to_string(mw) + "x" + std::to_string(mh) + ".png");
        return ok ? 0 : 1;
    }
    const screendemo::SceneMaker* maker = Find(screen);
    if (!maker) {
        std::fprintf(stderr, "screendemo: no screen %s; screens:", screen.c_str());
        for (const screendemo::SceneMaker& m : screendemo::Scenes()) std::fprintf(stderr, " %s", m.Name);
        std::fprintf(stderr, "\n");
        return 1;
    }
    if (!shot.empty()) return Shoot(*maker, w, h, shot) ? 0 : 1;

    g_live = maker->Make(w, h);
    Game->SetUpd(LiveUpdate);
    Game->SetRnd([] { g_live.Draw(); });
    Game->SetPostRnd([] {
        g_live.Overlay();
        Mouse->Render(0);
    });
    Game->ShowCursor(false);
    Game->Run();
    g_live.Destroy();
    return 0;
}
