// The board's widgets and join effects in a real window: the floating preview's layout, codes
// and drag, the score counter's count-up, the pocket's slide, hover test and look, and the
// lives of the points text, score bullet and bonus. Screenshots go to the test's folder.
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "GAME/board/board_effects.h"
#include "GAME/board/fluing_frame.h"
#include "GAME/board/puzzle_pocket.h"
#include "GAME/board/puzzle_score.h"
#include "GAME/settings/settings_globals.h"
#include "GAME/settings/shared_objects.h"
#include "ST/base/globals.h"
#include "ST/font/font.h"
#include "ST/particle/particle.h"
#include "ST/widget/widget.h"
#include "support/gl_fixture.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

using toolkit_test::WriteStrip;

constexpr uint32_t kFill = 0xFF3070C0u, kEdge = 0xFF20A040u, kCorner = 0xFFC04020u, kPicture = 0xFFE0C060u;

char* Name(char const* s) { return const_cast<char*>(s); }

class BoardWidgets : public widget_test::WidgetTest {
protected:
    static void SetUpTestSuite()
    {
        WidgetTest::SetUpTestSuite();
        // Size buttons 24 x 16 a frame, close button 16 x 16: normal, hover, pressed, disabled.
        WriteStrip("x1.png", 24, 16, {0xFF2020A0u, 0xFF4040C0u, 0xFF6060E0u, 0xFF606060u});
        WriteStrip("x2.png", 24, 16, {0xFF20A020u, 0xFF40C040u, 0xFF60E060u, 0xFF606060u});
        WriteStrip("x3.png", 24, 16, {0xFFA02020u, 0xFFC04040u, 0xFFE06060u, 0xFF606060u});
        WriteStrip("close.png", 16, 16, {0xFFFFFFFFu, 0xFFFFFF00u, 0xFFFF8000u, 0xFF606060u});
        WriteStrip("pocket_button.png", 40, 40, {0xFFA0A0A0u, 0xFFC0C0C0u, 0xFFE0E0E0u, 0xFF808080u});
        WriteStrip("corner.png", 30, 30, {kCorner});
        WriteStrip("edge_w.png", 16, 30, {kEdge});
        WriteStrip("edge_h.png", 30, 16, {kEdge});
        WriteStrip("fill.png", 16, 16, {kFill});
        WriteStrip("picture.png", 64, 48, {kPicture});
        chX1 = Name("x1.png");
        chX2 = Name("x2.png");
        chX3 = Name("x3.png");
        chX = Name("close.png");
        chBTNPOCKET = Name("pocket_button.png");
        chPOCKETFIX = Name("corner.png");
        chPOCKETTILEW = Name("edge_w.png");
        chPOCKETTILEH = Name("edge_h.png");
        chPOCKETTILEWH = Name("fill.png");
        C_NAME_PACK_POCKET = nullptr;
        chTEXT_PUZZLE_SCORE_UP = Name("%i");
    }
    void SetUp() override
    {
        WidgetTest::SetUp();
        ASSERT_TRUE(fx.Open(1024, 768)) << "no display";
    }
    static void Dt(float dt) { QOR::GetGame()->Timer.Delta = dt; }
    // A click on the pocket button (press, release), then the pointer away from it.
    static void ClickPocket(PUZZLE_POCKET& p)
    {
        Mouse(20, 20, 1);
        p.Update();
        Mouse(20, 20, -1);
        p.Update();
        Mouse(900, 700, 0);
    }
    // The pocket clicked, one second of frames at 60 a second, and drawn.
    void ClickSettleAndDraw(PUZZLE_POCKET& p)
    {
        ClickPocket(p);
        for (int i = 0; i < 60; ++i) p.Update();
        ASSERT_FALSE(p.SlideDir);
        ASSERT_TRUE(fx.Frame([&] {
            p.Render();
            p.RenderButton();
        }));
    }
    // Screenshots go to the folder named by JIGSAW_SHOTS (to look at), else the test's own.
    void Shot(char const* name)
    {
        char const* dir = std::getenv("JIGSAW_SHOTS");
        fx.SavePng(dir ? std::string(dir) + "/" + name : std::string(name));
    }

    testsupport::GlFixture fx;
};

