// Piece counts of the frames and their badges: the worked examples, a random count, and
// hostile counts and thumbnail sizes that must stay inside the piece-count strip's range.
#include <climits>

#include "ST/base/globals.h"
#include "ST/render/render.h"

#include "GAME/players/picture_frame.h"
#include "tests/GAME/players/pages_fixture.h"

namespace {

using GAME::CountFromMin;
using GAME::MinFromCount;

class Frames : public pages_test::PagesTest {};

TEST(PieceCounts, ShorterSideFromTotalStaysInTheStripRange)
{
    struct Case {
        int n, w, h, expected;
    };
    const Case cases[] = {
        {48, 40, 30, 6},   {48, 30, 40, 6},   {12, 40, 30, 3},       {192, 40, 30, 12},
        {300, 40, 30, 15}, {4, 40, 30, 3},    {1, 40, 30, 3},        {0, 40, 30, 3},
        {-48, 40, 30, 3},  {INT_MIN, 40, 30, 3}, {INT_MAX, 40, 30, 15}, {100000, 40, 30, 15},
        {48, 0, 30, 6},    {48, 40, 0, 6},    {48, 0, 0, 6},         {48, -5, 30, 6},
        {48, 1, 100000, 3}, {INT_MAX, 1, INT_MAX, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MinFromCount(c.n, c.w, c.h), c.expected) << c.n << " on " << c.w << "x" << c.h;
}

TEST(PieceCounts, TotalFromShorterSide)
{
    EXPECT_EQ(CountFromMin(6, 40, 30), 48);
    EXPECT_EQ(CountFromMin(6, 30, 40), 48);
    EXPECT_EQ(CountFromMin(3, 40, 30), 12);   // 3 x int(4 + 0.5)
    EXPECT_EQ(CountFromMin(15, 40, 30), 300);
    EXPECT_EQ(CountFromMin(1, 40, 30), 1);
    EXPECT_EQ(CountFromMin(0, 40, 30), 0);
    EXPECT_EQ(CountFromMin(-6, 40, 30), 0);
    EXPECT_EQ(CountFromMin(6, 0, 0), 36);
    // Odd thumbnail sizes, rounded as the float ratio rounds.
    EXPECT_EQ(CountFromMin(10, 105, 100), 110);
    EXPECT_EQ(CountFromMin(10, 100, 105), 110);
    EXPECT_EQ(CountFromMin(INT_MAX, 40, 30), INT_MAX);
}

TEST_F(Frames, CatalogueFrameBadgeShowsTheCountItWillPlay)
{
    struct Case {
        int amount, shortSide, badge;
    };
    const Case cases[] = {{48, 6, 48}, {12, 3, 12}, {4, 3, 12}, {-5, 3, 12}, {INT_MAX, 15, 300}};
    for (const Case& c : cases) {
        GAME::FRAME f("thumb43.png", c.amount, true);
        EXPECT_EQ(f.ShortSide, c.shortSide) << c.amount;
        EXPECT_EQ(f.Info->Count, c.badge) << c.amount;
        EXPECT_EQ(f.Info->Percent, -1);
        EXPECT_EQ(f.Info->PercentWidth, 0);
        EXPECT_TRUE(f.HasThumbnail());
    }
}

TEST_F(Frames, RandomCountIsThreeToTwelveAlongTheShorterSide)
{
    for (int i = 0; i < 40; ++i) {
        GAME::FRAME f("thumb34.png", 0, false);
        ASSERT_GE(f.ShortSide, 3);
        ASSERT_LE(f.ShortSide, 12);
        const int m = f.ShortSide;
        EXPECT_EQ(f.Info->Count, m * static_cast<int>(m * (40.0f / 30.0f) + 0.5f));
    }
}

TEST_F(Frames, SavedGameFrameAndPercentBox)
{
    GAME::FRAME f("thumb43.png", false, 6);
    EXPECT_EQ(f.Info->Count, 48);
    EXPECT_EQ(f.ShortSide, 6);
    f.Info->SetPercent(100);
    EXPECT_EQ(f.Info->Percent, 100);
    EXPECT_EQ(f.Info->PercentWidth, comix->GetStringLenght("99%%") + 10);
    EXPECT_EQ(f.Info->BoxHeight, comix->GetStringHeight("9990") + 8);
    EXPECT_EQ(f.Info->BoxWidth, comix->GetStringLenght("9990") + 25);
}

TEST_F(Frames, ThumbnailsAreLoadedOnceAndShared)
{
    const int before = GAME::ThumbnailLoads();
    GAME::FRAME a("thumb43.png", 48, false);
    GAME::FRAME b("thumb43.png", 12, true);
    EXPECT_EQ(a.GetTexture(), b.GetTexture());
    EXPECT_LE(GAME::ThumbnailLoads() - before, 1);
    {
        GAME::FRAME c("thumb43.png", 12, true);
    }
    // Deleting a frame leaves the kept thumbnail alone.
    EXPECT_EQ(qor->GetTextureW(a.GetTexture()), 40);
    GAME::FRAME missing("no-such-thumb.png", 48, false);
    EXPECT_FALSE(missing.HasThumbnail());
    EXPECT_EQ(missing.ShortSide, 6);   // the default texture is square: 48 = 6 x 8 rounds to 6
}

} // namespace
