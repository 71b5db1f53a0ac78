// A player's hands at the game's window: every move, press, wheel turn, key and typed letter
// is an SDL event pushed into the queue the window reads. The loop turn dispatches it at its
// end and the next turn's update sees it, so a press is held across a frame before its
// release. Positions are the game's logical screen, mapped to window pixels. Header-only;
// link the test with game_app.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ST/platform/event_inject.h"
#include "game_session.h"

namespace event_hands {

// Loop turns within a gesture come as fast as events wake the loop, a few milliseconds apart,
// so most update the game without drawing a frame; waits are a 60th of a second a turn.
inline constexpr int kGestureTurnMs = 5;
inline constexpr int kWaitTurnMs = 16;

// Called after every loop turn the hands make.
inline std::function<void()> g_afterTurn;
// Gestures made: a move, click, drag, wheel turn or key (a typed text is a key a character).
inline long g_gestures = 0;

inline void Tick(int n = 1, int ms = kWaitTurnMs)
{
    for (int i = 0; i < n; ++i) {
        app_test::g_fakeMs += static_cast<uint32_t>(ms);
        Game->Step();
        if (g_afterTurn) g_afterTurn();
    }
}

inline void GestureTick(int n = 1)
{
    Tick(n, kGestureTurnMs);
}

inline void* Window()
{
    return Game->App.hWnd;
}

// Logical screen to window pixels: the letterbox offset and scale the window procedure undoes.
inline void ToWindow(int x, int y, int* px, int* py)
{
    const QOR::QORGFX& g = Game->Gfx;
    *px = g.ScaledW && g.AdaptW ? x * g.ScaledW / g.AdaptW + g.AdaptOffX : x;
    *py = g.ScaledH && g.AdaptH ? y * g.ScaledH / g.AdaptH + g.AdaptOffY : y;
}

inline void PushMove(int x, int y)
{
    int px = 0, py = 0;
    ToWindow(x, y, &px, &py);
    platform::PushMouseMotion(Window(), px, py);
}

inline void PushButton(int button, bool down)
{
    int px = 0, py = 0;
    ToWindow(INPUTNAME->GetMouseX(), INPUTNAME->GetMouseY(), &px, &py);
    platform::PushMouseButton(Window(), button, down, px, py);
}

inline void Move(int x, int y)
{
    ++g_gestures;
    PushMove(x, y);
    GestureTick();
}

// button 1 left, 2 middle, 3 right.
// The press goes with the move; the release comes a frame later and is seen the frame after.
inline void Click(int x, int y, int button = 1)
{
    ++g_gestures;
    PushMove(x, y);
    int px = 0, py = 0;
    ToWindow(x, y, &px, &py);
    platform::PushMouseButton(Window(), button, true, px, py);
    GestureTick();
    platform::PushMouseButton(Window(), button, false, px, py);
    GestureTick(2);
}

inline void Click(const JSPRITE* s, int button = 1)
{
    Click(static_cast<int>(s->Pos.x), static_cast<int>(s->Pos.y), button);
}

// ms: the loop turns' spacing; a deliberate drag takes frames, a flick a few milliseconds.
inline void Drag(int x, int y, int tx, int ty, int steps = 3, int ms = kGestureTurnMs)
{
    ++g_gestures;
    PushMove(x, y);
    PushButton(1, true);
    Tick(1, ms);
    for (int i = 1; i <= steps; ++i) {
        PushMove(x + (tx - x) * i / steps, y + (ty - y) * i / steps);
        Tick(1, ms);
    }
    PushButton(1, false);
    Tick(2, ms);
}

inline void Wheel(int dy)
{
    ++g_gestures;
    platform::PushMouseWheel(Window(), 0, dy);
    GestureTick();
}

inline constexpr int kVkShift = 16;
inline constexpr int kVkCtrl = 17;

// A key with the modifiers held around it; text, when given, is what the layout types with it.
inline void Key(int vk, unsigned mods = platform::INJECT_MOD_NONE, const char* text = nullptr)
{
    ++g_gestures;
    if (mods & platform::INJECT_MOD_CTRL) platform::PushKey(Window(), kVkCtrl, true, mods);
    if (mods & platform::INJECT_MOD_SHIFT) platform::PushKey(Window(), kVkShift, true, mods);
    platform::PushKey(Window(), vk, true, mods);
    if (text) platform::PushText(Window(), text);
    // Held a frame more: the input gives a second key down in one frame to the next frame.
    GestureTick(2);
    // The game acts on the key going down; the release is dispatched after that frame's update.
    platform::PushKey(Window(), vk, false, mods);
    if (mods & platform::INJECT_MOD_SHIFT) platform::PushKey(Window(), kVkShift, false, mods & ~platform::INJECT_MOD_SHIFT);
    if (mods & platform::INJECT_MOD_CTRL) platform::PushKey(Window(), kVkCtrl, false, platform::INJECT_MOD_NONE);
    GestureTick();
}

// The key that types c on a US layout (letters, digits, space and a few signs); a letter key
// for anything else, as another layout types it.
inline int KeyOf(char32_t c, unsigned* mods)
{
    *mods = platform::INJECT_MOD_NONE;
    if (c >= 'a' && c <= 'z') return static_cast<int>('A' + (c - 'a'));
    if (c >= 'A' && c <= 'Z') {
        *mods = platform::INJECT_MOD_SHIFT;
        return static_cast<int>(c);
    }
    if (c >= '0' && c <= '9') return static_cast<int>(c);
    switch (c) {
    case ' ': return 32;
    case '.': return 190;
    case '/': return 191;
    case '-': return 189;
    case '\\': return 220;
    default: return static_cast<int>('A' + c % 26);
    }
}

// One key per character of the UTF-8 text, each with its text.
inline int Type(const std::string& utf8)
{
    int keys = 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        if (lead >= 0xF0) n = 4, c = lead & 0x07;
        else if (lead >= 0xE0) n = 3, c = lead & 0x0F;
        else if (lead >= 0xC0) n = 2, c = lead & 0x1F;
        for (size_t k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        unsigned mods = 0;
        const int vk = KeyOf(c, &mods);
        Key(vk, mods, utf8.substr(i, n).c_str());
        i += n;
        ++keys;
    }
    return keys;
}

} // namespace event_hands
