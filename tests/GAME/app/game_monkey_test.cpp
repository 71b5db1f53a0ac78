// The random player (monkey_player.h) on the real game for a fixed time, every action an SDL
// event at the window. Nothing may crash or trip a sanitizer, no file may appear outside the
// profile folder, the memory in use must stay flat after the first third, and even a short run
// must reach its goals. JIGSAW_MONKEY_SECONDS sets the length (default 60), JIGSAW_MONKEY_SEED
// the seed (default: the time), JIGSAW_MONKEY_RANDOM the share of random actions in percent
// (50) and JIGSAW_MONKEY_TRACE=1 prints each goal step; the figures are printed at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game_session.h"
#include "monkey_player.h"

namespace {

using namespace app_test;
using monkey::EnvInt;
using monkey::FIGURES;
using monkey::GOAL_COUNT;
using monkey::kGoalNames;

// Resident memory of this process in kB (VmRSS).
long ResidentKb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Every entry under dir, links not followed.
std::set<std::string> Listing(const fs::path& dir)
{
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        out.insert(it->path().string());
    return out;
}

// Every screen and box the player can meet, as ScreenName names them; categories apart.
const char* const kScreens[] = {"saved games", "piece count", "play", "play settings", "help page", "win dialog",
                                "quit question", "save question", "settings", "video mode",
                                "video mode confirmation", "authors", "players", "player name", "leader board",
                                "score board", "trophies"};

void Report(const FIGURES& f, double seconds)
{
    std::printf("monkey: %ld actions in %.0f s (%.1f a second)\n", f.Actions, seconds, f.Actions / seconds);
    std::printf("monkey: games started %d, won %d, saves %d, resumes %d, quits %d\n", f.Games, f.Wins, f.Saves,
                f.Resumes, f.Quits);
    std::printf("monkey: players made %d, deleted %d, names typed %d, video mode changes %d\n", f.PlayersMade,
                f.PlayersDeleted, f.NamesTyped, f.ModeChanges);
    std::printf("monkey: %d planned joins dragged, %d made\n", f.JoinDrags, f.Joins);
    std::printf("monkey: %zu screens reached:", f.Screens.size());
    for (const auto& [name, turns] : f.Screens) std::printf(" [%s] %d", name.c_str(), turns);
    std::printf("\nmonkey: not reached:");
    for (const char* name : kScreens)
        if (!f.Screens.count(name)) std::printf(" [%s]", name);
    // The book has a tab for each of the first four categories.
    for (size_t i = 1; i <= std::min<size_t>(puzzle->Groups.size(), puzzle->Book->CategoryTabs.size()); ++i)
        if (!f.Screens.count("pictures " + std::to_string(i))) std::printf(" [pictures %zu]", i);
    std::printf("\nmonkey: goals met / given up:");
    for (int g = 0; g < GOAL_COUNT; ++g) std::printf(" %s %d/%d", kGoalNames[g], f.GoalsMet[g], f.GoalsGivenUp[g]);
    std::printf("\n");
    std::fflush(stdout);
}

class GameMonkeyTest : public ::testing::Test {
protected:
    void TearDown() override { game_session::EndGame(); }
};

TEST_F(GameMonkeyTest, RandomPlayerReachesTheWholeGame)
{
    if (!game_session::HaveGameData()) GTEST_SKIP() << "no generated game data";
    // The run plays on through the game's own quits; Ctrl+C or a kill must still end it.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    ASSERT_TRUE(game_session::StartGame("monkey"));
    const int seconds = EnvInt("JIGSAW_MONKEY_SECONDS", 60);
    const unsigned seed = static_cast<unsigned>(
        EnvInt("JIGSAW_MONKEY_SEED", static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count())));
    std::printf("monkey: %i s, seed %u\n", seconds, seed);
    const fs::path profile = Game->GetGameProfileDirg();
    // Everything the game writes stays inside the profile folder.
    const fs::path outside = g_workFolder;
    std::set<std::string> before = Listing(outside);
    for (auto it = before.begin(); it != before.end();)
        it = it->rfind(profile.string(), 0) == 0 ? before.erase(it) : std::next(it);

    monkey::SOAK soak(seed, profile);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    long baseline = 0, peak = 0;
    int minute = 0;
    while (std::chrono::steady_clock::now() < end) {
        soak.Act();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!baseline && elapsed > std::chrono::seconds(seconds) / 3) baseline = ResidentKb();
        if (baseline) peak = std::max(peak, ResidentKb());
        if (elapsed >= std::chrono::minutes(minute + 1)) {
            ++minute;
            std::printf("monkey: minute %d: %ld actions, %d won, %d saves, %d resumes, %dx%d, resident %ld kB\n",
                        minute, soak.F.Actions, soak.F.Wins, soak.F.Saves, soak.F.Resumes, Game->Gfx.ModeW,
                        Game->Gfx.ModeH, ResidentKb());
            std::fflush(stdout);
        }
    }
    const double ran = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(soak.F, ran);
    std::printf("monkey: resident %ld kB after the first third, %ld kB at most after\n", baseline, peak);

    // Boards come and go with their textures; a leak of a board per game would show here.
    EXPECT_LT(peak - baseline, 256L * 1024) << "memory grew during the run";
    std::set<std::string> after = Listing(outside);
    for (auto it = after.begin(); it != after.end();)
        it = it->rfind(profile.string(), 0) == 0 ? after.erase(it) : std::next(it);
    EXPECT_EQ(after, before) << "a file appeared or went outside the profile folder";

    // Bounds a one-minute run on a loaded machine under the sanitizers always meets.
    const FIGURES& f = soak.F;
    EXPECT_GE(f.Actions, 2L * seconds) << "too few actions";
    EXPECT_GE(f.Screens.size(), 6u) << "too few screens reached";
    EXPECT_GE(f.Games + f.Resumes, 1) << "no game played";
    EXPECT_GE(f.Wins + f.Saves + f.PlayersMade + f.ModeChanges, 1) << "no goal met";
}

} // namespace
