// Board play: one window with one board on a picture of the generated packs, played with the
// mouse as in the game (left button picks, drags and bands, right button turns). Keys: H hint,
// S sort, G ghost picture, M magnifier, F little frame, B border only, C fast collector,
// Escape quits. Not part of the game; a developer's tool to look at and play the board.
//   boardplay [--data DIR] [--pack hi|mid|low] [--picture NAME] [--count N] [--distortion D]
//             [--rotation] [--size WxH] [--screenshot out.png] [--after SECONDS] [--lift]
//             [--tools LETTERS]
// With --screenshot it saves the frame after --after seconds (3 by default) and quits; with
// --lift it first picks up the piece nearest the centre and drags it a little, so the shot
// shows a lifted piece with its shadow and glow. --tools presses the tool keys (for example
// GFMH) once the pieces have landed, so a shot can show the overlays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/particle/particle.h"
#include "ST/platform/image_sdl.h"
#include "ST/shell/shell.h"
#include "tools/boardplay/board_session.h"

namespace {

struct PLAY {
    boardtool::OPTIONS Opt;
    GAME::PUZZLE_PIECES_SYSTEM* Board = nullptr;
    std::string Shot;
    float After = 3;
    bool Lift = false;
    float Clock = 0;
    int LiftStep = -1;
    std::string Tools;
};
PLAY play;

bool Pressed(int vk) { return Game->Input.Key(vk) == 1; }

// The tool keys of --tools, pressed once after the fly-in.
void PressTools()
{
    if (play.Tools.empty() || play.Clock < 2.5f) return;
    for (char c : play.Tools) Game->Input.Keys[static_cast<unsigned char>(c)] = 1;
    play.Tools.clear();
}

// Picks the piece nearest the centre and drags it by small steps.
void LiftScript()
{
    QOR::ST_INPUT& in = Game->Input;
    if (play.LiftStep < 0) {
        if (play.Clock < play.After - 0.7f || play.Board->ZOrder.empty()) return;
        const ZRM::iPOINT m = Game->Middle;
        GAME::PUZZLE_PIECES* best = play.Board->ZOrder[0];
        long bestD = -1;
        for (GAME::PUZZLE_PIECES* p : play.Board->ZOrder) {
            const long dx = p->GetPosX() - m.x, dy = p->GetPosY() - m.y;
            if (bestD < 0 || dx * dx + dy * dy < bestD) {
                bestD = dx * dx + dy * dy;
                best = p;
            }
        }
        in.EventMouseMove(best->GetPosX(), best->GetPosY());
        in.EventMouseLkm(true);
        play.LiftStep = 0;
        return;
    }
    if (play.LiftStep < 20) {
        in.EventMouseMove(in.Pos.x + 2, in.Pos.y + 1);
        ++play.LiftStep;
    }
}

int Update()
{
    play.Clock += Game->GetDt();
    if (play.Lift && !play.Shot.empty()) LiftScript();
    PressTools();
    if (partHelp) partHelp->Update(0, 0.0f);
    if (partGlue) partGlue->Update(0, 0.0f);
    if (ePartBullet) ePartBullet->Update(0, 0.0f);
    GAME::PUZZLE_PIECES_SYSTEM* b = play.Board;
    if (Pressed('H')) std::printf("hint %d\n", b->Help());
    if (Pressed('S')) b->Sort();
    if (Pressed('G')) b->bShowFrame();
    if (Pressed('M')) b->SetMagnifer();
    if (Pressed('F')) b->bShowLitleFrame();
    if (Pressed('B')) b->SetBorder();
    if (Pressed('C')) {
        GAME::PUZZLE_PLAYER_PROFILE& p = boardtool::SessionProfile();
        p.FastCollector = !p.FastCollector;
        std::printf("fast collector %d\n", p.FastCollector);
    }
    if (Pressed(QOR::JVK_ESCAPE)) Game->Off();
    static int last = 0;
    const int code = b->Update(0, 0);
    if (code != last) std::printf("board %d (score %d, joins left %d)\n", code, b->Score, b->JoinsLeft);
    last = code;
    return 0;
}

void Render() { play.Board->Render(0); }

void PostRender()
{
    play.Board->PostRender();
    if (play.Shot.empty() || play.Clock < play.After) return;
    const int w = play.Opt.Width, h = play.Opt.Height;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    if (qor->ReadPixels(false, 0, 0, w, h, px.data()) && platform::SavePng(play.Shot.c_str(), w, h, px.data()))
        std::printf("saved %s\n", play.Shot.c_str());
    else
        std::printf("screenshot failed\n");
    Game->Off();
}

bool ParseArgs(int argc, char** argv)
{
    boardtool::OPTIONS& o = play.Opt;
    o.Data = boardtool::DefaultDataDir(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--rotation") o.Rotation = true;
        else if (a == "--lift") play.Lift = true;
        else if (a == "--data" && more) o.Data = argv[++i];
        else if (a == "--pack" && more) o.Pack = argv[++i];
        else if (a == "--picture" && more) o.Picture = argv[++i];
        else if (a == "--count" && more) o.Count = std::atoi(argv[++i]);
        else if (a == "--distortion" && more) o.Distortion = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--screenshot" && more) play.Shot = argv[++i];
        else if (a == "--after" && more) play.After = static_cast<float>(std::atof(argv[++i]));
        else if (a == "--tools" && more) play.Tools = argv[++i];
        else if (a == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &o.Width, &o.Height) != 2) return false;
        } else {
            return false;
        }
    }
    return o.Count >= 2 && o.Width > 0 && o.Height > 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!ParseArgs(argc, argv)) {
        std::fprintf(stderr, "usage: boardplay [--data DIR] [--pack hi|mid|low] [--picture NAME] [--count N] "
                             "[--distortion D] [--rotation] [--size WxH] [--screenshot out.png] [--after S] [--lift] [--tools LETTERS]\n");
        return 2;
    }
    // A screenshot is the frame a player would see: absolute paths survive the change of folder.
    if (!play.Shot.empty() && play.Shot[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) play.Shot = std::string(cwd) + "/" + play.Shot;
    }
    if (!boardtool::OpenSession(play.Opt)) return 1;
    play.Board = boardtool::NewBoard(play.Opt);
    QOR::ST_GAME* g = Game;
    g->SetUpd(Update);
    g->SetRnd(Render);
    g->SetPostRnd(PostRender);
    g->Running = 1;
    while (g->Running) g->Step();
    delete play.Board;
    return 0;
}
