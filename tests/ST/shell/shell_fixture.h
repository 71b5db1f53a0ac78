// One real shell per test program: a fresh HOME (so the profile and game.xml start empty),
// the dummy audio driver, a hidden window and a GL device under the runner's X display.
// Init runs once; its console output is kept for the tests that check it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ST/base/globals.h"
#include "ST/shell/shell.h"

namespace shelltest {

struct World {
    std::string Home;
    std::string InitOutput;
};

inline World& TheWorld()
{
    static World w;
    return w;
}

// Builds the shell on first use; later calls return the same world.
inline World& StartShell()
{
    World& w = TheWorld();
    if (Game) return w;
    char tmpl[] = "/tmp/jigsaw-shell-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    w.Home = tmpl;
    setenv("HOME", w.Home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (w.Home + "/.config").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::atexit([] { std::filesystem::remove_all(TheWorld().Home); });

    QOR::BindEngineGlobals();
    Game->App.Hidden = true;
    Game->SetGameName("Shell test");
    Game->SetClearColor(static_cast<int>(0xFF000000u));
    testing::internal::CaptureStdout();
    Game->Init("TestCo", "TestGame");
    w.InitOutput = testing::internal::GetCapturedStdout();
    return w;
}

// Hands every waiting window message to the window procedure.
inline void Pump()
{
    while (Game->App.PeekMessage(&Game->Msg)) Game->App.DispatchMessage(&Game->Msg);
}

// A clock the tests step by hand.
inline uint32_t& FakeNow()
{
    static uint32_t now = 100000;
    return now;
}

inline uint32_t FakeClock() { return FakeNow(); }

// Puts the shell on the fake clock with a fresh timer and an empty frame accumulator.
inline void UseFakeClock()
{
    QOR::SetClockSource(FakeClock);
    Game->Timer = QOR::ST_TIMER(0.18f);
    Game->RenderAcc = 0;
    Game->fr = 0;
}

} // namespace shelltest
