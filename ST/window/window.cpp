// The game window on the platform layer: creation, windowed and full-screen placement, the
// cursor and the message pump that feeds the window procedure.
#include "ST/window/window.h"

#include <cstdio>

#include "ST/platform/window_sdl.h"

namespace QOR {

namespace {

constexpr unsigned kOverlappedWindow = 0x00CF0000u;
constexpr unsigned kVisible = 0x10000000u;
constexpr unsigned kMaximizeBox = 0x00010000u;
constexpr unsigned kThickFrame = 0x00040000u;
constexpr unsigned kPopup = 0x80000000u;
constexpr int kTopmost = 0x00000008;

} // namespace

iSys isys;

void iSys::SetFocusWindow(JHWND)
{
    // The platform draws the frame of the focused window itself.
}

intptr_t JDefWindowProc(JHWND, uint32_t, uintptr_t, intptr_t)
{
    return 0;
}

JC_APP::JC_APP()
    : hWnd(nullptr), Cursor(nullptr), Width(1024), Height(768), FullScreen(false), Desktop(0, 0), Style(0),
      ExStyle(0), Border(true), Resizable(false), MinimizeBox(true), MaximizeBox(false), Hidden(false)
{
    Desktop = fGetSystemResolution();
}

JC_APP::~JC_APP()
{
    platform::WindowDestroy(hWnd);
}

int JC_APP::fInit(std::string title, JWNDPROC proc)
{
    std::printf("===========================\nWindowInit\n");
    WndClass.Name = "VIVOVOV";
    WndClass.Proc = proc;
    Style = kOverlappedWindow;
    hWnd = platform::WindowCreate(title.c_str(), Width, Height, false);
    if (!hWnd) {
        std::printf(" Window create error \n");
        return 1;
    }
    std::printf("Window created\n===========================\n");
    ApplyStyle();
    fResizeWindow(Width, Height, FullScreen);
    return 1;
}

void JC_APP::ApplyStyle()
{
    if (FullScreen) return;
    Style = kVisible | kOverlappedWindow;
    ExStyle = 0;
    if (Border) {
        if (!MinimizeBox) Style = 0x10CD0000u;
        if (!MaximizeBox) Style &= ~kMaximizeBox;
        if (!Resizable) Style &= ~kThickFrame;
    } else {
        Style = 0x100B0000u;
    }
}

void JC_APP::fResizeWindow(int w, int h, bool full, bool)
{
    Width = w;
    Height = h;
    FullScreen = full;
    if (!hWnd) return;
    if (full) {
        Style = kPopup;
        ExStyle = kTopmost;
        platform::WindowSetFullScreen(hWnd);
    } else {
        ApplyStyle();
        platform::WindowSetWindowed(hWnd, w, h, true);
    }
    if (!Hidden) platform::WindowShow(hWnd);
}

void JC_APP::getRealWindowSize(int w, int h, int* outW, int* outH)
{
    int top, left, bottom, right;
    platform::WindowBorders(hWnd, &top, &left, &bottom, &right);
    *outW = w + left + right;
    *outH = h + top + bottom;
}

ZRM::iPOINT JC_APP::fGetSystemResolution()
{
    int w = 0, h = 0;
    platform::DesktopSize(&w, &h);
    return ZRM::iPOINT(w, h);
}

void JC_APP::fMouseShowEX(bool show)
{
    platform::CursorShow(show);
}

void JC_APP::fMinimize()
{
    platform::WindowMinimize(hWnd);
}

bool JC_APP::PeekMessage(JMSG* msg)
{
    platform::Message m;
    if (!platform::PollMessage(&m)) return false;
    msg->hwnd = m.window ? m.window : hWnd;
    msg->message = m.message;
    msg->wParam = m.wParam;
    msg->lParam = m.lParam;
    return true;
}

intptr_t JC_APP::DispatchMessage(const JMSG* msg)
{
    if (WndClass.Proc) return WndClass.Proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    return JDefWindowProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

} // namespace QOR
