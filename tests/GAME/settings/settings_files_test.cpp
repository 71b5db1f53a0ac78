// A fresh start: the three default files are written byte for byte (byte-order mark only on
// resource.xml, tab indentation on the other two, "%g" floats, escaped tabs and line breaks,
// raw UTF-8) and read back into the globals; existing files are never rewritten.
#include <cstring>

#include "GAME/settings/settings.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/settings_tables.h"
#include "settings_test_util.h"

using namespace settingstest;
using GAME::SettingKind;
using GAME::SettingRow;

namespace {

std::string Escaped(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#09;"; break;
        case '\n': out += "&#10;"; break;
        default: out += c;
        }
    }
    return out;
}

// The default file as the tables describe it, built line by line without the XML library.
std::string Golden(const std::vector<SettingRow>& rows, const char* root, bool indent)
{
    const std::string tab = indent ? "\t" : "";
    std::string out = std::string("<?xml version=\"1.0\"?>\n<") + root + ">\n";
    std::string group, element, line;
    auto flushElement = [&] {
        if (!element.empty()) out += line + " />\n";
        element.clear();
    };
    for (const SettingRow& r : rows) {
        if (!r.Written()) continue;
        std::string g = r.group ? r.group : "";
        if (g != group || r.element != element) flushElement();
        if (g != group) {
            if (!group.empty()) out += tab + "</" + group + ">\n";
            if (!g.empty()) out += tab + "<" + g + ">\n";
            group = g;
        }
        if (element.empty()) {
            element = r.element;
            line = tab + (g.empty() ? "" : tab) + "<" + element;
        }
        std::string value;
        if (r.kind == SettingKind::Text) value = Escaped(r.text);
        else if (r.kind == SettingKind::Int) value = std::to_string((int)r.number);
        else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", r.number);
            value = buf;
        }
        line += std::string(" ") + r.attribute + "=\"" + value + "\"";
    }
    flushElement();
    if (!group.empty()) out += tab + "</" + group + ">\n";
    return out + "</" + root + ">\n";
}

const std::string kBom = "\xEF\xBB\xBF";

bool Contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

using FreshStart = WorkFolder;

TEST_F(FreshStart, ResourceFileHasMarkNoIndentAndEveryDefault)
{
    SaveDefaultResource();
    const std::string bytes = ReadBytes("resource.xml");
    EXPECT_EQ(bytes.substr(0, 3), kBom);
    const std::string head = "<?xml version=\"1.0\"?>\n<resource>\n<progress_file var=\"Progress.xml\" />\n"
                             "<fonts>\n<big_font var=\"Font_big.fnt\" space=\"-8\" />\n"
                             "<font var=\"PuzzleComix.fnt\" space=\"-6\" />\n";
    EXPECT_EQ(bytes.substr(3, head.size()), head);
    EXPECT_TRUE(Contains(bytes, "\n<mid_pack var=\"DATA/mid\" />\n</packs>\n<main_screen>\n"));
    EXPECT_TRUE(Contains(bytes, "\n</particle>\n<cursor var=\"Cursor.png\" />\n<gallery_button "));
    EXPECT_TRUE(Contains(bytes, "<lord var=\"trofi_povelitel.png\" />"));
    EXPECT_TRUE(Contains(bytes, "\n<tools_off var=\"tools_off.ogg\" />\n</sound>\n</resource>\n"));
    EXPECT_FALSE(Contains(bytes, "\t"));
    EXPECT_EQ(bytes, kBom + Golden(GAME::ResourceRows(), "resource", false));
}

TEST_F(FreshStart, ConfigFileIsTabIndentedWithPrintfFloats)
{
    SaveDefaultConfig();
    const std::string bytes = ReadBytes("config.xml");
    const std::string head = "<?xml version=\"1.0\"?>\n<config>\n\t<white_splain_extra var=\"70\" />\n"
                             "\t<font_main_color var=\"-13744777\" />\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_TRUE(Contains(bytes, "\t<button_sokand_cancel_identy var=\"0.45\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<time_for_reset_video_mode var=\"15\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<time_for_show_hint_frame_choise var=\"0.3\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<book>\n\t\t<max_frame_rotation var=\"0\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t\t<frames_extra_boundbox var=\"1.3\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t\t<sage_6 var=\"100\" />\n\t</trofy>\n</config>\n"));
    EXPECT_FALSE(Contains(bytes, "product"));
    EXPECT_FALSE(Contains(bytes, "company"));
    EXPECT_EQ(bytes, Golden(GAME::ConfigRows(), "config", true));
}

