// The pixel side of a cut on generated pictures: every picture pixel ends up in exactly one
// piece, no piece is empty, the bevel and the soft edge, and a parallel build that gives
// exactly what a single thread gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "GAME/board/cut_geometry.h"
#include "GAME/board/cut_pieces.h"
#include "ST/pixel/pixel.h"

using GAME::CUT_LAYOUT;
using ZRM::iPOINT;

namespace {

std::vector<uint32_t> MakePicture(int w, int h)
{
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = static_cast<uint32_t>(x * 2654435761u ^ y * 40503u);
            px[static_cast<size_t>(y) * w + x] = 0xFF000000u | (v & 0x00FFFFFFu) | 0x00010101u;
        }
    return px;
}

struct Cut {
    CUT_LAYOUT layout;
    std::vector<uint32_t> picture, mask;
    std::vector<iPOINT> outlines;
    std::vector<std::vector<uint32_t>> pieces;
    std::vector<GAME::PIECE_JOB> jobs;
    iPOINT size;

    Cut(int w, int h, int count, float dist)
        : layout(GAME::ComputeCutLayout(w, h, count, dist)), picture(MakePicture(w, h)),
          mask(static_cast<size_t>(w) * h, 0xFFFFFFFFu)
    {
        std::vector<iPOINT> nodes = GAME::ComputeCutNodes(layout);
        outlines.resize(static_cast<size_t>(layout.Cols) * layout.Rows * GAME::kOutlinePoints);
        GAME::DrawCutGrid(layout, nodes, 0, mask.data(), iPOINT(w, h), outlines.data());
        const iPOINT fit = GAME::FitTextureSize(layout, nodes);
        size = iPOINT(fit.x + 1, fit.y + 1);
        pieces.assign(static_cast<size_t>(layout.Cols) * layout.Rows,
                      std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y, 0));
        for (int r = 0; r < layout.Rows; ++r)
            for (int c = 0; c < layout.Cols; ++c) {
                const int i = r * layout.Cols + c;
                GAME::PIECE_JOB job;
                job.Seed = GAME::CheckedPieceSeed(layout, &outlines[i * GAME::kOutlinePoints], c, r, mask.data(),
                                                  iPOINT(w, h));
                job.Centre = GAME::CellCentre(layout, c, r);
                job.Pixels = pieces[i].data();
                jobs.push_back(job);
            }
    }

    void FloodOnly()
    {
        GAMETOOLS::FLOOD_SCRATCH scratch;
        for (const GAME::PIECE_JOB& j : jobs)
            GAMETOOLS::CopyPieceBuffer(j.Seed.x, j.Seed.y, picture.data(), mask.data(),
                                       iPOINT(layout.W, layout.H), j.Pixels, size, j.Centre.x, j.Centre.y,
                                       false, scratch);
    }

    void Build(int threads)
    {
        GAME::CUT_SOURCE src{picture.data(), mask.data(), iPOINT(layout.W, layout.H)};
        GAME::BuildPieceTextures(src, jobs, size, threads);
    }

    // The delivered build, each piece copied where Build would have written it: the builders
    // on a thread of their own (as the cut runs them beside the GL thread), the deliveries on
    // this one. Counts how often each piece arrives, and whether every delivery came on this
    // thread after the piece's finishing step.
    std::vector<int> BuildDelivered(int threads, bool& onThisThread)
    {
        struct Sink {
            Cut* cut;
            std::vector<int> seen;
            std::vector<std::atomic<int>> finished;
            std::thread::id caller;
            bool onCaller = true;
        } sink{this, std::vector<int>(jobs.size(), 0), std::vector<std::atomic<int>>(jobs.size()),
               std::this_thread::get_id()};
        auto finish = [](int i, const uint32_t*, void* arg) { static_cast<Sink*>(arg)->finished[i] += 1; };
        auto deliver = [](int i, const uint32_t* px, void* arg) {
            Sink& s = *static_cast<Sink*>(arg);
            s.onCaller = s.onCaller && std::this_thread::get_id() == s.caller && s.finished[i] == 1;
            s.seen[i] += 1;
            std::copy(px, px + s.cut->pieces[i].size(), s.cut->pieces[i].begin());
        };
        GAME::CUT_SOURCE src{picture.data(), mask.data(), iPOINT(layout.W, layout.H)};
        GAME::PIECE_BUILD build(src, jobs, size, threads, finish, deliver, &sink);
        bool firstRan = false;
        std::thread builders([&] { build.Build([](void* ran) { *static_cast<bool*>(ran) = true; }, &firstRan); });
        build.Deliver();
        builders.join();
        onThisThread = sink.onCaller && firstRan;
        return sink.seen;
    }

    uint64_t Hash() const
    {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](uint32_t v) { h = (h ^ v) * 1099511628211ull; };
        for (const auto& p : pieces)
            for (uint32_t v : p) mix(v);
        for (const iPOINT& p : outlines) {
            mix(static_cast<uint32_t>(p.x));
            mix(static_cast<uint32_t>(p.y));
        }
        return h;
    }
};

} // namespace

