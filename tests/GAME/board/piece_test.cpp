// One piece: set-up, flight, lift, fade, the quarter turn about a pivot, frame tests, and its
// drawing with glow and shadow read back from real frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GAME/board/piece.h"
#include "ST/pixel/pixel.h"
#include "board_fixture.h"
#include "support/gl_fixture.h"

using GAME::PIECE_OPT;
using GAME::PUZZLE_PIECES;
using ZRM::iPOINT;

namespace {

// A piece over a w x h texture of one colour, with a square outline of half-size 10.
PUZZLE_PIECES* MakePiece(iPOINT start, iPOINT dest, int quarter = 0, int w = 20, int h = 20,
                         uint32_t colour = 0xFF808080u)
{
    boardtest::StartShell();
    const uint32_t tex = qor->TextureCreate(w, h);
    GAMETOOLS::PillAll(colour, tex);
    qor->TextureCreate(3, 3);   // the renderer's last texture is now another one
    const iPOINT square[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    QOR::QORCUTVECTOR* outline = new QOR::QORCUTVECTOR{};
    GAMETOOLS::IpointToCutVector(square, outline, 4);
    PUZZLE_PIECES* p = new PUZZLE_PIECES();
    p->SetPoints(outline);
    PIECE_OPT o;
    o.Texture = tex;
    o.Cell = iPOINT(2, 1);
    o.Dest = dest;
    o.CellSize = iPOINT(w, h);
    o.Start = start;
    o.Quarter = quarter;
    o.Border = false;
    p->InitPiece(o);
    return p;
}

std::vector<std::pair<float, float>> Nodes(const PUZZLE_PIECES* p)
{
    std::vector<std::pair<float, float>> v;
    for (QOR::QORCUTVECTOR* n = p->Outline->Next; n; n = n->Next) v.push_back({n->X, n->Y});
    return v;
}

void Step(PUZZLE_PIECES* p, float dt, int frames, bool fade = false)
{
    Game->Timer.Delta = dt;
    for (int i = 0; i < frames; ++i) p->Update(fade);
}

} // namespace

TEST(Piece, InitTakesOptionsSizeAndInitialQuarter)
{
    PUZZLE_PIECES* p = MakePiece(iPOINT(0, 0), iPOINT(100, 0), 1, 30, 16);
    EXPECT_EQ(p->Col, 2);
    EXPECT_EQ(p->Row, 1);
    EXPECT_EQ(p->Alpha, 1.0f);
    EXPECT_EQ(p->Quarter, 1);
    EXPECT_FLOAT_EQ(p->Sprite->Angle, 1.570796325f);
    // Sized from its own texture, whatever the renderer made last.
    EXPECT_EQ(p->Sprite->ImageSize.x, 30);
    EXPECT_EQ(p->Sprite->Quad.V[3].x, 30.0f);
    EXPECT_EQ(p->Sprite->HotSpot.x, 15);
    EXPECT_EQ(p->Sprite->HotSpot.y, 8);
    // A flight of 1.25 to 2 seconds.
    EXPECT_GE(p->Velocity.x, 50);
    EXPECT_LE(p->Velocity.x, 80);
    EXPECT_EQ(p->Velocity.y, 0);
    // The outline is turned a quarter: the corner (-10, -10) goes to (10, -10).
    auto n = Nodes(p);
    EXPECT_NEAR(n.back().first, 10, 1e-3);
    EXPECT_NEAR(n.back().second, -10, 1e-3);
    delete p;
}

TEST(Piece, FlightStopsWithinFivePixelsOrSnapsOnOvershoot)
{
    struct Case { int vx; float dt; int frames; float x; int vAfter; };
    const Case cases[] = {
        {50, 0.1f, 30, 95.0f, 0},     // 5 px steps: stops at 95
        {50, 0.18f, 30, 99.0f, 0},    // 9 px steps: 90, then 99
        {500, 0.18f, 2, 100.0f, 0},   // 90, then past 100: snaps
        {50, 0.1f, 5, 25.0f, 50},     // still flying
    };
    for (const Case& k : cases) {
        PUZZLE_PIECES* p = MakePiece(iPOINT(0, 0), iPOINT(100, 0));
        p->Velocity = iPOINT(k.vx, 0);
        Step(p, k.dt, k.frames);
        EXPECT_NEAR(p->Sprite->Pos.x, k.x, 1e-3) << k.vx << " " << k.dt;
        EXPECT_EQ(p->Velocity.x, k.vAfter) << k.vx << " " << k.dt;
        delete p;
    }
    PUZZLE_PIECES* p = MakePiece(iPOINT(40, 60), iPOINT(0, 0));
    p->SetDestPoint(iPOINT(40, 60));
    EXPECT_EQ(p->Velocity.x, 0);
    EXPECT_EQ(p->Velocity.y, 0);
    p->SetDestPoint(iPOINT(140, 10));
    EXPECT_EQ(p->Velocity.x, 100);
    EXPECT_EQ(p->Velocity.y, -50);
    delete p;
}

TEST(Piece, LiftAndFade)
{
    PUZZLE_PIECES* p = MakePiece(iPOINT(10, 10), iPOINT(10, 10));
    p->LiftDir = 1;
    Step(p, 0.15f, 1);
    EXPECT_FLOAT_EQ(p->Lift, 0.3f);
    Step(p, 0.15f, 3);
    EXPECT_EQ(p->Lift, 1.0f);
    EXPECT_EQ(p->LiftDir, 0);
    p->LiftDir = -1;
    Step(p, 0.18f, 3);
    EXPECT_EQ(p->Lift, 0.0f);
    EXPECT_EQ(p->LiftDir, 0);

    // Loose inner pieces fade in border-only mode; border pieces and grouped ones do not.
    Step(p, 0.1f, 3, true);
    EXPECT_NEAR(p->Alpha, 0.7f, 1e-5);
    Step(p, 0.18f, 10, true);
    EXPECT_EQ(p->Alpha, 0.0f);
    Step(p, 0.18f, 10, false);
    EXPECT_EQ(p->Alpha, 1.0f);
    p->Border = true;
    Step(p, 0.1f, 3, true);
    EXPECT_EQ(p->Alpha, 1.0f);
    p->Border = false;
    p->Group = 4;
    Step(p, 0.1f, 3, true);
    EXPECT_EQ(p->Alpha, 1.0f);
    delete p;
}

TEST(Piece, QuarterTurnAboutAPivot)
{
    PUZZLE_PIECES* p = MakePiece(iPOINT(110, 100), iPOINT(110, 100), 3);
    auto before = Nodes(p);
    p->ChangeRot(100, 100);
    EXPECT_FLOAT_EQ(p->TurnProgress, 0.001f);
    auto after = Nodes(p);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(after[i].first, -before[i].second);
        EXPECT_FLOAT_EQ(after[i].second, before[i].first);
    }
    Step(p, 0.05f, 1);
    EXPECT_GT(p->TurnProgress, 0.0f);
    EXPECT_GT(p->Sprite->Pos.y, 100.0f);   // clockwise on screen: the centre swings down
    EXPECT_EQ(p->Dest.x, p->GetPosX());
    Step(p, 0.05f, 3);
    EXPECT_EQ(p->TurnProgress, 0.0f);
    EXPECT_EQ(p->Quarter, 0);
    EXPECT_FLOAT_EQ(p->Sprite->Pos.x, 100.0f);
    EXPECT_FLOAT_EQ(p->Sprite->Pos.y, 110.0f);
    EXPECT_EQ(p->Dest.y, 110);
    EXPECT_EQ(p->Sprite->Angle, 0.0f);

