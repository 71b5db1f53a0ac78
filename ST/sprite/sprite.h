// The drawable picture of the engine (JSPRITE): a textured quad on a positioned, turned and
// scaled object, placed about its hot spot; every widget, screen and piece derives from it.
// JMOUSEB is the game's own mouse pointer, which also paints the letterbox bars around the
// logical screen; QOR::JANIMATION plays a grid of equal frames.
// Depends on the renderer (global qor), the file service (current pack), the input (global
// INPUTNAME) and the pixel tools (to fill the bar texture).
#pragma once

#include <cstdint>

#include "ST/base/base.h"
#include "ST/render/render.h"

namespace QOR {
class ST_INPUT;

namespace JENUM {

enum HOT_SPOT {
    HOT_SPOT_CENTER = 0,
    HOT_SPOT_LEFT_TOP = 1,
    HOT_SPOT_RIGHT_TOP = 2,
    HOT_SPOT_LEFT_BOTTOM = 3,
    HOT_SPOT_RIGHT_BOTTOM = 4,
    HOT_SPOT_CENTER_TOP = 5,
    HOT_SPOT_NONE = 6,
    HOT_SPOT_LEFT_CENTER = 7,
    HOT_SPOT_RIGHT_CENTER = 8,
};

enum POWER_OF_TWO {
    POWER_OF_TWO_TEXTURE = 0,
    POWER_OF_TWO_IMAGE = 1,
};

} // namespace JENUM
} // namespace QOR

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class JSPRITE : public ZRM::STO {
public:
    QOR::QORGFX* Gfx;
    QOR::QOR4 Quad;
    ZRM::iPOINT HotSpot;
    ZRM::iPOINT ImageSize;
    ZRM::iPOINT TextureSize;

    // Loads the picture from the current pack when one is set, else from the file system.
    JSPRITE(char const* file, int);
    // Wraps a texture the caller has just created or loaded (size from the renderer's last
    // texture); the texture coordinates stop at 0.99.
    explicit JSPRITE(uint32_t texture);
    // A placeholder without texture; the derived class sets the rest.
    JSPRITE();
    JSPRITE(const JSPRITE&) = delete;
    JSPRITE& operator=(const JSPRITE&) = delete;

    int Update(int, float) override { return 0; }
    int Render(int) override;
    int Message(int) override { return 0; }
    // Frees the texture.
    virtual ~JSPRITE();

    int Render(float x, float y);
    int Render(float x, float y, float angle);
    int RenderMe(float x, float y, float sx, float sy, float angle, int hx, int hy);

    void SetPos(int x, int y) { Pos.x = static_cast<float>(x); Pos.y = static_cast<float>(y); }
    void Move(int dx, int dy) { Pos.x += dx; Pos.y += dy; }
    float HowFarPsnt(int x, int y) const;

    void SetSizePix(int w, int h);
    void SetTexelCoord(float uLeft, float vTop, float uRight, float vBottom);
    void StreckenTexelz();
    void CompressTexture();
    void CalculateHotSpot(QOR::JENUM::HOT_SPOT anchor) { CalculateHotSpot(static_cast<int>(anchor)); }
    void CalculateHotSpot(int anchor);
    void SetHotSpot(int x, int y) { HotSpot = ZRM::iPOINT(x, y); }

    uint32_t GetTexture() const { return Quad.Texture; }
    // The quad's width and height at scale 1 (a button strip: all its frames).
    float Width() const { return Quad.V[3].x - Quad.V[0].x; }
    float Height() const { return Quad.V[1].y - Quad.V[0].y; }
    // The replaced texture is not freed.
    void SetTexture(uint32_t texture) { Quad.Texture = texture; }
    void Release();
    void SetBlendMode(int mode) { Quad.Blend = mode; }
    uint32_t GetColor() const { return Quad.Color; }
    void SetColor(uint32_t argb) { Quad.Color = argb; }
    int GetMyTexWidth(int which) const { return which == QOR::JENUM::POWER_OF_TWO_IMAGE ? ImageSize.x : TextureSize.x; }
    int GetMyTexHeight(int which) const { return which == QOR::JENUM::POWER_OF_TWO_IMAGE ? ImageSize.y : TextureSize.y; }

protected:
    // Quad corners for a w x h picture with texture coordinates up to (u, v), white, alpha
    // blended, layer 50, hot spot in the middle, at (0, 0) unturned and unscaled.
    void Setup(uint32_t texture, int w, int h, float u, float v);
};

class JMOUSEB : public JSPRITE {
public:
    JSPRITE* Bar;            // 2 x 2 opaque black, owned
    QOR::ST_INPUT* Input;

    explicit JMOUSEB(char const* file);
    ~JMOUSEB() override;

    int Update(int, float) override;
    // Paints the letterbox bars in back-buffer pixels, then draws the pointer; returns 1.
    int Render(int) override;
};

namespace QOR {

class JANIMATION : public JSPRITE {
public:
    int Cols, Rows;
    int Frames;
    float Rate;     // frames per second
    float Time;     // seconds into the animation
    int Frame;      // current frame, from 1

    JANIMATION(char const* file, int cols, int rows, int frames, float rate);
    // Frame n counted from 1, modulo the frame count, row by row.
    void SetFrame(int n);
    // Advances by dt seconds (the shell's frame time when dt is 0).
    int Update(int, float dt) override;
};

} // namespace QOR

#pragma GCC diagnostic pop
