// The loading protocol with a real loader thread: loading frames (inside cs) until the
// loader ends the loading state, then the game's own callbacks; and a window closed while the
// loader still waits: Run ends, the loader notices Closing() and is waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "ST/platform/events_sdl.h"
#include "shell_fixture.h"

namespace {

struct FakeScreen : ZRM::ST {
    int updates = 0;
    int renders = 0;
    int Update(int, float) override
    {
        ++updates;
        return 0;
    }
    int Render(int) override
    {
        ++renders;
        return 1;
    }
};

FakeScreen screen;
std::atomic<int> updatesDuringLoading{0};
std::atomic<bool> loaderGaveUp{false};
std::atomic<bool> loaderFinished{false};
std::atomic<bool> otherThreadSawLock{false};
int gameUpdates = 0;

int OnUpdate()
{
    ++gameUpdates;
    return 0;
}

// Waits (like the logo wait) until the screen was drawn a few times, then ends loading.
void FinishingLoader(void*)
{
    {
        std::lock_guard<std::recursive_mutex> lock(cs);
        Game->SetLoadingScreen(&screen);
    }
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> lock(cs);
            if (screen.renders >= 3) break;
        }
        if (Game->Closing()) {
            loaderGaveUp = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard<std::recursive_mutex> lock(cs);
    updatesDuringLoading = gameUpdates;
    Game->LoadingState = 0;
    Game->LoadingScreen = nullptr;
    loaderFinished = true;
}

// Never finishes on its own: only a closing shell lets it go.
void WaitingLoader(void*)
{
    while (!Game->Closing()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    loaderGaveUp = true;
}

class ShellLoading : public testing::Test {
protected:
    void SetUp() override
    {
        shelltest::StartShell();
        shelltest::Pump();
        Game->SetUpd(OnUpdate);
        Game->SetRnd(nullptr);
        Game->SetPostRnd(nullptr);
        gameUpdates = 0;
        screen = FakeScreen{};
        loaderGaveUp = loaderFinished = false;
    }
    void TearDown() override
    {
        Game->JoinLoader();
        Game->ClosingFlag = false;
        Game->LoadingState = 0;
        Game->LoadingScreen = nullptr;
    }
};

} // namespace

TEST_F(ShellLoading, LoadingFramesUntilTheLoaderIsDone)
{
    Game->SetIni(FinishingLoader);
    Game->StartLoader();
    EXPECT_EQ(Game->LoadingState, 2);
    ASSERT_NE(Game->Loader, nullptr);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Game->LoadingState > 0 && std::chrono::steady_clock::now() < deadline) Game->Step();
    ASSERT_EQ(Game->LoadingState, 0) << "loader never finished";
    EXPECT_TRUE(loaderFinished);
    EXPECT_EQ(updatesDuringLoading, 0);
    EXPECT_GE(screen.updates, 3);
    EXPECT_GE(screen.renders, 3);

    // From the next turn on the game's callbacks run and the screen is left alone.
    // (The turn that saw the state change may already have updated.)
    int drawn = screen.renders;
    int before = gameUpdates;
    EXPECT_LE(before, 1);
    Game->Step();
    EXPECT_EQ(gameUpdates, before + 1);
    EXPECT_EQ(screen.renders, drawn);
    Game->JoinLoader();
    EXPECT_EQ(Game->Loader, nullptr);
}

TEST_F(ShellLoading, LoadingFrameHoldsTheLock)
{
    struct Probe : ZRM::ST {
        int Update(int, float) override { return 0; }
        int Render(int) override
        {
            // Another thread must find cs taken while the frame is drawn.
            std::thread t([] {
                bool got = cs.try_lock();
                if (got) cs.unlock();
                otherThreadSawLock = !got;
            });
            t.join();
            return 1;
        }
    } probe;
    Game->LoadingState = 1;
    Game->SetLoadingScreen(&probe);
    // The first frame after a mode change may only report the device reset.
    Game->Loading(1);
    Game->Loading(1);
    EXPECT_TRUE(otherThreadSawLock);
}

TEST_F(ShellLoading, ClosingTheWindowWhileLoadingEndsRunAndJoinsTheLoader)
{
    Game->SetIni(WaitingLoader);
    Game->StartLoader();
    Game->ExitOpenFiles = {"../outside.url", "/bin/true", ""};
    platform::InjectQuit();

    testing::internal::CaptureStdout();
    int result = Game->Run();
    std::string out = testing::internal::GetCapturedStdout();
    Game->ExitOpenFiles.clear();

    EXPECT_EQ(result, -100500);
    EXPECT_EQ(out.rfind("RUN!\n", 0), 0u) << out;
    EXPECT_TRUE(Game->Closing());
    EXPECT_TRUE(loaderGaveUp);
    EXPECT_EQ(Game->Loader, nullptr);
    EXPECT_EQ(Game->Running, 0);
}
