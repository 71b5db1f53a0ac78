// The loader thread against a fake clock: its progress steps in order, each written while cs
// is held, nothing of the sounds before the logos are over, the objects it leaves behind,
// a failing sound (console line, null global), focus changes while the music loads, and
// giving up when the program closes.
// The test thread plays the main thread: it updates the loading screen inside cs, as the
// shell's loading frame does, and only the loader's sleep hook moves the clock.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ST/platform/audio.h"
#include "app_test_env.h"

namespace {

using namespace app_test;

struct Seen {
    std::vector<int> percents;
    std::vector<bool> lockHeld;
    float timeAt21 = 1;
    bool soundBefore21 = false;
    uint32_t clockAt21 = 0;
    int sleeps = 0;
};
Seen g_seen;
int g_closeAfterSleeps = -1;
// Loading frames the "main thread" has run; a fake sleep lasts until the next one.
std::atomic<int> g_frames{0};
std::atomic<bool> g_loaderDone{false};
// The "main thread" loses and regains the focus every frame, as a player switching windows.
bool g_focusFlips = false;

// True when another thread cannot take cs right now, i.e. this thread holds it.
bool LockHeldHere()
{
    return !std::async(std::launch::async, [] {
                if (!cs.try_lock()) return false;
                cs.unlock();
                return true;
            }).get();
}

void OnProgress(int percent)
{
    g_seen.percents.push_back(percent);
    g_seen.lockHeld.push_back(LockHeldHere());
    if (percent == 21) {
        g_seen.timeAt21 = loading->Time;
        g_seen.soundBefore21 = eBack1 != nullptr;
        g_seen.clockAt21 = g_fakeMs.load();
    }
}

void FakeSleep(int ms)
{
    ++g_seen.sleeps;
    // Two frames on: the first may have begun before the clock moved.
    const int next = g_frames.load() + 2;
    g_fakeMs += static_cast<uint32_t>(ms);
    while (g_frames.load() < next) std::this_thread::yield();
}

bool CloseAfterSomeSleeps()
{
    return g_closeAfterSleeps >= 0 && g_seen.sleeps >= g_closeAfterSleeps;
}

// Runs the loader on its own thread while this thread updates the loading screen inside cs
// until the loader ends. Returns the percentages the "main thread" saw.
std::vector<int> RunLoaderWithMainThread()
{
    g_seen = Seen{};
    Game->LoadingState = 2;
    g_loaderDone = false;
    std::thread loader([] {
        Initgoizflhgz(nullptr);
        g_loaderDone = true;
    });
    std::vector<int> shown;
    while (!g_loaderDone) {
        {
            std::lock_guard<std::recursive_mutex> lock(cs);
            if (Game->LoadingScreen) {
                Game->LoadingScreen->Update(0, 0);
                auto* screen = static_cast<GAME::LOADING_SCREEN*>(Game->LoadingScreen);
                if (shown.empty() || shown.back() != screen->Percent) shown.push_back(screen->Percent);
            }
        }
        if (g_focusFlips) {
            KillFocus();
            FocusG();
        }
        ++g_frames;
        std::this_thread::yield();
    }
    loader.join();
    return shown;
}

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QOR::SetClockSource(FakeClock);
        GAME::LoaderHooks().Sleep = FakeSleep;
        GAME::LoaderHooks().Progress = OnProgress;
        g_closeAfterSleeps = -1;
        g_focusFlips = false;
    }
    void TearDown() override
    {
        FreeLoaderObjects();
        GAME::ResetLoaderHooks();
        QOR::SetClockSource(nullptr);
    }
};