    // A locked piece does not turn.
    p->Locked = true;
    p->ChangeRot(0, 0);
    EXPECT_EQ(p->TurnProgress, 0.0f);
    EXPECT_EQ(Nodes(p), after);
    delete p;
}

TEST(Piece, RotationPointTurnsTheOutlineByItsQuarter)
{
    PUZZLE_PIECES* p = MakePiece(iPOINT(0, 0), iPOINT(0, 0));
    auto before = Nodes(p);
    p->Quarter = 2;
    testing::internal::CaptureStdout();
    p->RotationPoint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "rottata= 2\ni= 0\ni= 1\n");
    auto after = Nodes(p);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(after[i].first, -before[i].first);
        EXPECT_FLOAT_EQ(after[i].second, -before[i].second);
    }
    delete p;
}

TEST(Piece, MovesAndFrameSelection)
{
    PUZZLE_PIECES* p = MakePiece(iPOINT(150, 150), iPOINT(150, 150));
    EXPECT_TRUE(p->PieceInFrame(200, 200, 100, 100));
    EXPECT_TRUE(p->PieceInFrame(100, 200, 200, 100));
    EXPECT_FALSE(p->PieceInFrame(150, 100, 200, 200));   // centre on the edge
    p->Alpha = 0.99f;
    EXPECT_FALSE(p->PieceInFrame(200, 200, 100, 100));
    p->Alpha = 1;

    p->PivotX = 5;
    p->Move(10.7f, -3.2f);
    float x, y;
    p->GetPos(&x, &y);
    EXPECT_FLOAT_EQ(x, 160.7f);
    EXPECT_FLOAT_EQ(y, 146.8f);
    EXPECT_EQ(p->Dest.x, 160);
    EXPECT_EQ(p->Dest.y, 147);
    EXPECT_FLOAT_EQ(p->PivotX, 15.7f);
    p->SetPos(30, 40);
    EXPECT_EQ(p->GetPosX(), 30);
    EXPECT_EQ(p->Dest.y, 40);
    delete p;
}