TEST(CutPieces, EveryPicturePixelLandsInExactlyOnePiece)
{
    struct Case { int w, h, count; float dist; };
    const Case cases[] = {
        {1024, 768, 3, 1.0f}, {1024, 768, 15, 1.0f}, {1920, 1080, 3, 1.0f}, {1920, 1080, 15, 1.0f},
        {2400, 1800, 3, 1.0f}, {2400, 1800, 15, 1.0f}, {1920, 1080, 15, 0.0f}, {768, 1024, 9, 0.5f},
        // A wide strip: its last column is far wider than a cell, so the textures grow to hold it.
        {1000, 300, 13, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " count " << k.count << " dist " << k.dist);
        Cut cut(k.w, k.h, k.count, k.dist);
        cut.FloodOnly();
        std::vector<uint8_t> owners(static_cast<size_t>(k.w) * k.h, 0);
        for (int r = 0; r < cut.layout.Rows; ++r)
            for (int c = 0; c < cut.layout.Cols; ++c) {
                const GAME::PIECE_JOB& j = cut.jobs[r * cut.layout.Cols + c];
                const int left = j.Centre.x + cut.size.x / 2 - cut.size.x;
                const int top = j.Centre.y + cut.size.y / 2 - cut.size.y;
                int interior = 0;
                for (int y = 0; y < cut.size.y; ++y)
                    for (int x = 0; x < cut.size.x; ++x) {
                        const uint32_t p = j.Pixels[y * cut.size.x + x];
                        if ((p >> 24) != 0xFF) continue;
                        ++interior;
                        const int sx = left + x, sy = top + y;
                        ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < k.w && sy < k.h);
                        EXPECT_EQ(p, cut.picture[sy * k.w + sx]);
                        if (owners[sy * k.w + sx] < 255) ++owners[sy * k.w + sx];
                    }
                EXPECT_GT(interior, cut.layout.CellW * cut.layout.CellH / 4) << "piece " << c << "," << r;
            }
        int lost = 0, shared = 0;
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x) {
                const bool line = (cut.mask[y * k.w + x] >> 24) == 0 || x == 0 || y == 0 || x == k.w - 1 ||
                                  y == k.h - 1;
                if (line) continue;
                lost += owners[y * k.w + x] == 0;
                shared += owners[y * k.w + x] > 1;
            }
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(shared, 0);
    }
}

TEST(CutPieces, TexturesGrowOnlyWhereAPieceWouldNotFit)
{
    struct Case { int w, h, count; float dist; bool grows; };
    const Case cases[] = {{1024, 768, 3, 1.0f, false}, {1920, 1080, 15, 1.0f, false}, {2400, 1800, 15, 0.5f, false},
                          {1000, 300, 13, 0.0f, true}, {8, 8, 15, 1.0f, true}};
    for (const Case& k : cases) {
        CUT_LAYOUT l = GAME::ComputeCutLayout(k.w, k.h, k.count, k.dist);
        const iPOINT fit = GAME::FitTextureSize(l, GAME::ComputeCutNodes(l));
        EXPECT_EQ(fit.x != l.TexSize.x || fit.y != l.TexSize.y, k.grows) << k.w << "x" << k.h << " " << k.count;
        EXPECT_GE(fit.x, l.TexSize.x);
        EXPECT_GE(fit.y, l.TexSize.y);
    }
}

