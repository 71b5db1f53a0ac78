// The nine-part frame: sizes of the parts, the smallest frame, centring and hiding parts.
#include <algorithm>

#include "ST/sprite/sprite.h"
#include "ST/widget/tile_map9.h"
#include "tests/ST/widget/widget_fixture.h"

namespace {

using TileMap9 = widget_test::WidgetTest;

TEST_F(TileMap9, SizesThePartsAroundTheCorners)
{
    toolkit_test::WriteStrip("c32.png", 32, 32, {0xFFFF0000u});
    const char* p = "c32.png";
    GAME::JTILE_MAP_9 f(p, p, p, p, p, p, p, p, p);
    f.SetPos(512, 384);
    struct Case { int w, h; float cw, ch; };
    const Case cases[] = {{200, 100, 136, 36}, {10, 10, 0, 0}, {64, 200, 0, 136}, {333, 65, 269, 1}};
    for (const Case& c : cases) {
        f.SetSizePix(c.w, c.h);
        EXPECT_FLOAT_EQ(f.Centre->Width(), c.cw) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(f.Centre->Height(), c.ch) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(f.Top->Width(), c.cw);
        EXPECT_FLOAT_EQ(f.Bottom->Width(), c.cw);
        EXPECT_FLOAT_EQ(f.Left->Height(), c.ch);
        EXPECT_FLOAT_EQ(f.TopLeft->Width(), 32);
        // The outer box is centred on the frame's position within a pixel.
        float left = f.TopLeft->Pos.x - 16, right = f.BottomRight->Pos.x + 16;
        float top = f.TopLeft->Pos.y - 16, bottom = f.BottomRight->Pos.y + 16;
        EXPECT_NEAR((left + right) / 2, 512, 1);
        EXPECT_NEAR((top + bottom) / 2, 384, 1);
        EXPECT_NEAR(right - left, std::max(c.w, 64), 1);
        EXPECT_NEAR(bottom - top, std::max(c.h, 64), 1);
    }
    // The centre repeats its picture; the edges keep clear of the opposite texel row.
    f.SetSizePix(200, 100);
    EXPECT_FLOAT_EQ(f.Centre->Quad.V[2].u, 136.0f / 32);
    EXPECT_FLOAT_EQ(f.Top->Quad.V[0].v, 0.005f);
    EXPECT_FLOAT_EQ(f.TopLeft->Quad.V[2].u, 0.995f);
}

TEST_F(TileMap9, DisableSpriteFreesOnePart)
{
    toolkit_test::WriteStrip("c32.png", 32, 32, {0xFFFF0000u});
    const char* p = "c32.png";
    GAME::JTILE_MAP_9 f(p, p, p, p, p, p, p, p, p);
    f.DisableSprite(14);
    for (JSPRITE* s : {f.TopLeft, f.Top, f.TopRight, f.Left, f.Centre, f.Right, f.BottomLeft, f.Bottom, f.BottomRight})
        EXPECT_NE(s->GetTexture(), 0u);
    f.DisableSprite(22);
    EXPECT_EQ(f.Centre->GetTexture(), 0u);
    EXPECT_NE(f.Right->GetTexture(), 0u);
}

} // namespace
