// Events pushed into the platform's event queue as the window receives them from the system,
// for tests and soak runs that stand for a player: pointer moves, buttons and the wheel in
// window pixels, keys by virtual-key code with the modifiers held, and typed text. They reach
// the game through the same translation as real input, the next time the queue is read.
#pragma once

namespace platform {

// Modifier keys held while a key goes down or up (or-ed together).
enum InjectMod : unsigned {
    INJECT_MOD_NONE = 0,
    INJECT_MOD_SHIFT = 1,
    INJECT_MOD_CTRL = 2,
    INJECT_MOD_ALT = 4,
};

// window: the window the event is over (its client area applies), or null for none in
// particular. Positions are client pixels of that window.
void PushMouseMotion(void* window, int x, int y);
void PushMouseButton(void* window, int button, bool down, int x, int y);   // 1 left, 2 middle, 3 right
void PushMouseWheel(void* window, int dx, int dy);                         // dy > 0 away from the user
void PushKey(void* window, int vk, bool down, unsigned mods = INJECT_MOD_NONE, bool repeat = false);
// Text as the keyboard layout gives it (UTF-8, cut to whole characters within 31 bytes).
void PushText(void* window, const char* utf8);

} // namespace platform
