// SDL events as window messages: keys become virtual-key codes (by the key's position, as on
// a US keyboard), the text the keyboard layout gives becomes character messages, mouse
// positions are packed into lParam, focus changes become activation messages. Alt keys are
// the system's and give no messages.
#include "ST/platform/events_sdl.h"
#include "ST/platform/event_inject.h"

#include <SDL.h>

#include <deque>

namespace platform {

namespace {

struct KeyMap {
    SDL_Scancode sc;
    int vk;
};

// Letters and digits are contiguous in both numberings and handled apart.
constexpr KeyMap kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_LSHIFT, 16}, {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17}, {SDL_SCANCODE_RCTRL, 17}, {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34}, {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_0, 96}, {SDL_SCANCODE_KP_1, 97}, {SDL_SCANCODE_KP_2, 98},
    {SDL_SCANCODE_KP_3, 99}, {SDL_SCANCODE_KP_4, 100}, {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102}, {SDL_SCANCODE_KP_7, 103}, {SDL_SCANCODE_KP_8, 104},
    {SDL_SCANCODE_KP_9, 105}, {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109}, {SDL_SCANCODE_KP_PERIOD, 110}, {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_F1, 112}, {SDL_SCANCODE_F2, 113}, {SDL_SCANCODE_F3, 114},
    {SDL_SCANCODE_F4, 115}, {SDL_SCANCODE_F5, 116}, {SDL_SCANCODE_F6, 117},
    {SDL_SCANCODE_F7, 118}, {SDL_SCANCODE_F8, 119}, {SDL_SCANCODE_F9, 120},
    {SDL_SCANCODE_F10, 121}, {SDL_SCANCODE_F11, 122}, {SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192}, {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

std::deque<Message> pending;
bool damaged = false;
// The last event turned into a message was a key-down: text that follows is that key's.
bool afterKeyDown = false;

intptr_t PackPos(int x, int y)
{
    return static_cast<intptr_t>((static_cast<uint32_t>(x) & 0xFFFF) | ((static_cast<uint32_t>(y) & 0xFFFF) << 16));
}

void Queue(void* window, uint32_t msg, uintptr_t w, intptr_t l)
{
    pending.push_back(Message{window, msg, w, l});
}

void TranslateText(const SDL_Event& e)
{
    bool fresh = !afterKeyDown;
    const char* native = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-32LE" : "UTF-32BE";
    Uint32* chars = reinterpret_cast<Uint32*>(SDL_iconv_string(native, "UTF-8", e.text.text, SDL_strlen(e.text.text) + 1));
    if (!chars) return;
    for (const Uint32* c = chars; *c; ++c) {
        // Control characters come from the key messages themselves.
        if (*c < 0x20 || *c == 0x7F) continue;
        Queue(SDL_GetWindowFromID(e.text.windowID), MSG_CHAR, *c, fresh ? 1 : 0);
        fresh = false;
    }
    SDL_free(chars);
}

void Translate(const SDL_Event& e)
{
    bool keyDown = false;
    switch (e.type) {
    case SDL_QUIT:
        Queue(nullptr, MSG_DESTROY, 0, 0);
        break;
    case SDL_WINDOWEVENT: {
        void* win = SDL_GetWindowFromID(e.window.windowID);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Queue(win, MSG_ACTIVATE, 1, 0);
            Queue(win, MSG_SETFOCUS, 0, 0);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Queue(win, MSG_ACTIVATE, 0, 0);
            Queue(win, MSG_KILLFOCUS, 0, 0);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            Queue(win, MSG_CLOSE, 0, 0);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                   e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            damaged = true;
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = ScancodeToVk(e.key.keysym.scancode);
        if (vk == 0) break;
        keyDown = e.type == SDL_KEYDOWN;
        Queue(SDL_GetWindowFromID(e.key.windowID), e.type == SDL_KEYDOWN ? MSG_KEYDOWN : MSG_KEYUP,
              static_cast<uintptr_t>(vk), static_cast<intptr_t>(e.key.keysym.scancode & 0xFF) << 16);
        break;
    }
    case SDL_MOUSEMOTION: {
        SDL_Window* win = SDL_GetWindowFromID(e.motion.windowID);
        // The system grabs the pointer while a button is held and reports moves outside the
        // window too; the game only hears of moves over its client area.
        int w = 0, h = 0;
        if (win) SDL_GetWindowSize(win, &w, &h);
        if (win && (e.motion.x < 0 || e.motion.y < 0 || e.motion.x >= w || e.motion.y >= h)) break;
        Queue(win, MSG_MOUSEMOVE, 0, PackPos(e.motion.x, e.motion.y));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        uint32_t msg = 0;
        if (e.button.button == SDL_BUTTON_LEFT) msg = down ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
        if (e.button.button == SDL_BUTTON_RIGHT) msg = down ? MSG_RBUTTONDOWN : MSG_RBUTTONUP;
        if (e.button.button == SDL_BUTTON_MIDDLE) msg = down ? MSG_MBUTTONDOWN : MSG_MBUTTONUP;
        if (msg) Queue(SDL_GetWindowFromID(e.button.windowID), msg, 0, PackPos(e.button.x, e.button.y));
        break;
    }
    case SDL_TEXTINPUT:
        TranslateText(e);
        break;
    default:
        break;
    }
    afterKeyDown = keyDown;
}

} // namespace

int ScancodeToVk(int sc)
{
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc == SDL_SCANCODE_0) return '0';
    for (const KeyMap& k : kKeys) {
        if (k.sc == sc) return k.vk;
    }
    return 0;
}

int VkToScancode(int vk)
{
    if (vk >= 'A' && vk <= 'Z') return SDL_SCANCODE_A + (vk - 'A');
    if (vk >= '1' && vk <= '9') return SDL_SCANCODE_1 + (vk - '1');
    if (vk == '0') return SDL_SCANCODE_0;
    for (const KeyMap& k : kKeys) {
        if (k.vk == vk) return k.sc;
    }
    return SDL_SCANCODE_UNKNOWN;
}

bool PollMessage(Message* out)
{
    SDL_Event e;
    while (pending.empty() && SDL_WasInit(SDL_INIT_VIDEO) && SDL_PollEvent(&e)) Translate(e);
    if (pending.empty()) return false;
    *out = pending.front();
    pending.pop_front();
    return true;
}

bool TakeWindowDamage()
{
    const bool was = damaged;
    damaged = false;
    return was;
}

// The pushed events themselves are made in one place, with what the system adds to them.
void InjectKey(int vk, bool down, bool repeat)
{
    PushKey(nullptr, vk, down, INJECT_MOD_NONE, repeat);
}

void InjectText(const char* utf8)
{
    PushText(nullptr, utf8);
}

void InjectMouseMove(int x, int y, void* window)
{
    PushMouseMotion(window, x, y);
}

void InjectMouseButton(int button, bool down, int x, int y)
{
    PushMouseButton(nullptr, button, down, x, y);
}

void InjectFocus(bool gained)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

void InjectExpose()
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
}

void InjectQuit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

} // namespace platform