TEST_F(BoardWidgets, PreviewKeepsOnScreenAndLaysOutItsButtons)
{
    GAME::FLUING_FRAME f(1024, 768);
    f.SetPos(50, 50);
    f.SetSize(2);
    EXPECT_EQ(f.ShownW, 614);
    EXPECT_EQ(f.ShownH, 460);
    // Dragged hard against the right and bottom edges it stops at the screen's edge.
    f.Move(5000, 5000);
    EXPECT_EQ(f.Pos.x, 410);
    EXPECT_EQ(f.Pos.y, 308);
    f.Move(-9000, -9000);
    EXPECT_EQ(f.Pos.x, 0);
    EXPECT_EQ(f.Pos.y, 0);
    f.SetPos(100, 200);
    // Strip widths 96, 96, 96 and heights 16: frames side by side along the top edge.
    EXPECT_EQ(f.ButtonX1->Pos.x, 112);
    EXPECT_EQ(f.ButtonX2->Pos.x, 136);
    EXPECT_EQ(f.ButtonX3->Pos.x, 160);
    EXPECT_EQ(f.ButtonX3->Pos.y, 208);
    EXPECT_EQ(f.ButtonClose->Pos.x, 714);
    EXPECT_EQ(f.ButtonClose->Pos.y, 200);

    f.SetPos(200, 200);
    f.SetSize(3);
    EXPECT_EQ(f.ButtonX3->State, 3);
    EXPECT_TRUE(f.ButtonX1->Active);
    EXPECT_TRUE(f.ButtonX2->Active);
    EXPECT_FALSE(f.ButtonX3->Active);
    EXPECT_FLOAT_EQ(f.SizeScale, 0.9f);
    // The new size shows at once; keeping it on screen uses it from the next layout.
    EXPECT_EQ(f.ShownW, 921);
    EXPECT_EQ(f.Pos.x, 200);
    f.Repos();
    EXPECT_EQ(f.Pos.x, 103);
}

TEST_F(BoardWidgets, PreviewCodes)
{
    GAME::FLUING_FRAME f(400, 300);
    f.SetPos(100, 100);
    f.SetSize(1);   // 120 x 90 from (100, 100); close button centred on (220, 100)
    struct STEP {
        char const* what;
        int x, y, lkm;
        int code;
    } steps[] = {
        {"outside", 500, 500, 0, GAME::FLUING_FRAME_NONE},
        {"over", 160, 150, 0, GAME::FLUING_FRAME_OVER},
        {"press inside", 160, 150, 1, GAME::FLUING_FRAME_DRAG},
        {"held inside", 170, 150, 2, GAME::FLUING_FRAME_DRAG},
        {"held, moved out fast", 400, 150, 2, GAME::FLUING_FRAME_NONE},
        {"back inside, still held", 170, 150, 2, GAME::FLUING_FRAME_OVER},
        {"released", 170, 150, 0, GAME::FLUING_FRAME_OVER},
        {"close hovered", 220, 100, 0, GAME::FLUING_FRAME_OVER},
        {"close hovered, outside the preview", 225, 95, 0, GAME::FLUING_FRAME_OVER},
        {"close pressed", 225, 95, 1, GAME::FLUING_FRAME_OVER},
        {"close released", 225, 95, -1, GAME::FLUING_FRAME_CLOSE},
        // The size buttons lie on the preview: a press there also starts a drag.
        {"size 2 pressed", 136, 108, 1, GAME::FLUING_FRAME_DRAG},
        {"size 2 released", 136, 108, -1, GAME::FLUING_FRAME_X2},
        {"size 3 released without press", 160, 108, -1, GAME::FLUING_FRAME_OVER},
    };
    for (auto const& s : steps) {
        Mouse(s.x, s.y, s.lkm);
        EXPECT_EQ(f.Update(0, 0), s.code) << s.what;
    }
}

