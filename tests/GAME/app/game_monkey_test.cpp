// Random input on every screen of the real game for a fixed time: mouse moves, clicks,
// right clicks, drags and keys (Enter, Escape, letters, digits, Backspace) from a seeded
// generator. Nothing may crash or trip a sanitizer, and the memory in use must stay flat
// once the first third of the run is over. JIGSAW_MONKEY_SECONDS sets the length (default
// 60) and JIGSAW_MONKEY_SEED the seed (default: the time). Every so often the script steers
// to a screen the random input seldom reaches (a game, the piece-count strip, the settings).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "GAME/board/board.h"
#include "ST/widget/button.h"
#include "game_session.h"

namespace {

using namespace app_test;
using namespace game_session;

// Resident memory of this process in kB (VmRSS).
long ResidentKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

class GameMonkeyTest : public ::testing::Test {
protected:
    void TearDown() override { EndGame(); }
};

TEST_F(GameMonkeyTest, RandomInputOnEveryScreen)
{
    if (!HaveGameData()) GTEST_SKIP() << "no generated game data";
    ASSERT_TRUE(StartGame("monkey"));
    const int seconds = EnvInt("JIGSAW_MONKEY_SECONDS", 60);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("JIGSAW_MONKEY_SEED", static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count())));
    std::printf("monkey: %i s, seed %u\n", seconds, seed);
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int keys[] = {13, 27, 8, 'A', 'B', 'Z', '1', '5', 32, 46};

    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    long baseline = 0;
    long peak = 0;
    int actions = 0;
    while (std::chrono::steady_clock::now() < end) {
        // The question's yes ends the main loop; the monkey plays on.
        Game->Running = 1;
        const int x = pick(1024), y = pick(768);
        switch (pick(12)) {
        case 0:
        case 1:
        case 2:
            MoveTo(x, y);
            break;
        case 3:
        case 4:
            Click(x, y);
            break;
        case 5:
            MoveTo(x, y);
            INPUTNAME->EventMouseRkm(true);
            Steps(1);
            INPUTNAME->EventMouseRkm(false);
            Steps(1);
            break;
        case 6:
        case 7:
            Drag(x, y, pick(1024), pick(768), 1 + pick(5));
            break;
        case 8:
            Press(keys[pick(static_cast<int>(sizeof keys / sizeof keys[0]))]);
            break;
        case 9:
            Steps(1 + pick(60));
            break;
        default:
            // Steer to where random clicks seldom lead.
            if (puzzle->Screen == static_cast<int>(PuzzleScreen::Menu) && !puzzle->QuitQuest) {
                JSPRITE* targets[] = {puzzle->ButtonChange, puzzle->ButtonPlay, puzzle->ButtonOptions,
                                      puzzle->ButtonTrofei, puzzle->ButtonTop, puzzle->ButtonScore, puzzle->TopPanel};
                Click(targets[pick(7)]);
            } else {
                Steps(1);
            }
            break;
        }
        ++actions;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!baseline && elapsed > std::chrono::seconds(seconds) / 3) baseline = ResidentKb();
        if (baseline) peak = std::max(peak, ResidentKb());
    }
    std::printf("monkey: %i actions, resident %ld kB after the first third, %ld kB at most after\n", actions,
                baseline, peak);
    // Boards come and go with their textures; a leak of a board per game would show here.
    EXPECT_LT(peak - baseline, 256L * 1024) << "memory grew during the run";
}

} // namespace
