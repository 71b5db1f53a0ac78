// Grid and cell sizes, node positions, tab placement and outlines of a cut, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GAME/board/cut_geometry.h"
#include "GAME/board/cut_pieces.h"

using GAME::CUT_LAYOUT;
using ZRM::iPOINT;

TEST(CutLayout, GridCellAndTextureSizes)
{
    struct Case { int w, h, count; float dist; int cols, rows, cellW, cellH, texW, texH; };
    const Case cases[] = {
        {1024, 768, 3, 1.0f, 4, 3, 256, 256, 511, 511},
        {1024, 768, 3, 0.0f, 4, 3, 256, 256, 409, 409},
        {1024, 768, 15, 0.5f, 20, 15, 51, 51, 92, 92},
        {768, 1024, 4, 0.0f, 4, 5, 192, 205, 315, 328},
        {1024, 768, 3, 2.0f, 4, 3, 256, 256, 511, 511},    // above 1 cuts like 1
        {1024, 768, 3, -1.0f, 4, 3, 256, 256, 409, 409},   // below 0 cuts like 0
        {600, 600, 7, 0.0f, 7, 7, 86, 86, 137, 137},       // square: the second branch
        {1920, 1080, 15, 1.0f, 27, 15, 71, 72, 142, 143},
        {1920, 1080, 3, 1.0f, 5, 3, 384, 360, 753, 729},
        // Two along the shorter side is two; counts below it are cut as two.
        {1024, 768, 2, 1.0f, 3, 2, 341, 384, 708, 751},
        {1024, 768, 0, 1.0f, 3, 2, 341, 384, 708, 751},
        {1024, 768, -7, 1.0f, 3, 2, 341, 384, 708, 751},
        // Cells under 4 pixels: the count goes down until they are not, or to two.
        {8, 8, 15, 1.0f, 2, 2, 4, 4, 7, 7},         // the renderer's 8 x 8 default picture
        {64, 48, 30, 0.0f, 17, 13, 4, 4, 7, 7},
        {2, 1000, 30, 1.0f, 2, 1000, 1, 1, 2, 2},
        {1000, 2, 2000000000, 1.0f, 1000, 2, 1, 1, 2, 2},
    };
    for (const Case& k : cases) {
        CUT_LAYOUT l = GAME::ComputeCutLayout(k.w, k.h, k.count, k.dist);
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " count " << k.count << " dist " << k.dist);
        EXPECT_EQ(l.Cols, k.cols);
        EXPECT_EQ(l.Rows, k.rows);
        EXPECT_EQ(l.CellW, k.cellW);
        EXPECT_EQ(l.CellH, k.cellH);
        EXPECT_EQ(l.TexSize.x + 1, k.texW);
        EXPECT_EQ(l.TexSize.y + 1, k.texH);
    }
}

TEST(CutLayout, BevelWidths)
{
    struct Case { int tw, bw, top; };
    const Case cases[] = {{150, 2, 12}, {100, 2, 20}, {511, 5, 30}, {92, 2, 20}, {200, 3, 18}, {10, 2, 20}};
    for (const Case& k : cases) {
        int bw, top;
        GAME::BevelWidth(k.tw, bw, top);
        EXPECT_EQ(bw, k.bw) << k.tw;
        EXPECT_EQ(top, k.top) << k.tw;
    }
}

TEST(CutNodes, WithoutDistortionNodesLieOnTheGrid)
{
    CUT_LAYOUT l = GAME::ComputeCutLayout(1024, 768, 3, 0.0f);
    std::vector<iPOINT> nodes = GAME::ComputeCutNodes(l);
    ASSERT_EQ(nodes.size(), 20u);
    for (int j = 0; j <= 3; ++j)
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(nodes[j * 5 + k].x, k * 256);
            EXPECT_EQ(nodes[j * 5 + k].y, j * 256);
        }

    // The last column absorbs the rounding: 1024 - 19 * 51 = 55 pixels.
    CUT_LAYOUT fine = GAME::ComputeCutLayout(1024, 768, 15, 0.0f);
    std::vector<iPOINT> n2 = GAME::ComputeCutNodes(fine);
    EXPECT_EQ(n2[20].x - n2[19].x, 55);
    EXPECT_EQ(n2[15 * 21 + 20].y, 768);
}

TEST(CutNodes, DistortionMovesInnerNodesDiagonallyAndOuterOnesAlongTheBorder)
{
    CUT_LAYOUT l = GAME::ComputeCutLayout(1024, 768, 3, 1.0f);
    std::vector<iPOINT> nodes = GAME::ComputeCutNodes(l);
    int moved = 0;
    for (int j = 0; j <= l.Rows; ++j)
        for (int k = 0; k <= l.Cols; ++k) {
            const iPOINT n = nodes[j * (l.Cols + 1) + k];
            const int dx = n.x - k * 256, dy = n.y - j * 256;
            if (k == 0) { EXPECT_EQ(n.x, 0); }
            if (j == 0) { EXPECT_EQ(n.y, 0); }
            if (k == l.Cols) { EXPECT_EQ(n.x, 1024); }
            if (j == l.Rows) { EXPECT_EQ(n.y, 768); }
            if (k > 0 && k < l.Cols && j > 0 && j < l.Rows) {
                EXPECT_LE(std::abs(dx - dy), 1);  // along the diagonal (both truncated)
                EXPECT_LE(std::abs(dx), 51);
                moved += dx != 0;
            }
        }
    EXPECT_GT(moved, 0);
    // The hashes make the nodes repeat exactly.
    std::vector<iPOINT> again = GAME::ComputeCutNodes(l);
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].x, again[i].x);
        EXPECT_EQ(nodes[i].y, again[i].y);
    }
}

