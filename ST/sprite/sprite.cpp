// JSPRITE: loading or wrapping a texture, placement about the hot spot, texel regions.
#include "ST/sprite/sprite.h"

#include <cmath>
#include <cstdio>

#include "ST/base/globals.h"
#include "ST/file/file.h"

JSPRITE::JSPRITE(char const* file, int)
{
    Gfx = qor;
    uint32_t tex = 0;
    if (Gfx) {
        if (QOR::ifile.CurrentPack)
            tex = Gfx->TextureLoadZip(QOR::ifile.CurrentPack, const_cast<char*>(file ? file : ""),
                                      QOR::ifile.CurrentPass);
        else
            tex = Gfx->TextureLoad(file ? file : "");
    }
    // NOTE: a failed load keeps the previous last-texture size; the sprite takes that size.
    Setup(tex, Gfx ? Gfx->LastTexW : 0, Gfx ? Gfx->LastTexH : 0, 1.0f, 1.0f);
}

JSPRITE::JSPRITE(uint32_t texture)
{
    Gfx = qor;
    // NOTE: wrapped textures stop at 0.99; callers rely on that inset.
    Setup(texture, Gfx ? Gfx->LastTexW : 0, Gfx ? Gfx->LastTexH : 0, 1.0f - 0.01f, 1.0f - 0.01f);
}

JSPRITE::JSPRITE()
{
    std::printf("FAKE_____FAKE\n");
    Gfx = qor;
    Quad = QOR::QOR4{};
    HotSpot = ZRM::iPOINT(0, 0);
    ImageSize = TextureSize = ZRM::iPOINT(0, 0);
    Pos = ZRM::fPOINT(0, 0);
    Angle = 0;
    Scale = ZRM::fPOINT(1, 1);
}

JSPRITE::~JSPRITE()
{
    if (Gfx && Quad.Texture) Gfx->TextureFree(Quad.Texture);
}

void JSPRITE::Setup(uint32_t texture, int w, int h, float u, float v)
{
    ImageSize = TextureSize = ZRM::iPOINT(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Quad.V[0] = {0, 0, 0, 0};
    Quad.V[1] = {0, fh, 0, v};
    Quad.V[2] = {fw, fh, u, v};
    Quad.V[3] = {fw, 0, u, 0};
    Quad.Texture = texture;
    Quad.Blend = QOR::JENUM::BLEND_ALPHA;
    Quad.Layer = 50;
    Quad.Color = 0xFFFFFFFFu;
    HotSpot = ZRM::iPOINT(w / 2, h / 2);
    Pos = ZRM::fPOINT(0, 0);
    Angle = 0;
    Scale = ZRM::fPOINT(1, 1);
}

int JSPRITE::Render(int)
{
    RenderMe(Pos.x, Pos.y, Scale.x, Scale.y, Angle, HotSpot.x, HotSpot.y);
    return 0;
}

int JSPRITE::Render(float x, float y)
{
    RenderMe(x, y, Scale.x, Scale.y, Angle, HotSpot.x, HotSpot.y);
    return 0;
}

int JSPRITE::Render(float x, float y, float angle)
{
    RenderMe(x, y, Scale.x, Scale.y, angle, HotSpot.x, HotSpot.y);
    return 1;
}

int JSPRITE::RenderMe(float x, float y, float sx, float sy, float angle, int hx, int hy)
{
    if (Gfx) Gfx->RenderQOR4(&Quad, x, y, sx, sy, angle, hx, hy);
    return 0;
}

float JSPRITE::HowFarPsnt(int x, int y) const
{
    const float dx = x - Pos.x, dy = y - Pos.y;
    return std::sqrt(dx * dx + dy * dy) / static_cast<float>(ImageSize.y);
}

void JSPRITE::SetSizePix(int w, int h)
{
    Quad.V[2].x = Quad.V[3].x = Quad.V[0].x + w;
    Quad.V[1].y = Quad.V[2].y = Quad.V[0].y + h;
}

void JSPRITE::SetTexelCoord(float uLeft, float vTop, float uRight, float vBottom)
{
    Quad.V[0].u = uLeft;
    Quad.V[0].v = vTop;
    Quad.V[1].u = uLeft;
    Quad.V[1].v = vBottom;
    Quad.V[2].u = uRight;
    Quad.V[2].v = vBottom;
    Quad.V[3].u = uRight;
    Quad.V[3].v = vTop;
}

void JSPRITE::StreckenTexelz()
{
    const int w = static_cast<int>(Width());
    const int h = static_cast<int>(Height());
    SetTexelCoord(0, 0, static_cast<float>(w) / ImageSize.x, static_cast<float>(h) / ImageSize.y);
}

void JSPRITE::CompressTexture()
{
    for (QOR::QOR4::VERTEX& c : Quad.V) {
        if (c.u == 0.0f) c.u = 0.005f;
        else if (c.u == 1.0f) c.u = 0.995f;
        if (c.v == 0.0f) c.v = 0.005f;
        else if (c.v == 1.0f) c.v = 0.995f;
    }
}

void JSPRITE::CalculateHotSpot(int anchor)
{
    const QOR::QOR4::VERTEX* v = Quad.V;
    auto cut = [](float f) { return static_cast<int32_t>(f); };
    switch (anchor) {
    case QOR::JENUM::HOT_SPOT_CENTER: HotSpot = {cut((v[3].x - v[0].x) / 2), cut((v[2].y - v[0].y) / 2)}; break;
    case QOR::JENUM::HOT_SPOT_LEFT_TOP: HotSpot = {0, 0}; break;
    case QOR::JENUM::HOT_SPOT_RIGHT_TOP: HotSpot = {cut(v[3].x - v[0].x), 0}; break;
    case QOR::JENUM::HOT_SPOT_LEFT_BOTTOM: HotSpot = {0, cut(v[1].y)}; break;
    case QOR::JENUM::HOT_SPOT_RIGHT_BOTTOM: HotSpot = {cut(v[2].x), cut(v[2].y)}; break;
    case QOR::JENUM::HOT_SPOT_CENTER_TOP: HotSpot = {cut((v[2].x - v[0].x) / 2), 0}; break;
    case QOR::JENUM::HOT_SPOT_LEFT_CENTER: HotSpot = {0, cut((v[2].y - v[0].y) / 2)}; break;
    case QOR::JENUM::HOT_SPOT_RIGHT_CENTER: HotSpot = {cut(v[2].x), cut((v[2].y - v[0].y) / 2)}; break;
    default: break;  // HOT_SPOT_NONE and unknown values keep the hot spot
    }
}

void JSPRITE::Release()
{
    if (Gfx && Quad.Texture) Gfx->TextureFree(Quad.Texture);
    Quad.Texture = 0;
}