TEST_F(FreshStart, StringsFileKeepsUtf8AndEscapesTabsAndBreaks)
{
    SaveDefaultStrings();
    const std::string bytes = ReadBytes("strings.xml");
    const std::string head = "<?xml version=\"1.0\"?>\n<strings>\n\t<main_header ";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // "Добро пожаловать, %s !" as raw UTF-8 bytes.
    EXPECT_TRUE(Contains(bytes, "\t<main_header var=\"\xD0\x94\xD0\xBE\xD0\xB1\xD1\x80\xD0\xBE "
                                "\xD0\xBF\xD0\xBE\xD0\xB6\xD0\xB0\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C, %s !\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<score_board_item_time var=\"Время:&#09;&#09;%0*i:%0*i\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<dialog_select_resolution_system var=\"&#10;(системное)\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<frame_compleat var=\"&#10;Собрано:&#09;&#09;&#09;%i%%\" />\n"));
    EXPECT_TRUE(Contains(bytes, "\t<fs1 var=\"DATA/logo1r.png\" />\n\t<fs2 var=\"DATA/logo2r.png\" />\n</strings>\n"));
    EXPECT_FALSE(Contains(bytes, "game_fast_collector"));
    EXPECT_FALSE(Contains(bytes, "copyright"));
    EXPECT_EQ(bytes, Golden(GAME::StringRows(), "strings", true));
}

// Catches a misspelt element, a wrong default or a moved row in the tables themselves: the
// fixtures were written from the file format, not from the tables.
TEST_F(FreshStart, DefaultFilesMatchTheFixturesByteForByte)
{
    const struct {
        const char* file;
        void (*save)();
    } cases[] = {
        {"resource.xml", SaveDefaultResource},
        {"config.xml", SaveDefaultConfig},
        {"strings.xml", SaveDefaultStrings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing::internal::CaptureStdout();
        c.save();
        testing::internal::GetCapturedStdout();
        const std::string golden = ReadBytes(std::string(SETTINGS_GOLDEN_DIR "/") + c.file);
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(ReadBytes(c.file), golden);
    }
}

TEST_F(FreshStart, TablesHoldTheDocumentedCounts)
{
    auto countWritten = [](const std::vector<SettingRow>& rows, const char* group) {
        int n = 0;
        const char* last = nullptr;
        for (const SettingRow& r : rows) {
            if (!r.Written() || (group ? !r.group || std::strcmp(r.group, group) : r.group != nullptr)) continue;
            if (!last || std::strcmp(last, r.element)) ++n;
            last = r.element;
        }
        return n;
    };
    EXPECT_EQ(countWritten(GAME::ResourceRows(), "sound"), 27);
    EXPECT_EQ(countWritten(GAME::ResourceRows(), "packs"), 14);
    EXPECT_EQ(countWritten(GAME::ResourceRows(), "main_screen"), 18);
    EXPECT_EQ(countWritten(GAME::ConfigRows(), nullptr), 14);
    EXPECT_EQ(countWritten(GAME::ConfigRows(), "trofy"), 26);
    EXPECT_EQ(countWritten(GAME::StringRows(), nullptr), 98);
}

TEST_F(FreshStart, LoadConfigWritesMissingFilesAndReadsEveryDefault)
{
    testing::internal::CaptureStdout();
    LoadConfig();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "RESOURCE LOADING...\nSAVE_DEFAULT_RESOURCE ...\n" + fs::current_path().string() +
                       "\nSAVE_DEFAULT_RESOURCE   OK\nleft_corner.png  15\nload config...\nload strings...\n"
                       "RESOURCE LOADING   OK\n");
    for (const char* f : {"resource.xml", "config.xml", "strings.xml"}) EXPECT_TRUE(fs::exists(f)) << f;

    for (const auto* rows : {&GAME::ResourceRows(), &GAME::ConfigRows(), &GAME::StringRows()}) {
        for (const SettingRow& r : *rows) {
            if (!r.target) continue;
            SCOPED_TRACE(r.global);
            if (r.kind == SettingKind::Text) {
                const char* v = *static_cast<char**>(r.target);
                if (r.flags & GAME::kSettingOptional) {
                    EXPECT_EQ(v, nullptr);
                } else {
                    ASSERT_NE(v, nullptr);
                    EXPECT_STREQ(v, r.text);
                }
            } else if (r.kind == SettingKind::Int) {
                EXPECT_EQ(*static_cast<int*>(r.target), (int)r.number);
            } else {
                EXPECT_EQ(*static_cast<float*>(r.target), (float)r.number);
            }
        }
    }
    // A few by hand, in case a table row points at the wrong global.
    EXPECT_STREQ(chBUTTON_OK, "button_ok.png");
    EXPECT_STREQ(C_NAME_PACK_MUSIC, "DATA/music");
    EXPECT_STREQ(chSND_BACK_2, "game_02.ogg");
    EXPECT_STREQ(chBOOK_5_3, "5-3.png");
    EXPECT_EQ(FONT_SPACE_SMALL, -6);
    EXPECT_EQ(C_FONT_MAIN_COLOR, (int)0xFF2E4577);
    EXPECT_EQ(BLACK_TRANSLUVENT, (int)0x99000010);
    EXPECT_FLOAT_EQ(BUTTONSOKANDCANCELINDENTY, 0.45f);
    EXPECT_FLOAT_EQ(BOOKOPTSIZEDRY, 0.85f);
    EXPECT_EQ(BICH_4, 20);
    EXPECT_EQ(MEDITATION_4, 180000);
    EXPECT_STREQ(chTEXT_PRODUCT_NAME, "");
    EXPECT_STREQ(chTEXT_COMPANY_NAME, "");
    EXPECT_STREQ(chTEXT_SETTINGS_GAME_FAST_COLLECTOR, "");
    EXPECT_STREQ(chTEXT_SCORE_BOARD_ITEM_SCORE, "Очки:\t\t\t%i");
    EXPECT_STREQ(chTEXT_FAQ_MOUSE_ROTATION, "Для поворота элемента\nиспользуйте правую\nкнопку мыши.");
    EXPECT_EQ(chTEXT_COPYRIGHT1, nullptr);
    EXPECT_EQ(chTEXT_COPYRIGHT2, nullptr);
    EXPECT_STREQ(C_NAME_PACK_EDITION, "DATA/editions");
}

