// Typing on a real X server with a Russian and a French layout: X key events (sent through the
// XTest extension) reach our window as the characters the layout gives. Runs its own Xvfb so
// the layout of no other display changes; skipped where Xvfb, setxkbmap or XTest are missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ST/platform/events_sdl.h"
#include "ST/platform/window_sdl.h"
#include "support/private_x.h"
#include "support/xtest_keys.h"

namespace {

using testsupport::PrivateX;

// The characters the window receives for the given X key codes under the layout.
std::u32string Typed(const std::string& display, const char* layout, const std::vector<unsigned>& codes)
{
    testsupport::SetLayout(display, layout);
    testsupport::XTEST_KEYS keys;
    if (!keys.Open(display)) return U"?";
    platform::Message m;
    while (platform::PollMessage(&m)) {}
    for (unsigned code : codes) keys.Tap(code);
    keys.Flush();
    std::u32string text;
    for (int i = 0; i < 500 && text.size() < codes.size(); ++i) {
        while (platform::PollMessage(&m))
            if (m.message == platform::MSG_CHAR) text += static_cast<char32_t>(m.wParam);
        usleep(10000);
    }
    return text;
}

TEST(KeyboardLayout, RussianAndFrenchKeysTypeTheirLayoutsCharacters)
{
    if (!testsupport::HaveTool("Xvfb") || !testsupport::HaveTool("setxkbmap")) GTEST_SKIP() << "no Xvfb or setxkbmap";
    if (!testsupport::XTEST_KEYS::Available()) GTEST_SKIP() << "no XTest library";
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