TEST_F(BoardWidgets, PreviewDrawsItsButtonsOverThePicture)
{
    GAME::FLUING_FRAME f(640, 480);
    f.SetPos(50, 50);
    f.SetSize(2);
    JSPRITE picture("picture.png", 0);
    Mouse(200, 200, 0);
    f.Update(0, 0);
    ASSERT_TRUE(fx.Frame([&] {
        f.Repos();
        picture.SetSizePix(f.ShownW, f.ShownH);
        picture.SetHotSpot(0, 0);
        picture.Render(f.Pos.x, f.Pos.y);
        f.Render(0);
    }));
    Shot("preview.png");
    testsupport::Box pic = testsupport::Find(fx, kPicture);
    EXPECT_EQ(pic.x0, 50);
    EXPECT_EQ(pic.x1, 50 + 384 - 1);
    EXPECT_EQ(pic.y1, 50 + 288 - 1);
    // Size 2 is greyed, size 1 normal, the close button white on the top-right corner.
    EXPECT_EQ(fx.Pixel(50 + 12, 58), 0xFF2020A0u);
    EXPECT_EQ(fx.Pixel(50 + 36, 58), 0xFF606060u);
    EXPECT_EQ(fx.Pixel(434 + 4, 46), 0xFFFFFFFFu);
}

TEST_F(BoardWidgets, ScoreCountsUpByFrameTime)
{
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        GAME::PUZZLE_SCORE s(nullptr);
        s.SetScore(100);
        Dt(1.0f / fps);
        int frames = static_cast<int>(std::lround(fps));
        for (int i = 0; i < frames; ++i) s.Update();
        EXPECT_NEAR(s.Shown, 50, 0.5f) << fps;
        for (int i = 0; i < frames + 1; ++i) s.Update();
        s.Update();
        EXPECT_EQ(s.Shown, 100) << fps;
        s.SetScore(0);
        s.SetScore(-5);
        EXPECT_EQ(s.Target, 100);
    }
}

TEST_F(BoardWidgets, ScoreShowsTheCountedValueCentred)
{
    QOR::JFONT font("fixture.fnt", 0);
    GAME::PUZZLE_SCORE s(&font);
    s.SetScore(111);
    Dt(1.0f);
    s.Update();
    s.Update();
    s.Update();
    ASSERT_EQ(static_cast<int>(s.Shown), 111);
    ASSERT_TRUE(fx.Frame(nullptr, [&] { s.Render(512, 100); }));
    Shot("score.png");
    testsupport::Box b = testsupport::Find(fx, 0xFFFFFFFFu);
    ASSERT_GE(b.x1, 0);
    // "111": three 5-pixel glyphs with the spacing between them, centred on x 512.
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, 512, 2);
    EXPECT_EQ(b.x1 - b.x0 + 1, 5 * 3 + 2 * font.Spacing);
}

TEST_F(BoardWidgets, PocketSlidesOpenAndClosedInHalfASecond)
{
    for (float fps : {30.0f, 60.0f, 200.0f}) {
        PUZZLE_POCKET p;
        ASSERT_EQ(p.Width, 614);
        ASSERT_EQ(p.Height, 460);
        EXPECT_EQ(p.OpenX, 584);
        EXPECT_EQ(p.OpenY, 430);
        Dt(1.0f / fps);
        Mouse(512, 384, 0);
        EXPECT_FALSE(p.MouseInPocket());
        Mouse(20, 20, 1);
        EXPECT_EQ(p.Update(), POCKET_HELD);
        EXPECT_TRUE(p.MouseInPocket());
        Mouse(20, 20, -1);
        EXPECT_EQ(p.Update(), POCKET_CLICKED);
        EXPECT_TRUE(p.Open);
        EXPECT_EQ(p.Button->State, 3);
        Mouse(600, 400, 0);
        int frames = 0;
        while (p.SlideDir != 0 && frames < 1000) {
            p.Update();
            ++frames;
        }
        // From 20 to within 5 pixels of 584 at twice the width a second: 0.455 s.
        EXPECT_NEAR(frames / fps, 0.455f, 0.04f) << fps;
        EXPECT_EQ(p.SlideX, 584);
        EXPECT_EQ(p.SlideY, 430);
        EXPECT_TRUE(p.MouseInPocket());
        Mouse(615, 200, 0);
        EXPECT_FALSE(p.MouseInPocket());

        // Closing, then a click halfway opens it again from where it is.
        ClickPocket(p);
        EXPECT_EQ(p.SlideDir, -1);
        for (int i = 0; i < static_cast<int>(fps / 8); ++i) p.Update();
        float halfway = p.SlideX;
        EXPECT_LT(halfway, 584);
        EXPECT_GT(halfway, 30);
        ClickPocket(p);
        EXPECT_EQ(p.SlideDir, 1);
        EXPECT_GT(p.SlideX, halfway - 614.0f / fps * 2 - 1);
        p.Reset();
        EXPECT_FALSE(p.Open);
        EXPECT_EQ(p.SlideX, 20);
    }
}

