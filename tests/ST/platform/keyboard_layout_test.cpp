// Typing on a real X server with a Russian and a French layout: X key events (sent through the
// XTest extension) reach our window as the characters the layout gives. Runs its own Xvfb so
// the layout of no other display changes; skipped where Xvfb, setxkbmap or XTest are missing.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ST/platform/events_sdl.h"
#include "ST/platform/window_sdl.h"
#include "support/private_x.h"

namespace {

using OpenDisplayFn = void* (*)(const char*);
using CloseDisplayFn = int (*)(void*);
using FlushFn = int (*)(void*);
using FakeKeyFn = int (*)(void*, unsigned, int, unsigned long);

bool Have(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

using testsupport::PrivateX;

// The characters the window receives for the given X key codes under the layout.
std::u32string Typed(const std::string& display, const char* layout, const std::vector<unsigned>& codes)
{
    std::system(("DISPLAY=" + display + " setxkbmap " + layout).c_str());
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtst) return U"?";
    auto open = reinterpret_cast<OpenDisplayFn>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseDisplayFn>(dlsym(x11, "XCloseDisplay"));
    auto flush = reinterpret_cast<FlushFn>(dlsym(x11, "XFlush"));
    auto fake = reinterpret_cast<FakeKeyFn>(dlsym(xtst, "XTestFakeKeyEvent"));
    void* d = open(display.c_str());
    if (!d) return U"?";
    platform::Message m;
    while (platform::PollMessage(&m)) {}
    for (unsigned code : codes) {
        fake(d, code, 1, 0);
        fake(d, code, 0, 0);
    }
    flush(d);
    std::u32string text;
    for (int i = 0; i < 500 && text.size() < codes.size(); ++i) {
        while (platform::PollMessage(&m))
            if (m.message == platform::MSG_CHAR) text += static_cast<char32_t>(m.wParam);
        usleep(10000);
    }
    close(d);
    return text;
}

TEST(KeyboardLayout, RussianAndFrenchKeysTypeTheirLayoutsCharacters)
{
    if (!Have("Xvfb") || !Have("setxkbmap")) GTEST_SKIP() << "no Xvfb or setxkbmap";
    if (!dlopen("libXtst.so.6", RTLD_NOW)) GTEST_SKIP() << "no XTest library";
    PrivateX x;
    ASSERT_TRUE(x.Start());
    setenv("DISPLAY", x.display.c_str(), 1);
    ASSERT_TRUE(platform::VideoInit());
    void* window = platform::WindowCreate("layout", 320, 200, true);
    ASSERT_NE(window, nullptr);
    platform::WindowRaise(window);
    // The window has the keyboard once it is told so (or after 3 s on a busy machine).
    platform::Message m;
    bool focused = false;
    for (int i = 0; i < 300 && !focused; ++i) {
        while (platform::PollMessage(&m)) focused = focused || m.message == platform::MSG_SETFOCUS;
        usleep(10000);
    }
    // X key codes of the keys at the positions of A, ; and Q on a US keyboard.
    const std::vector<unsigned> keys = {38, 47, 24};
    EXPECT_EQ(Typed(x.display, "ru", keys), U"фжй");
    EXPECT_EQ(Typed(x.display, "fr", keys), U"qma");
    platform::WindowDestroy(window);
}

} // namespace
