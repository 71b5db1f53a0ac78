// Input counters: what game code reads after events and ageing, and the characters keys give.
#include <gtest/gtest.h>

#include <cwchar>

#include "ST/input/input.h"

namespace {

using QOR::ST_INPUT;

// What the window procedure does for a key-down: translate, then count.
void KeyDown(ST_INPUT& in, int vk)
{
    in.TranslateKey(vk);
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

TEST(Input, KeyPressedAndReleasedInOneBatchIsOnlySeenReleased)
{
    ST_INPUT in;
    KeyDown(in, 'Q');
    in.EventKeyUp('Q');
    EXPECT_EQ(in.Key('Q'), QOR::JENUM::KEY_RELEASED);
    in.Update(0);
    EXPECT_EQ(in.Key('Q'), QOR::JENUM::KEY_UP);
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

    // Released and pressed again before ageing: -1 then 0, neither is seen.
    in.EventMouseRkm(true);
    in.Update(0);
    in.EventMouseRkm(false);
    in.EventMouseRkm(true);
    EXPECT_EQ(in.Rkm(), 0);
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

struct CharCase {
    std::vector<int> before;   // keys held down first (still held)
    int vk;
    wchar_t want;              // 0: no character event
};

TEST(Input, CharactersFollowShiftAndCapsForLettersOnly)
{
    const CharCase cases[] = {
        {{}, 'A', L'a'},
        {{16}, 'A', L'A'},             // Shift lights the Caps slot
        {{16}, '1', L'1'},             // digits are not shifted
        {{20}, 'B', L'B'},             // Caps Lock pressed once: odd
        {{20, 20}, 'B', L'b'},         // twice: even
        {{}, '7', L'7'},
        {{}, 32, L' '},
        {{}, 189, L'-'},
        {{}, 112, 0},                  // F1 gives nothing
        {{}, 13, 0},                   // Enter, Backspace, Delete, arrows raise no event
        {{}, 8, 0},
        {{}, 46, 0},
        {{}, 37, 0},
    };
    for (const CharCase& c : cases) {
        ST_INPUT in;
        for (int vk : c.before) KeyDown(in, vk);
        in.Update(0);
        KeyDown(in, c.vk);
        EXPECT_EQ(in.Event(), c.want != 0) << c.vk;
        if (c.want) {
            EXPECT_EQ(in.Text[0], c.want) << c.vk;
            EXPECT_EQ(in.Text[1], 0);
            EXPECT_EQ(in.GetLastChar(), c.vk & 0xFF);
        } else {
            EXPECT_EQ(in.GetLastChar(), 0);
        }
        in.Update(0);
        EXPECT_FALSE(in.Event());
        EXPECT_EQ(in.GetLastChar(), 0);
    }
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
    EXPECT_EQ(in.Text[0], L'a');
}

} // namespace
