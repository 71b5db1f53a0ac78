// toolbar.ini as a numbered line table: number lines, line ends, short and long files, junk.
#include <gtest/gtest.h>

#include "launcher/settings.h"

#include <string>
#include <vector>

using namespace LAUNCHER;

namespace {

std::vector<std::string> FullLines()
{
    return {
        "game.sh", "Caption text", "icon.png", "500,300", "296,0", "171,204", "171,204,310,256", "1,1",
        "20,170", "Make it the home page", "0,0", "20,190", "second box", "250,266,466,282",
        "https://example.org/privacy", "12,266,190,282", "https://example.org/eula", "-p tovrina",
        "not read", "example.org", "", "", "", "", "", "", "", "", "171,210",
    };
}

std::string Join(const std::vector<std::string>& lines, const std::string& end)
{
    std::string s;
    for (const std::string& l : lines) s += l + end;
    return s;
}

} // namespace

TEST(LauncherSettings, NumberLines)
{
    struct Case {
        const char* line;
        bool ok;
        int x, y;
    };
    const Case cases[] = {
        {"10,20", true, 10, 20},
        {"10 x 20", true, 10, 20},
        {"10;;;abc 20 30", true, 10, 20},
        {"0,0", true, 0, 0},
        {"-10,20", false, 0, 0},
        {" 10,20", false, 0, 0},
        {"10", false, 0, 0},
        {"10,", false, 0, 0},
        {"", false, 0, 0},
        {"10,-20", true, 10, 20},
        {"2147483647,1", true, 2147483647, 1},
        {"2147483648,1", false, 0, 0},
        {"99999999999999999999,1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TPoint p{-1, -1};
        EXPECT_EQ(ParsePoint(c.line, p), c.ok);
        if (c.ok) {
            EXPECT_EQ(p.X, c.x);
            EXPECT_EQ(p.Y, c.y);
        } else {
            EXPECT_EQ(p.X, -1) << "a failed line leaves the field alone";
        }
    }
    TRect r;
    EXPECT_TRUE(ParseRect("1,2 3x4", r));
    EXPECT_EQ(r.Left + r.Top * 10 + r.Right * 100 + r.Bottom * 1000, 4321);
    EXPECT_FALSE(ParseRect("1,2,3", r));
}

TEST(LauncherSettings, LineEnds)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\xEF\xBB\xBF" "a\nb", {"a", "b"}},
        {"", {}},
        {"\n", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(SplitLines(c.text, 100), c.lines);
    }
    EXPECT_EQ(SplitLines("a\nb\nc\nd", 2), (std::vector<std::string>{"a", "b"}));
}

TEST(LauncherSettings, FullFileWithEitherLineEndFillsEveryField)
{
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        std::vector<std::string> lines = FullLines();
        // Lines past the table are ignored.
        lines.push_back("extra line");
        lines.push_back("-1,-1");
        TOpt opt;
        std::string param;
        ASSERT_TRUE(ReadSettings(Join(lines, end), opt, param));
        EXPECT_EQ(opt.path_execute, "game.sh");
        EXPECT_EQ(opt.caption, "Caption text");
        EXPECT_EQ(opt.path_icon, "icon.png");
        EXPECT_EQ(opt.client_size.X, 500);
        EXPECT_EQ(opt.client_size.Y, 300);
        EXPECT_EQ(opt.cat_pos.X, 296);
        EXPECT_EQ(opt.play_actv_pos.Y, 204);
        EXPECT_EQ(opt.play_regeon.Right, 310);
        EXPECT_EQ(opt.play_regeon.Bottom, 256);
        EXPECT_EQ(opt.chk1.X, 1);
        EXPECT_EQ(opt.chk1.Y, 1);
        EXPECT_EQ(opt.chk1_pos.X, 20);
        EXPECT_EQ(opt.chk1_text, "Make it the home page");
        EXPECT_EQ(opt.chk2_pos.Y, 190);
        EXPECT_EQ(opt.chk2_text, "second box");
        EXPECT_EQ(opt.privacy_regeon.Left, 250);
        EXPECT_EQ(opt.privacy_url, "https://example.org/privacy");
        EXPECT_EQ(opt.eula_regeon.Bottom, 282);
        EXPECT_EQ(opt.eula_url, "https://example.org/eula");
        EXPECT_EQ(param, "-p tovrina");
        EXPECT_EQ(opt.site_name, "example.org");
        EXPECT_EQ(opt.play_dsbl_pos.Y, 210);
    }
}

