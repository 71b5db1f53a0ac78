// The video-mode screen and its confirmation: the modes offered for a stand-in display, the
// choices written into the record at once, Cancel putting back the mode of entry, OK with
// and without a change, and the countdown (15 down to 1, then back) on the engine's clock.
#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <vector>

#include "GAME/screens/settings_menu.h"
#include "GAME/screens/video_mode.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/platform/window_sdl.h"
#include "ST/widget/widget.h"
#include "screens_fixture.h"

namespace {

using screens_test::ScreensTest;
using namespace QOR::JENUM;

class VideoModeTest : public ScreensTest {
protected:
    GAME::PUZZLE_PLAYER_PROFILE record;
    std::unique_ptr<GAME::PUZZLE_RESOLUTION> screen;
    ZRM::iPOINT realDesktop{0, 0};

    void SetUp() override
    {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        realDesktop = Game->SystemRes;
        record.SetDefaults(SCREEN_RES_1024X768, false);
        Open();
    }

    void TearDown() override
    {
        screen.reset();
        platform::SetDisplayStandIn(nullptr, {});
        if (Game) Game->SystemRes = realDesktop;
        ScreensTest::TearDown();
    }

    void Open()
    {
        screen.reset();
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
        QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
        screen = std::make_unique<GAME::PUZZLE_RESOLUTION>(comix, &record);
        QOR::ifile.ZipSetCurrentPack(nullptr);
        QOR::ifile.ZipSetCurrentPass(nullptr);
    }

    // The shell started on a display of the given size (its desktop size is read at start).
    void Display(int w, int h)
    {
        const platform::DisplayMode desk{w, h, 60};
        platform::SetDisplayStandIn(&desk, {desk, {1024, 768, 60}});
        Game->SystemRes = Game->App.fGetSystemResolution();
    }

    int Update() { return screen->Update(0, 0); }

    int Press(GAME::CHEBOX_TEXT* box)
    {
        Mouse(box->Pos.x, box->Pos.y, BUTTON_PRESSED);
        const int rc = Update();
        Idle();
        return rc;
    }

    template <class T>
    int ClickOn(T* b)
    {
        return Click(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y), [&] { return Update(); });
    }

    std::vector<bool> Ticks()
    {
        std::vector<bool> t;
        for (GAME::CHEBOX_TEXT* b : {screen->Box1024x768, screen->Box1440x900, screen->Box1920x1080, screen->BoxDesktop})
            t.push_back(b && b->Ticked());
        return t;
    }
};

TEST_F(VideoModeTest, ModesOfferedAreThoseTheDesktopIsLargerThanInBothDirections)
{
    struct Case {
        int w, h;
        bool has1440, has1920;
    };
    const Case cases[] = {
        {1280, 1024, false, false}, {1440, 900, false, false}, {1600, 900, false, false},
        {1920, 1080, true, false},  {1920, 1200, true, false}, {1921, 1081, true, true},
        {2560, 1440, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w * 10000 + c.h);
        Display(c.w, c.h);
        Open();
        EXPECT_NE(screen->Box1024x768, nullptr);
        EXPECT_EQ(screen->Box1440x900 != nullptr, c.has1440);
        EXPECT_EQ(screen->Box1920x1080 != nullptr, c.has1920);
        EXPECT_EQ(screen->BoxDesktop->Text,
                  std::string(chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM) + "\n(" + std::to_string(c.w) + "x" +
                      std::to_string(c.h) + ")");
    }
}

TEST_F(VideoModeTest, EveryCaptionStandsBesideItsBox)
{
    Display(1920, 1080);
    Open();
    for (GAME::CHEBOX_TEXT* b : {screen->Box1024x768, screen->Box1440x900, screen->BoxDesktop, screen->BoxFullScreen}) {
        SCOPED_TRACE(b->Text);
        // The lines with text, as the caption draws them from its first line down.
        int first = INT_MAX, last = INT_MIN, line = 0;
        for (size_t at = 0; at <= b->Text.size(); ++line) {
            const size_t end = std::min(b->Text.find('\n', at), b->Text.size());
            if (end > at) {
                first = std::min(first, b->CaptionY() + line * comix->LineHeight);
                last = std::max(last, b->CaptionY() + line * comix->LineHeight);
            }
            at = end + 1;
        }
        EXPECT_LE(first - comix->LineHeight / 2, b->Pos.y);
        EXPECT_GE(last + comix->LineHeight / 2, b->Pos.y);
    }
}

