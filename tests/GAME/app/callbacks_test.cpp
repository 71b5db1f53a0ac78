// The frame and focus callbacks and the device-reset hook: focus changes pause and resume
// only the music tracks that exist; a reset before the game object exists does nothing and
// after it lays the game out for the new screen; a press made while loading reaches
// the first game frame as held, not as a fresh press.
#include <gtest/gtest.h>

#include "ST/input/input.h"
#include "ST/platform/audio.h"
#include "app_test_env.h"

namespace {

using namespace app_test;

class CallbacksTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnterWorkFolder("callbacks")); }
    void TearDown() override
    {
        INPUTNAME->DropMouse();
        FreeLoaderObjects();
    }

    // A looping music track, playing on a channel of its own.
    static QOR::ST_A* PlayingTrack()
    {
        QOR::ST_A* s = Game->Sound.GetSound(WavBytesPtr(), static_cast<unsigned>(WavBytesRef().size()));
        s->setRepeat(true);
        s->Render(0);
        return s;
    }
    static std::vector<uint8_t>& WavBytesRef()
    {
        static std::vector<uint8_t> bytes = WavBytes(22050);
        return bytes;
    }
    static char* WavBytesPtr() { return reinterpret_cast<char*>(WavBytesRef().data()); }
};

TEST_F(CallbacksTest, FocusActsOnTheTracksThatExist)
{
    // Each track alone: the other failed to load and stays null.
    for (QOR::ST_A** present : {&eBack1, &eBack2}) {
        QOR::ST_A** absent = present == &eBack1 ? &eBack2 : &eBack1;
        *present = PlayingTrack();
        *absent = nullptr;
        const int channel = (*present)->Channel;
        ASSERT_GE(channel, 0);
        KillFocus();
        EXPECT_TRUE(platform::ChannelPaused(channel));
        FocusG();
        EXPECT_FALSE(platform::ChannelPaused(channel));
        Drop(*present);
    }
    // Neither loaded: nothing to do, nothing breaks.
    KillFocus();
    FocusG();
}

TEST_F(CallbacksTest, DeviceResetLaysTheGameOutAgain)
{
    PuzzleReset();   // no game object yet
    blackTranslucent = new JSPRITE("none.png", 0);
    puzzle = new GAME::PUZZLE;
    JSPRITE* back = puzzle->Background;
    EXPECT_FLOAT_EQ(back->Quad.V[2].x - back->Quad.V[0].x, 1024);
    EXPECT_FLOAT_EQ(back->Pos.x, 512);

    Game->Middle = ZRM::iPOINT(960, 540);
    Game->ResPixels = 1920 * 1080;
    PuzzleReset();
    EXPECT_FLOAT_EQ(back->Quad.V[2].x - back->Quad.V[0].x, 1920);
    EXPECT_FLOAT_EQ(back->Quad.V[2].y - back->Quad.V[0].y, 1080);
    EXPECT_EQ(back->HotSpot.x, 960);
    EXPECT_FLOAT_EQ(back->Pos.y, 540);
    // Tiled at the picture's own size: 1920 / 32 repeats across.
    EXPECT_FLOAT_EQ(back->Quad.V[2].u, 1920.0f / kLinoleumSize);
    EXPECT_EQ(puzzle->ScreenWidth, 1920);
    EXPECT_EQ(puzzle->ScreenHeight, 1080);
    EXPECT_EQ(puzzle->ScreenRes, 1920 * 1080);
    Game->Middle = ZRM::iPOINT(512, 384);
}

TEST_F(CallbacksTest, APressDuringLoadingIsHeldOnTheFirstFrame)
{
    blackTranslucent = new JSPRITE("none.png", 0);
    puzzle = new GAME::PUZZLE;
    Mouse = new JMOUSEB("none.png");
    INPUTNAME->EventMouseLkm(true);
    ASSERT_EQ(INPUTNAME->Lkm(), QOR::JENUM::BUTTON_PRESSED);
    Updatenjlkxfdg();
    EXPECT_GT(INPUTNAME->Lkm(), QOR::JENUM::BUTTON_PRESSED);
    // Later frames leave the input to the shell's ageing.
    INPUTNAME->DropMouse();
    INPUTNAME->EventMouseLkm(true);
    Updatenjlkxfdg();
    EXPECT_EQ(INPUTNAME->Lkm(), QOR::JENUM::BUTTON_PRESSED);
}

} // namespace
