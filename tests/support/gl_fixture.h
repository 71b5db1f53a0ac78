// Test support: a real window with an OpenGL context and a renderer, without the game shell,
// for tests that check what a player sees by reading pixels back. Needs an X display (the
// test runner starts Xvfb and sets DISPLAY; Mesa's software GL draws).
//
// Use:
//     #include "support/gl_fixture.h"          (tests/ is on the include path)
//     testsupport::GlFixture fx;
//     ASSERT_TRUE(fx.Open(320, 240)) << "no display";  // window + GL + QOR::QORGFX, qor = &fx.Gfx
//     fx.Frame([&] { /* scene pass: draw with fx.Gfx or your sprites */ },
//              [&] { /* post pass (optional): overlays in the logical view */ });
//     EXPECT_EQ(fx.Pixel(10, 20), 0xFFFF0000u);           // back buffer as presented
//     fx.SavePng("shot.png");                               // look at it yourself
// Frame() reads the back buffer just before it is presented, so Pixel() and SavePng() show
// the finished frame. SceneTexture() reads the scene render target (GetScreen()).
// The clear colour is opaque black and the logical screen equals the window unless you call
// fx.Gfx.SetAdaptScreen(). Only one fixture may be open at a time (one GL context).
// Link the test with test_support.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ST/render/render.h"
#include "ST/window/window.h"

namespace testsupport {

class GlFixture {
public:
    QOR::JC_APP App;
    QOR::QORGFX Gfx;
    int W = 0, H = 0;
    // The back buffer of the last Frame(), 0xAARRGGBB rows from the top.
    std::vector<uint32_t> Pixels;

    GlFixture();
    ~GlFixture();
    GlFixture(const GlFixture&) = delete;
    GlFixture& operator=(const GlFixture&) = delete;

    // Opens a w x h window (hidden unless visible), makes the device and sets the global qor.
    // False when no display or GL context is available.
    bool Open(int w, int h, bool visible = false);

    // One whole frame through the renderer's passes; false when a pass refused.
    bool Frame(const std::function<void()>& scene, const std::function<void()>& post = {});

    uint32_t Pixel(int x, int y) const;
    // The scene texture as drawn by the last frame.
    std::vector<uint32_t> SceneTexture();
    bool SavePng(const std::string& path) const;
};

// Saves w x h 0xAARRGGBB pixels as a PNG file.
bool SaveScreenshot(const std::string& path, int w, int h, const uint32_t* pixels);

// Channel helpers for tolerant comparisons.
inline int ChannelA(uint32_t c) { return static_cast<int>(c >> 24); }
inline int ChannelR(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
inline int ChannelG(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int ChannelB(uint32_t c) { return static_cast<int>(c & 0xFF); }
// True when every colour channel (and alpha) differs by at most tolerance.
bool ColorNear(uint32_t a, uint32_t b, int tolerance);

// Bounding box of the frame's pixels equal to colour, looking at columns below maxX only;
// x1 stays -1 when there is none.
struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Box Find(const GlFixture& fx, uint32_t colour, int maxX = 1 << 30);

// A textured quad of w x h with its corner at the origin and texture coordinates (u0, v0) at
// that corner to (u1, v1) at the opposite one.
QOR::QOR4 MakeQuad(float w, float h, uint32_t tex, uint32_t colour = 0xFFFFFFFFu,
                   int blend = QOR::JENUM::BLEND_ALPHA, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);

// The largest difference of one channel between two 0xAARRGGBB pixels.
int ChannelDistance(uint32_t a, uint32_t b);

} // namespace testsupport