TEST_F(LoaderTest, StepsInOrderUnderTheLockAfterBothLogos)
{
    Options o;
    o.logo1 = o.logo2 = true;
    o.missingSounds = {"tools_hint.ogg"};
    ASSERT_TRUE(EnterWorkFolder("loader", o));
    const uint32_t start = g_fakeMs.load();

    testing::internal::CaptureStdout();
    std::vector<int> shown = RunLoaderWithMainThread();
    const std::string out = testing::internal::GetCapturedStdout();

    const std::vector<int> expected = {5, 12, 21, 38, 42, 54, 66, 79, 93, 99, 100};
    EXPECT_EQ(g_seen.percents, expected);
    for (size_t i = 0; i < g_seen.lockHeld.size(); ++i)
        EXPECT_TRUE(g_seen.lockHeld[i]) << "progress " << g_seen.percents[i] << " written without cs";
    // Whatever the main thread saw is part of the sequence, in order.
    size_t at = 0;
    for (int p : shown) {
        while (at < expected.size() && expected[at] != p) ++at;
        EXPECT_LT(at, expected.size()) << "shown " << p << " out of order";
    }

    // The sounds wait for both logos: 4 seconds of the screen's clock.
    EXPECT_LT(g_seen.timeAt21, 0.0f);
    EXPECT_FALSE(g_seen.soundBefore21);
    EXPECT_GE(g_seen.clockAt21 - start, 4000u);

    // The hand-over: loading state over, screen gone, everything made.
    EXPECT_EQ(Game->LoadingState, 0);
    EXPECT_EQ(Game->LoadingScreen, nullptr);
    EXPECT_EQ(loading, nullptr);
    for (void* p : std::vector<void*>{loadingFont, comix, big, expenseFont, shadowSplain, whiteSplain, sprRotPzl,
                                      sprNotRotPzl, sprInfoBack, blackTranslucent, Mouse, puzzle})
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(partHelp, nullptr);
    EXPECT_EQ(partGlue, nullptr);
    EXPECT_EQ(ePartBullet, nullptr);

    // One sound failed: its line, a null global; the rest loaded.
    EXPECT_EQ(eToolHint, nullptr);
    EXPECT_NE(out.find("DATA/music/tools_hint.ogg not load\n"), std::string::npos) << out;
    int count = 0;
    const GAME::SOUND_ROW* rows = GAME::SoundTable(&count);
    ASSERT_EQ(count, 27);
    int loaded = 0;
    for (int i = 0; i < count; ++i) loaded += *rows[i].Global != nullptr;
    EXPECT_EQ(loaded, 26);
    EXPECT_EQ(out.find("game_01.ogg not load"), std::string::npos);

    // The music tracks start silent and repeat; only the first plays at once.
    ASSERT_NE(eBack1, nullptr);
    ASSERT_NE(eBack2, nullptr);
    EXPECT_EQ(eBack1->Loops, -1);
    EXPECT_EQ(eBack2->Loops, -1);
    EXPECT_GE(eBack1->Channel, 0);
    EXPECT_EQ(eBack2->Channel, -1);
    EXPECT_TRUE(ePuzzleSelection->Multistream);
    EXPECT_FALSE(eBack1->Multistream);

    // Console lines of the loader, in order.
    size_t pos = 0;
    for (const char* line :
         {"Initialising game\n", "loading = new GAME::LOADING_SCREEN;\n", "LOADING_SCREEN::LOADING_SCREEN() start\n2\n",
          "JGAMENAME->SetLoadingScreen(loading);\n", "shadowSplain=new JSPRITE(chQShadow);\n",
          "whiteSplain=new JSPRITE(chWhitePlain);\n", "QORTEX lTex = QORNAME->TextureCreate(8,8);\n",
          "new JSPRITE(chROT_YES);\n", "new JSPRITE(chROT_NO);\n", "new JSPRITE(lTex);\n", "Sound ini...\n",
          "DATA/music/tools_hint.ogg not load\n", "PUZZLE_LOADING DELETE\n", "Init Complete\n"}) {
        size_t next = out.find(line, pos);
        EXPECT_NE(next, std::string::npos) << "missing or out of order: " << line;
        if (next != std::string::npos) pos = next;
    }
}

TEST_F(LoaderTest, WithoutLogosTheSoundsFollowTheFirstFrame)
{
    ASSERT_TRUE(EnterWorkFolder("loader-nologo"));
    const uint32_t start = g_fakeMs.load();
    RunLoaderWithMainThread();
    ASSERT_FALSE(g_seen.percents.empty());
    EXPECT_EQ(g_seen.percents.back(), 100);
    // At most a poll or two of the fake clock before the sounds: no logo time.
    EXPECT_LT(g_seen.clockAt21 - start, 400u);
    EXPECT_EQ(Game->LoadingState, 0);
}

TEST_F(LoaderTest, FocusChangesWhileTheMusicLoadsLeaveItPlaying)
{
    ASSERT_TRUE(EnterWorkFolder("loader-focus"));
    g_focusFlips = true;
    RunLoaderWithMainThread();
    ASSERT_NE(eBack1, nullptr);
    ASSERT_GE(eBack1->Channel, 0);
    // The last focus change gave the focus back: the first track plays on.
    EXPECT_FALSE(platform::ChannelPaused(eBack1->Channel));
    EXPECT_EQ(Game->LoadingState, 0);
}

TEST_F(LoaderTest, ClosingDuringTheLogosEndsTheLoaderEarly)
{
    Options o;
    o.logo1 = true;
    ASSERT_TRUE(EnterWorkFolder("loader-close", o));
    GAME::LoaderHooks().Closing = CloseAfterSomeSleeps;
    g_closeAfterSleeps = 3;
    testing::internal::CaptureStdout();
    RunLoaderWithMainThread();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_seen.percents, (std::vector<int>{5, 12}));
    EXPECT_EQ(eBack1, nullptr);
    EXPECT_EQ(puzzle, nullptr);
    EXPECT_EQ(out.find("Init Complete"), std::string::npos);
}

} // namespace