TEST_F(BoardWidgets, OpenPocketCoversTheTopLeftOfTheScreen)
{
    PUZZLE_POCKET p;
    Dt(1.0f / 60);
    ClickSettleAndDraw(p);
    Shot("pocket_open.png");
    testsupport::Box fill = testsupport::Find(fx, kFill);
    EXPECT_EQ(fill.x0, 0);
    EXPECT_EQ(fill.y0, 0);
    EXPECT_EQ(fill.x1, 583);
    EXPECT_EQ(fill.y1, 429);
    testsupport::Box corner = testsupport::Find(fx, kCorner);
    EXPECT_EQ(corner.x0, 584);
    EXPECT_EQ(corner.x1, 613);
    EXPECT_EQ(corner.y1, 459);
    EXPECT_EQ(fx.Pixel(300, 445), kEdge);
    EXPECT_EQ(fx.Pixel(600, 200), kEdge);
    EXPECT_EQ(fx.Pixel(614, 460), 0xFF000000u);
    // The button shows its disabled frame while the pocket is open.
    EXPECT_EQ(fx.Pixel(20, 20), 0xFF808080u);

    ClickSettleAndDraw(p);
    Shot("pocket_closed.png");
    corner = testsupport::Find(fx, kCorner);
    EXPECT_EQ(corner.x0, 20);
    EXPECT_EQ(corner.y0, 20);
    EXPECT_EQ(fx.Pixel(100, 100), 0xFF000000u);
}

class COUNTING_TRAIL : public QOR::PARTIC {
public:
    COUNTING_TRAIL() : PARTIC("fill.png", QOR::JENUM::IMGTYPE_DEFAULT, 100) {}
    void ShootAt(int n, int, int) override { Shot += n; ++Bursts; }
    int Shot = 0, Bursts = 0;
};

TEST_F(BoardWidgets, PointsTextLivesOneSecond)
{
    Dt(1.0f / 60);
    QOR::JFONT font("fixture.fnt", 0);
    GAME::PUZZLE_EXPENSE text(&font, 1.0f, "%d", 100, 100);
    int frames = 0;
    while (text.Update() == 0 && frames < 1000) ++frames;
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_LE(text.Life, 0);
    EXPECT_NEAR(text.Phase, 3.14159f / 2, 0.05f);
    EXPECT_EQ(text.Update(), -1);

    // The board deletes effects of every kind through their common base, text and all.
    static_assert(std::has_virtual_destructor_v<ZRM::STE>);
    ZRM::STE* owned = new GAME::PUZZLE_EXPENSE(&font, 1.0f, "long enough text to live on the heap", 0, 0);
    delete owned;
}

TEST_F(BoardWidgets, BulletFliesUpToTheScoreInHalfASecondWithATrail)
{
    Dt(1.0f / 60);
    COUNTING_TRAIL trail;
    JSPRITE head("fill.png", 0);
    GAME::PARTICLE_BULLET bullet(&trail, &head, ZRM::iPOINT(500, 600), ZRM::iPOINT(512, 1));
    int frames = 0;
    ZRM::fPOINT last = bullet.Pos;
    while (bullet.Update() == 0 && frames < 1000) {
        ++frames;
        EXPECT_NEAR(last.y - bullet.Pos.y, 2 * 599 / 60.0f, 0.01f);
        EXPECT_NEAR(bullet.Pos.x - last.x, 2 * 12 / 60.0f, 0.01f);
        last = bullet.Pos;
        if (frames == 15) {
            // Half way up, the head is drawn centred on where the bullet is.
            ASSERT_TRUE(fx.Frame([&] { bullet.Render(); }));
            const testsupport::Box box = testsupport::Find(fx, kFill);
            EXPECT_NEAR((box.x0 + box.x1) / 2.0f, bullet.Pos.x, 1.5f);
            EXPECT_NEAR((box.y0 + box.y1) / 2.0f, bullet.Pos.y, 1.5f);
            EXPECT_EQ(box.x1 - box.x0 + 1, 16);
        }
    }
    // Removed on the first update after it passed the target's row.
    EXPECT_LT(last.y, 1);
    EXPECT_EQ(frames, 30);
    EXPECT_GE(trail.Bursts, frames - 1);
    EXPECT_EQ(trail.Shot, trail.Bursts * 5);
}

