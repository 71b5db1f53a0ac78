// The window's message pump: injected SDL events arrive as our messages with the wParam and
// lParam the window procedure reads, and, run through a procedure that feeds the input state
// the way the game's does, become the counters game code polls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ST/input/input.h"
#include "ST/platform/event_inject.h"
#include "ST/platform/events_sdl.h"
#include "ST/window/window.h"

namespace {

std::vector<QOR::JMSG> seen;
QOR::ST_INPUT* input = nullptr;

intptr_t Proc(QOR::JHWND hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    seen.push_back({hwnd, msg, wParam, lParam});
    if (input) {
        switch (msg) {
        case QOR::JMSG_KEYDOWN:
            input->EventKeyDown(static_cast<int>(wParam));
            break;
        case QOR::JMSG_CHAR: input->EventChar(static_cast<wchar_t>(wParam), lParam != 0); break;
        case QOR::JMSG_KEYUP: input->EventKeyUp(static_cast<int>(wParam)); break;
        case QOR::JMSG_MOUSEMOVE: input->EventMouseMove(QOR::JLoWord(lParam), QOR::JHiWord(lParam)); break;
        case QOR::JMSG_LBUTTONDOWN: input->EventMouseLkm(true); break;
        case QOR::JMSG_LBUTTONUP: input->EventMouseLkm(false); break;
        case QOR::JMSG_RBUTTONDOWN: input->EventMouseRkm(true); break;
        case QOR::JMSG_RBUTTONUP: input->EventMouseRkm(false); break;
        default: break;
        }
    }
    return QOR::JDefWindowProc(hwnd, msg, wParam, lParam);
}

class Pump : public ::testing::Test {
protected:
    QOR::JC_APP app;
    QOR::ST_INPUT in;

    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        app.Hidden = true;
        app.fInit("pump", Proc);
        if (!app.hWnd) GTEST_SKIP() << "no window";
        Drain();
        seen.clear();
        input = &in;
    }
    void TearDown() override { input = nullptr; }

    void Drain()
    {
        QOR::JMSG m;
        while (app.PeekMessage(&m)) app.DispatchMessage(&m);
    }
};

TEST_F(Pump, WindowStartsWithTheGameStyle)
{
    EXPECT_EQ(app.Width, 1024);
    EXPECT_EQ(app.Height, 768);
    EXPECT_FALSE(app.FullScreen);
    EXPECT_EQ(app.Style, 0x10CA0000u);
    EXPECT_EQ(app.ExStyle, 0);
    EXPECT_GT(app.Desktop.x, 0);
}

TEST_F(Pump, EventsBecomeMessages)
{
    platform::InjectKey('A', true);
    platform::InjectKey('A', false);
    platform::InjectText("я€");              // with no key-down just before: a new text
    platform::InjectKey(16, true);
    platform::InjectKey(112, true);
    platform::InjectText("\x01");            // control characters come from the keys alone
    platform::InjectMouseMove(300, 70000);   // y beyond 16 bits keeps its low bits
    platform::InjectMouseButton(3, true, 5, 6);
    platform::InjectFocus(false);
    platform::InjectFocus(true);
    platform::InjectQuit();
    Drain();
    struct Want {
        uint32_t msg;
        uintptr_t wParam;
    };
    const Want want[] = {
        {QOR::JMSG_KEYDOWN, 'A'}, {QOR::JMSG_KEYUP, 'A'}, {QOR::JMSG_CHAR, 0x44F},
        {QOR::JMSG_CHAR, 0x20AC}, {QOR::JMSG_KEYDOWN, 16},
        {QOR::JMSG_KEYDOWN, 112}, {QOR::JMSG_MOUSEMOVE, 0}, {QOR::JMSG_RBUTTONDOWN, 0},
        {QOR::JMSG_ACTIVATE, 0}, {QOR::JMSG_KILLFOCUS, 0}, {QOR::JMSG_ACTIVATE, 1},
        {QOR::JMSG_SETFOCUS, 0}, {QOR::JMSG_DESTROY, 0},
    };
    ASSERT_EQ(seen.size(), std::size(want));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].message, want[i].msg) << i;
        EXPECT_EQ(seen[i].wParam, want[i].wParam) << i;
    }
    EXPECT_EQ(seen[2].lParam, 1);   // starts a text
    EXPECT_EQ(seen[3].lParam, 0);   // continues it
    EXPECT_EQ(QOR::JLoWord(seen[6].lParam), 300);
    EXPECT_EQ(QOR::JHiWord(seen[6].lParam), 70000 & 0xFFFF);
    EXPECT_EQ(QOR::JLoWord(seen[7].lParam), 5);
    EXPECT_EQ(QOR::JHiWord(seen[7].lParam), 6);
}

TEST_F(Pump, MovesOutsideTheClientAreaAreNotReported)
{
    // While a button is held the system reports moves beyond the window; the game hears none.
    platform::InjectMouseMove(-5, 10, app.hWnd);
    platform::InjectMouseMove(10, 2000, app.hWnd);
    platform::InjectMouseMove(1023, 767, app.hWnd);
    Drain();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(QOR::JLoWord(seen[0].lParam), 1023);
    EXPECT_EQ(QOR::JHiWord(seen[0].lParam), 767);
}

