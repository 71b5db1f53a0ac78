// Typing a name as a player does: key events come to the shell's window, the shell's own loop
// turns (Step) feed the name dialog, and every character and edit key reaches the field in
// the order typed, however short the presses and however many fall into one frame. First as
// SDL events pushed the way the window receives them, then as X key events (XTest) under a
// Russian layout on a private X server of the test's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "GAME/settings/settings_globals.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/font/toolkit_fixture.h"
#include "ST/input/input.h"
#include "ST/platform/events_sdl.h"
#include "ST/platform/window_sdl.h"
#include "ST/shell/shell.h"
#include "ST/widget/textbox.h"
#include "support/private_x.h"
#include "support/sdl_hands.h"
#include "support/xtest_keys.h"

namespace {

using QOR::JVK_BACK;
using QOR::JVK_DELETE;
using QOR::JVK_LEFT;
using QOR::JVK_SHIFT;

// Never destroyed: the server ends with the test process, after the window on it is gone.
testsupport::PrivateX* g_x = new testsupport::PrivateX;
QOR::JFONT* g_font = nullptr;
QOR::JDIALOGEDIT* g_dialog = nullptr;
bool g_focused = false;

int OnUpdate()
{
    if (g_dialog) g_dialog->Update(0, 0);
    return 0;
}

void OnFocus() { g_focused = true; }

std::u16string Field() { return g_dialog->TextBox->Text; }

// Loop turns until done() or the time limit; each turn is the shell's own.
bool TurnUntil(const std::function<bool()>& done, int seconds = 20)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Game->Step();
    }
    return true;
}

void Turns(int n)
{
    for (int i = 0; i < n; ++i) Game->Step();
}

class NameTyping : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!testsupport::HaveTool("Xvfb")) return;
        if (!g_x->Start("1024x768x24")) return;
        setenv("DISPLAY", g_x->display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        toolkit_test::EnterPrivateFolder();
        setenv("HOME", std::filesystem::current_path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (std::filesystem::current_path() / ".config").c_str(), 1);
        QOR::BindEngineGlobals();
        Game->Prefs.PauseOnFocusLoss = false;
        Game->SetGameName("Name typing");
        testing::internal::CaptureStdout();
        Game->Init("TestCo", "NameTyping");
        testing::internal::GetCapturedStdout();
        Game->SetUpd(OnUpdate);
        Game->SetSetFocusFunc(OnFocus);
        Game->Running = 1;

        std::u16string glyphs;
        for (char16_t c = 0x21; c < 0x7F; ++c) glyphs += c;
        for (char16_t c = 0x410; c < 0x450; ++c) glyphs += c;
        toolkit_test::WriteFixtureFont("name.fnt", "name.png", 20, glyphs + u"\u0401\u0451");
        toolkit_test::WriteStrip("btn4.png", 20, 10, {0xFF202020u, 0xFF404040u, 0xFF606060u, 0xFF808080u});
        toolkit_test::WriteStrip("window.png", 500, 300, {0xFF806040u});
        toolkit_test::WriteStrip("field.png", 8, 8, {0xFF303030u});
        chWINDOWMINI = const_cast<char*>("window.png");
        chBUTTON_OK = const_cast<char*>("btn4.png");
        chBUTTON_CANCEL = const_cast<char*>("btn4.png");
        g_font = new QOR::JFONT("name.fnt", 0);
        g_dialog = new QOR::JDIALOGEDIT(nullptr, nullptr, "field.png", g_font);
        // The window has the keyboard once it is told so (or after a while on a busy machine).
        platform::WindowRaise(Game->GetWindow());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!g_focused && std::chrono::steady_clock::now() < end) {
            Game->Step();
            usleep(5000);
        }
    }

    void SetUp() override
    {
        if (!g_dialog) GTEST_SKIP() << "no Xvfb";
        Turns(3);
        g_dialog->TextBox->DelAllElement();
        g_dialog->TextBox->Focused = true;
    }
};

using sdl_hands::KeyTap;

TEST_F(NameTyping, EveryTapReachesTheFieldInOrderThoughAllFallInOneFrame)
{
    // "Алёни", a Backspace and "а", all typed before the loop turns once.
    platform::InjectKey(JVK_SHIFT, true);
    KeyTap('F', "А");
    platform::InjectKey(JVK_SHIFT, false);
    KeyTap('K', "л");
    KeyTap(192, "ё");
    KeyTap('Y', "н");
    KeyTap('B', "и");
    KeyTap(JVK_BACK);
    KeyTap('F', "а");
    ASSERT_TRUE(TurnUntil([] { return Field().size() >= 5 && Game->Input.HeldBack() == 0; }));
    Turns(3);
    EXPECT_EQ(Field(), u"Алёна");

    // Two steps back, Delete, the letter again: the same name, each key in its turn.
    KeyTap(JVK_LEFT);
    KeyTap(JVK_LEFT);
    KeyTap(JVK_DELETE);
    KeyTap('Y', "н");
    Turns(1);
    ASSERT_TRUE(TurnUntil([] { return Game->Input.HeldBack() == 0; }));
    Turns(3);
    EXPECT_EQ(Field(), u"Алёна");
    EXPECT_EQ(g_dialog->TextBox->Cursor.Position, 4);

    // Text of an input method, several characters at once and no key: all of it.
    platform::InjectText("ка");
    Turns(3);
    EXPECT_EQ(Field(), u"Алёнкаа");
}

TEST_F(NameTyping, RussianLayoutOnARealKeyboard)
{
    if (!testsupport::HaveTool("setxkbmap") || !testsupport::XTEST_KEYS::Available())
        GTEST_SKIP() << "no setxkbmap or XTest";
    ASSERT_TRUE(testsupport::SetLayout(g_x->display, "ru"));
    testsupport::XTEST_KEYS keys;
    ASSERT_TRUE(keys.Open(g_x->display));
    // X key codes of Shift, F, K, `, Y, B, Backspace.
    const unsigned kShift = 50, kF = 41, kK = 45, kGrave = 49, kY = 29, kB = 56, kBack = 22;
    auto typeName = [&](const std::function<void()>& between) {
        keys.Key(kShift, true);
        keys.Tap(kF);
        keys.Key(kShift, false);
        for (unsigned k : {kK, kGrave, kY, kB, kBack, kF}) {
            between();
            keys.Tap(k);
        }
        keys.Flush();
    };

    // Every press released at once, all of them sent before the loop turns.
    typeName([] {});
    EXPECT_TRUE(TurnUntil([] { return Field() == u"Алёна"; })) << Field().size();
    Turns(20);
    EXPECT_EQ(Field(), u"Алёна");

    // A press every 100 ms, the loop turning in between.
    g_dialog->TextBox->DelAllElement();
    typeName([&] {
        keys.Flush();
        const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (std::chrono::steady_clock::now() < next) Game->Step();
    });
    EXPECT_TRUE(TurnUntil([] { return Field() == u"Алёна"; })) << Field().size();
    Turns(20);
    EXPECT_EQ(Field(), u"Алёна");
    testsupport::SetLayout(g_x->display, "us");
}

} // namespace
