// The cut as the board runs it: grid and pieces, repeatable random draws, the mask left for
// the board, a parallel build equal to a single-threaded one, and the mended failure cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "GAME/board/board.h"
#include "GAME/board/cut_geometry.h"
#include "GAME/board/cut_pieces.h"
#include "board_fixture.h"
#include "support/gl_fixture.h"

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;
using ZRM::iPOINT;

namespace {

struct Board {
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> b;
    Board(int w, int h, int count, float dist, bool rotation, int maskW = 0, int maskH = 0)
    {
        boardtest::StartShell();
        b = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        b->SetOptions(count, dist, rotation, 0);
        b->SetClip(1024, 768);
        b->Picture = new JSPRITE(w > 8 ? boardtest::MakePictureTexture(w, h) : qor->DefaultTexture);
        b->GridMask = new JSPRITE(qor->TextureCreate(maskW ? maskW : w, maskH ? maskH : h));
    }
    PUZZLE_PIECES_SYSTEM* operator->() { return b.get(); }

    // Every piece texture, outline, quarter, scatter, start and flight.
    uint64_t Hash()
    {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](uint32_t v) { h = (h ^ v) * 1099511628211ull; };
        for (PUZZLE_PIECES* p : b->Grid) {
            const uint32_t tex = p->Sprite->GetTexture();
            const iPOINT s = qor->GetTextureWH(tex);
            const uint32_t* px = qor->TextureLock(tex);
            for (int i = 0; i < s.x * s.y; ++i) mix(px[i]);
            qor->TextureUnlock(tex);
            for (QOR::QORCUTVECTOR* n = p->Outline->Next; n; n = n->Next) {
                mix(static_cast<uint32_t>(n->Index));
                mix(static_cast<uint32_t>(std::lround(n->X * 1000)));
                mix(static_cast<uint32_t>(std::lround(n->Y * 1000)));
            }
            for (int v : {p->Quarter, p->Dest.x, p->Dest.y, p->Velocity.x, p->Velocity.y, p->GetPosX(), p->GetPosY()})
                mix(static_cast<uint32_t>(v));
        }
        return h;
    }
};

} // namespace

