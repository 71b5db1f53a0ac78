// The catalogue reader on sound and hostile pzls.xml texts: categories in file order, missing
// attributes, names that are not plain pack entries, a malformed file, a very long table.
#include <gtest/gtest.h>

#include <string>

#include "GAME/records/catalogue.h"

namespace {

std::vector<GAME::CATALOGUE_CATEGORY> Read(std::string const& xml)
{
    return GAME::ReadCatalogue(xml.data(), xml.size());
}

TEST(Catalogue, CategoriesAndPicturesInFileOrderWhateverTheElementNames)
{
    auto cats = Read(R"(<?xml version="1.0"?><a><x><p adrSm="1.jpg" amount="48" rot="true" adrFm="1f.jpg"/>
        <q adrSm="2.jpg" amount="0" rot="0" adrFm="2f.jpg"/></x><!-- note --><y/><z><p adrSm="3.jpg" adrFm="3.jpg" rot="Yes"/></z></a>)");
    ASSERT_EQ(cats.size(), 3u);
    ASSERT_EQ(cats[0].size(), 2u);
    EXPECT_EQ(cats[0][0].Thumb, "1.jpg");
    EXPECT_EQ(cats[0][0].Image, "1f.jpg");
    EXPECT_EQ(cats[0][0].Amount, 48);
    EXPECT_TRUE(cats[0][0].Rotation);
    EXPECT_FALSE(cats[0][1].Rotation);
    EXPECT_TRUE(cats[1].empty());
    ASSERT_EQ(cats[2].size(), 1u);
    // A missing amount reads as 0 (a random count); "Yes" counts as true.
    EXPECT_EQ(cats[2][0].Amount, 0);
    EXPECT_TRUE(cats[2][0].Rotation);
}

TEST(Catalogue, HostileEntriesAreSkippedAndTheSoundOnesKept)
{
    struct Case {
        const char* picture;
        bool kept;
    };
    const Case cases[] = {
        {R"(<p adrSm="ok.jpg" adrFm="ok.jpg"/>)", true},
        {R"(<p amount="48" rot="1"/>)", false},                      // no names at all
        {R"(<p adrSm="ok.jpg" amount="48"/>)", false},               // no full picture
        {R"(<p adrFm="ok.jpg"/>)", false},                           // no thumbnail
        {R"(<p adrSm="../../etc/passwd" adrFm="ok.jpg"/>)", false},
        {R"(<p adrSm="ok.jpg" adrFm="/etc/shadow"/>)", false},
        {R"(<p adrSm="pics/ok.jpg" adrFm="ok.jpg"/>)", false},
        {R"(<p adrSm="pics\ok.jpg" adrFm="ok.jpg"/>)", false},
        {R"(<p adrSm="C:ok.jpg" adrFm="ok.jpg"/>)", false},
        {R"(<p adrSm="ok&#10;.jpg" adrFm="ok.jpg"/>)", false},
        {R"(<p adrSm="ok.jpg" adrFm="ok.jpg" amount="-7" rot="maybe"/>)", true},
        {R"(<p adrSm="ok.jpg" adrFm="ok.jpg" amount="99999999999999"/>)", true},
    };
    for (const Case& c : cases) {
        auto cats = Read(std::string("<r><c>") + c.picture + "</c></r>");
        ASSERT_EQ(cats.size(), 1u) << c.picture;
        EXPECT_EQ(cats[0].size(), c.kept ? 1u : 0u) << c.picture;
    }
}

TEST(Catalogue, MalformedOrMissingFilesGiveNoCategories)
{
    EXPECT_TRUE(Read("").empty());
    EXPECT_TRUE(Read("<r><c><p adrSm='a' adrFm='a'></c></r>").empty());
    EXPECT_TRUE(Read("not xml at all").empty());
    EXPECT_TRUE(GAME::ReadCatalogue(nullptr, 10).empty());
    EXPECT_TRUE(GAME::LoadCatalogue("no-such-folder/pzls.xml").empty());
    EXPECT_TRUE(GAME::LoadCatalogue(nullptr).empty());
}

TEST(Catalogue, TenThousandEntriesAreAllRead)
{
    std::string xml = "<r><c>";
    for (int i = 0; i < 10000; ++i) xml += "<p adrSm=\"t" + std::to_string(i % 7) + ".jpg\" adrFm=\"f.jpg\" amount=\"48\"/>";
    xml += "</c></r>";
    auto cats = Read(xml);
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0].size(), 10000u);
    EXPECT_EQ(cats[0][9999].Thumb, "t3.jpg");
}

} // namespace