TEST_F(FreshStart, ExistingFilesAreReadAndNeverRewritten)
{
    LoadConfig();
    Edit("resource.xml", "\"button_ok.png\"", "\"mine.png\"");
    Edit("config.xml", "<white_splain_extra var=\"70\"", "<white_splain_extra var=\"9\"");
    const std::string resource = ReadBytes("resource.xml"), config = ReadBytes("config.xml");

    testing::internal::CaptureStdout();
    LoadConfig();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(Contains(out, "SAVE_DEFAULT_RESOURCE"));
    EXPECT_EQ(ReadBytes("resource.xml"), resource);
    EXPECT_EQ(ReadBytes("config.xml"), config);
    EXPECT_STREQ(chBUTTON_OK, "mine.png");
    EXPECT_EQ(C_WHITE_SPLAIN_EXTRA, 9);
    EXPECT_EQ(C_MAX_SAVES, 150);
}

// Every global at its default, as a fresh start reads them.
void ExpectDefaults()
{
    EXPECT_STREQ(chBUTTON_OK, "button_ok.png");
    EXPECT_STREQ(C_NAME_PACK_MENU, "DATA/menu");
    EXPECT_EQ(C_MAX_SAVES, 150);
    EXPECT_FLOAT_EQ(C_TIME_FOR_RESET_VIDEO_MODE, 15.0f);
    EXPECT_EQ(SAGE_1, 5);
    ASSERT_NE(chTEXT_MAIN_HEADER, nullptr);
    EXPECT_NE(std::strlen(chTEXT_MAIN_HEADER), 0u);
}

TEST_F(FreshStart, DamagedFilesAreKeptBesideAndReplacedByTheDefaults)
{
    LoadConfig();
    const std::string fresh[] = {ReadBytes("resource.xml"), ReadBytes("config.xml"), ReadBytes("strings.xml")};
    const char* files[] = {"resource.xml", "config.xml", "strings.xml"};
    for (int i = 0; i < 3; ++i) {
        for (const std::string& damaged : {std::string(), fresh[i].substr(0, fresh[i].size() / 2), std::string("\0\1<", 3)}) {
            SCOPED_TRACE(std::string(files[i]) + " of " + std::to_string(damaged.size()) + " bytes");
            WriteBytes(files[i], damaged);
            testing::internal::CaptureStdout();
            LoadConfig();
            const std::string out = testing::internal::GetCapturedStdout();
            ExpectDefaults();
            EXPECT_TRUE(Contains(out, std::string(files[i]) + " cannot be read; it is kept as " + files[i] +
                                          ".unreadable and the default file is written in its place\n"))
                << out;
            EXPECT_EQ(ReadBytes(files[i]), fresh[i]);
            EXPECT_EQ(ReadBytes(std::string(files[i]) + ".unreadable"), damaged);
            fs::remove(std::string(files[i]) + ".unreadable");
        }
    }
}

TEST_F(FreshStart, UnwritableFolderRunsOnTheBuiltInDefaults)
{
    // The working folder vanishes, so nothing can be written into it.
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(fs::current_path());
    testing::internal::CaptureStdout();
    LoadConfig();
    const std::string out = testing::internal::GetCapturedStdout();
    fs::current_path(path);
    EXPECT_FALSE(fs::exists("gone"));
    ExpectDefaults();
    EXPECT_FALSE(Contains(out, "SAVE_DEFAULT_RESOURCE   OK")) << out;
    EXPECT_TRUE(Contains(out, "SAVE_DEFAULT_RESOURCE   FAILED")) << out;
    for (const char* file : {"resource.xml", "config.xml", "strings.xml"})
        EXPECT_TRUE(Contains(out, std::string(file) + " cannot be written; the game runs on its built-in defaults\n"))
            << out;
}

} // namespace
