// The game window and the display on SDL2: creation, placement, full screen on the desktop,
// cursor visibility, minimising and the display's modes. Handles are opaque pointers.
#pragma once

#include <vector>

namespace platform {

struct DisplayMode {
    int w, h;
    int refresh;   // Hz; 0 when the display does not say
};

// Starts SDL video once; false when no display can be opened.
bool VideoInit();
// Closes the display with every window still open on it; the GL driver's threads end with it.
void VideoQuit();

// Primary display size; false (and 0 x 0) without a display.
bool DesktopSize(int* w, int* h);
std::vector<DisplayMode> DisplayModes();
// Tests stand in a display of their own: DesktopSize and DisplayModes report desktop and
// modes until a call with a null desktop goes back to the real display.
void SetDisplayStandIn(const DisplayMode* desktop, const std::vector<DisplayMode>& modes);
char const* VideoDriverName();

// An OpenGL-capable window with a w x h client area, hidden until shown.
void* WindowCreate(char const* title, int w, int h, bool visible);
void WindowDestroy(void* window);
// The title the window carries (UTF-8); "" without a window.
char const* WindowTitle(void* window);
void WindowSetWindowed(void* window, int w, int h, bool centred);
void WindowSetFullScreen(void* window);
void WindowShow(void* window);
void WindowMinimize(void* window);
void WindowRaise(void* window);
void WindowClientSize(void* window, int* w, int* h);
// Top-left of the client area on the desktop.
void WindowPosition(void* window, int* x, int* y);
// Frame thickness around the client area; all 0 when the system does not say.
void WindowBorders(void* window, int* top, int* left, int* bottom, int* right);
// Shows (true) or hides the system cursor.
void CursorShow(bool show);

} // namespace platform
