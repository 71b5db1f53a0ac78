// The settings menu and the credits screen: the code of every widget, button and key, the
// copies written only on OK, one report a frame, the sub-screens taking the frame (and the
// keys) while open, and the layout again after a mode change.
#include <memory>

#include "GAME/screens/authors.h"
#include "GAME/screens/settings_menu.h"
#include "GAME/screens/video_mode.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/file/file.h"
#include "ST/font/font.h"
#include "ST/widget/widget.h"
#include "screens_fixture.h"

namespace {

using screens_test::ScreensTest;

class SettingsMenuTest : public ScreensTest {
protected:
    GAME::PUZZLE_PLAYER_PROFILE record;
    std::unique_ptr<GAME::PUZZLE_SETTINGS> menu;

    void SetUp() override
    {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        record.SetDefaults(QOR::JENUM::SCREEN_RES_1024X768, false);
        record.MusicVolume = 0.5f;
        record.SoundVolume = 0.299f;
        record.Cursor = true;
        record.FastCollector = false;
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
        QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
        menu = std::make_unique<GAME::PUZZLE_SETTINGS>("a", "b", chPTNS_GM_SLIDER, chPTNS_GM_CHBOX, "c", "d", comix,
                                                       &record);
    }

    int Update(int message = 0) { return menu->Update(message, 0); }

    template <class T>
    int ClickOn(T* widget)
    {
        return Click(static_cast<int>(widget->Pos.x), static_cast<int>(widget->Pos.y), [&] { return Update(); });
    }

    // A press on a check box is its click.
    int Press(JSPRITE* box)
    {
        Mouse(static_cast<int>(box->Pos.x), static_cast<int>(box->Pos.y), QOR::JENUM::BUTTON_PRESSED);
        return Update();
    }
};

TEST_F(SettingsMenuTest, StartsFromTheRecordWithWholePercentsAndThePackCleared)
{
    EXPECT_EQ(QOR::ifile.CurrentPack, nullptr);
    EXPECT_EQ(menu->SliderMusic->GetValue(), 50);
    EXPECT_EQ(menu->SliderSound->GetValue(), 29);
    EXPECT_EQ(menu->BoxCursor->GetState(), 1);
    EXPECT_EQ(menu->BoxFastCollector->GetState(), 0);
    EXPECT_EQ(menu->Pos.x, 512);
    EXPECT_EQ(menu->Pos.y, 384);
}

TEST_F(SettingsMenuTest, EachWidgetReportsItsCodeAndOnlyOkWritesTheRecord)
{
    EXPECT_EQ(ClickOn(menu->SliderMusic->ButtonPlus), RESULT_MUSIC);
    EXPECT_FLOAT_EQ(menu->GetMusicVolume(), 0.51f);
    EXPECT_EQ(ClickOn(menu->SliderSound->ButtonMinus), RESULT_SOUND);
    EXPECT_FLOAT_EQ(menu->GetSoundVolume(), 0.28f);
    EXPECT_EQ(Press(menu->BoxCursor), RESULT_CURSOR);
    EXPECT_FALSE(menu->GetCursorState());
    Idle();
    Update();
    EXPECT_EQ(Press(menu->BoxFastCollector), RESULT_FAST_COLLECTOR);
    EXPECT_TRUE(menu->FastCollector);
    // Nothing reached the record yet.
    EXPECT_FLOAT_EQ(record.MusicVolume, 0.5f);
    EXPECT_TRUE(record.Cursor);

    Idle();
    Update();
    EXPECT_EQ(ClickOn(menu->ButtonOk), RESULT_OK);
    EXPECT_FLOAT_EQ(record.MusicVolume, 0.51f);
    EXPECT_FLOAT_EQ(record.SoundVolume, 0.28f);
    EXPECT_FALSE(record.Cursor);
    EXPECT_TRUE(record.FastCollector);
}

TEST_F(SettingsMenuTest, CancelAndKeysLeaveTheRecordAlone)
{
    struct Case {
        bool key;
        int vk;
        int code;
    };
    for (Case c : {Case{false, 0, RESULT_CANCEL}, {true, QOR::JVK_ESCAPE, RESULT_CANCEL}, {true, QOR::JVK_RETURN, RESULT_OK}}) {
        SCOPED_TRACE(c.vk);
        ClickOn(menu->SliderMusic->ButtonMinus);
        Idle();
        int rc;
        if (c.key) {
            Key(c.vk);
            rc = Update();
        } else {
            rc = ClickOn(menu->ButtonCancel);
        }
        EXPECT_EQ(rc, c.code);
        EXPECT_FLOAT_EQ(record.MusicVolume, c.code == RESULT_OK ? menu->GetMusicVolume() : 0.5f);
        record.MusicVolume = 0.5f;
    }
}

TEST_F(SettingsMenuTest, EnterInTheFrameOfAWidgetReportIsNotSeen)
{
    Mouse(static_cast<int>(menu->BoxCursor->Pos.x), static_cast<int>(menu->BoxCursor->Pos.y),
          QOR::JENUM::BUTTON_PRESSED);
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_CURSOR);
    EXPECT_TRUE(record.Cursor);
}

