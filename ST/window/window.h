// The game's one window (JC_APP) and its message pump. Messages carry our own numbers
// (JMSG_*) with wParam/lParam as the window procedure expects them: virtual-key codes in
// wParam for keys, the client mouse position packed into lParam (x low, y high 16 bits),
// wParam 0/1 for activation. The shell's window procedure consumes them:
//     while (App.PeekMessage(&Msg)) App.DispatchMessage(&Msg);
// Depends on the platform window and event layer.
#pragma once

#include <cstdint>
#include <string>

#include "ST/base/base.h"
#include "ST/platform/events_sdl.h"

namespace QOR {

// Opaque handle of the platform window.
using JHWND = void*;

enum : uint32_t {
    JMSG_DESTROY = platform::MSG_DESTROY,
    JMSG_ACTIVATE = platform::MSG_ACTIVATE,
    JMSG_SETFOCUS = platform::MSG_SETFOCUS,
    JMSG_KILLFOCUS = platform::MSG_KILLFOCUS,
    JMSG_CLOSE = platform::MSG_CLOSE,
    JMSG_KEYDOWN = platform::MSG_KEYDOWN,
    JMSG_KEYUP = platform::MSG_KEYUP,
    JMSG_CHAR = platform::MSG_CHAR,
    JMSG_MOUSEMOVE = platform::MSG_MOUSEMOVE,
    JMSG_LBUTTONDOWN = platform::MSG_LBUTTONDOWN,
    JMSG_LBUTTONUP = platform::MSG_LBUTTONUP,
    JMSG_RBUTTONDOWN = platform::MSG_RBUTTONDOWN,
    JMSG_RBUTTONUP = platform::MSG_RBUTTONUP,
    JMSG_MBUTTONDOWN = platform::MSG_MBUTTONDOWN,
    JMSG_MBUTTONUP = platform::MSG_MBUTTONUP,
};

struct JMSG {
    JHWND hwnd;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

using JWNDPROC = intptr_t (*)(JHWND hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam);

// What the system does with a message nobody handled: nothing, 0.
intptr_t JDefWindowProc(JHWND hwnd, uint32_t msg, uintptr_t wParam, intptr_t lParam);

// Low and high 16 bits of lParam taken as unsigned (the client mouse position).
inline int JLoWord(intptr_t l) { return static_cast<int>(static_cast<uintptr_t>(l) & 0xFFFF); }
inline int JHiWord(intptr_t l) { return static_cast<int>((static_cast<uintptr_t>(l) >> 16) & 0xFFFF); }

// The registered window class: only its name and procedure matter here.
struct JWNDCLASS {
    char const* Name = nullptr;
    JWNDPROC Proc = nullptr;
};

class JC_APP {
public:
    JHWND hWnd;
    void* Cursor;
    int Width, Height;
    bool FullScreen;
    ZRM::iPOINT Desktop;
    JWNDCLASS WndClass;
    unsigned Style;
    int ExStyle;
    bool Border;
    bool Resizable;
    bool MinimizeBox;
    bool MaximizeBox;
    // Hidden windows are for tests and tools that draw without showing anything.
    bool Hidden;

    JC_APP();
    ~JC_APP();
    JC_APP(const JC_APP&) = delete;
    JC_APP& operator=(const JC_APP&) = delete;

    int fInit(std::string title, JWNDPROC proc);
    void fResizeWindow(int w, int h, bool full, bool keep = false);
    void ApplyStyle();
    void getRealWindowSize(int w, int h, int* outW, int* outH);
    ZRM::iPOINT fGetSystemResolution();
    void fMouseShowEX(bool show);
    void fMinimize();

    // The pump: takes the next waiting message (false when none) and hands one to the
    // registered procedure.
    bool PeekMessage(JMSG* msg);
    intptr_t DispatchMessage(const JMSG* msg);
};

class iSys {
public:
    // Makes the window's frame look active.
    void SetFocusWindow(JHWND hwnd);
};

extern iSys isys;

} // namespace QOR