TEST(CutPieces, EveryBuiltPieceKeepsToItsTexelBox)
{
    // GL keeps only these boxes of the piece textures: a texel with alpha outside one would
    // make the atlas fall back to whole cells. Their area is what the atlas saves.
    struct Case { int w, h, count; float dist; double most; };
    const Case cases[] = {
        {1024, 768, 3, 1.0f, 0.5}, {1024, 768, 15, 1.0f, 0.6}, {1920, 1080, 15, 1.0f, 0.6}, {3840, 2160, 9, 1.0f, 0.6},
        {1920, 1080, 15, 0.0f, 0.7}, {768, 1024, 9, 0.5f, 0.6}, {1000, 300, 13, 0.0f, 1.0}, {64, 48, 15, 1.0f, 1.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " count " << k.count << " dist " << k.dist);
        Cut cut(k.w, k.h, k.count, k.dist);
        cut.Build(0);
        const std::vector<GAME::PIECE_REACH> boxes =
            GAME::PieceTexelBoxes(cut.layout, GAME::ComputeCutNodes(cut.layout), cut.size);
        ASSERT_EQ(boxes.size(), cut.pieces.size());
        double area = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const GAME::PIECE_REACH& b = boxes[i];
            area += static_cast<double>(b.X1 - b.X0) * (b.Y1 - b.Y0);
            int outside = 0;
            for (int y = 0; y < cut.size.y; ++y)
                for (int x = 0; x < cut.size.x; ++x)
                    if ((cut.pieces[i][static_cast<size_t>(y) * cut.size.x + x] >> 24) != 0 &&
                        (x < b.X0 || x >= b.X1 || y < b.Y0 || y >= b.Y1))
                        ++outside;
            EXPECT_EQ(outside, 0) << "piece " << i;
        }
        EXPECT_LE(area / (static_cast<double>(cut.size.x) * cut.size.y * boxes.size()), k.most);
    }
}

TEST(CutPieces, SeedOnALineMovesToTheNearestFreePixelInsideTheOutline)
{
    CUT_LAYOUT l = GAME::ComputeCutLayout(300, 300, 3, 0.0f);
    std::vector<iPOINT> nodes = GAME::ComputeCutNodes(l);
    std::vector<iPOINT> outlines(l.Cols * l.Rows * GAME::kOutlinePoints);
    std::vector<uint32_t> mask(300 * 300, 0xFFFFFFFFu);
    GAME::DrawCutGrid(l, nodes, 0, mask.data(), iPOINT(300, 300), outlines.data());
    const iPOINT* o = &outlines[4 * GAME::kOutlinePoints];  // the middle piece
    const iPOINT seed = GAME::PieceSeed(l, o, 1, 1);
    EXPECT_EQ(GAME::CheckedPieceSeed(l, o, 1, 1, mask.data(), iPOINT(300, 300)).x, seed.x);
    // A line through the seed and the row above it: the nearest free pixel is below.
    for (int x = 0; x < 300; ++x) mask[seed.y * 300 + x] = mask[(seed.y - 1) * 300 + x] = 0;
    const iPOINT moved = GAME::CheckedPieceSeed(l, o, 1, 1, mask.data(), iPOINT(300, 300));
    EXPECT_EQ(moved.y, seed.y + 1);
    EXPECT_LE(std::abs(moved.x - seed.x), 1);
}

TEST(CutPieces, FinishedPiecesAreNotEmptyAndIncludeTheirLine)
{
    for (int count : {3, 15}) {
        Cut cut(1024, 768, count, 1.0f);
        cut.Build(0);
        for (size_t i = 0; i < cut.pieces.size(); ++i) {
            int opaque = 0;
            for (uint32_t p : cut.pieces[i]) opaque += (p >> 24) == 0xFF;
            EXPECT_GT(opaque, cut.layout.CellW * cut.layout.CellH / 2) << "piece " << i;
        }
    }
}

TEST(CutPieces, ParallelBuildEqualsSingleThreadedBuild)
{
    Cut one(1920, 1080, 15, 1.0f), many(1920, 1080, 15, 1.0f), again(1920, 1080, 15, 1.0f);
    one.Build(1);
    many.Build(16);
    again.Build(7);
    EXPECT_EQ(one.Hash(), many.Hash());
    EXPECT_EQ(one.Hash(), again.Hash());

    // Delivered from a few buffers that go round, on any number of threads: the same pieces,
    // each exactly once, all on the calling thread.
    for (int threads : {1, 2, 3, 16}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        Cut d(1920, 1080, 15, 1.0f);
        bool onThisThread = false;
        const std::vector<int> seen = d.BuildDelivered(threads, onThisThread);
        EXPECT_TRUE(onThisThread);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
        EXPECT_EQ(d.Hash(), one.Hash());
    }
}