TEST_F(BoardWidgets, BulletMadeOnOrAboveItsTargetRowGoesAtOnce)
{
    Dt(1.0f / 60);
    COUNTING_TRAIL trail;
    JSPRITE head("fill.png", 0);
    for (int y : {0, 1}) {
        SCOPED_TRACE(y);
        GAME::PARTICLE_BULLET bullet(&trail, &head, ZRM::iPOINT(500, y), ZRM::iPOINT(512, 1));
        EXPECT_EQ(bullet.Update(), -1);
    }
    EXPECT_EQ(trail.Bursts, 0);
}

TEST_F(BoardWidgets, BonusRisesAndFadesOverItsLife)
{
    Dt(1.0f / 60);
    JSPRITE head("fill.png", 0);
    GAME::BONUS bonus(2.0f, &head, 100, 500);
    auto shown = [&](int y) {
        EXPECT_TRUE(fx.Frame([&] { bonus.Render(); }));
        return fx.Pixel(100, y);
    };
    EXPECT_EQ(shown(500) & 0xFFFFFFu, kFill & 0xFFFFFFu);
    int frames = 0;
    while (frames < 60 && bonus.Update() == 0) ++frames;
    EXPECT_NEAR(bonus.Colour.a, 0.5f, 0.01f);
    EXPECT_NEAR(bonus.Pos.y, 500 - 120, 1);
    const uint32_t half = shown(380);
    EXPECT_EQ(fx.Pixel(100, 500) & 0xFFFFFFu, 0u);
    // Half way through its life it is drawn as the sprite at half alpha is.
    JSPRITE same("fill.png", 0);
    same.SetColor(0x80FFFFFFu);
    ASSERT_TRUE(fx.Frame([&] { same.Render(100, 380); }));
    EXPECT_LE(testsupport::ChannelDistance(half, fx.Pixel(100, 380)), 2);
    EXPECT_GT(testsupport::ChannelB(half), 0x10);
    EXPECT_LT(testsupport::ChannelB(half), 0xC0 - 0x10);
    while (bonus.Update() == 0 && frames < 1000) ++frames;
    EXPECT_NEAR(frames, 121, 1);
    EXPECT_NEAR(bonus.Pos.y, 500 - 240, 3);
    EXPECT_LE(bonus.Colour.a, 0);
}

TEST_F(BoardWidgets, PointsTextShowsAPercentSignAndGrows)
{
    QOR::JFONT font("fixture.fnt", 0);
    Dt(0);
    GAME::PUZZLE_EXPENSE text(&font, 1.0f, "%d", 200, 200);
    text.Update();
    ASSERT_TRUE(fx.Frame(nullptr, [&] { text.Render(); }));
    testsupport::Box small = testsupport::Find(fx, 0xFFFFFFFFu);
    // '%' (5 wide) and 'd' (4 wide) as they stand; as a format it would be digits.
    EXPECT_GE(small.x1 - small.x0 + 1, 10);
    EXPECT_EQ(fx.Pixel(small.x0 + 1, small.y0 + 1), 0xFFFFFFFFu);
    Dt(1.0f / 60);
    for (int i = 0; i < 59; ++i) text.Update();
    ASSERT_TRUE(fx.Frame(nullptr, [&] { text.Render(); }));
    Shot("points_text.png");
    testsupport::Box big = testsupport::Find(fx, 0xFFFFFFFFu);
    EXPECT_NEAR(big.x1 - big.x0 + 1, 3 * (small.x1 - small.x0 + 1), 4);
    EXPECT_FLOAT_EQ(font.GetSize(), 1.0f);
}

} // namespace