TEST(BoardCut, PiecesGridAndBookkeeping)
{
    Board b(1024, 768, 3, 1.0f, false);
    testing::internal::CaptureStdout();
    EXPECT_EQ(b->Narezator(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "narezator \n");
    ASSERT_EQ(b->Cols, 4);
    ASSERT_EQ(b->Rows, 3);
    ASSERT_EQ(b->Grid.size(), 12u);
    ASSERT_EQ(b->ZOrder.size(), 12u);
    EXPECT_EQ(b->ZOrder[0], b->Grid[0]);   // the first piece ends up on top
    EXPECT_FLOAT_EQ(b->WaveStep, 0.16f);
    EXPECT_EQ(b->FlashesLeft, 12);
    ASSERT_EQ(b->BorderRing.size(), 10u);
    EXPECT_EQ(b->BorderRing[0], b->Grid[0]);
    EXPECT_EQ(b->BorderRing[3], b->Grid[3]);   // down the right side from the top-right corner
    EXPECT_EQ(b->BorderRing[5], b->Grid[11]);
    EXPECT_EQ(b->BorderRing[9], b->Grid[4]);

    const int R = 512 + 200;
    for (PUZZLE_PIECES* p : b->Grid) {
        SCOPED_TRACE(testing::Message() << "piece " << p->Col << "," << p->Row);
        EXPECT_EQ(p->Border, p->Row == 0 || p->Col == 0 || p->Row == 2 || p->Col == 3);
        EXPECT_EQ(p->Quarter, 0);
        EXPECT_EQ(p->CellSize.x, 256);
        EXPECT_EQ(p->Alpha, 1.0f);
        EXPECT_GE(p->Dest.x, 50 + 128);
        EXPECT_LE(p->Dest.x, 974 - 128);
        EXPECT_GE(p->Dest.y, 50 + 128);
        EXPECT_LE(p->Dest.y, 718 - 128);
        // The start lies on a circle around the screen centre, outside the screen.
        const double r = std::hypot(p->GetPosX() - 512, p->GetPosY() - 384);
        EXPECT_NEAR(r, R, 2);
        // The sprite is as large as its own texture and centred on it.
        const iPOINT ts = qor->GetTextureWH(p->Sprite->GetTexture());
        EXPECT_EQ(ts.x, 511);
        EXPECT_EQ(p->Sprite->ImageSize.x, 511);
        EXPECT_EQ(p->Sprite->Quad.V[2].x, 511.0f);
        EXPECT_EQ(p->Sprite->HotSpot.y, 255);
        int n = 0;
        for (QOR::QORCUTVECTOR* v = p->Outline->Next; v; v = v->Next) EXPECT_EQ(v->Index, 23 - n++);
        EXPECT_EQ(n, 24);
    }

    // The mask left for the board: opaque white, cut lines transparent black.
    const uint32_t mt = b->GridMask->GetTexture();
    const uint32_t* m = qor->TextureLock(mt);
    int lines = 0, other = 0;
    for (int i = 0; i < 1024 * 768; ++i) {
        lines += m[i] == 0;
        other += m[i] != 0 && m[i] != 0xFFFFFFFFu;
    }
    qor->TextureUnlock(mt);
    EXPECT_GT(lines, 5 * 700);
    EXPECT_EQ(other, 0);
}

TEST(BoardCut, SameCutAfterUnrelatedRandomDraws)
{
    Board a(1024, 768, 6, 0.7f, true), b(1024, 768, 6, 0.7f, true);
    a->Narezator();
    for (int i = 0; i < 77; ++i) Game->Random.GetRandomI(0, 1000, 0);
    Game->Random.GetRandomF(0, 1, 12345);
    b->Narezator();
    EXPECT_EQ(a.Hash(), b.Hash());
    int turned = 0;
    for (PUZZLE_PIECES* p : a->Grid) turned += p->Quarter != 0;
    EXPECT_GT(turned, 0);

    // Without rotation no quarter is drawn, so the scatter points follow other numbers.
    Board c(1024, 768, 6, 0.7f, false);
    c->Narezator();
    int same = 0;
    for (size_t i = 0; i < a->Grid.size(); ++i) same += a->Grid[i]->Dest.x == c->Grid[i]->Dest.x;
    EXPECT_LT(same, static_cast<int>(a->Grid.size()) / 2);
}

TEST(BoardCut, ParallelCutEqualsSingleThreadedCut)
{
    Board one(1920, 1080, 15, 1.0f, true), many(1920, 1080, 15, 1.0f, true);
    GAME::SetCutThreads(1);
    one->Narezator();
    GAME::SetCutThreads(0);
    many->Narezator();
    ASSERT_EQ(one->Grid.size(), 405u);
    EXPECT_EQ(one.Hash(), many.Hash());
}

TEST(BoardCut, WithAWindowPiecesGoStraightToGlAndReadBackTheSame)
{
    uint64_t inMemory = 0;
    {
        Board b(1024, 768, 6, 0.7f, true);
        b->Narezator();
        inMemory = b.Hash();
    }
    testsupport::GlFixture fx;
    if (!fx.Open(320, 240)) GTEST_SKIP() << "no display";
    Board b(1024, 768, 6, 0.7f, true);
    const uint64_t uploads = fx.Gfx.TextureUploads();
    b->Narezator();
    // Every piece reached GL during the cut, and the picture (which keeps only its GL copy
    // after a cut); drawing them all uploads nothing more and takes one call (plus the copy of
    // the scene).
    EXPECT_EQ(fx.Gfx.TextureUploads() - uploads, b->Grid.size() + 1);
    const uint64_t calls = fx.Gfx.DrawCalls();
    ASSERT_TRUE(fx.Frame([&] {
        for (PUZZLE_PIECES* p : b->ZOrder) p->Render();
    }));
    EXPECT_EQ(fx.Gfx.DrawCalls() - calls, 2u);
    EXPECT_EQ(fx.Gfx.TextureUploads() - uploads, b->Grid.size() + 1);
    // Locking reads the pieces back from GL: the same pixels as a cut kept in memory.
    EXPECT_EQ(b.Hash(), inMemory);
}

TEST(BoardCut, PiecesDrawAsWhenTheRendererSurveysTheirPixelsItself)
{
    testsupport::GlFixture fx;
    if (!fx.Open(1024, 768)) GTEST_SKIP() << "no display";
    Board b(1024, 768, 6, 0.7f, true);
    b->Narezator();
    // At their scatter points, filtered as play draws them: each quad is cut to the texels
    // with any alpha, as the cut reported them with each piece.
    auto scene = [&] {
        fx.Gfx.SetAnisotropic(true);
        for (PUZZLE_PIECES* p : b->ZOrder) p->Render(static_cast<float>(p->Dest.x), static_cast<float>(p->Dest.y));
        fx.Gfx.SetAnisotropic(false);
    };
    ASSERT_TRUE(fx.Frame(scene));
    const std::vector<uint32_t> cut = fx.SceneTexture();
    // Every piece sent again from its own pixels, which the renderer then looks at itself.
    for (PUZZLE_PIECES* p : b->Grid) {
        const uint32_t t = p->Sprite->GetTexture();
        const ZRM::iPOINT size = qor->GetTextureWH(t);
        const uint32_t* px = qor->TextureLockRead(t);
        ASSERT_NE(px, nullptr);
        const std::vector<uint32_t> copy(px, px + static_cast<size_t>(size.x) * size.y);
        ASSERT_EQ(qor->TextureWrite(t, copy.data(), false), 0);
    }
    ASSERT_TRUE(fx.Frame(scene));
    const std::vector<uint32_t> again = fx.SceneTexture();
    ASSERT_EQ(again.size(), cut.size());
    size_t differ = 0;
    for (size_t i = 0; i < cut.size(); ++i) differ += cut[i] != again[i];
    EXPECT_EQ(differ, 0u);
}

TEST(BoardCut, SinglePieceCutMatchesTheBatch)
{
    Board b(1024, 768, 4, 0.5f, false);
    b->Narezator();
    GAME::CUT_LAYOUT l = GAME::ComputeCutLayout(1024, 768, 4, 0.5f);
    // The board empties its mask after the cut; the one piece is cut from the same mask.
    uint32_t* mask = qor->TextureLock(b->GridMask->GetTexture());
    ASSERT_NE(mask, nullptr);
    std::fill(mask, mask + 1024 * 768, 0xFFFFFFFFu);
    GAME::DrawCutGrid(l, GAME::ComputeCutNodes(l), 0, mask, iPOINT(1024, 768), nullptr);
    const int c = 2, r = 1, i = r * b->Cols + c;
    const iPOINT seed = GAME::CheckedPieceSeed(l, &b->Outlines[i * GAME::kOutlinePoints], c, r, mask, iPOINT(1024, 768));
    qor->TextureUnlock(b->GridMask->GetTexture());
    const uint32_t single = b->CutGrid(seed.x, seed.y, b->Picture->GetTexture(), l.TexSize, iPOINT(l.CellW, l.CellH), c, r);
    const uint32_t batch = b->Grid[i]->Sprite->GetTexture();
    const iPOINT s = qor->GetTextureWH(batch);
    ASSERT_EQ(qor->GetTextureWH(single).x, s.x);
    const uint32_t* p1 = qor->TextureLock(single);
    const uint32_t* p2 = qor->TextureLock(batch);
    int diff = 0, opaque = 0;
    for (int k = 0; k < s.x * s.y; ++k) {
        diff += p1[k] != p2[k];
        opaque += (p2[k] >> 24) == 0xFF;
    }
    EXPECT_EQ(diff, 0);
    EXPECT_GT(opaque, l.CellW * l.CellH / 2);
    qor->TextureFree(single);
}

TEST(BoardCut, PreviewGridHasWideLinesAndCountsThePieces)
{
    Board b(1024, 768, 15, 0.5f, false);
    b->DrawGrid(0xFFFFFFFFu, 1, 0);
    EXPECT_EQ(b->Cols * b->Rows, 300);
    const uint32_t* m = qor->TextureLock(b->GridMask->GetTexture());
    int key = 0, side = 0, back = 0, other = 0;
    for (int i = 0; i < 1024 * 768; ++i) {
        key += m[i] == 0xFFFFFFFFu;
        side += m[i] == 0x77FFFFFFu;
        back += m[i] == 0x00FFFFFFu;
        other += m[i] != 0xFFFFFFFFu && m[i] != 0x77FFFFFFu && m[i] != 0x00FFFFFFu;
    }
    qor->TextureUnlock(b->GridMask->GetTexture());
    EXPECT_GT(key, 0);
    EXPECT_GT(side, key);
    EXPECT_GT(back, side);
    EXPECT_EQ(other, 0);
    ASSERT_NE(b->Outlines, nullptr);
    EXPECT_EQ(b->Outlines[0].x, -25);   // top-left corner of piece (0, 0): node (0, 0)
}

TEST(BoardCut, FailedPictureTinyPlayAreaAndTooFewPiecesStillCut)
{
    // The default 8 x 8 picture with a mask left at another picture's size.
    {
        Board b(8, 8, 15, 1.0f, true, 1024, 768);
        b->Narezator();
        EXPECT_EQ(qor->GetTextureWH(b->GridMask->GetTexture()).x, 8);
        EXPECT_EQ(b->Grid.size(), static_cast<size_t>(b->Cols * b->Rows));
        for (PUZZLE_PIECES* p : b->Grid) {
            EXPECT_NE(p->Sprite->GetTexture(), 0u);
            EXPECT_EQ(p->Sprite->ImageSize.x, qor->GetTextureWH(p->Sprite->GetTexture()).x);
        }
    }
    // Cells wider than the play rectangle: every piece goes to its middle.
    {
        Board b(1024, 768, 3, 0.0f, false);
        b->SetClip(200, 300);
        b->Narezator();
        for (PUZZLE_PIECES* p : b->Grid) {
            EXPECT_EQ(p->Dest.x, 100);
            EXPECT_EQ(p->Dest.y, 150);
        }
    }
    // A piece count below the smallest cuts as the smallest.
    for (int count : {0, 1, -4}) {
        Board b(1024, 768, count, 0.5f, false);
        b->Narezator();
        EXPECT_EQ(b->Cols, 3);
        EXPECT_EQ(b->Rows, 2);
    }
}

// The first pieces of a 1024 x 768 picture cut at the smallest count, worked out by hand from
// the generator's formulas and the order of the draws (quarter only with rotation, scatter x
// and y, start angle, flight factor): a change to that order cannot pass unnoticed.
TEST(BoardCut, FirstPiecesArePlacedAsTheDrawOrderSays)
{
    struct Piece { int quarter, destX, destY, startX, startY, velX, velY; };
    struct Case { bool rotation; Piece first[4]; };
    const Case cases[] = {
        {false, {{0, 379, 376, 559, -326, -135, 528}, {0, 650, 339, 747, 1055, -63, -468},
                 {0, 388, 277, 427, 1090, -20, -433}, {0, 594, 392, -117, 715, 487, -221}}},
        {true, {{3, 294, 434, 897, -214, -409, 439}, {3, 606, 428, -142, 665, 519, -164},
                {1, 550, 376, 401, 1087, 93, -445}, {0, 379, 498, 972, 926, -327, -236}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation ? "rotation" : "no rotation");
        Board b(1024, 768, 2, 0.0f, c.rotation);
        Game->Middle = iPOINT(512, 384);
        testing::internal::CaptureStdout();
        b->Narezator();
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(b->Cols, 3);
        ASSERT_EQ(b->Rows, 2);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const PUZZLE_PIECES* p = b->Grid[i];
            const Piece& w = c.first[i];
            EXPECT_EQ(p->CellSize.x, 341);
            EXPECT_EQ(p->CellSize.y, 384);
            EXPECT_EQ(p->Quarter, w.quarter);
            EXPECT_EQ(p->Dest.x, w.destX);
            EXPECT_EQ(p->Dest.y, w.destY);
            EXPECT_EQ(static_cast<int>(p->GetPosX()), w.startX);
            EXPECT_EQ(static_cast<int>(p->GetPosY()), w.startY);
            EXPECT_EQ(p->Velocity.x, w.velX);
            EXPECT_EQ(p->Velocity.y, w.velY);
        }
    }
}
