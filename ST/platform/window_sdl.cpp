// The game window and the display on SDL2.
#include "ST/platform/window_sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>

namespace platform {

namespace {

struct StandIn {
    bool on = false;
    DisplayMode desktop{};
    std::vector<DisplayMode> modes;
};

StandIn g_standIn;

} // namespace

void SetDisplayStandIn(const DisplayMode* desktop, const std::vector<DisplayMode>& modes)
{
    g_standIn.on = desktop != nullptr;
    g_standIn.desktop = desktop ? *desktop : DisplayMode{};
    g_standIn.modes = modes;
}

namespace {

bool g_videoOn = false;

// The software rasteriser has a fast 8-bit path for plain textured rectangles that rounds from
// where a rectangle is clipped: a box redrawn under a scissor then differs from the frame drawn
// whole by a few levels. Its exact path gives every pixel the same value wherever a draw is
// cut, as other drivers do. Read when the driver starts, so set before the display opens.
void AskExactSoftwareRasteriser()
{
    const std::string flag = "no_rast_linear";
    char const* old = std::getenv("LP_PERF");
    const std::string had = old ? old : "";
    // The driver reads a list of words between commas.
    if (("," + had + ",").find("," + flag + ",") != std::string::npos) return;
    const std::string value = had.empty() ? flag : had + "," + flag;
    setenv("LP_PERF", value.c_str(), 1);
}

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The X window of a window manager's check window, or 0: the root names it, and the window
// names itself again while that manager runs (a manager that quit leaves a stale name).
Window CheckWindow(Display* display, Window of, Atom check)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return found;
}

// True unless the window is on an X display where no window manager runs. Full screen on X
// is a request to the manager (its _NET_WM_STATE), which only managers that name their check
// window on the root understand; elsewhere (Wayland, other systems) the platform decides.
bool WindowManagerAnswers(SDL_Window* win)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(win, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    XSync(display, False);
    // A check window that has just gone away must not end the program with an X error.
    int (*old)(Display*, XErrorEvent*) = XSetErrorHandler(IgnoreXError);
    const Window named = CheckWindow(display, DefaultRootWindow(display), check);
    const bool runs = named != 0 && CheckWindow(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(old);
    return runs;
}

int KeepLoaded(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

bool VideoInit()
{
    if (g_videoOn) return true;
    AskExactSoftwareRasteriser();
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Keep the desktop's compositor running; the game asks for nothing special.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    g_videoOn = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return g_videoOn;
}

void VideoQuit()
{
    if (!g_videoOn) return;
    // NOTE: closing the display unloads the libraries SDL and the GL driver opened for it, but
    // what they allocated once per process stays; kept loaded, it can still be told apart
    // from the program's own memory (the leak checker of the sanitizer build names it by its
    // library) after this.
    dl_iterate_phdr(KeepLoaded, nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_videoOn = false;
}

bool DesktopSize(int* w, int* h)
{
    *w = *h = 0;
    if (g_standIn.on) {
        *w = g_standIn.desktop.w;
        *h = g_standIn.desktop.h;
        return true;
    }
    SDL_DisplayMode m;
    if (!VideoInit() || SDL_GetDesktopDisplayMode(0, &m) != 0) return false;
    *w = m.w;
    *h = m.h;
    return true;
}

std::vector<DisplayMode> DisplayModes()
{
    if (g_standIn.on) return g_standIn.modes;
    std::vector<DisplayMode> out;
    if (!VideoInit()) return out;
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) == 0) out.push_back({m.w, m.h, m.refresh_rate});
    }
    return out;
}

char const* VideoDriverName()
{
    char const* d = SDL_GetCurrentVideoDriver();
    if (!d) d = SDL_GetNumVideoDrivers() > 0 ? SDL_GetVideoDriver(0) : "";
    return d;
}

void* WindowCreate(char const* title, int w, int h, bool visible)
{
    if (!VideoInit()) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Nothing is depth tested; without a depth buffer software GL may take its span path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
}

void WindowDestroy(void* window)
{
    if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
}

char const* WindowTitle(void* window)
{
    return window ? SDL_GetWindowTitle(static_cast<SDL_Window*>(window)) : "";
}

void WindowSetWindowed(void* window, int w, int h, bool centred)
{
    SDL_Window* win = static_cast<SDL_Window*>(window);
    if (!win) return;
    SDL_SetWindowFullscreen(win, 0);
    SDL_SetWindowBordered(win, SDL_TRUE);
    SDL_SetWindowResizable(win, SDL_FALSE);
    SDL_SetWindowAlwaysOnTop(win, SDL_FALSE);
    SDL_SetWindowSize(win, w, h);
    if (centred) SDL_SetWindowPosition(win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowSetFullScreen(void* window)
{
    SDL_Window* win = static_cast<SDL_Window*>(window);
    if (!win) return;
    // NOTE: without a window manager the full-screen request alone leaves the window at its
    // old size, so the window is also laid over the whole desktop by hand.
    SDL_DisplayMode desktop;
    const bool laid = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(win), &desktop) == 0;
    if (laid) {
        SDL_SetWindowBordered(win, SDL_FALSE);
        SDL_SetWindowPosition(win, 0, 0);
        SDL_SetWindowSize(win, desktop.w, desktop.h);
    }
    // WARNING: on a shown window SDL waits up to 100 ms for the window manager to answer the
    // request; with none to answer, that is a tenth of a second lost on each switch for nothing.
    if (laid && !WindowManagerAnswers(win)) return;
    SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowShow(void* window)
{
    if (window) SDL_ShowWindow(static_cast<SDL_Window*>(window));
}

void WindowMinimize(void* window)
{
    if (window) SDL_MinimizeWindow(static_cast<SDL_Window*>(window));
}

void WindowRaise(void* window)
{
    if (window) SDL_RaiseWindow(static_cast<SDL_Window*>(window));
}

void WindowClientSize(void* window, int* w, int* h)
{
    *w = *h = 0;
    if (window) SDL_GetWindowSize(static_cast<SDL_Window*>(window), w, h);
}

void WindowPosition(void* window, int* x, int* y)
{
    *x = *y = 0;
    if (window) SDL_GetWindowPosition(static_cast<SDL_Window*>(window), x, y);
}

void WindowBorders(void* window, int* top, int* left, int* bottom, int* right)
{
    *top = *left = *bottom = *right = 0;
    if (window && SDL_GetWindowBordersSize(static_cast<SDL_Window*>(window), top, left, bottom, right) != 0)
        *top = *left = *bottom = *right = 0;
}

void CursorShow(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace platform
