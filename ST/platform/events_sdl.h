// Window messages of the platform layer: SDL events turned into the message numbers and
// wParam/lParam meanings the engine's window procedure expects (virtual-key codes, client
// mouse position packed into lParam, activation 0/1), plus event injection for tests.
#pragma once

#include <cstdint>

namespace platform {

enum MessageId : uint32_t {
    MSG_NONE = 0,
    MSG_DESTROY = 0x0002,
    MSG_ACTIVATE = 0x0006,      // wParam 0 inactive, 1 active
    MSG_SETFOCUS = 0x0007,
    MSG_KILLFOCUS = 0x0008,
    MSG_CLOSE = 0x0010,
    MSG_KEYDOWN = 0x0100,       // wParam virtual-key code, lParam scan code << 16
    MSG_KEYUP = 0x0101,
    MSG_CHAR = 0x0102,          // wParam one character (UTF-32) the keyboard layout typed;
                                // lParam 1 when it starts a new text, 0 when it is the text
                                // of the key-down just before it (or continues that text)
    MSG_MOUSEMOVE = 0x0200,     // lParam low 16 bits x, high 16 bits y (client pixels)
    MSG_LBUTTONDOWN = 0x0201,
    MSG_LBUTTONUP = 0x0202,
    MSG_RBUTTONDOWN = 0x0204,
    MSG_RBUTTONUP = 0x0205,
    MSG_MBUTTONDOWN = 0x0207,
    MSG_MBUTTONUP = 0x0208,
};

struct Message {
    void* window;
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
};

// Takes the next message off the queue without waiting; false when none is waiting.
bool PollMessage(Message* out);

// True once after the window lost what it showed (exposed, resized, moved to another display,
// shown or restored) since the last call: it must be drawn again whole.
bool TakeWindowDamage();

// Virtual-key code of an SDL scancode (0 when the key has none), and back.
int ScancodeToVk(int scancode);
int VkToScancode(int vk);

// Test hooks: each pushes a real SDL event, so it goes through the same translation.
void InjectKey(int vk, bool down, bool repeat = false);
// Text as the keyboard layout gives it (UTF-8, at most 31 bytes), after the key that typed it.
void InjectText(const char* utf8);
// With a window the move is reported over that window (and its client area applies).
void InjectMouseMove(int x, int y, void* window = nullptr);
void InjectMouseButton(int button, bool down, int x, int y);   // 1 left, 2 middle, 3 right
void InjectFocus(bool gained);
void InjectExpose();
void InjectQuit();

} // namespace platform