TEST(Piece, DrawingWithSelectionGlowAndShadow)
{
    testsupport::GlFixture fx;
    if (!fx.Open(200, 200)) GTEST_SKIP() << "no display";
    PUZZLE_PIECES* p = MakePiece(iPOINT(100, 100), iPOINT(100, 100), 0, 20, 20, 0xFF808080u);

    ASSERT_TRUE(fx.Frame([&] { p->Render(); }));
    EXPECT_EQ(fx.Pixel(100, 100), 0xFF808080u);
    EXPECT_EQ(fx.Pixel(89, 100), 0xFF000000u);

    // Selected: red and green scaled by 0.55.
    p->Selected = true;
    ASSERT_TRUE(fx.Frame([&] { p->Render(); }));
    EXPECT_TRUE(testsupport::ColorNear(fx.Pixel(100, 100), 0xFF464680u, 2)) << std::hex << fx.Pixel(100, 100);
    p->Selected = false;

    // The hover glow brightens; a locked piece or a piece that is not fully opaque gets none.
    p->Highlight = true;
    ASSERT_TRUE(fx.Frame([&] { p->Render(); }));
    const int lit = testsupport::ChannelR(fx.Pixel(100, 100));
    EXPECT_GE(lit, 0x80 + 15);
    p->Locked = true;
    ASSERT_TRUE(fx.Frame([&] { p->Render(); }));
    EXPECT_EQ(fx.Pixel(100, 100), 0xFF808080u);
    p->Locked = false;
    p->Alpha = 0.5f;
    p->Highlight = false;
    ASSERT_TRUE(fx.Frame([&] { p->Render(); }));
    const uint32_t faded = fx.Pixel(100, 100);
    EXPECT_LT(testsupport::ChannelR(faded), 0x80);
    p->HintMark = true;
    p->Highlight = true;
    ASSERT_TRUE(fx.Frame([&] { p->Render(); }));
    EXPECT_EQ(fx.Pixel(100, 100), faded);
    EXPECT_EQ(p->Sprite->GetColor(), 0x80FFFFFFu);

    // Shadow on a white plate: 2 pixels down-right of a lying piece at alpha 0.8, 12 pixels
    // away at alpha 0.4 when lifted; none unless fully opaque.
    auto plate = [&] { fx.Gfx.RenderBox(0, 0, 200, 200, 0xFFFFFFFFu, 0xFFFFFFFFu); };
    ASSERT_TRUE(fx.Frame([&] { plate(); p->RenderShadow(); }));
    EXPECT_EQ(fx.Pixel(111, 111), 0xFFFFFFFFu);
    p->Alpha = 1;
    p->HintMark = false;
    p->Highlight = false;
    ASSERT_TRUE(fx.Frame([&] { plate(); p->RenderShadow(); p->Render(); }));
    EXPECT_EQ(fx.Pixel(100, 100), 0xFF808080u);
    // Alpha 0.8 black over white (the scene's own alpha darkens it a little more).
    const int lying = testsupport::ChannelR(fx.Pixel(111, 111));
    EXPECT_LE(lying, 0x33);
    EXPECT_GE(lying, 0x20);
    EXPECT_EQ(fx.Pixel(112, 112), 0xFFFFFFFFu);
    p->Lift = 1;
    ASSERT_TRUE(fx.Frame([&] { plate(); p->RenderShadow(); }));
    const int lifted = testsupport::ChannelR(fx.Pixel(121, 121));
    EXPECT_LE(lifted, 0x99);
    EXPECT_GE(lifted, 0x60);
    EXPECT_EQ(fx.Pixel(122, 122), 0xFFFFFFFFu);
    EXPECT_EQ(fx.Pixel(101, 101), 0xFFFFFFFFu);
    EXPECT_EQ(p->Sprite->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(p->GetPosX(), 100);
    p->Lift = 0;

    // Drawn elsewhere (the pocket view): the stored position stays.
    ASSERT_TRUE(fx.Frame([&] { p->Render(40.0f, 40.0f); }));
    EXPECT_EQ(fx.Pixel(40, 40), 0xFF808080u);
    EXPECT_EQ(fx.Pixel(100, 100), 0xFF000000u);
    delete p;
}
