// Input counters: what game code reads after events and ageing, and the characters keys give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "ST/input/input.h"

namespace {

using QOR::ST_INPUT;

// What the window procedure does for a key-down (the key is translated when it is counted).
void KeyDown(ST_INPUT& in, int vk)
{
    in.EventKeyDown(vk);
}

TEST(Input, StartsAllZero)
{
    ST_INPUT in;
    EXPECT_EQ(in.Pos.x, 0);
    EXPECT_EQ(in.Lkm(), 0);
    EXPECT_EQ(in.Rkm(), 0);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(in.Key(i), 0);
    EXPECT_FALSE(in.Event());
    EXPECT_EQ(in.Text[0], 0);
}

// Events that come between two frames, and what each following frame reads: a release in the
// frame of its press waits for the next frame, and so does everything after it.
TEST(Input, EveryPressAndReleaseIsSeenInTheOrderTheyCame)
{
    enum Ev { LDOWN, LUP, RDOWN, RUP, QDOWN, QUP, MOVE };
    struct Case {
        const char* name;
        std::vector<Ev> before;   // events of an earlier frame
        std::vector<Ev> batch;    // events between two frames
        std::vector<int> lkm, rkm, q;   // readings of the following frames
    };
    const Case cases[] = {
        {"click within a frame", {}, {LDOWN, LUP}, {1, -1, 0}, {0, 0, 0}, {0, 0, 0}},
        {"release and press again", {LDOWN}, {LUP, LDOWN}, {-1, 1, 2}, {0, 0, 0}, {0, 0, 0}},
        {"double click within a frame", {}, {LDOWN, LUP, LDOWN, LUP}, {1, -1, 1, -1, 0}, {}, {}},
        {"right tap", {}, {RDOWN, RUP}, {0, 0, 0}, {1, -1, 0}, {0, 0, 0}},
        {"tap of a key", {}, {QDOWN, QUP}, {0, 0, 0}, {0, 0, 0}, {1, 255, 0}},
        {"key released and pressed again", {QDOWN}, {QUP, QDOWN}, {}, {}, {255, 1, 2}},
        // The key waits behind the click, the order kept.
        {"click then key", {}, {LDOWN, LUP, QDOWN, QUP}, {1, -1, 0, 0}, {}, {0, 1, 255, 0}},
        // The two buttons are apart: both taps in one frame are read together.
        {"both buttons", {}, {LDOWN, RDOWN, LUP, RUP}, {1, -1, 0}, {1, -1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ST_INPUT in;
        auto post = [&](Ev e) {
            switch (e) {
            case LDOWN: in.EventMouseLkm(true); break;
            case LUP: in.EventMouseLkm(false); break;
            case RDOWN: in.EventMouseRkm(true); break;
            case RUP: in.EventMouseRkm(false); break;
            case QDOWN: KeyDown(in, 'Q'); break;
            case QUP: in.EventKeyUp('Q'); break;
            case MOVE: in.EventMouseMove(7, 7); break;
            }
        };
        for (Ev e : c.before) post(e);
        if (!c.before.empty()) in.Update(0);
        for (Ev e : c.batch) post(e);
        const size_t frames = std::max({c.lkm.size(), c.rkm.size(), c.q.size()});
        for (size_t f = 0; f < frames; ++f) {
            SCOPED_TRACE(f);
            const auto at = [f](const std::vector<int>& v) { return f < v.size() ? v[f] : v.empty() ? 0 : v.back(); };
            EXPECT_EQ(in.Lkm(), at(c.lkm));
            EXPECT_EQ(in.Rkm(), at(c.rkm));
            EXPECT_EQ(in.Key('Q'), at(c.q));
            in.Update(0);
        }
        EXPECT_EQ(in.HeldBack(), 0);
    }
}

// A tap is read where it happened, though the pointer moved on before the frame.
TEST(Input, TapIsReadWhereItHappened)
{
    ST_INPUT in;
    in.EventMouseMove(10, 20);
    in.EventMouseLkm(true);
    in.EventMouseLkm(false);
    in.EventMouseMove(300, 200);
    EXPECT_EQ(in.Lkm(), 1);
    EXPECT_EQ(in.GetMouseX(), 10);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), -1);
    EXPECT_EQ(in.GetMouseX(), 10);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 0);
    EXPECT_EQ(in.GetMouseX(), 300);
    int dx, dy;
    in.GetMouseOffset(&dx, &dy);
    EXPECT_EQ(dx, 290);
    EXPECT_EQ(dy, 180);
}