TEST_F(SettingsMenuTest, VideoModeScreenTakesTheFrameAndTheKeys)
{
    EXPECT_EQ(ClickOn(menu->ButtonResolution), RESULT_NONE);
    ASSERT_NE(menu->Resolution, nullptr);
    EXPECT_EQ(QOR::ifile.CurrentPack, nullptr);
    // Escape closes only the video-mode screen.
    Idle();
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), RESULT_NONE);
    EXPECT_EQ(menu->Resolution, nullptr);
    // Enter without a change closes it too; the menu stays.
    ClickOn(menu->ButtonResolution);
    Idle();
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_NONE);
    EXPECT_EQ(menu->Resolution, nullptr);
    // The full-screen box's code is passed on to the hub.
    ClickOn(menu->ButtonResolution);
    GAME::CHEBOX_TEXT* full = menu->Resolution->BoxFullScreen;
    EXPECT_EQ(Press(full->Box), RESULT_FULL_SCREEN);
    EXPECT_TRUE(record.Full);
}

TEST_F(SettingsMenuTest, CreditsCloseOnEnterAndTheMenuStays)
{
    EXPECT_EQ(ClickOn(menu->ButtonAuthors), RESULT_NONE);
    ASSERT_NE(menu->Authors, nullptr);
    Idle();
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), RESULT_NONE);
    EXPECT_NE(menu->Authors, nullptr);
    Idle();
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_NONE);
    EXPECT_EQ(menu->Authors, nullptr);
    // The credits' OK button closes them as well.
    ClickOn(menu->ButtonAuthors);
    EXPECT_EQ(ClickOn(menu->Authors->ButtonOk), RESULT_NONE);
    EXPECT_EQ(menu->Authors, nullptr);
}

TEST_F(SettingsMenuTest, CreditsKeepTheManagerBelowTheLastProgrammer)
{
    ClickOn(menu->ButtonAuthors);
    ASSERT_NE(menu->Authors, nullptr);
    const int L = comix->LineHeight;
    const int lastName = menu->Authors->ProgrammersY() + comix->GetStringHeight(chTEXT_AUTHORS_PROGRAMMER_NAME) - L;
    // An empty line between, as between the names.
    EXPECT_GE(menu->Authors->ManagerY() - L / 2, lastName + L / 2 + L) << "the last programmer runs into the caption";
    // The manager's name below its caption stays on the window's paper, above OK.
    EXPECT_LT(menu->Authors->ManagerY() + 25 + L / 2,
              menu->Authors->ButtonOk->Pos.y - menu->Authors->ButtonOk->ImageSize.y / 2);
}

TEST_F(SettingsMenuTest, ResetMessageLaysOutTheMenuAndTheOpenVideoModeScreen)
{
    ClickOn(menu->ButtonResolution);
    ASSERT_NE(menu->Resolution, nullptr);
    screendemo::SetMode(1440, 900);
    Idle();
    Update(UPDATE_MSG_RESET);
    EXPECT_EQ(menu->Pos.x, 720);
    EXPECT_EQ(menu->Pos.y, 450);
    EXPECT_EQ(menu->Resolution->Pos.x, 720);
    EXPECT_EQ(menu->Resolution->BoxFullScreen->Pos.x, 720 - 250);
    EXPECT_EQ(menu->SliderMusic->PosX, 720 - 50);
}

TEST_F(SettingsMenuTest, DrawsTheDimmingAndOnlyAnOpenSubScreen)
{
    const int x = static_cast<int>(menu->ButtonResolution->Pos.x), y = static_cast<int>(menu->ButtonResolution->Pos.y);
    auto pixel = [&](int px, int py) {
        std::vector<uint32_t> f = screendemo::Frame([] {}, [&] { menu->Render(0); });
        return f.empty() ? 0u : f[static_cast<size_t>(py) * 1024 + px];
    };
    const uint32_t clear = screendemo::Frame([] {}, [] {})[5];
    EXPECT_NE(pixel(5, 5), clear);
    const uint32_t plain = pixel(x, y);
    ClickOn(menu->ButtonAuthors);
    EXPECT_NE(pixel(x, y), plain);
}

} // namespace