TEST(LauncherSettings, MissingAndBadLinesKeepTheirDefaults)
{
    const TOpt defaults;
    // A file of 10 lines: lines 10 to 28 are missing.
    std::vector<std::string> lines = FullLines();
    lines.resize(10);
    TOpt opt;
    std::string param = "old";
    EXPECT_FALSE(ReadSettings(Join(lines, "\r\n"), opt, param));
    EXPECT_EQ(opt.path_execute, "game.sh");
    EXPECT_EQ(opt.chk1_text, "Make it the home page");
    EXPECT_EQ(opt.eula_url, defaults.eula_url);
    EXPECT_EQ(opt.privacy_regeon.Top, defaults.privacy_regeon.Top);
    EXPECT_EQ(param, "old");

    // A bad number line keeps only that field at its default.
    lines = FullLines();
    lines[3] = "-500,300";
    opt = TOpt();
    EXPECT_FALSE(ReadSettings(Join(lines, "\n"), opt, param));
    EXPECT_EQ(opt.client_size.X, defaults.client_size.X);
    EXPECT_EQ(opt.client_size.Y, defaults.client_size.Y);
    EXPECT_EQ(opt.cat_pos.X, 296);

    opt = TOpt();
    EXPECT_FALSE(LoadSettingsFile("/nonexistent/toolbar.ini", opt, param));
    EXPECT_EQ(opt.path_execute, defaults.path_execute);
    EXPECT_EQ(opt.client_size.X, 478);
    EXPECT_EQ(opt.chk1.X, 0) << "without settings the home-page box is not offered";
}

TEST(LauncherSettings, TenMegabytesOfJunk)
{
    std::string junk(10 << 20, '\0');
    uint32_t seed = 12345;
    for (char& c : junk) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    TOpt opt;
    std::string param;
    ReadSettings(junk, opt, param);
    // One huge line with no line end at all.
    std::string one_line(10 << 20, 'x');
    EXPECT_FALSE(ReadSettings(one_line, opt, param));
    EXPECT_EQ(opt.path_execute, one_line.substr(0, kMaxLineBytes));
    EXPECT_EQ(opt.client_size.X, 478);
}

TEST(LauncherSettings, LongLinesAreCutBeforeUse)
{
    // Two-byte letters, one more byte in front: a cut at the bound would split a letter.
    std::string letters = "x";
    while (letters.size() < (2u << 20)) letters += "\xD0\xAF";
    for (int n : {1, 9, 12, 19, 0, 14, 17}) {
        SCOPED_TRACE(n);
        std::vector<std::string> lines = FullLines();
        lines[n] = letters;
        TOpt opt;
        std::string param;
        ASSERT_TRUE(ReadSettings(Join(lines, "\r\n"), opt, param));
        const std::string& got = n == 1 ? opt.caption : n == 9 ? opt.chk1_text : n == 12 ? opt.chk2_text
                               : n == 19 ? opt.site_name : n == 0 ? opt.path_execute : n == 14 ? opt.privacy_url : param;
        const size_t bound = (n == 1 || n == 9 || n == 12 || n == 19) ? kMaxCaptionBytes : kMaxLineBytes;
        EXPECT_LE(got.size(), bound);
        EXPECT_GE(got.size(), bound - 1);
        EXPECT_EQ(got, letters.substr(0, got.size()));
        EXPECT_EQ(got.size() % 2, 1u) << "cut inside a letter";
        EXPECT_EQ(opt.chk1_pos.X, 20);
        EXPECT_EQ(opt.play_dsbl_pos.Y, 210);
    }
}