// Keys typed faster than the frames: each key's text is read in a frame of its own, in
// order, Backspace included.
TEST(Input, EachTypedTextAndEditKeyHasItsFrame)
{
    ST_INPUT in;
    auto tap = [&](int vk, const wchar_t* text) {
        KeyDown(in, vk);
        for (const wchar_t* c = text; *c; ++c) in.EventChar(*c, false);
        in.EventKeyUp(vk);
    };
    tap('A', L"л");
    tap(QOR::JVK_BACK, L"");
    tap('B', L"ё");
    in.EventChar(L'日', true);   // an input method's text, with no key
    std::vector<std::wstring> read;
    for (int f = 0; f < 12; ++f) {
        if (in.Event()) read.push_back(in.Text);
        if (in.Key(QOR::JVK_BACK) == 1) read.push_back(L"<BS>");
        in.Update(0);
    }
    EXPECT_EQ(read, (std::vector<std::wstring>{L"л", L"<BS>", L"ё", L"日"}));
    EXPECT_EQ(in.HeldBack(), 0);
}

TEST(Input, HeldKeyCountsUpAndCyclesBackToTwo)
{
    ST_INPUT in;
    KeyDown(in, 'W');
    EXPECT_EQ(in.Key('W'), 1);
    in.Update(0);
    EXPECT_EQ(in.Key('W'), 2);
    KeyDown(in, 'W');   // an automatic repeat adds one
    EXPECT_EQ(in.Key('W'), 3);
    for (int i = 0; i < 124; ++i) in.Update(0);
    EXPECT_EQ(in.Key('W'), 127);
    in.Update(0);
    EXPECT_EQ(in.Key('W'), 2);
    in.EventKeyUp('W');
    EXPECT_EQ(in.Key('W'), 255);
    in.Update(0);
    EXPECT_EQ(in.Key('W'), 0);
    in.EventKeyUp('W');   // up without down changes nothing
    EXPECT_EQ(in.Key('W'), 0);
}

TEST(Input, ButtonsAge)
{
    ST_INPUT in;
    in.EventMouseLkm(true);
    EXPECT_EQ(in.Lkm(), QOR::JENUM::BUTTON_PRESSED);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 2);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 3);
    in.LkmCount = 128;
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 3);
    in.EventMouseLkm(false);
    EXPECT_EQ(in.Lkm(), QOR::JENUM::BUTTON_RELEASED);
    in.Update(0);
    EXPECT_EQ(in.Lkm(), 0);

    // A release of a button that is up keeps its value.
    in.EventMouseMkm(false);
    EXPECT_EQ(in.MkmCount, 0);

    in.EventMouseLkm(true);
    in.DropMouse();
    EXPECT_EQ(in.Lkm(), 0);
}

TEST(Input, MouseMovesAndOffsets)
{
    ST_INPUT in;
    in.EventMouseMove(10, 20);
    in.EventMouseMove(15, 18);
    int dx, dy;
    in.GetMouseOffset(&dx, &dy);
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, -2);
    EXPECT_EQ(in.PrevPos.x, 10);
    in.Update(0);
    in.GetMouseOffset(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    float fx, fy;
    in.GetMousePos(&fx, &fy);
    EXPECT_FLOAT_EQ(fx, 15);
    EXPECT_EQ(in.GetMouseY(), 18);
    // Frame test is strict on all sides; distance test is strictly below r.
    EXPECT_TRUE(in.IsMouseInFrame(14, 17, 2, 2));
    EXPECT_FALSE(in.IsMouseInFrame(15, 17, 5, 5));
    EXPECT_FALSE(in.IsMouseInFrame(10, 10, 5, 8));
    EXPECT_TRUE(in.IsMouseNear(18, 22, 5.01f));
    EXPECT_FALSE(in.IsMouseNear(18, 22, 5.0f));
}

