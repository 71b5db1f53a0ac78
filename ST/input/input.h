// Polled keyboard and mouse state. The window procedure feeds it events (virtual-key codes,
// logical mouse positions); game code reads the counters once per frame and the shell ages
// them after each update step. An event that would hide one the game has not read yet (a
// release in the frame of its press, a second typed text) is held back, with every event
// after it, until the next ageing, so every press, release and character is seen in order.
// Depends only on the base types.
#pragma once

#include <cstdint>
#include <deque>

#include "ST/base/base.h"

namespace QOR {

namespace JENUM {

enum KEY_STATE {
    KEY_UP = 0,
    KEY_PRESSED = 1,
    KEY_HELD = 2,        // 2..127
    KEY_RELEASED = 255,
};

enum BUTTON_STATE {
    BUTTON_UP = 0,
    BUTTON_PRESSED = 1,
    BUTTON_HELD = 2,     // anything above 1
    BUTTON_RELEASED = -1,
};

} // namespace JENUM

// Virtual-key codes the engine and the game name.
enum JVK {
    JVK_BACK = 8,
    JVK_TAB = 9,
    JVK_RETURN = 13,
    JVK_SHIFT = 16,
    JVK_CONTROL = 17,
    JVK_MENU = 18,
    JVK_CAPITAL = 20,
    JVK_ESCAPE = 27,
    JVK_SPACE = 32,
    JVK_END = 35,
    JVK_HOME = 36,
    JVK_LEFT = 37,
    JVK_UP = 38,
    JVK_RIGHT = 39,
    JVK_DOWN = 40,
    JVK_INSERT = 45,
    JVK_DELETE = 46,
    JVK_NUMPAD0 = 96,
    JVK_ADD = 107,
    JVK_F1 = 112,
};

class ST_INPUT {
public:
    // Mouse position in logical pixels; Offset is Pos - PrevPos of the last move.
    ZRM::iPOINT Pos;
    ZRM::iPOINT PrevPos;
    ZRM::iPOINT Offset;
    // Button counters (JENUM::BUTTON_STATE); read through Lkm() and Rkm().
    int LkmCount;
    int RkmCount;
    int MkmCount;
    uint8_t Keys[256];
    uint8_t LastChar;
    bool CharEvent;
    wchar_t Text[30];

    ST_INPUT();
    ST_INPUT(ST_INPUT const&) = default;
    ST_INPUT& operator=(ST_INPUT const&) = default;

    uint8_t Key(int vk) const { return Keys[vk & 0xFF]; }
    int Lkm() const { return LkmCount; }
    int Rkm() const { return RkmCount; }
    void GetMousePos(float* x, float* y) const;
    void GetMousePos(int* x, int* y) const;
    int GetMouseX() const { return Pos.x; }
    int GetMouseY() const { return Pos.y; }
    void GetMouseOffset(int* x, int* y) const;
    bool IsMouseNear(float x, float y, float r) const;
    bool IsMouseInFrame(int x, int y, int w, int h) const;
    bool Event() const { return CharEvent; }
    uint8_t GetLastChar() const { return CharEvent ? LastChar : 0; }
    uint8_t* GetKeysMap() { return Keys; }
    void DropMouse() { LkmCount = RkmCount = MkmCount = 0; }
    // Ageing; then the events held back are applied, in order, until one must wait again.
    int Update(int);
    // Events held back for the coming frames.
    int HeldBack() const { return static_cast<int>(Held.size()); }

    // Key-to-text translation of a key-down: clears Text and fills it with the control
    // character key vk gives under the state in Keys (Backspace, Tab, Enter, Escape, Ctrl with
    // a letter); returns how many. Printable text comes from the keyboard layout through
    // EventChar.
    int TranslateKey(int vk);

    // Event entry points of the window procedure. A key-down translates the key first.
    void EventMouseMove(int x, int y);
    void EventMouseLkm(bool down);
    void EventMouseRkm(bool down);
    void EventMouseMkm(bool down);
    void EventKeyDown(int vk);
    void EventKeyUp(int vk);
    // One character the keyboard layout typed: appended to Text (room for 15), or starting it
    // anew when fresh (text that no key-down came just before). It raises a character event
    // unless it belongs to a key that raises none.
    void EventChar(wchar_t c, bool fresh);

private:
    enum class EVENT_KIND : uint8_t { Move, Button, KeyDown, KeyUp, Char };
    struct EVENT {
        EVENT_KIND Kind;
        int A;      // x, button (0 left, 1 right, 2 middle), virtual key or character
        int B;      // y, down, or fresh
    };
    std::deque<EVENT> Held;

    void Post(EVENT e);
    bool MustWait(EVENT const& e) const;
    void Apply(EVENT const& e);
    void ApplyKeyDown(int vk);
    void ApplyKeyUp(int vk);
    void ApplyChar(wchar_t c, bool fresh);
    int* ButtonCounter(int button);
    bool KeyUnread(int except) const;
};

} // namespace QOR
