// Reading edited settings files: the positional rules of resource.xml, name lookup in
// config.xml and strings.xml, number rules, optional texts, wnd_name, and format texts whose
// conversions would read more than their default's arguments falling back to the default.
#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_tables.h"
#include "settings_test_util.h"

using namespace settingstest;

namespace {

class EditedFiles : public WorkFolder {
protected:
    void SetUp() override
    {
        WorkFolder::SetUp();
        SaveDefaultResource();
        SaveDefaultConfig();
        SaveDefaultStrings();
    }
    // LoadConfig with its console output kept for the test.
    std::string Load()
    {
        testing::internal::CaptureStdout();
        LoadConfig();
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(EditedFiles, FirstRootChildFeedsTheProgressFileWhateverItIs)
{
    const std::string progress = "<progress_file var=\"Progress.xml\" />\n";
    Edit("resource.xml", progress, "");
    Edit("resource.xml", "</fonts>\n", "</fonts>\n" + progress);
    Load();
    EXPECT_STREQ(C_NAME_PROGRESS_FILE, "");
    EXPECT_STREQ(chFONT_BIG, "Font_big.fnt");
    EXPECT_EQ(FONT_SPACE_EXPENSE, -8);
    EXPECT_STREQ(chCURNAME, "Cursor.png");
}

TEST_F(EditedFiles, GroupLeavesAreTakenByPosition)
{
    Edit("resource.xml", "<ok_button var=\"button_ok.png\" />\n<cancel_button var=\"button_cancel.png\" />",
         "<cancel_button var=\"button_cancel.png\" />\n<ok_button var=\"button_ok.png\" />");
    // Comments are not kept, so they shift nothing; text between leaves does.
    Edit("resource.xml", "<snow ", "<!-- note -->\n<snow ");
    Edit("resource.xml", "<x2 ", "stray text\n<x2 ");
    Load();
    EXPECT_STREQ(chBUTTON_OK, "button_cancel.png");
    EXPECT_STREQ(chBUTTON_CANCEL, "button_ok.png");
    EXPECT_STREQ(chPARTIC_SNOW_CURSOR, "1trackbar_but.png");
    EXPECT_STREQ(chX1, "x1_button.png");
    EXPECT_STREQ(chX2, "");
    EXPECT_STREQ(chX3, "x2_button.png");
    EXPECT_STREQ(chX, "x3_button.png");
}

TEST_F(EditedFiles, ShortPacksGroupLeavesLaterPacksEmpty)
{
    Edit("resource.xml", "<hi_pack var=\"DATA/hi\" />\n<mid_pack var=\"DATA/mid\" />\n", "");
    Load();
    EXPECT_STREQ(C_NAME_PACK_MUSIC, "DATA/music");
    EXPECT_STREQ(C_NAME_PACK_IMAGE_SMAL, "DATA/low");

    Edit("resource.xml", "<music_pack var=\"DATA/music\" />\n<pre_pack var=\"DATA/pre\" />\n<low_pack var=\"DATA/low\" />\n",
         "");
    Load();
    EXPECT_STREQ(C_NAME_PACK_FONTS, "DATA/fonts");
    EXPECT_STREQ(C_NAME_PACK_MUSIC, "");
    EXPECT_STREQ(C_NAME_PACK_IMAGE_PREV, "");
    EXPECT_STREQ(C_NAME_PACK_IMAGE_SMAL, "");
}

TEST_F(EditedFiles, EleventhMainScreenLeafIsShownWithItsLength)
{
    Edit("resource.xml", "\"left_corner.png\"", "\"угол.png\"");
    const std::string out = Load();
    EXPECT_NE(out.find("\nугол.png  12\n"), std::string::npos) << out;
    EXPECT_STREQ(chMAIN_MENU_LEFT_CORNER, "угол.png");
}

TEST_F(EditedFiles, NumbersAreDecimalOnlyAndClamped)
{
    Edit("resource.xml", "space=\"-6\"", "space=\"0x10\"");
    Edit("config.xml", "var=\"-13744777\"", "var=\"4281222519\"");
    Edit("config.xml", "<max_save var=\"150\"", "<max_save var=\"-99999999999\"");
    Edit("config.xml", "<white_splain_extra var=\"70\"", "<white_splain_extra var=\" +42px\"");
    Edit("config.xml", "<color_background_3 var=\"-1\"", "<color_background_3 var=\"0xFFFFFFFF\"");
    Edit("config.xml", "var=\"0.45\"", "var=\"0x1p3\"");
    Edit("config.xml", "var=\"1.3\"", "var=\"2.5e1cm\"");
    Load();
    EXPECT_EQ(FONT_SPACE_SMALL, 0);
    EXPECT_EQ(C_FONT_MAIN_COLOR, 0x7FFFFFFF);
    EXPECT_EQ(C_MAX_SAVES, (int)0x80000000);
    EXPECT_EQ(C_WHITE_SPLAIN_EXTRA, 42);
    EXPECT_EQ(C_COLOR_BACKGROUND_3, 0);
    EXPECT_EQ(BUTTONSOKANDCANCELINDENTY, 0.0f);
    EXPECT_FLOAT_EQ(C_FRAMES_EXTRA_BOUNDBOX, 25.0f);
}

TEST_F(EditedFiles, ConfigIsReadByNameWithMissingKeysZero)
{
    // Move the trophy group before the root keys, drop one key, change two thresholds.
    std::string text = ReadBytes("config.xml");
    const size_t from = text.find("\t<trofy>"), to = text.find("</config>");
    std::string trofy = text.substr(from, to - from);
    text.erase(from, to - from);
    text.insert(text.find("\t<white_splain_extra"), trofy);
    WriteBytes("config.xml", text);
    Edit("config.xml", "<inconstancy_4 var=\"20\"", "<inconstancy_4 var=\"21\"");
    Edit("config.xml", "<meditation_4 var=\"180000\"", "<meditation_4 var=\"7\"");
    Edit("config.xml", "\t\t<sage_2 var=\"10\" />\n", "");
    Edit("config.xml", "<config>", "<config>\n\t<product var=\"Пазлы\" />\n\t<company var=\"Studio\" />");
    Load();
    EXPECT_EQ(BICH_3, 10);
    EXPECT_EQ(BICH_4, 21);
    EXPECT_EQ(MEDITATION_3, 36000);
    EXPECT_EQ(MEDITATION_4, 7);
    EXPECT_EQ(SAGE_1, 5);
    EXPECT_EQ(SAGE_2, 0);
    EXPECT_EQ(C_WHITE_SPLAIN_EXTRA, 70);
    EXPECT_FLOAT_EQ(SIZEOFFRAMESINBOOKPSNT, 0.6f);
    EXPECT_STREQ(chTEXT_PRODUCT_NAME, "Пазлы");
    EXPECT_STREQ(chTEXT_COMPANY_NAME, "Studio");
}

TEST_F(EditedFiles, VideoModeCountdownIsBounded)
{
    const struct {
        const char* text;
        float seconds;
    } cases[] = {{"1", 1}, {"600", 600}, {"42.5", 42.5f}, {"0", 15}, {"-3", 15}, {"0.5", 15}, {"601", 15},
                 {"2147483648", 15}, {"1e30", 15}, {"", 15}};
    std::string current = "15";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Edit("config.xml", "<time_for_reset_video_mode var=\"" + current + "\"",
             std::string("<time_for_reset_video_mode var=\"") + c.text + "\"");
        current = c.text;
        const std::string out = Load();
        EXPECT_FLOAT_EQ(C_TIME_FOR_RESET_VIDEO_MODE, c.seconds);
        EXPECT_EQ(out.find("time_for_reset_video_mode") != std::string::npos, c.seconds == 15.0f) << out;
    }
}

TEST_F(EditedFiles, FontSpacingIsBounded)
{
    Edit("resource.xml", "space=\"-8\"", "space=\"2147483647\"");
    Edit("resource.xml", "space=\"-6\"", "space=\"-99999\"");
    Load();
    EXPECT_EQ(FONT_SPACE_BIG, GAME::kMaxFontSpacing);
    EXPECT_EQ(FONT_SPACE_SMALL, -GAME::kMaxFontSpacing);
    EXPECT_EQ(FONT_SPACE_EXPENSE, -8);
}

TEST_F(EditedFiles, OptionalStringsAndWindowName)
{
    static std::string named;
    named = "(not called)";
    GAME::WindowNameHook = [](const char* name) { named = name; };
    Edit("strings.xml", "</strings>",
         "\t<copyright_title var=\"100% &lt;free&gt; %s\" x=\"-100\" y=\"-20\" />\n"
         "\t<game_fast_collector var=\"Быстро\" />\n\t<wnd_name value=\"Окно\" />\n</strings>");
    Edit("strings.xml", "\t<exit_game var=\"Выйти?\" />\n", "");
    Load();
    GAME::WindowNameHook = nullptr;
    EXPECT_EQ(named, "Окно");
    ASSERT_NE(chTEXT_COPYRIGHT2, nullptr);
    EXPECT_STREQ(chTEXT_COPYRIGHT2, "100% <free> %s");
    EXPECT_EQ(COPYRIGHT_TITLE_POS_X, -100);
    EXPECT_EQ(COPYRIGHT_TITLE_POS_Y, -20);
    EXPECT_EQ(chTEXT_COPYRIGHT1, nullptr);
    EXPECT_EQ(COPYRIGHT_POS_X, 0);
    EXPECT_STREQ(chTEXT_SETTINGS_GAME_FAST_COLLECTOR, "Быстро");
    EXPECT_STREQ(chTEXT_EXIT_GAME, "");

    // A copyright line without its numbers keeps them 0.
    Edit("strings.xml", "\t<copyright_title", "\t<copyright1 var=\"(c)\" />\n\t<copyright_title");
    Edit("strings.xml", " x=\"-100\" y=\"-20\"", "");
    Load();
    EXPECT_STREQ(chTEXT_COPYRIGHT1, "(c)");
    EXPECT_EQ(COPYRIGHT_TITLE_POS_X, 0);
}

struct FormatCase {
    const char* element;
    const char* text;
    bool kept;
};

TEST_F(EditedFiles, FormatTextsMayReadOnlyTheDefaultsArguments)
{
    const FormatCase cases[] = {
        {"main_header", "Привет, %s! 100%%", true},
        {"main_header", "%s %s", false},
        {"main_header", "%i", false},
        {"main_header", "%n", false},
        {"main_header", "%1$s", false},
        {"main_header", "%ls", false},
        {"main_header", "Добро пожаловать!", true},
        {"main_header", "", true},
        {"main_header", "cut %", false},
        {"score_up", "очки %5d", true},
        {"score_up", "очки %s", false},
        {"score_up", "%i %i", false},
        {"score_board_item_time", "%0*d:%0*d", true},
        {"score_board_item_time", "%0*i", true},
        // Only safety is judged: this reads the first width and the minutes.
        {"score_board_item_time", "%02i:%02i", true},
        {"score_board_item_time", "%0*i:%0*i:%0*i", false},
        {"change_screen_count", "%.*i", false},
        {"change_screen_distort", "%+i %%", true},
        // A huge width or precision would make every formatting of the text slow.
        {"score_up", "%999999999i", false},
        {"score_up", "%.100d", false},
        {"score_up", "%99d", true},
        {"main_header", "%.99s", true},
        {"main_header", "%0000000000000000100s", false},
    };
    const std::string original = ReadBytes("strings.xml");
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " = " + c.text);
        WriteBytes("strings.xml", original);
        std::string text = ReadBytes("strings.xml");
        const std::string open = std::string("\t<") + c.element + " var=\"";
        const size_t at = text.find(open) + open.size();
        text.replace(at, text.find('"', at) - at, c.text);
        WriteBytes("strings.xml", text);
        const std::string out = Load();
        char* const* global = std::string(c.element) == "main_header"             ? &chTEXT_MAIN_HEADER
                              : std::string(c.element) == "score_up"              ? &chTEXT_PUZZLE_SCORE_UP
                              : std::string(c.element) == "score_board_item_time" ? &chTEXT_SCORE_BOARD_ITEM_TIME
                              : std::string(c.element) == "change_screen_count"   ? &chTEXT_IMG_CHANGE_SCREEN_COUNT
                                                                                  : &chTEXT_IMG_CHANGE_SCREEN_DISTORT;
        const bool reported = out.find(std::string("the text of ") + c.element) != std::string::npos;
        EXPECT_EQ(reported, !c.kept) << out;
        if (c.kept) {
            EXPECT_STREQ(*global, c.text);
        } else {
            EXPECT_STRNE(*global, c.text);
            EXPECT_NE(std::string(*global).find('%'), std::string::npos);
        }
    }
}

TEST_F(EditedFiles, AbsentFormatKeyIsEmptyAndVerbatimTextsMayHoldPercents)
{
    Edit("strings.xml", "\t<score_up var=\"счёт: %i\" />\n", "");
    Edit("strings.xml", "\"Настройки\" />\n\t<game_music", "\"50% %s %n\" />\n\t<game_music");
    const std::string out = Load();
    EXPECT_EQ(out.find("the text of"), std::string::npos);
    EXPECT_STREQ(chTEXT_PUZZLE_SCORE_UP, "");
    EXPECT_STREQ(chTEXT_SETTINGS_GAME_HEADER, "50% %s %n");
}

} // namespace