// What the window procedure does for a key-down followed by the text the layout gave it.
void Typed(ST_INPUT& in, int vk, const wchar_t* text)
{
    KeyDown(in, vk);
    for (const wchar_t* c = text; *c; ++c) in.EventChar(*c, false);
}

struct CharCase {
    std::vector<int> before;   // keys held down first (still held)
    int vk;
    const wchar_t* layoutText; // what the keyboard layout typed for the key
    const wchar_t* want;       // Text afterwards
    bool event;
};

TEST(Input, TextFollowsTheLayoutAndControlKeysGiveTheirCodes)
{
    const CharCase cases[] = {
        {{}, 'A', L"a", L"a", true},
        {{}, 'A', L"ф", L"ф", true},              // Russian layout
        {{}, 'Q', L"a", L"a", true},              // the AZERTY key that types "a"
        {{16}, '1', L"!", L"!", true},            // the layout's shifted sign
        {{}, 'E', L"ĕ̈", L"ĕ̈", true},             // one key, every character it gives
        {{}, 112, L"", L"", false},               // F1 gives nothing
        {{}, 107, L"+", L"+", false},             // numeric-pad plus raises no event
        {{}, 13, L"", L"\r", false},              // Enter and Backspace: a code, no event
        {{}, 8, L"", L"\b", false},
        {{}, 46, L"", L"", false},
        {{}, 9, L"", L"\t", true},
        {{}, 27, L"", L"\x1b", true},
        {{17 | 0x100}, 'C', L"", L"\x03", true},  // Ctrl+C (Ctrl released this frame reads as down)
        {{}, 'Z', L"0123456789abcdefghij", L"0123456789abcde", true}, // room for 15
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(c.vk);
        ST_INPUT in;
        for (int vk : c.before) KeyDown(in, vk & 0xFF);
        in.Update(0);
        for (int vk : c.before)
            if (vk & 0x100) in.EventKeyUp(vk & 0xFF);
        Typed(in, c.vk, c.layoutText);
        EXPECT_EQ(in.Event(), c.event);
        EXPECT_EQ(std::wstring(in.Text), std::wstring(c.want));
        EXPECT_EQ(in.GetLastChar(), c.event ? (c.vk & 0xFF) : 0);
        in.Update(0);
        EXPECT_FALSE(in.Event());
        EXPECT_EQ(in.GetLastChar(), 0);
        // The next key-down starts its own text.
        Typed(in, 'B', L"b");
        EXPECT_EQ(std::wstring(in.Text), L"b");
    }
}

TEST(Input, TextWithoutAKeyStartsAnewAndRaisesAnEvent)
{
    ST_INPUT in;
    Typed(in, 'A', L"a");
    in.Update(0);
    in.EventChar(L'日', true);
    in.EventChar(L'本', false);
    EXPECT_TRUE(in.Event());
    EXPECT_EQ(std::wstring(in.Text), L"日本");
    EXPECT_EQ(in.GetLastChar(), 0);
}

TEST(Input, ShiftReleaseUnlocksCapsSlot)
{
    ST_INPUT in;
    KeyDown(in, 16);
    EXPECT_EQ(in.Key(16), 1);
    EXPECT_EQ(in.Key(20), 1);
    KeyDown(in, 16);   // repeat while Caps slot is 1
    EXPECT_EQ(in.Key(16), 2);
    in.Update(0);
    EXPECT_EQ(in.Key(20), 1);   // the Caps slot does not age
    in.EventKeyUp(16);
    EXPECT_EQ(in.Key(20), 0);
    EXPECT_EQ(in.Key(16), 255);
    in.Update(0);
    KeyDown(in, 'A');
    EXPECT_EQ(in.Key(20), 0);
}

} // namespace
