// The .fnt reader, the anchor offsets and the UTF-8 helpers, without a window.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ST/font/font_local.h"
#include "ST/font/toolkit_fixture.h"
#include "ST/font/utf8.h"

namespace {

std::string WriteFile(const std::string& name, const std::string& text)
{
    toolkit_test::EnterPrivateFolder();
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

} // namespace

TEST(FntLayout, ReadsOnlyTheNamedItems)
{
    // The first child of the root gives the size whatever its name; the first child of
    // <chars> is taken whatever its name, later siblings only when named "char".
    std::string path = WriteFile("layout.fnt", R"(<?xml version="1.0"?>
<font>
  <whatever face="x" size="-12" bold="1"/>
  <common lineHeight="99"/>
  <pages><page id="0" file="page0.png"/><page id="1" file="page1.png"/></pages>
  <chars count="5">
    <first id="65" x="1" y="2" width="3" height="4" xoffset="5" yoffset="6" xadvance="77"/>
    <char id="66" x="10" width="7"/>
    <other id="67" x="20" width="8"/>
    <char id="1041" x="30" y="31" width="9" height="11"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-3"/></kernings>
</font>)");
    QOR::FNT_LAYOUT l = QOR::ReadFntLayout(path.c_str());
    EXPECT_TRUE(l.Parsed);
    EXPECT_EQ(l.Size, -12);
    EXPECT_EQ(l.PageFile, "page0.png");
    EXPECT_EQ(l.CountAttr, 5);
    ASSERT_EQ(l.Glyphs.size(), 3u);
    QOR::FNT_GLYPH const& a = l.Glyphs[0];
    EXPECT_EQ(a.Id, 65);
    EXPECT_EQ(a.X, 1);
    EXPECT_EQ(a.Y, 2);
    EXPECT_EQ(a.Width, 3);
    EXPECT_EQ(a.Height, 4);
    EXPECT_EQ(a.XOffset, 5);
    EXPECT_EQ(a.YOffset, 6);
    // Missing attributes read 0.
    EXPECT_EQ(l.Glyphs[1].Id, 66);
    EXPECT_EQ(l.Glyphs[1].Y, 0);
    EXPECT_EQ(l.Glyphs[1].Height, 0);
    EXPECT_EQ(l.Glyphs[2].Id, 1041);
}

TEST(FntLayout, UnreadableFileGivesEmptyLayout)
{
    const std::string broken = WriteFile("broken.fnt", "<font><info size=");
    // Parsed up to the damage: a size, a page and a glyph, then a broken tag.
    const std::string half = WriteFile("half.fnt", "<font><info size=\"12\"/><pages><page file=\"p.png\"/></pages>"
                                                   "<chars count=\"1\"><char id=\"65\" width=\"3\"/><char id=");
    auto font = [](const std::string& name, const std::string& size, const std::string& glyph) {
        return WriteFile(name, "<font><info size=\"" + size + "\"/><pages><page file=\"p.png\"/></pages><chars count=\"1\">"
                               "<char id=\"65\" " + glyph + "/></chars></font>");
    };
    const std::string hostile[] = {
        font("x.fnt", "12", "x=\"2147483647\" width=\"10\""),
        font("w.fnt", "12", "x=\"16000\" width=\"2147483000\""),
        font("h.fnt", "12", "y=\"-1\" height=\"4\""),
        font("yoff.fnt", "12", "yoffset=\"-2147483648\""),
        font("xoff.fnt", "12", "xoffset=\"99999\""),
        font("size.fnt", "2147483647", "width=\"4\""),
        font("negsize.fnt", "-5000", "width=\"4\""),
    };
    std::vector<std::string> paths = {"no-such-file.fnt", broken, half};
    paths.insert(paths.end(), std::begin(hostile), std::end(hostile));
    // The largest sound values still load.
    QOR::FNT_LAYOUT edge = QOR::ReadFntLayout(font("edge.fnt", "-4096", "x=\"16384\" width=\"16384\" yoffset=\"-16384\"").c_str());
    EXPECT_TRUE(edge.Parsed);
    EXPECT_EQ(edge.Glyphs.size(), 1u);
    for (const std::string& path : paths) {
        QOR::FNT_LAYOUT l = QOR::ReadFntLayout(path.c_str());
        EXPECT_FALSE(l.Parsed) << path;
        EXPECT_EQ(l.Size, 0);
        EXPECT_EQ(l.PageFile, "");
        EXPECT_TRUE(l.Glyphs.empty());
    }
}

TEST(FntAlign, OffsetsPerAnchor)
{
    struct Case { int align; float sx, sy; int dx, dy; };
    // len 30, LineHeight 20.
    const Case cases[] = {
        {0, 1, 1, 15, 10},  {0, 2, 2, 30, 20},  {0, 1.5f, 1.5f, 22, 15},
        {1, 2, 2, 0, 0},    {2, 1, 1, 30, 1},   {2, 2, 2, 30, 2},     // right anchors: unscaled length
        {4, 1, 1, 30, 20},  {4, 0.5f, 0.5f, 30, 10},
        {7, 1, 1, 0, 10},   {8, 2, 2, 30, 20},
        {3, 1, 1, 0, 0},    {5, 1, 1, 0, 0},    {6, 1, 1, 0, 0},      {42, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        int dx = -1, dy = -1;
        QOR::AlignOffset(c.align, 30, 20, c.sx, c.sy, &dx, &dy);
        EXPECT_EQ(dx, c.dx) << "align " << c.align << " scale " << c.sx;
        EXPECT_EQ(dy, c.dy) << "align " << c.align << " scale " << c.sx;
    }
    // The centre halves the length by integer division before scaling.
    int dx, dy;
    QOR::AlignOffset(0, 31, 20, 2, 2, &dx, &dy);
    EXPECT_EQ(dx, 30);
}

TEST(Utf8, ConvertsBothWays)
{
    std::u16string w = QOR::Utf8ToUtf16("A\xD0\x91\xE2\x84\x96\xF0\x9F\x98\x80");   // A, Б, №, U+1F600
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0], u'A');
    EXPECT_EQ(w[1], 0x0411);
    EXPECT_EQ(w[2], 0x2116);
    EXPECT_EQ(w[3], 0xD83D);
    EXPECT_EQ(w[4], 0xDE00);
    EXPECT_EQ(QOR::Utf16ToUtf8(w), "A\xD0\x91\xE2\x84\x96\xF0\x9F\x98\x80");
    EXPECT_TRUE(QOR::Utf8ToUtf16(nullptr).empty());
    // A lone surrogate cannot reach a file name as broken UTF-8.
    EXPECT_EQ(QOR::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Utf8, TrimPartialNeverSplitsACharacter)
{
    // "aБ№" is 1 + 2 + 3 bytes; every cut point gives a whole-character prefix.
    const char* s = "a\xD0\x91\xE2\x84\x96";
    const std::size_t expect[] = {0, 1, 1, 3, 3, 3, 6};
    for (std::size_t len = 0; len <= 6; ++len) EXPECT_EQ(QOR::Utf8TrimPartial(s, len), expect[len]) << len;
}
