// The main loop on a real window and device with a hand-stepped clock: frame pacing (never
// more than 90 drawn frames a second, the 5 ms and stall cases, GetDt inside the render
// callbacks), waiting between frames, the first turn without a loader, a mode change that is
// no device reset, and pausing on focus loss.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "ST/platform/events_sdl.h"
#include "shell_fixture.h"

namespace {

struct Calls {
    int updates = 0;
    int renders = 0;
    int posts = 0;
    int kills = 0;
    int sets = 0;
    std::vector<float> renderDts;
    std::vector<float> updateDts;
};

Calls calls;
int resets = 0;

int OnUpdate()
{
    ++calls.updates;
    calls.updateDts.push_back(Game->GetDt());
    return 0;
}
void OnRender()
{
    ++calls.renders;
    calls.renderDts.push_back(Game->GetDt());
}
void OnPost() { ++calls.posts; }
void OnKill() { ++calls.kills; }
void OnSet() { ++calls.sets; }

class ShellLoop : public testing::Test {
protected:
    void SetUp() override
    {
        shelltest::StartShell();
        // A small window keeps software drawing quick.
        if (Game->Gfx.ModeW != 320) {
            testing::internal::CaptureStdout();
            Game->ChangeResolution(320, 240, false);
            testing::internal::GetCapturedStdout();
        }
        Game->SetUpd(OnUpdate);
        Game->SetRnd(OnRender);
        Game->SetPostRnd(OnPost);
        Game->SetKillFocusFunc(OnKill);
        Game->SetSetFocusFunc(OnSet);
        Game->Prefs.PauseOnFocusLoss = true;
        Game->Paused = 0;
        shelltest::Pump();
        shelltest::UseFakeClock();
        calls = Calls{};
        resets = 0;
    }
    void TearDown() override { QOR::SetClockSource(nullptr); }

    // One loop turn after the clock moved on by ms.
    void Turn(uint32_t ms)
    {
        shelltest::FakeNow() += ms;
        Game->Step();
    }
};

} // namespace

// The game's device-reset hook; it replaces the engine's weak default.
void PuzzleReset()
{
    ++resets;
}

