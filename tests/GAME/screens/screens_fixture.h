// Shared set-up of the screens' tests: the stage of the screen demo (the shell's hidden
// window, the generated game data, fonts and shared sprites), one-frame input helpers and
// the engine's clock replaced by one the tests step by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "ST/base/globals.h"
#include "ST/input/input.h"
#include "ST/shell/shell.h"
#include "ST/timer/timer.h"
#include "tools/screendemo/stage.h"

namespace screens_test {

inline uint32_t& FakeNow()
{
    static uint32_t now = 100000;
    return now;
}

inline uint32_t FakeClock()
{
    return FakeNow();
}

class ScreensTest : public ::testing::Test {
protected:
    static inline bool open = false;

    static void SetUpTestSuite()
    {
        if (!open) open = screendemo::OpenStage(JIGSAW_GAME_DATA_DIR, 1024, 768);
    }

    void SetUp() override
    {
        if (!open) GTEST_SKIP() << "no display or no game data";
        if (Game->GetScreenWidth() != 1024 || Game->GetScreenHeight() != 768) screendemo::SetMode(1024, 768);
        Idle();
        QOR::SetClockSource(FakeClock);
        Game->Timer = QOR::ST_TIMER(0.18f);
        Game->Timer.Delta = 1.0f / 60;
    }

    void TearDown() override { QOR::SetClockSource(nullptr); }

    // The input of one frame: pointer at (x, y), left counter lkm, no keys.
    static void Mouse(int x, int y, int lkm = 0) { screendemo::SetInput(x, y, lkm); }
    static void Idle() { Mouse(-1000, -1000); }
    static void Key(int vk) { screendemo::PressKey(vk); }

    // The clock moves on by ms and the shell's timer takes its step (capped at 0.18 s).
    static void Tick(uint32_t ms)
    {
        FakeNow() += ms;
        Game->Timer.Update();
    }

    // A press at (x, y) in one frame and the release in the next: update(frame) is called
    // for each and the second frame's result returned.
    template <class F>
    static int Click(int x, int y, F update)
    {
        Mouse(x, y, QOR::JENUM::BUTTON_PRESSED);
        update();
        Mouse(x, y, QOR::JENUM::BUTTON_RELEASED);
        return update();
    }
};

} // namespace screens_test
