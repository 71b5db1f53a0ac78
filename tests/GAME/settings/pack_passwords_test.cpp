// The pack-password key file: written by the tools from the default table, read by the game
// into the password globals, and never echoed to the console.
#include "GAME/settings/pack_password_defaults.h"
#include "GAME/settings/pack_passwords.h"
#include "GAME/settings/settings_globals.h"
#include "settings_test_util.h"

using namespace settingstest;

namespace {

using PackKeys = WorkFolder;

TEST_F(PackKeys, DefaultTableRoundTripsThroughTheKeyFile)
{
    fs::create_directory("DATA");
    ASSERT_TRUE(GAME::WritePackPasswords(GAME::kPackPasswordFile, GAME::DefaultPackPasswords()));
    const std::string bytes = ReadBytes("DATA/packs.key");
    EXPECT_EQ(bytes.substr(0, 20), "C_PAS_LOADING=kelp7\n");
    EXPECT_NE(bytes.find("\nC_PAS_MUSIC=fjord.wav\nC_PAS_EDITION=kelp7\n"), std::string::npos);

    testing::internal::CaptureStdout();
    EXPECT_TRUE(GAME::LoadPackPasswords(GAME::kPackPasswordFile));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_STREQ(C_PAS_MUSIC, "fjord.wav");
    EXPECT_STREQ(C_PAS_MENY, "kelp7");
    EXPECT_STREQ(C_PAS_EDITION, "kelp7");
    EXPECT_EQ(GAME::DefaultPackPasswords().size(), GAME::PackPasswordSlots().size());
    for (const auto& slot : GAME::PackPasswordSlots()) EXPECT_EQ(strlen(*slot.target) > 0, true) << slot.global;
}

TEST_F(PackKeys, MissingFileGivesEmptyPasswords)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(GAME::LoadPackPasswords("DATA/packs.key"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("DATA/packs.key not found"), std::string::npos);
    for (const auto& slot : GAME::PackPasswordSlots()) {
        ASSERT_NE(*slot.target, nullptr);
        EXPECT_STREQ(*slot.target, "");
    }
}

TEST_F(PackKeys, OddLinesAreSkippedAndNoValueIsPrinted)
{
    WriteBytes("packs.key", "# keys of the packs\r\n"
                            "\r\n"
                            "C_PAS_GUI=a=b c \r\n"
                            "C_PAS_UNKNOWN=topsecret1\n"
                            "topsecret2\n"
                            "C_PAS_MUSIC=\n"
                            "C_PAS_FONTS=first\n"
                            "C_PAS_FONTS=topsecret3");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(GAME::LoadPackPasswords("packs.key"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(C_PAS_GUI, "a=b c ");
    EXPECT_STREQ(C_PAS_MUSIC, "");
    EXPECT_STREQ(C_PAS_FONTS, "topsecret3");
    EXPECT_STREQ(C_PAS_LOADING, "");
    for (const char* secret : {"topsecret", "a=b", "first"}) EXPECT_EQ(out.find(secret), std::string::npos) << out;
    EXPECT_NE(out.find("line 4 "), std::string::npos) << out;
    EXPECT_NE(out.find("line 5 "), std::string::npos) << out;
    EXPECT_NE(out.find("no value for C_PAS_LOADING"), std::string::npos) << out;
    EXPECT_NE(out.find("no value for C_PAS_MUSIC"), std::string::npos) << out;
    EXPECT_EQ(out.find("no value for C_PAS_GUI"), std::string::npos) << out;
}

// Whatever is wrong with the key file, the start is refused; a byte-order mark is not wrong.
TEST_F(PackKeys, UnusableKeyFilesAreRefusedAndAByteOrderMarkIsSkipped)
{
    std::string whole;
    for (const auto& p : GAME::DefaultPackPasswords()) whole += std::string(p.global) + "=" + p.value + "\n";
    fs::create_directory("folder.key");
    WriteBytes("empty.key", "");
    WriteBytes("short.key", whole.substr(0, whole.rfind("C_PAS_EDITION")));
    WriteBytes("blank.key", whole + "C_PAS_GUI=\n");
    WriteBytes("bom.key", "\xEF\xBB\xBF" + whole);
    WriteBytes("bom-crlf.key", "\xEF\xBB\xBF# keys\r\n" + whole);
    struct Case { const char* file; bool ok; };
    const Case cases[] = {
        {"folder.key", false}, {"empty.key", false}, {"short.key", false}, {"blank.key", false},
        {"bom.key", true}, {"bom-crlf.key", true}, {".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing::internal::CaptureStdout();
        EXPECT_EQ(GAME::LoadPackPasswords(c.file), c.ok);
        std::string out = testing::internal::GetCapturedStdout();
        if (c.ok) {
            EXPECT_EQ(out, "");
            EXPECT_STREQ(C_PAS_LOADING, "kelp7");
        }
    }
}

TEST_F(PackKeys, WriterRefusesWhatCannotBeReadBack)
{
    EXPECT_FALSE(GAME::WritePackPasswords("a.key", {{"C_PAS_GUI", "two\nlines"}}));
    EXPECT_FALSE(GAME::WritePackPasswords("b.key", {{"C_PAS_NOPE", "x"}}));
    EXPECT_FALSE(GAME::WritePackPasswords("missing/c.key", {{"C_PAS_GUI", "x"}}));
    EXPECT_FALSE(fs::exists("a.key"));
    EXPECT_FALSE(fs::exists("b.key"));
}

} // namespace
