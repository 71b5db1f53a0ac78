// The scene target keeps the last scene pass: a pass that is the same is not drawn again and
// one that differs in a few primitives is drawn only where they were and are. Either way the
// scene must hold exactly what drawing the pass whole gives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ST/platform/events_sdl.h"
#include "ST/render/render.h"
#include "ST/render/render_local.h"
#include "support/gl_fixture.h"

using testsupport::GlFixture;
using testsupport::MakeQuad;

namespace {

constexpr int kW = 320, kH = 256;

struct SPRITE {
    float X, Y, Scale, Angle;
    uint32_t Colour;
    bool Filtered;
};

struct SCENE {
    std::vector<SPRITE> Sprites;
    float BoxX = 200;        // an outlined box: a quad and four lines
    uint32_t Clear = 0xFF000000u;
    float BackX = 0;
};

// Which way the second frame went to the device.
enum PASS_KIND { KEPT, CUT, WHOLE };

class SceneReuse : public ::testing::Test {
public:
    GlFixture Fx;
    uint32_t Back = 0, Piece = 0;

    void SetUp() override
    {
        if (!Fx.Open(kW, kH)) GTEST_SKIP() << "no display";
        // The cut to changed tiles, which the game leaves off, is what these cases check.
        Fx.Gfx.Local->CutPasses = true;
        // An opaque background and a piece-like texture: an inked middle in a transparent
        // margin, every texel its own colour, some half transparent.
        Back = Fx.Gfx.TextureCreate(40, 32);
        uint32_t* b = Fx.Gfx.TextureLock(Back);
        for (int i = 0; i < 40 * 32; ++i) b[i] = 0xFF000000u | (static_cast<uint32_t>(i) * 40503u & 0xFFFFFFu);
        Fx.Gfx.TextureUnlock(Back);
        Piece = Fx.Gfx.TextureCreate(24, 20);
        Paint(Piece, 1);
    }

    void TearDown() override
    {
        Fx.Gfx.Local->ReuseScene = true;
        Fx.Gfx.Local->CutPasses = false;
        if (Piece) Fx.Gfx.TextureFree(Piece);
        if (Back) Fx.Gfx.TextureFree(Back);
    }

    void Paint(uint32_t tex, uint32_t seed)
    {
        uint32_t* p = Fx.Gfx.TextureLock(tex);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                const bool ink = x >= 4 && x < 20 && y >= 3 && y < 17;
                const uint32_t alpha = !ink ? 0 : (x + y) % 5 == 0 ? 0x80u : 0xFFu;
                p[y * 24 + x] = alpha << 24 | ((static_cast<uint32_t>(y * 24 + x) + seed) * 2654435761u >> 8);
            }
        Fx.Gfx.TextureUnlock(tex);
    }

    void Draw(const SCENE& s)
    {
        QOR::QOR4 back = MakeQuad(40, 32, Back, 0xFFFFFFFFu, QOR::JENUM::BLEND_ALPHA);
        Fx.Gfx.RenderQOR4(&back, s.BackX, 0, kW / 40.0f, kH / 32.0f, 0, 0, 0);
        for (const SPRITE& sp : s.Sprites) {
            QOR::QOR4 q = MakeQuad(24, 20, Piece, sp.Colour);
            Fx.Gfx.SetAnisotropic(sp.Filtered);
            Fx.Gfx.RenderQOR4(&q, sp.X, sp.Y, sp.Scale, sp.Scale, sp.Angle, 12, 10);
            Fx.Gfx.SetAnisotropic(false);
        }
        Fx.Gfx.RenderBox(s.BoxX, 30, s.BoxX + 50, 70, 0xFFFFFF00u, 0x8000FF00u);
    }