TEST(CutTabs, TemplatePlacedOnAHorizontalEdge)
{
    const iPOINT unflipped[7] = {{24, -2}, {48, 0}, {35, 15}, {50, 24}, {65, 15}, {52, 0}, {74, -2}};
    const iPOINT flipped[7] = {{25, 2}, {48, 0}, {34, -15}, {49, -24}, {64, -15}, {52, 0}, {75, 2}};
    for (bool flip : {false, true}) {
        iPOINT p[7];
        GAME::InitEarTemplate(p);
        GAME::PlaceEarOnEdge(0, 0, 100, 0, p, flip);
        for (int i = 0; i < 7; ++i) {
            const iPOINT e = flip ? flipped[i] : unflipped[i];
            EXPECT_EQ(p[i].x, e.x) << "flip " << flip << " p" << i;
            EXPECT_EQ(p[i].y, e.y) << "flip " << flip << " p" << i;
        }
    }
    // On a vertical edge drawn downward the knob bulges to -x (into the left cell).
    iPOINT p[7];
    GAME::InitEarTemplate(p);
    GAME::PlaceEarOnEdge(100, 0, 100, 200, p, false);
    EXPECT_EQ(p[3].y, 100);
    EXPECT_LT(p[3].x, 100 - 40);
}

TEST(CutOutlines, EveryPieceHasAClosedOutlineAroundItsSeed)
{
    for (float dist : {0.0f, 1.0f}) {
        CUT_LAYOUT l = GAME::ComputeCutLayout(1024, 768, 3, dist);
        std::vector<iPOINT> nodes = GAME::ComputeCutNodes(l);
        std::vector<iPOINT> outlines(l.Cols * l.Rows * GAME::kOutlinePoints, iPOINT(9999, 9999));
        GAME::DrawCutGrid(l, nodes, 0, nullptr, iPOINT(1024, 768), outlines.data());
        for (int r = 0; r < l.Rows; ++r)
            for (int c = 0; c < l.Cols; ++c) {
                const iPOINT* o = &outlines[(r * l.Cols + c) * GAME::kOutlinePoints];
                const iPOINT centre = GAME::CellCentre(l, c, r);
                for (int i = 0; i < GAME::kOutlinePoints; ++i) EXPECT_NE(o[i].x, 9999) << c << "," << r << " #" << i;
                // Corners are the cell's nodes, relative to the cell centre.
                EXPECT_EQ(o[0].x + centre.x, nodes[r * (l.Cols + 1) + c].x);
                EXPECT_EQ(o[12].y + centre.y, nodes[(r + 1) * (l.Cols + 1) + c + 1].y);
                if (r == 0) { EXPECT_EQ(o[3].y, -128); }
                if (c == l.Cols - 1) { EXPECT_EQ(o[9].x, 128); }
                const iPOINT seed = GAME::PieceSeed(l, o, c, r);
                EXPECT_LE(std::abs(seed.x - centre.x), 64);
                EXPECT_LE(std::abs(seed.y - centre.y), 64);
            }
        if (dist == 0.0f) {
            // Piece (0, 0) without distortion: straight outer sides, tab points on the inner ones.
            const iPOINT* o = &outlines[0];
            EXPECT_EQ(o[0].x, -128);
            EXPECT_EQ(o[0].y, -128);
            EXPECT_EQ(o[6].x, 128);
            EXPECT_EQ(o[18].x, -128);
            EXPECT_EQ(o[18].y, 128);
            EXPECT_EQ(o[21].x, -128);
        }
    }
}

TEST(CutGrid, ParallelDrawingEqualsDrawingInOrder)
{
    struct Case { int w, h, count; float dist; uint32_t colour, back; };
    const Case cases[] = {{1920, 1080, 15, 1.0f, 0, 0xFFFFFFFFu}, {1024, 768, 3, 0.5f, 0, 0xFFFFFFFFu},
                          {2400, 1800, 9, 1.0f, 0xFFFFFFFFu, 0x00FFFFFFu}, {300, 1000, 14, 1.0f, 0, 0xFFFFFFFFu}};
    for (const Case& k : cases) {
        CUT_LAYOUT l = GAME::ComputeCutLayout(k.w, k.h, k.count, k.dist);
        std::vector<iPOINT> nodes = GAME::ComputeCutNodes(l);
        std::vector<uint32_t> serial(k.w * k.h, k.back), parallel(k.w * k.h, k.back);
        GAME::DrawCutGrid(l, nodes, k.colour, serial.data(), iPOINT(k.w, k.h), nullptr, 1);
        GAME::DrawCutGrid(l, nodes, k.colour, parallel.data(), iPOINT(k.w, k.h), nullptr, 0);
        EXPECT_TRUE(serial == parallel) << k.w << "x" << k.h << " count " << k.count;
        EXPECT_NE(std::count(serial.begin(), serial.end(), k.colour), 0);
    }
}
