// The in-game options: the swatch selected for the record's colour, a swatch choice (left or
// right press) reported before anything else, the copies written only on OK, the codes of the
// widgets and keys, and the swatches drawn in their colours.
#include <memory>

#include "GAME/screens/game_options.h"
#include "GAME/settings/game_codes.h"
#include "GAME/settings/settings_globals.h"
#include "ST/file/file.h"
#include "ST/widget/widget.h"
#include "screens_fixture.h"
#include "support/gl_fixture.h"

namespace {

using screens_test::ScreensTest;

class GameOptionsTest : public ScreensTest {
protected:
    GAME::PUZZLE_PLAYER_PROFILE record;
    std::unique_ptr<GAME::PUZZLE_OPTIONS_GAME> options;

    void SetUp() override
    {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        record.SetDefaults(QOR::JENUM::SCREEN_RES_1024X768, false);
        Open();
    }

    void Open()
    {
        options.reset();
        QOR::ifile.ZipSetCurrentPack(C_NAME_PACK_GUI);
        QOR::ifile.ZipSetCurrentPass(C_PAS_GUI);
        options = std::make_unique<GAME::PUZZLE_OPTIONS_GAME>(&record);
        QOR::ifile.ZipSetCurrentPack(nullptr);
        QOR::ifile.ZipSetCurrentPass(nullptr);
    }

    int Update() { return options->Update(0, 0); }

    JBUTTON* Swatch(int i) { return options->ColorChoice->Swatch[i]; }

    int PressSwatch(int i, bool right = false)
    {
        Mouse(static_cast<int>(Swatch(i)->Pos.x), static_cast<int>(Swatch(i)->Pos.y), right ? 0 : 1);
        if (right) Game->GetInput()->RkmCount = 1;
        const int rc = Update();
        Idle();
        return rc;
    }

    template <class T>
    int ClickOn(T* b)
    {
        return Click(static_cast<int>(b->Pos.x), static_cast<int>(b->Pos.y), [&] { return Update(); });
    }
};

TEST_F(GameOptionsTest, RecordColourPicksItsSwatchAndAnUnknownOneKeepsItsValue)
{
    // The record's default white is the fourth configured colour.
    EXPECT_EQ(options->ColorChoice->Selected, 3);
    EXPECT_EQ(options->ColorChoice->Swatch[2]->Pos.x, 512 - 50 + 190);
    record.Color = static_cast<int>(0xFF123456u);
    Open();
    EXPECT_EQ(options->ColorChoice->Selected, 0);
    EXPECT_EQ(options->GetColor(), static_cast<int>(0xFF123456u));
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_OK);
    EXPECT_EQ(record.Color, static_cast<int>(0xFF123456u));
}

TEST_F(GameOptionsTest, ASwatchLeftOrRightIsChosenAndOnlyOkKeepsIt)
{
    EXPECT_EQ(PressSwatch(1, true), RESULT_COLOR);
    EXPECT_EQ(options->GetColor(), C_COLOR_BACKGROUND_1);
    EXPECT_EQ(options->ColorChoice->Selected, 1);
    // Enter in the frame a swatch reports is not seen.
    Mouse(static_cast<int>(Swatch(2)->Pos.x), static_cast<int>(Swatch(2)->Pos.y), 1);
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_COLOR);
    EXPECT_EQ(options->GetColor(), C_COLOR_BACKGROUND_2);
    EXPECT_EQ(record.Color, static_cast<int>(0xFFFFFFFFu));
    Idle();
    EXPECT_EQ(ClickOn(options->ButtonCancel), RESULT_CANCEL);
    EXPECT_EQ(record.Color, static_cast<int>(0xFFFFFFFFu));

    Open();
    PressSwatch(0);
    EXPECT_EQ(ClickOn(options->ButtonOk), RESULT_OK);
    EXPECT_EQ(record.Color, C_COLOR_BACKGROUND_0);
}

TEST_F(GameOptionsTest, WidgetsAndKeysGiveTheirCodes)
{
    EXPECT_EQ(ClickOn(options->SliderMusic->ButtonPlus), RESULT_MUSIC);
    EXPECT_FLOAT_EQ(options->GetMusicVolume(), 0.31f);
    EXPECT_EQ(ClickOn(options->SliderSound->ButtonMinus), RESULT_SOUND);
    EXPECT_FLOAT_EQ(options->GetSoundVolume(), 0.29f);
    Mouse(static_cast<int>(options->BoxCursor->Pos.x), static_cast<int>(options->BoxCursor->Pos.y), 1);
    EXPECT_EQ(Update(), RESULT_CURSOR);
    EXPECT_FALSE(options->GetCursorState());
    Idle();
    Key(QOR::JVK_ESCAPE);
    EXPECT_EQ(Update(), RESULT_CANCEL);
    EXPECT_TRUE(record.Cursor);
    EXPECT_FLOAT_EQ(record.MusicVolume, 0.3f);
    Idle();
    Key(QOR::JVK_RETURN);
    EXPECT_EQ(Update(), RESULT_OK);
    EXPECT_FALSE(record.Cursor);
    EXPECT_FLOAT_EQ(record.MusicVolume, 0.31f);
    EXPECT_FLOAT_EQ(record.SoundVolume, 0.29f);
}

TEST_F(GameOptionsTest, SwatchesShowTheirColours)
{
    std::vector<uint32_t> px = screendemo::Frame([] {}, [&] { options->Render(0); });
    ASSERT_FALSE(px.empty());
    auto at = [&](int i) {
        return px[static_cast<size_t>(Swatch(i)->Pos.y) * 1024 + static_cast<size_t>(Swatch(i)->Pos.x)];
    };
    using testsupport::ChannelB;
    using testsupport::ChannelG;
    using testsupport::ChannelR;
    // Pink, green, blue and white faces.
    EXPECT_GT(ChannelR(at(0)), ChannelB(at(0)) + 20);
    EXPECT_GT(ChannelG(at(1)), ChannelR(at(1)) + 20);
    EXPECT_GT(ChannelB(at(2)), ChannelR(at(2)) + 40);
    EXPECT_GT(ChannelR(at(3)), 200);
    EXPECT_GT(ChannelB(at(3)), 200);
}

} // namespace