    // Draws a, then b; b's scene as drawn after a, and how it went to the device.
    std::vector<uint32_t> After(const SCENE& a, const std::function<void()>& between, const SCENE& b, PASS_KIND* kind)
    {
        Fx.Gfx.ClearColor = a.Clear;
        EXPECT_TRUE(Fx.Frame([&] { Draw(a); }));
        if (between) between();
        const uint64_t kept = Fx.Gfx.Local->ScenePassesSkipped, cut = Fx.Gfx.Local->ScenePassesCut;
        Fx.Gfx.ClearColor = b.Clear;
        EXPECT_TRUE(Fx.Frame([&] { Draw(b); }));
        *kind = Fx.Gfx.Local->ScenePassesSkipped != kept ? KEPT : Fx.Gfx.Local->ScenePassesCut != cut ? CUT : WHOLE;
        return Fx.SceneTexture();
    }

    // s drawn whole over a fresh scene.
    std::vector<uint32_t> Whole(const SCENE& s)
    {
        Fx.Gfx.Local->ReuseScene = false;
        Fx.Gfx.ClearColor = 0xFF123456u;
        EXPECT_TRUE(Fx.Frame([&] {}));
        Fx.Gfx.ClearColor = s.Clear;
        EXPECT_TRUE(Fx.Frame([&] { Draw(s); }));
        Fx.Gfx.Local->ReuseScene = true;
        return Fx.SceneTexture();
    }
};

SCENE Table()
{
    SCENE s;
    // A third of a pixel off whole numbers, scaled, turned and filtered: the rasteriser's
    // rounding is where a cut pass could differ from a whole one.
    s.Sprites = {
        {40.3f, 40.3f, 1, 0, 0xFFFFFFFFu, false},     {100.7f, 60.3f, 1.5f, 0, 0xFFFFFFFFu, true},
        {180.3f, 150.3f, 2.3f, 1.5707964f, 0xFFFFFFFFu, true}, {250.3f, 200.3f, 1, 0, 0xCC000000u, false},
        {252.3f, 202.3f, 1, 0, 0xFFFFFFFFu, false},   {60.5f, 210.5f, 1.2f, 0.3f, 0xFFE0C0A0u, true},
    };
    return s;
}

