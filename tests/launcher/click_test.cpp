// The launcher program with its window on an X server of the test's own: the pointer (XTest)
// moves onto the play button and clicks, with the box left ticked or unticked first; the game
// starts and the sidekick is asked to set the home page only when the box stayed ticked.
// Skipped where Xvfb or the XTest library is missing.
#include <gtest/gtest.h>

#include "launcher/process.h"
#include "launcher_fixture.h"
#include "support/private_x.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>

using namespace launchertest;

namespace {

using OpenDisplayFn = void* (*)(const char*);
using CloseDisplayFn = int (*)(void*);
using FlushFn = int (*)(void*);
using MotionFn = int (*)(void*, int, int, int, unsigned long);
using ButtonFn = int (*)(void*, unsigned, int, unsigned long);
using RootFn = unsigned long (*)(void*);
using QueryTreeFn = int (*)(void*, unsigned long, unsigned long*, unsigned long*, unsigned long**, unsigned*);
using FetchNameFn = int (*)(void*, unsigned long, char**);
using FreeFn = int (*)(void*);
using AttributesFn = int (*)(void*, unsigned long, XWindowAttributes*);


struct Pointer {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    void* d = nullptr;
    bool Open(const std::string& display)
    {
        if (!x11 || !xtst) return false;
        d = reinterpret_cast<OpenDisplayFn>(dlsym(x11, "XOpenDisplay"))(display.c_str());
        return d != nullptr;
    }
    // True once a top-level window named caption is on screen: clicks before it is mapped
    // would go to the root window and be lost.
    bool HasWindow(const char* caption)
    {
        auto root_of = reinterpret_cast<RootFn>(dlsym(x11, "XDefaultRootWindow"));
        auto query = reinterpret_cast<QueryTreeFn>(dlsym(x11, "XQueryTree"));
        auto fetch = reinterpret_cast<FetchNameFn>(dlsym(x11, "XFetchName"));
        auto xfree = reinterpret_cast<FreeFn>(dlsym(x11, "XFree"));
        auto attributes = reinterpret_cast<AttributesFn>(dlsym(x11, "XGetWindowAttributes"));
        unsigned long root = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!query(d, root_of(d), &root, &parent, &children, &n)) return false;
        bool found = false;
        for (unsigned i = 0; i < n && !found; ++i) {
            char* name = nullptr;
            if (fetch(d, children[i], &name) && name) {
                XWindowAttributes a{};
                found = std::string(name) == caption && attributes(d, children[i], &a) && a.map_state == IsViewable;
                xfree(name);
            }
        }
        if (children) xfree(children);
        return found;
    }
    // The window stands centred on the 1024x768 screen; (x, y) are its client coordinates.
    void Click(int x, int y)
    {
        auto motion = reinterpret_cast<MotionFn>(dlsym(xtst, "XTestFakeMotionEvent"));
        auto button = reinterpret_cast<ButtonFn>(dlsym(xtst, "XTestFakeButtonEvent"));
        const int left = (1024 - 478) / 2, top = (768 - 288) / 2;
        motion(d, 0, left + x - 1, top + y, 0);
        motion(d, 0, left + x, top + y, 0);
        button(d, 1, 1, 0);
        button(d, 1, 0, 0);
        reinterpret_cast<FlushFn>(dlsym(x11, "XFlush"))(d);
    }
    ~Pointer()
    {
        if (d) reinterpret_cast<CloseDisplayFn>(dlsym(x11, "XCloseDisplay"))(d);
    }
};

} // namespace

TEST(LauncherClick, PlayStartsTheGameAndSetsTheHomePageOnlyWhenTicked)
{
    if (access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
    if (!dlopen("libXtst.so.6", RTLD_NOW)) GTEST_SKIP() << "no XTest library";
    for (bool untick : {false, true}) {
        SCOPED_TRACE(untick ? "unticked" : "ticked");
        testsupport::PrivateX x;
        ASSERT_TRUE(x.Start("1024x768x24"));
        LauncherDir d;
        ASSERT_EQ(std::system((std::string(LAUNCHER_ART) + " '" + d.app + "addons'").c_str()), 0);
        fs::copy_file(LAUNCHER_PROGRAM, d.app + "launcher");
        d.Game();
        d.Settings(GoodLines());
        d.Sidekick("exit 0");
        setenv("DISPLAY", x.display.c_str(), 1);
        const pid_t pid = LAUNCHER::SpawnProgram(d.app + "launcher", {}, "/");
        ASSERT_GT(pid, 0);
        Pointer p;
        ASSERT_TRUE(p.Open(x.display));
        // The window shows once the sidekick has answered; the player starts when it is there.
        bool shown = false;
        for (int i = 0; i < 100 && !shown; ++i) {
            usleep(100000);
            shown = p.HasWindow("Tovrina");
        }
        ASSERT_TRUE(shown);
        usleep(500000);
        if (untick) {
            p.Click(25, 175);
            usleep(300000);
        }
        int status = -1;
        bool ended = false;
        for (int i = 0; i < 50 && !ended; ++i) {
            p.Click(240, 230);
            usleep(200000);
            ended = waitpid(pid, &status, WNOHANG) == pid;
        }
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        ASSERT_TRUE(ended) << "the launcher did not end after play";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(d.GameRun(), "0||" + d.dir.path);
        const std::string calls = d.SidekickCalls();
        EXPECT_NE(calls.find("test_hp_in_defbrw"), std::string::npos);
        EXPECT_EQ(calls.find("set_in_defbrw") != std::string::npos, !untick) << calls;
        const std::string log = d.Log();
        EXPECT_EQ(log.substr(0, 2), " \n");
        EXPECT_EQ(log.substr(log.size() - 14), ": Run game.sh\n");
    }
}
