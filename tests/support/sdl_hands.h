// A player's mouse and keyboard as SDL events pushed the way the game window receives them:
// the shell's message pump turns them into window messages and the window procedure into the
// input counters, so a test goes the whole way a real click or key takes. Nothing here turns
// the loop: events pushed between two loop turns all fall into one frame.
// Header-only; needs the shell (its window) and the platform's event injection.
#pragma once

#include "ST/base/globals.h"
#include "ST/platform/events_sdl.h"
#include "ST/shell/shell.h"

namespace sdl_hands {

// The pointer over the game window at (x, y) in window pixels.
inline void Move(int x, int y)
{
    platform::InjectMouseMove(x, y, Game->GetWindow());
}

// button: 1 left, 2 middle, 3 right.
inline void Button(int x, int y, bool down, int button = 1)
{
    platform::InjectMouseButton(button, down, x, y);
}

// Moved there, pressed and released at once (a touchpad tap).
inline void Tap(int x, int y, int button = 1)
{
    Move(x, y);
    Button(x, y, true, button);
    Button(x, y, false, button);
}

// A key pressed and released at once; text is what the keyboard layout types for it.
inline void KeyTap(int vk, const char* text = nullptr)
{
    platform::InjectKey(vk, true);
    if (text) platform::InjectText(text);
    platform::InjectKey(vk, false);
}

} // namespace sdl_hands