TEST_F(Pump, EveryMappedKeyComesBackAsItsVirtualKey)
{
    std::vector<int> keys = {8, 9, 13, 16, 17, 20, 27, 32, 35, 36, 37, 38, 39, 40, 45, 46, 107, 112, 123, 186, 222};
    for (int vk = '0'; vk <= '9'; ++vk) keys.push_back(vk);
    for (int vk = 'A'; vk <= 'Z'; ++vk) keys.push_back(vk);
    for (int vk = 96; vk <= 105; ++vk) keys.push_back(vk);
    for (int vk : keys) platform::InjectKey(vk, true);
    Drain();
    ASSERT_EQ(seen.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(seen[i].wParam, static_cast<uintptr_t>(keys[i]));
}

TEST_F(Pump, InjectedEventsBecomeTheCounters)
{
    // One batch: a click, a tap of X, Shift held with A typed, the mouse moved. Nothing hides
    // anything else: the game reads it over four frames, in the order it came.
    platform::InjectMouseButton(1, true, 10, 10);
    platform::InjectMouseButton(1, false, 10, 10);
    platform::InjectKey('X', true);
    platform::InjectKey('X', false);
    platform::InjectKey(16, true);
    platform::InjectKey('A', true);
    platform::InjectText("A");
    platform::InjectMouseMove(40, 50);
    Drain();
    struct Frame {
        int lkm, x, shift, a;
        bool event;
        int mouseX;
    };
    const Frame frames[] = {
        {1, 0, 0, 0, false, 0},
        {-1, 1, 0, 0, false, 0},
        {0, 255, 1, 0, false, 0},
        {0, 0, 2, 1, true, 40},
        {0, 0, 3, 2, false, 40},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(&f - frames);
        EXPECT_EQ(in.Lkm(), f.lkm);
        EXPECT_EQ(in.Key('X'), f.x);
        EXPECT_EQ(in.Key(16), f.shift);
        EXPECT_EQ(in.Key('A'), f.a);
        EXPECT_EQ(in.Event(), f.event);
        if (f.event) {
            EXPECT_EQ(in.Text[0], L'A');
        }
        EXPECT_EQ(in.GetMouseX(), f.mouseX);
        in.Update(0);
    }
    EXPECT_EQ(in.GetMouseY(), 50);

    platform::InjectKey('A', true, true);   // auto-repeat
    platform::InjectMouseButton(1, true, 40, 50);
    Drain();
    EXPECT_EQ(in.Key('A'), 4);
    EXPECT_EQ(in.Lkm(), 1);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 2);
    platform::InjectMouseButton(1, false, 40, 50);
    platform::InjectKey(16, false);
    Drain();
    EXPECT_EQ(in.Lkm(), -1);
    EXPECT_EQ(in.Key(20), 0);
}

TEST_F(Pump, PushedEventsComeOverTheWindowAsTheSystemSendsThem)
{
    void* w = app.hWnd;
    platform::PushKey(w, 17, true, platform::INJECT_MOD_CTRL);
    platform::PushKey(w, 'Q', true, platform::INJECT_MOD_CTRL);
    platform::PushMouseMotion(w, 100, 200);
    platform::PushMouseButton(w, 1, true, 100, 200);
    platform::PushMouseWheel(w, 0, 1);         // the game has no use for the wheel
    platform::PushMouseMotion(w, 2000, 10);    // held beyond the client area: not heard
    platform::PushMouseButton(w, 1, false, 100, 200);
    std::string text;
    for (int i = 0; i < 20; ++i) text += "я";   // 40 bytes: cut to whole characters
    platform::PushText(w, text.c_str());
    Drain();
    const uint32_t want[] = {QOR::JMSG_KEYDOWN, QOR::JMSG_KEYDOWN, QOR::JMSG_MOUSEMOVE, QOR::JMSG_LBUTTONDOWN,
                             QOR::JMSG_LBUTTONUP};
    ASSERT_EQ(seen.size(), std::size(want) + 15);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].hwnd, w) << i;
        EXPECT_EQ(seen[i].message, i < std::size(want) ? want[i] : QOR::JMSG_CHAR) << i;
        if (i >= std::size(want)) {
            EXPECT_EQ(seen[i].wParam, 0x44Fu) << i;
        }
    }
    // Frame by frame as the game reads them: Ctrl is still down in the frame Q goes down (the
    // game's save-and-quit key), the pointer comes to its place and the text is typed.
    bool ctrlQ = false, typed = false;
    for (int frame = 0; frame < 8; ++frame) {
        ctrlQ = ctrlQ || (in.Key(17) != 0 && in.Key('Q') == 1);
        typed = typed || in.Text[0] == L'я';
        in.Update(0);
    }
    EXPECT_TRUE(ctrlQ);
    EXPECT_TRUE(typed);
    EXPECT_EQ(in.HeldBack(), 0);
    EXPECT_EQ(in.GetMouseX(), 100);
    EXPECT_EQ(in.GetMouseY(), 200);
}

} // namespace
