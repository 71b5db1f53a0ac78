// The renderer's view and logical screen: the perspective view that makes world units
// back-buffer pixels, the logical screen letterboxed into the back buffer, the filter that
// follows it, and the display's modes.
#include <cmath>

#include "ST/platform/gl_device.h"
#include "ST/platform/window_sdl.h"
#include "ST/render/render_local.h"

namespace QOR {

namespace gl = platform::gl;

void QORGFX::SetDefaultView()
{
    World = MatRotationYawPitchRoll(static_cast<float>(M_PI), 0, static_cast<float>(M_PI));
    float W = static_cast<float>(ModeW + 1), H = static_cast<float>(ModeH + 1);
    float fov = static_cast<float>(M_PI / 4);
    float d = (H / 2) / std::tan(fov / 2);
    Eye = {W / 2, -H / 2, -d};
    At = {W / 2, -H / 2, 0};
    Up = {0, 1, 0};
    View = MatLookAtLH(Eye, At, Up);
    Projection = MatPerspectiveFovLH(fov, W / H, 0.1f, 2 * d);
    Local->MatrixChanged = true;
}

void QORGFX::SetWorldScale(float sx, float sy, bool keep)
{
    if (!keep) SetDefaultView();
    World = MatMultiply(World, MatScaling(sx, sy, 1));
    Local->MatrixChanged = true;
}

void QORGFX::SetWorldPosition(float x, float y, float z)
{
    World = MatMultiply(World, MatTranslation(x, y, z));
    Local->MatrixChanged = true;
}

void QORGFX::SetAdaptScreen(int w, int h)
{
    AdaptW = w;
    AdaptH = h;
    if (w <= 0 || h <= 0) {
        // No logical screen: the back buffer is the screen.
        AdaptOffX = AdaptOffY = 0;
        AdaptScaleX = AdaptScaleY = 1;
        ScaledW = ScaledH = 0;
        SetDefaultView();
        return;
    }
    float sx = static_cast<float>(ModeW - w) / w + 1;
    float sy = static_cast<float>(ModeH - h) / h + 1;
    if (sx != 1 || sy != 1) sx = sy = std::fmin(sx, sy);
    AdaptScaleX = sx;
    AdaptScaleY = sy;
    ScaledW = static_cast<int>(w * sx);
    ScaledH = static_cast<int>(h * sy);
    AdaptOffX = (ModeW - ScaledW) >> 1;
    AdaptOffY = (ModeH - ScaledH) >> 1;
    SetDefaultView();
    if (sx != 1) SetWorldScale(sx, sy, true);
    if (AdaptOffX != 0 || AdaptOffY != 0)
        SetWorldPosition(static_cast<float>(AdaptOffX), static_cast<float>(-AdaptOffY), 0);
}

int QORGFX::GetBackWidth() const { return AdaptW ? AdaptW : ModeW; }
int QORGFX::GetBackHeight() const { return AdaptH ? AdaptH : ModeH; }

void QORGFX::SetAnisotropic(bool on)
{
    if (AdaptW != ModeW && AdaptH != ModeH) on = true;
    Anisotropic = on;
    if (!on) Local->Filter = gl::FILTER_POINT;
    else Local->Filter = MaxAnisotropy > 1 ? gl::FILTER_ANISOTROPIC : gl::FILTER_LINEAR;
}

void QORGFX::fGetAvailableResolution(std::vector<ZRM::iPOINT>& list)
{
    list.clear();
    for (const platform::DisplayMode& m : platform::DisplayModes()) {
        // Displays that report no rate count as 60 Hz; 59..61 covers 59.94 and friends.
        bool sixty = m.refresh == 0 || (m.refresh >= 59 && m.refresh <= 61);
        if (m.w >= m.h && sixty) list.push_back(ZRM::iPOINT(m.w, m.h));
    }
}

void QORGFX::WindowToLogical(int px, int py, int* x, int* y) const
{
    float dx = static_cast<float>(px - AdaptOffX), dy = static_cast<float>(py - AdaptOffY);
    *x = ScaledW ? static_cast<int>(dx - dx / ScaledW * (ScaledW - AdaptW)) : px;
    *y = ScaledH ? static_cast<int>(dy - dy / ScaledH * (ScaledH - AdaptH)) : py;
}

} // namespace QOR