TEST_F(VideoModeTest, EntryChoiceIsTickedAndAnUnofferedModeTicksNothing)
{
    Display(1920, 1080);
    struct Case {
        int code;
        std::vector<bool> ticks;
    };
    const Case cases[] = {
        {SCREEN_RES_1024X768, {true, false, false, false}},
        {SCREEN_RES_1440X900, {false, true, false, false}},
        {SCREEN_RES_1920X1080, {false, false, false, false}},
        {SCREEN_RES_DESKTOP, {false, false, false, true}},
        {12345, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        record.Screen = c.code;
        record.Full = true;
        Open();
        EXPECT_EQ(Ticks(), c.ticks);
        EXPECT_TRUE(screen->BoxFullScreen->Ticked());
    }
}

TEST_F(VideoModeTest, ChoicesGoIntoTheRecordAtOnceAndCancelPutsTheEntryBack)
{
    Display(2560, 1440);
    Open();
    EXPECT_EQ(Press(screen->Box1920x1080), RESULT_NONE);
    EXPECT_EQ(record.Screen, SCREEN_RES_1920X1080);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true, false}));
    // A click on the ticked box leaves it ticked.
    Press(screen->Box1920x1080);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true, false}));

    // The desktop mode ticks full screen and blocks its box.
    Press(screen->BoxDesktop);
    EXPECT_EQ(record.Screen, SCREEN_RES_DESKTOP);
    EXPECT_TRUE(record.Full);
    EXPECT_TRUE(screen->BoxFullScreen->Ticked());
    EXPECT_EQ(Press(screen->BoxFullScreen), RESULT_NONE);
    EXPECT_TRUE(screen->BoxFullScreen->Ticked());
    // A windowed size afterwards keeps full screen until its box is clicked.
    Press(screen->Box1440x900);
    EXPECT_EQ(record.Screen, SCREEN_RES_1440X900);
    EXPECT_TRUE(record.Full);
    EXPECT_EQ(Press(screen->BoxFullScreen), RESULT_FULL_SCREEN);
    EXPECT_FALSE(record.Full);

    EXPECT_EQ(ClickOn(screen->ButtonCancel), RESULT_CANCEL);
    EXPECT_EQ(record.Screen, SCREEN_RES_1024X768);
    EXPECT_FALSE(record.Full);

    Open();
    Press(screen->Box1440x900);
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), RESULT_CANCEL);
    EXPECT_EQ(record.Screen, SCREEN_RES_1024X768);
}

TEST_F(VideoModeTest, OkWithoutAChangeCloses)
{
    Display(1920, 1080);
    Open();
    // Another mode and back again is no change.
    Press(screen->Box1440x900);
    Press(screen->Box1024x768);
    EXPECT_EQ(ClickOn(screen->ButtonOk), RESULT_OK);
    EXPECT_EQ(screen->Apply, nullptr);
    Idle();
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_OK);
}

TEST_F(VideoModeTest, CountdownShowsFifteenToOneThenTheOldModeComesBack)
{
    Display(1920, 1080);
    Open();
    Press(screen->Box1440x900);
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_APPLY_VIDEO_MODE);
    ASSERT_NE(screen->Apply, nullptr);
    EXPECT_EQ(QOR::ifile.CurrentPack, nullptr);
    EXPECT_EQ(record.Screen, SCREEN_RES_1440X900);

    // Frames of 0.125 s on the engine's clock; Escape does nothing to the question.
    std::vector<int> shown{screen->Apply->SecondsShown()};
    int rc = RESULT_NONE, frames = 0;
    while (rc == RESULT_NONE && frames < 200) {
        Tick(125);
        Idle();
        Key(QOR::JVK_ESCAPE);
        rc = Update();
        ++frames;
        if (screen->Apply && shown.back() != screen->Apply->SecondsShown()) shown.push_back(screen->Apply->SecondsShown());
    }
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(rc, RESULT_APPLY_VIDEO_MODE);
    std::vector<int> expected;
    for (int s = 15; s >= 1; --s) expected.push_back(s);
    EXPECT_EQ(shown, expected);
    // The screen stays with the old choice, in the record and on the boxes.
    EXPECT_EQ(screen->Apply, nullptr);
    EXPECT_EQ(record.Screen, SCREEN_RES_1024X768);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(VideoModeTest, ConfirmationButtons)
{
    Display(1920, 1080);
    struct Case {
        bool ok;
        int code;
        int screenAfter;
    };
    for (Case c : {Case{true, RESULT_CANCEL, SCREEN_RES_1440X900}, {false, RESULT_APPLY_VIDEO_MODE, SCREEN_RES_1024X768}}) {
        SCOPED_TRACE(c.ok);
        record.Screen = SCREEN_RES_1024X768;
        Open();
        Press(screen->Box1440x900);
        ClickOn(screen->ButtonOk);
        ASSERT_NE(screen->Apply, nullptr);
        JBUTTONMAP4* b = c.ok ? screen->Apply->ButtonOk : screen->Apply->ButtonCancel;
        Tick(16);
        EXPECT_EQ(ClickOn(b), c.code);
        EXPECT_EQ(screen->Apply, nullptr);
        EXPECT_EQ(record.Screen, c.screenAfter);
    }
    // A click in the frame the time runs out keeps nothing.
    record.Screen = SCREEN_RES_1024X768;
    Open();
    Press(screen->Box1440x900);
    ClickOn(screen->ButtonOk);
    screen->Apply->Timer = 0.1f;
    Mouse(static_cast<int>(screen->Apply->ButtonOk->Pos.x), static_cast<int>(screen->Apply->ButtonOk->Pos.y),
          BUTTON_PRESSED);
    Tick(50);
    Update();
    Mouse(static_cast<int>(screen->Apply->ButtonOk->Pos.x), static_cast<int>(screen->Apply->ButtonOk->Pos.y),
          BUTTON_RELEASED);
    Tick(100);
    EXPECT_EQ(Update(), RESULT_APPLY_VIDEO_MODE);
    EXPECT_EQ(record.Screen, SCREEN_RES_1024X768);
}

} // namespace