TEST_F(ShellLoop, FiveMillisecondTurnsDrawEveryOtherTurnOrSo)
{
    std::vector<int> drawnOn;
    for (int it = 1; it <= 12; ++it) {
        int before = calls.renders;
        Turn(5);
        if (calls.renders > before) drawnOn.push_back(it);
    }
    EXPECT_EQ(calls.updates, 12);
    EXPECT_EQ(drawnOn, (std::vector<int>{3, 5, 7, 9, 12}));
    EXPECT_EQ(calls.posts, calls.renders);
    const float want[] = {0.015f, 0.010f, 0.010f, 0.010f, 0.015f};
    ASSERT_EQ(calls.renderDts.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(calls.renderDts[i], want[i], 1e-6f);
    // Update code sees the turn's own step again.
    EXPECT_NEAR(calls.updateDts.back(), 0.005f, 1e-6f);
}

TEST_F(ShellLoop, StallIsClampedAndCaughtUpOnConsecutiveTurns)
{
    Turn(1000);
    ASSERT_EQ(calls.updates, 1);
    EXPECT_NEAR(calls.updateDts[0], 0.18f, 1e-6f);
    EXPECT_EQ(calls.renders, 1);
    EXPECT_NEAR(calls.renderDts[0], 0.18f, 1e-6f);

    // The owed frames are bounded (two left after the first); each 5 ms turn adds 0.45 and
    // draws one while a frame is owed: 2.45, 1.9, 1.35, then 0.8.
    int consecutive = 0;
    for (int i = 0; i < 100; ++i) {
        int before = calls.renders;
        Turn(5);
        if (calls.renders == before) break;
        ++consecutive;
    }
    EXPECT_EQ(consecutive, 3);
    EXPECT_LT(Game->RenderAcc, 1.0f);
}

TEST_F(ShellLoop, NeverMoreThanNinetyFramesASecond)
{
    uint32_t elapsed = 0;
    uint32_t step = 1;
    for (int i = 0; i < 2000; ++i) {
        // Uneven turns between 1 and 11 ms (longer turns cannot reach 90 frames: one a turn).
        step = (step * 7 + 3) % 11 + 1;
        elapsed += step;
        Turn(step);
        ASSERT_LE(calls.renders, 90.0 * elapsed / 1000.0 + 1e-3) << "after " << elapsed << " ms";
    }
    // And it does not draw much less either.
    EXPECT_GE(calls.renders, static_cast<int>(90.0 * elapsed / 1000.0) - 1);
    EXPECT_EQ(calls.updates, 2000);
}

TEST_F(ShellLoop, RunWaitsForTheNextFrameInsteadOfSpinning)
{
    QOR::SetClockSource(nullptr);
    static std::chrono::steady_clock::time_point start;
    start = std::chrono::steady_clock::now();
    Game->SetUpd([] {
        ++calls.updates;
        if (std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(300)) Game->Off();
        return 0;
    });
    testing::internal::CaptureStdout();
    Game->Run();
    testing::internal::GetCapturedStdout();
    // 300 ms hold 27 frames, and the switch to the real clock owes a few at the start; a loop
    // that spins turns thousands of times between them. The floor is low: a loaded machine
    // can leave the process without a core for part of the window (the pace itself is checked
    // on the test clock above).
    EXPECT_GE(calls.renders, 9);
    EXPECT_LE(calls.renders, 31);
    EXPECT_LE(calls.updates, 3 * calls.renders + 10);
}

TEST_F(ShellLoop, WithoutLoaderTheFirstTurnUpdatesAndDraws)
{
    EXPECT_EQ(Game->LoadingState, 0);
    Turn(20);
    EXPECT_EQ(calls.updates, 1);
    EXPECT_EQ(calls.renders, 1);
    EXPECT_EQ(calls.posts, 1);
}

TEST_F(ShellLoop, ModeChangeIsNoDeviceResetAndTheNextFrameDraws)
{
    // A video mode is not a lost device: the game's reset hook stays out of it (the game lays
    // itself out with the player's own mode code), and the first frame in the new mode draws.
    testing::internal::CaptureStdout();
    Game->ChangeResolution(320, 200, false);
    Game->ChangeResolution(320, 240, false);
    testing::internal::GetCapturedStdout();
    Game->SetRnd([] {
        ++calls.renders;
        Game->Gfx.SetBlendMode(QOR::JENUM::BLEND_OPAQUE);
        Game->Gfx.RenderBox(10, 10, 30, 30, 0xFFFF0000u, 0xFFFF0000u);
    });
    Turn(20);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(calls.renders, 1);
    EXPECT_EQ(calls.posts, 1);
    uint32_t px = 0;
    ASSERT_TRUE(Game->Gfx.ReadPixels(true, 20, 20, 1, 1, &px));
    EXPECT_EQ(px, 0xFFFF0000u);
    Turn(20);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(calls.renders, 2);
}

TEST_F(ShellLoop, FocusLossPausesAndResumes)
{
    struct Case {
        bool pauseOnLoss;
        int updatesWhileAway;
    } cases[] = {{true, 0}, {false, 3}};
    for (const Case& c : cases) {
        calls = Calls{};
        Game->Prefs.PauseOnFocusLoss = c.pauseOnLoss;

        Game->SetState(QOR::JENUM::GAMESTATE_INACTIVE);
        EXPECT_EQ(Game->Paused, c.pauseOnLoss ? 1 : 0);
        EXPECT_EQ(calls.kills, 1);
        for (int i = 0; i < 3; ++i) Turn(20);
        EXPECT_EQ(calls.updates, c.updatesWhileAway) << c.pauseOnLoss;
        if (c.pauseOnLoss) {
            EXPECT_EQ(calls.renders, 0);
        }

        Game->SetState(QOR::JENUM::GAMESTATE_ACTIVE);
        EXPECT_EQ(Game->Paused, 0);
        EXPECT_EQ(calls.sets, 1);
        Turn(20);
        EXPECT_EQ(calls.updates, c.updatesWhileAway + 1);
    }
    // Other values change nothing.
    calls = Calls{};
    Game->SetState(7);
    EXPECT_EQ(calls.kills + calls.sets, 0);
}

TEST_F(ShellLoop, FocusMessagesReachTheShell)
{
    // Lost focus arrives as an inactive activation and a focus loss: both pause.
    platform::InjectFocus(false);
    shelltest::Pump();
    EXPECT_EQ(Game->Paused, 1);
    EXPECT_EQ(calls.kills, 2);

    platform::InjectFocus(true);
    shelltest::Pump();
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(calls.sets, 2);

    // Activation values other than 0, 1 and 2 do nothing.
    QOR::JWndProc(Game->GetWindow(), QOR::JMSG_ACTIVATE, 5, 0);
    EXPECT_EQ(calls.kills + calls.sets, 4);
}

TEST_F(ShellLoop, PausedLoopWaitsInsteadOfSpinning)
{
    shelltest::Pump();
    Game->SetState(QOR::JENUM::GAMESTATE_INACTIVE);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) Game->Step();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    Game->SetState(QOR::JENUM::GAMESTATE_ACTIVE);
    EXPECT_EQ(calls.updates, 0);
    // Six turns without events sleep about 50 ms each; a spinning loop takes microseconds.
    EXPECT_GE(ms, 150);
}