TEST_F(SceneReuse, KeptOrCutScenesHoldWhatWholeDrawingGives)
{
    struct CASE {
        const char* name;
        std::function<void(SCENE&)> change;
        std::function<void(SceneReuse&)> between;
        PASS_KIND kind;
    };
    const CASE cases[] = {
        {"the same again", [](SCENE&) {}, nullptr, KEPT},
        {"one piece moved a third of a pixel", [](SCENE& s) { s.Sprites[1].X += 0.33f; }, nullptr, CUT},
        {"the turned piece moved across a tile edge", [](SCENE& s) { s.Sprites[2].Y -= 20; }, nullptr, CUT},
        {"a piece tinted", [](SCENE& s) { s.Sprites[5].Colour = 0xFF8080FFu; }, nullptr, CUT},
        {"a piece raised to the top", [](SCENE& s) { std::swap(s.Sprites[3], s.Sprites[4]); }, nullptr, CUT},
        {"the first piece gone", [](SCENE& s) { s.Sprites.erase(s.Sprites.begin()); }, nullptr, CUT},
        {"a piece added on top", [](SCENE& s) { s.Sprites.push_back({150, 120, 1, 0, 0xFFFFFFFFu, true}); }, nullptr, CUT},
        {"the box and its lines moved", [](SCENE& s) { s.BoxX += 9; }, nullptr, CUT},
        {"a piece filtered", [](SCENE& s) { s.Sprites[0].Filtered = true; }, nullptr, CUT},
        {"the texture repainted", [](SCENE&) {}, [](SceneReuse& t) { t.Paint(t.Piece, 7); }, CUT},
        {"the clear colour changed", [](SCENE& s) { s.Clear = 0xFF204060u; }, nullptr, WHOLE},
        {"a piece moved far: drawn where it was and where it is", [](SCENE& s) { s.Sprites[0].X = 290; s.Sprites[0].Y = 230; }, nullptr, CUT},
        {"the background moved: everything", [](SCENE& s) { s.BackX = 0.5f; }, nullptr, WHOLE},
    };
    for (const CASE& c : cases) {
        SCENE a = Table(), b = Table();
        c.change(b);
        Paint(Piece, 1);
        PASS_KIND kind = WHOLE;
        const std::vector<uint32_t> kept =
            After(a, c.between ? std::function<void()>([&] { c.between(*this); }) : std::function<void()>(), b, &kind);
        const std::vector<uint32_t> whole = Whole(b);
        EXPECT_EQ(kind, c.kind) << c.name;
        int wrong = 0;
        for (size_t i = 0; i < whole.size(); ++i) wrong += kept[i] != whole[i];
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// Two changes far apart, the same primitives between them: only the two are drawn again.
TEST_F(SceneReuse, OnlyThePrimitivesThatChangedAreDrawnAgain)
{
    SCENE a = Table(), b = Table();
    b.Sprites[0].Colour = 0xFF8080FFu;
    b.BoxX += 3;
    PASS_KIND kind = WHOLE;
    const std::vector<uint32_t> kept = After(a, nullptr, b, &kind);
    ASSERT_EQ(kind, CUT);
    for (const QOR::DIRTY_BOX& box : Fx.Gfx.Local->Boxes) {
        // The turned piece in the middle and the pair at the bottom right are left alone.
        for (const SPRITE& sp : {a.Sprites[2], a.Sprites[3]}) {
            const bool inside = sp.X >= box.X && sp.X < box.X + box.W && sp.Y >= box.Y && sp.Y < box.Y + box.H;
            EXPECT_FALSE(inside) << "a box at " << box.X << "," << box.Y << " " << box.W << "x" << box.H;
        }
    }
    EXPECT_TRUE(kept == Whole(b));
}

TEST_F(SceneReuse, NothingDrawnClearsWhatWasThere)
{
    PASS_KIND kind = KEPT;
    const std::vector<uint32_t> after = After(Table(), nullptr, SCENE{{}, -100, 0xFF000000u}, &kind);
    Fx.Gfx.Local->ReuseScene = false;
    Fx.Gfx.ClearColor = 0xFF000000u;
    // Only the background: a pass without the pieces and the box, drawn whole.
    EXPECT_TRUE(Fx.Frame([&] {
        QOR::QOR4 back = MakeQuad(40, 32, Back, 0xFFFFFFFFu, QOR::JENUM::BLEND_ALPHA);
        Fx.Gfx.RenderQOR4(&back, 0, 0, kW / 40.0f, kH / 32.0f, 0, 0, 0);
    }));
    Fx.Gfx.Local->ReuseScene = true;
    EXPECT_TRUE(Fx.SceneTexture() == after);

    // And an empty pass after a drawn one leaves the clear colour everywhere.
    Fx.Gfx.ClearColor = 0xFF000000u;
    ASSERT_TRUE(Fx.Frame([&] { Draw(Table()); }));
    ASSERT_TRUE(Fx.Frame([&] {}));
    for (uint32_t p : Fx.SceneTexture()) ASSERT_EQ(p, 0xFF000000u);
}

TEST_F(SceneReuse, NewModeDrawsTheSamePassWhole)
{
    Fx.Gfx.ClearColor = 0xFF000000u;
    ASSERT_TRUE(Fx.Frame([&] { Draw(Table()); }));
    Fx.Gfx.ChangeVideoMode(kW - 64, kH - 64, false);
    Fx.Gfx.SetAdaptScreen(kW - 64, kH - 64);
    const uint64_t kept = Fx.Gfx.Local->ScenePassesSkipped, cut = Fx.Gfx.Local->ScenePassesCut;
    ASSERT_TRUE(Fx.Frame([&] { Draw(Table()); }));
    EXPECT_EQ(Fx.Gfx.Local->ScenePassesSkipped, kept);
    EXPECT_EQ(Fx.Gfx.Local->ScenePassesCut, cut);
    const std::vector<uint32_t> after = Fx.SceneTexture();
    EXPECT_TRUE(after == Whole(Table()));
    Fx.Gfx.ChangeVideoMode(kW, kH, false);
    Fx.Gfx.SetAdaptScreen(kW, kH);
}

} // namespace

namespace {

// Overlays of the post pass: a sprite and a trail of points, as the pointer draws them.
struct OVERLAY {
    float SpriteX = 150;
    uint32_t SpriteColour = 0xFFFFFFFFu;
    std::vector<std::pair<float, float>> Trail = {{20, 20}, {26, 23}, {31, 29}};
};

class FrameReuse : public SceneReuse {
public:
    QOR::QORPARTICSYS Points{};
    std::vector<QOR::QORPARTICLE> Live;

    void DrawOverlay(const OVERLAY& o)
    {
        QOR::QOR4 q = MakeQuad(24, 20, Piece, o.SpriteColour);
        Fx.Gfx.RenderQOR4(&q, o.SpriteX, 100, 1, 1, 0, 12, 10);
        Live.assign(o.Trail.size(), QOR::QORPARTICLE{});
        for (size_t i = 0; i < Live.size(); ++i) {
            Live[i].Alive = 1;
            Live[i].Pos[0] = o.Trail[i].first;
            Live[i].Pos[1] = o.Trail[i].second;
            Live[i].Color = 0xC0FFE080u;
            Live[i].Next = i + 1 < Live.size() ? &Live[i + 1] : nullptr;
        }
        Points.Head = Live.empty() ? nullptr : Live.data();
        Points.PointSize = 1;
        Points.TexHeight = 6;
        Points.Texture = 0;
        Points.Blend = QOR::JENUM::BLEND_POINT_ADD;
        Fx.Gfx.RenderJPARTIC(&Points);
    }

    // The frame as read back in its post pass, and again once presented (or not).
    std::vector<uint32_t> Shown(const SCENE& s, const OVERLAY& o)
    {
        EXPECT_TRUE(Fx.Frame([&] { Draw(s); }, [&] { DrawOverlay(o); }));
        std::vector<uint32_t> after(static_cast<size_t>(kW) * kH);
        EXPECT_TRUE(Fx.Gfx.ReadPixels(false, 0, 0, kW, kH, after.data()));
        EXPECT_TRUE(after == Fx.Pixels) << "a read-back after the frame differs from the one in it";
        return Fx.Pixels;
    }
};

TEST_F(FrameReuse, FramesTheSameAreNotPresentedAndChangedOnesShowWhatWholeDrawingGives)
{
    struct CASE {
        const char* name;
        std::function<void(SCENE&, OVERLAY&)> change;
        PASS_KIND kind;
    };
    const CASE cases[] = {
        {"the same again: neither drawn nor presented", [](SCENE&, OVERLAY&) {}, KEPT},
        {"the trail sparkles on", [](SCENE&, OVERLAY& o) { o.Trail[1].second += 3; }, CUT},
        {"a trail point gone, one added near",
         [](SCENE&, OVERLAY& o) {
             o.Trail.erase(o.Trail.begin());
             o.Trail.push_back({40, 36});
         },
         CUT},
        {"a trail point far off: drawn again around each point, not the box around them all",
         [](SCENE&, OVERLAY& o) { o.Trail.push_back({300, 240}); }, CUT},
        {"an overlay sprite tinted", [](SCENE&, OVERLAY& o) { o.SpriteColour = 0xFF80FF80u; }, CUT},
        {"a piece of the scene under the overlays moved", [](SCENE& s, OVERLAY&) { s.Sprites[3].X += 1; }, CUT},
        {"the clear colour changed", [](SCENE& s, OVERLAY&) { s.Clear = 0xFF402010u; }, WHOLE},
    };
    for (const CASE& c : cases) {
        SCENE a = Table(), b = Table();
        OVERLAY oa, ob;
        c.change(b, ob);
        Fx.Gfx.ClearColor = a.Clear;
        Shown(a, oa);
        QOR::QORGFX_LOCAL& l = *Fx.Gfx.Local;
        const uint64_t skipped = l.PostPassesSkipped, cut = l.PostPassesCut, presents = l.Presents;
        Fx.Gfx.ClearColor = b.Clear;
        const std::vector<uint32_t> kept = Shown(b, ob);
        const PASS_KIND kind = l.PostPassesSkipped != skipped ? KEPT : l.PostPassesCut != cut ? CUT : WHOLE;
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(l.Presents, presents + (kind == KEPT ? 0 : 1)) << c.name;
        l.ReuseScene = l.ReusePost = false;
        const std::vector<uint32_t> whole = Shown(b, ob);
        l.ReuseScene = l.ReusePost = true;
        int wrong = 0;
        for (size_t i = 0; i < whole.size(); ++i) wrong += kept[i] != whole[i];
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A window that lost what it showed is drawn whole and presented, though the frame is the same;
// so is one in a new mode.
TEST_F(FrameReuse, ExposedOrNewModeWindowsAreDrawnWholeAndPresented)
{
    Fx.Gfx.ClearColor = 0xFF000000u;
    const std::vector<uint32_t> first = Shown(Table(), OVERLAY{});
    QOR::QORGFX_LOCAL& l = *Fx.Gfx.Local;
    for (int round = 0; round < 2; ++round) {
        if (round == 0) {
            platform::InjectExpose();
            platform::Message m;
            while (platform::PollMessage(&m)) {}
        } else {
            Fx.Gfx.ChangeVideoMode(kW - 64, kH - 64, false);
            Fx.Gfx.ChangeVideoMode(kW, kH, false);
            Fx.Gfx.SetAdaptScreen(kW, kH);
        }
        const uint64_t skipped = l.PostPassesSkipped, cut = l.PostPassesCut, presents = l.Presents;
        EXPECT_TRUE(Shown(Table(), OVERLAY{}) == first) << round;
        EXPECT_EQ(l.PostPassesSkipped, skipped) << round;
        EXPECT_EQ(l.PostPassesCut, cut) << round;
        EXPECT_EQ(l.Presents, presents + 1) << round;
    }
}

// A texture refreshed in the middle of the post pass, after it was drawn: what came before
// keeps its old pixels, what comes after has the new ones, as drawing whole gives.
TEST_F(FrameReuse, ATextureRefreshedMidPassShowsBothVersions)
{
    auto post = [&] {
        QOR::QOR4 q = MakeQuad(24, 20, Piece);
        Fx.Gfx.RenderQOR4(&q, 60, 60, 1, 1, 0, 0, 0);
        Paint(Piece, 9);
        Fx.Gfx.RenderQOR4(&q, 200, 150, 1, 1, 0, 0, 0);
    };
    Fx.Gfx.ClearColor = 0xFF000000u;
    Paint(Piece, 1);
    ASSERT_TRUE(Fx.Frame([&] { Draw(Table()); }, post));
    Paint(Piece, 1);
    ASSERT_TRUE(Fx.Frame([&] { Draw(Table()); }, post));
    const std::vector<uint32_t> kept = Fx.Pixels;
    QOR::QORGFX_LOCAL& l = *Fx.Gfx.Local;
    l.ReuseScene = l.ReusePost = false;
    Paint(Piece, 1);
    ASSERT_TRUE(Fx.Frame([&] { Draw(Table()); }, post));
    l.ReuseScene = l.ReusePost = true;
    EXPECT_TRUE(kept == Fx.Pixels);
}

} // namespace
