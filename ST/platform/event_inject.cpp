// SDL events made as the system makes them: the window's id, a time stamp, the buttons held
// with each move and the modifier state with each key.
#include "ST/platform/event_inject.h"

#include <SDL.h>

#include "ST/platform/events_sdl.h"

namespace platform {

namespace {

// Buttons held by the pushed events, reported with each move as the system reports them.
Uint32 heldButtons = 0;

Uint32 WindowId(void* window)
{
    return window ? SDL_GetWindowID(static_cast<SDL_Window*>(window)) : 0;
}

Uint16 SdlMods(unsigned mods)
{
    Uint16 m = KMOD_NONE;
    if (mods & INJECT_MOD_SHIFT) m |= KMOD_LSHIFT;
    if (mods & INJECT_MOD_CTRL) m |= KMOD_LCTRL;
    if (mods & INJECT_MOD_ALT) m |= KMOD_LALT;
    return m;
}

void Push(SDL_Event& e)
{
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

} // namespace

void PushMouseMotion(void* window, int x, int y)
{
    static int lastX = 0, lastY = 0;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId(window);
    e.motion.state = heldButtons;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = x - lastX;
    e.motion.yrel = y - lastY;
    lastX = x;
    lastY = y;
    Push(e);
}

void PushMouseButton(void* window, int button, bool down, int x, int y)
{
    if (button < 1 || button > 32) return;
    const Uint32 mask = SDL_BUTTON(button);
    heldButtons = down ? heldButtons | mask : heldButtons & ~mask;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId(window);
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

void PushMouseWheel(void* window, int dx, int dy)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = WindowId(window);
    e.wheel.x = dx;
    e.wheel.y = dy;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(e);
}

void PushKey(void* window, int vk, bool down, unsigned mods, bool repeat)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId(window);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(VkToScancode(vk));
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    e.key.keysym.mod = SdlMods(mods);
    Push(e);
}

void PushText(void* window, const char* utf8)
{
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = WindowId(window);
    // Whole characters only: a cut inside one would reach the game as a broken byte.
    size_t n = 0, whole = 0;
    while (utf8[n] && n < sizeof e.text.text - 1) {
        ++n;
        if ((static_cast<unsigned char>(utf8[n]) & 0xC0) != 0x80) whole = n;
    }
    SDL_memcpy(e.text.text, utf8, whole);
    e.text.text[whole] = '\0';
    Push(e);
}

} // namespace platform
