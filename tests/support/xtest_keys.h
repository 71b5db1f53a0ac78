// Key events sent to an X server through the XTest extension, for tests that type on a private
// X server (private_x.h) as a player's keyboard does. Xlib and XTest are opened at run time, so
// a machine without them skips such tests instead of failing to build.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace testsupport {

inline bool HaveTool(const char* tool)
{
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

// The keyboard layout of the display, by its XKB name ("ru", "fr", "us").
inline bool SetLayout(const std::string& display, const char* layout)
{
    return std::system(("DISPLAY=" + display + " setxkbmap " + layout).c_str()) == 0;
}

class XTEST_KEYS {
public:
    XTEST_KEYS() = default;
    XTEST_KEYS(const XTEST_KEYS&) = delete;
    XTEST_KEYS& operator=(const XTEST_KEYS&) = delete;
    ~XTEST_KEYS()
    {
        if (Display) Close(Display);
    }

    static bool Available() { return dlopen("libXtst.so.6", RTLD_NOW) != nullptr; }

    bool Open(const std::string& display)
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst) return false;
        auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
        Close = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay"));
        FlushFn = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XFlush"));
        Fake = reinterpret_cast<int (*)(void*, unsigned, int, unsigned long)>(dlsym(xtst, "XTestFakeKeyEvent"));
        if (!open || !Close || !FlushFn || !Fake) return false;
        Display = open(display.c_str());
        return Display != nullptr;
    }

    // X key codes (evdev numbering: 38 is the key at the place of A on a US keyboard).
    void Key(unsigned code, bool down) { Fake(Display, code, down ? 1 : 0, 0); }
    void Tap(unsigned code)
    {
        Key(code, true);
        Key(code, false);
    }
    void Flush() { FlushFn(Display); }

private:
    void* Display = nullptr;
    int (*Close)(void*) = nullptr;
    int (*FlushFn)(void*) = nullptr;
    int (*Fake)(void*, unsigned, int, unsigned long) = nullptr;
};

} // namespace testsupport
