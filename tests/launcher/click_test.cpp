// The launcher program with its window on an X server of the test's own: the pointer (XTest)
// moves onto the play button and clicks, with the box left ticked or unticked first; the game
// starts and the sidekick is asked to set the home page only when the box stayed ticked. Each
// step waits for what the screen or the process shows, never for a fixed time. Skipped where
// Xvfb or the XTest library is missing.
#include <gtest/gtest.h>

#include "launcher/process.h"
#include "launcher_fixture.h"
#include "support/private_x.h"
#include "support/wait.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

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
using GetImageFn = XImage* (*)(void*, unsigned long, int, int, unsigned, unsigned, unsigned long, int);
using ErrorHandlerFn = int (*)(Display*, XErrorEvent*);
using SetErrorHandlerFn = ErrorHandlerFn (*)(ErrorHandlerFn);


struct Pointer {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    void* d = nullptr;
    bool Open(const std::string& display)
    {
        if (!x11 || !xtst) return false;
        d = reinterpret_cast<OpenDisplayFn>(dlsym(x11, "XOpenDisplay"))(display.c_str());
        // A window that goes between listing and asking (the launcher's, as it starts) is an
        // error the default handler would end this test program for: it is only not found.
        reinterpret_cast<SetErrorHandlerFn>(dlsym(x11, "XSetErrorHandler"))([](Display*, XErrorEvent*) { return 0; });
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
    static constexpr int kLeft = (1024 - 478) / 2, kTop = (768 - 288) / 2;
    // The screen's pixels of the square of side 2r + 1 about (x, y).
    std::vector<unsigned long> Area(int x, int y, int r)
    {
        auto get = reinterpret_cast<GetImageFn>(dlsym(x11, "XGetImage"));
        auto root = reinterpret_cast<RootFn>(dlsym(x11, "XDefaultRootWindow"))(d);
        std::vector<unsigned long> px;
        XImage* image = get(d, root, kLeft + x - r, kTop + y - r, 2 * r + 1, 2 * r + 1, AllPlanes, ZPixmap);
        if (!image) return px;
        for (int j = 0; j <= 2 * r; ++j)
            for (int i = 0; i <= 2 * r; ++i) px.push_back(image->f.get_pixel(image, i, j));
        image->f.destroy_image(image);
        return px;
    }
    void Click(int x, int y)
    {
        auto motion = reinterpret_cast<MotionFn>(dlsym(xtst, "XTestFakeMotionEvent"));
        auto button = reinterpret_cast<ButtonFn>(dlsym(xtst, "XTestFakeButtonEvent"));
        motion(d, 0, kLeft + x - 1, kTop + y, 0);
        motion(d, 0, kLeft + x, kTop + y, 0);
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
        ASSERT_TRUE(testsupport::WaitFor([&] { return p.HasWindow("Tovrina"); }));
        if (untick) {
            // A click that comes before the window takes input is lost: the player clicks
            // again when the box has not changed.
            // The box as drawn: not one colour, and the same on two looks.
            std::vector<unsigned long> ticked;
            ASSERT_TRUE(testsupport::WaitFor([&] {
                std::vector<unsigned long> now = p.Area(25, 175, 6);
                const bool drawn = !now.empty() && now == ticked &&
                                   std::count(now.begin(), now.end(), now[0]) < static_cast<long>(now.size());
                ticked = now;
                if (!drawn) usleep(100000);
                return drawn;
            }));
            bool changed = false;
            for (int i = 0; i < 10 && !changed; ++i) {
                p.Click(25, 175);
                changed = testsupport::WaitFor([&] { return p.Area(25, 175, 6) != ticked; }, 3);
            }
            ASSERT_TRUE(changed) << "the box did not change";
        }
        int status = -1;
        // Play is clicked until the launcher ends (a lost click is made again).
        const bool ended = testsupport::WaitFor([&] {
            p.Click(240, 230);
            return testsupport::WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 1);
        });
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
