// Test support: window + GL device + renderer with read-back and PNG screenshots.
#include "support/gl_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "ST/base/globals.h"
#include "ST/platform/gl_device.h"
#include "ST/platform/image_sdl.h"

namespace testsupport {

GlFixture::GlFixture() = default;

GlFixture::~GlFixture()
{
    if (qor == &Gfx) qor = nullptr;
}

bool GlFixture::Open(int w, int h, bool visible)
{
    if (!std::getenv("DISPLAY")) return false;
    W = w;
    H = h;
    App.Hidden = !visible;
    App.Width = w;
    App.Height = h;
    App.fInit("test", nullptr);
    if (!App.hWnd) return false;
    if (Gfx.Init(App.hWnd) != 0) return false;
    // Tests never wait for a vertical retrace.
    platform::gl::SetSwapInterval(0);
    Gfx.ChangeVideoMode(w, h, false);
    Gfx.SetAdaptScreen(w, h);
    Gfx.ClearColor = 0xFF000000u;
    qor = &Gfx;
    return true;
}

bool GlFixture::Frame(const std::function<void()>& scene, const std::function<void()>& post)
{
    int r = Gfx.BeginFrame();
    if (r == 2) r = Gfx.BeginFrame();
    if (r != 0) return false;
    if (scene) scene();
    if (Gfx.EndFrame() != 0 || Gfx.BeginPostFrame() != 0) return false;
    if (post) post();
    Pixels.assign(static_cast<size_t>(W) * H, 0);
    bool ok = Gfx.ReadPixels(false, 0, 0, W, H, Pixels.data());
    return Gfx.EndPostFrame() == 0 && ok;
}

uint32_t GlFixture::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= W || y >= H || Pixels.empty()) return 0;
    return Pixels[static_cast<size_t>(y) * W + x];
}

std::vector<uint32_t> GlFixture::SceneTexture()
{
    std::vector<uint32_t> out(static_cast<size_t>(Gfx.ModeW) * Gfx.ModeH);
    if (!Gfx.ReadPixels(true, 0, 0, Gfx.ModeW, Gfx.ModeH, out.data())) out.clear();
    return out;
}

bool GlFixture::SavePng(const std::string& path) const
{
    return !Pixels.empty() && SaveScreenshot(path, W, H, Pixels.data());
}

bool SaveScreenshot(const std::string& path, int w, int h, const uint32_t* pixels)
{
    return platform::SavePng(path.c_str(), w, h, pixels);
}

QOR::QOR4 MakeQuad(float w, float h, uint32_t tex, uint32_t colour, int blend, float u0, float v0, float u1, float v1)
{
    QOR::QOR4 q{};
    q.V[0] = {0, 0, u0, v0};
    q.V[1] = {0, h, u0, v1};
    q.V[2] = {w, h, u1, v1};
    q.V[3] = {w, 0, u1, v0};
    q.Texture = tex;
    q.Blend = blend;
    q.Color = colour;
    return q;
}

bool ColorNear(uint32_t a, uint32_t b, int t)
{
    auto d = [](int x, int y) { return x > y ? x - y : y - x; };
    return d(ChannelA(a), ChannelA(b)) <= t && d(ChannelR(a), ChannelR(b)) <= t && d(ChannelG(a), ChannelG(b)) <= t &&
           d(ChannelB(a), ChannelB(b)) <= t;
}

Box Find(const GlFixture& fx, uint32_t colour, int maxX)
{
    Box b;
    for (int y = 0; y < fx.H; ++y)
        for (int x = 0; x < std::min(fx.W, maxX); ++x)
            if (fx.Pixel(x, y) == colour) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

int ChannelDistance(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

} // namespace testsupport
