// The pixel tools that take texture handles, on the renderer's texture store (no window).
#include <gtest/gtest.h>

#include <vector>

#include "ST/base/globals.h"
#include "ST/pixel/pixel.h"
#include "ST/render/render.h"

using ZRM::iPOINT;

namespace {

class Textures : public ::testing::Test {
protected:
    QOR::QORGFX* gfx = nullptr;
    QOR::QORGFX* saved = nullptr;
    void SetUp() override
    {
        saved = qor;
        gfx = new QOR::QORGFX();
        qor = gfx;
    }
    void TearDown() override
    {
        qor = saved;
        delete gfx;
    }
    std::vector<uint32_t> Read(uint32_t tex)
    {
        const iPOINT s = gfx->GetTextureWH(tex);
        const uint32_t* p = gfx->TextureLock(tex);
        std::vector<uint32_t> out(p, p + s.x * s.y);
        gfx->TextureUnlock(tex);
        return out;
    }
};

} // namespace

TEST_F(Textures, PillAllFillsEveryPixel)
{
    const uint32_t t = gfx->TextureCreate(3, 5);
    GAMETOOLS::PillAll(0x661E90FFu, t);
    for (uint32_t p : Read(t)) EXPECT_EQ(p, 0x661E90FFu);
    GAMETOOLS::PillAll(0xFF000000u, 0);   // no texture: nothing happens
}

TEST_F(Textures, CopyPieceConsumesTheSourceAndFramesTheMask)
{
    const int sw = 12, sh = 9;
    const uint32_t src = gfx->TextureCreate(sw, sh), mask = gfx->TextureCreate(sw, sh), piece = gfx->TextureCreate(sw, sh);
    GAMETOOLS::PillAll(0xFF336699u, src);
    GAMETOOLS::PillAll(0xFFFFFFFFu, mask);
    // Centred on (6, 5), the 12 x 9 piece covers the source exactly.
    GAMETOOLS::CopyPiece(6, 4, src, piece, mask, iPOINT(sw, sh), 6, 5);
    const std::vector<uint32_t> p = Read(piece), s = Read(src), m = Read(mask);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const bool frame = x == 0 || y == 0 || x == sw - 1 || y == sh - 1;
            const bool corner = (x == 0 || x == sw - 1) && (y == 0 || y == sh - 1);
            EXPECT_EQ(m[y * sw + x] >> 24, frame ? 0u : 0xFFu);
            EXPECT_EQ(p[y * sw + x], corner ? 0u : frame ? 0x00336699u : 0xFF336699u) << x << "," << y;
            EXPECT_EQ(s[y * sw + x] >> 24, frame ? 0xFFu : 0u);
        }

    // A mask of another size, or a piece texture narrower than the size given, is left alone.
    const uint32_t small = gfx->TextureCreate(4, 4), other = gfx->TextureCreate(sw, sh);
    GAMETOOLS::PillAll(0xFF000000u, src);
    GAMETOOLS::CopyPiece(6, 4, src, other, small, iPOINT(sw, sh), 6, 4);
    GAMETOOLS::CopyPiece(6, 4, src, small, mask, iPOINT(sw, sh), 6, 4);
    for (uint32_t v : Read(other)) EXPECT_EQ(v, 0u);
    for (uint32_t v : Read(small)) EXPECT_EQ(v, 0u);
}