TEST(CutPieces, BevelAndSoftEdgeWithinTheFloodBoxEqualTheWholeTexture)
{
    Cut cut(1024, 768, 7, 1.0f);
    GAMETOOLS::FLOOD_SCRATCH scratch;
    std::vector<int> list;
    for (size_t i = 0; i < cut.jobs.size(); i += 5) {
        const GAME::PIECE_JOB& j = cut.jobs[i];
        int box[4];
        GAMETOOLS::CopyPieceBuffer(j.Seed.x, j.Seed.y, cut.picture.data(), cut.mask.data(), iPOINT(1024, 768),
                                   j.Pixels, cut.size, j.Centre.x, j.Centre.y, false, scratch, box);
        std::vector<uint32_t> whole(j.Pixels, j.Pixels + cut.size.x * cut.size.y);
        GAME::DrawBeautyBuffer(j.Pixels, cut.size, box);
        GAME::SmoothAlphaBuffer(j.Pixels, cut.size, list, box);
        GAME::DrawBeautyBuffer(whole.data(), cut.size);
        GAME::SmoothAlphaBuffer(whole.data(), cut.size, list);
        EXPECT_TRUE(std::equal(whole.begin(), whole.end(), j.Pixels)) << "piece " << i;
    }
}

TEST(CutPieces, BevelLightsTopLeftAndShadesBottomRight)
{
    // A solid grey block in a 150-wide texture: bevel width 2, steps 12, 10 and 11, 10.
    const iPOINT size(150, 40);
    std::vector<uint32_t> px(150 * 40, 0);
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 120; ++x) px[y * 150 + x] = 0xFF808080u;
    GAME::DrawBeautyBuffer(px.data(), size);
    auto grey = [&](int x, int y) { return static_cast<int>(px[y * 150 + x] & 0xFF); };
    EXPECT_EQ(grey(60, 10), 0x80 + 12);
    EXPECT_EQ(grey(60, 11), 0x80 + 10);
    EXPECT_EQ(grey(60, 12), 0x80);
    EXPECT_EQ(grey(60, 29), 0x80 - 11);
    EXPECT_EQ(grey(60, 28), 0x80 - 10);
    EXPECT_EQ(grey(20, 20), 0x80 + 12);
    EXPECT_EQ(grey(119, 20), 0x80 - 11);
    // Line pixels (colour, alpha 0) become opaque; pure transparent black stays.
    std::vector<uint32_t> line = {0x00404040u, 0xFF404040u, 0, 0};
    GAME::DrawBeautyBuffer(line.data(), iPOINT(2, 2));
    EXPECT_EQ(line[0] >> 24, 0xFFu);
    EXPECT_EQ(line[2], 0u);
}

TEST(CutPieces, SoftEdgeFadesAlongAStaircase)
{
    // Opaque below row 5, and on row 4 from column 10 on: (9, 4) is an inner corner.
    const iPOINT size(20, 8);
    std::vector<uint32_t> px(20 * 8, 0);
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 20; ++x)
            if (y >= 5 || x >= 10) px[y * 20 + x] = 0xFF00FF00u;
    std::vector<int> scratch;
    GAME::SmoothAlphaBuffer(px.data(), size, scratch);
    const int expected[10] = {50, 70, 90, 110, 130, 150, 170, 190, 210, 230};
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(px[4 * 20 + x] >> 24, static_cast<uint32_t>(expected[x])) << x;
        EXPECT_EQ(px[4 * 20 + x] & 0xFFFFFFu, 0x00FF00u) << x;
    }
    EXPECT_EQ(px[3 * 20 + 12], 0u);
    EXPECT_EQ(GAME::GetPowerPixelBuffer(px.data(), size, 4, 9, 255), 2);
    EXPECT_EQ(GAME::GetAnyPixBuffer(px.data(), size, 0, 0), 0u);
}
