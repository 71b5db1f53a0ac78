// Counters of keys and mouse buttons: event entry points of the window procedure, the events
// held back so that none hides another the game has not read yet, and the ageing the shell
// runs once per loop iteration.
#include "ST/input/input.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace QOR {

ST_INPUT::ST_INPUT()
    : Pos(0, 0), PrevPos(0, 0), Offset(0, 0), LkmCount(0), RkmCount(0), MkmCount(0), Keys{}, LastChar(0),
      CharEvent(false), Text{}
{
}

void ST_INPUT::GetMousePos(float* x, float* y) const
{
    *x = static_cast<float>(Pos.x);
    *y = static_cast<float>(Pos.y);
}

void ST_INPUT::GetMousePos(int* x, int* y) const
{
    *x = Pos.x;
    *y = Pos.y;
}

void ST_INPUT::GetMouseOffset(int* x, int* y) const
{
    *x = Offset.x;
    *y = Offset.y;
}

bool ST_INPUT::IsMouseNear(float x, float y, float r) const
{
    float dx = static_cast<float>(Pos.x) - x;
    float dy = static_cast<float>(Pos.y) - y;
    return r > std::sqrt(dx * dx + dy * dy);
}

bool ST_INPUT::IsMouseInFrame(int x, int y, int w, int h) const
{
    return x < Pos.x && Pos.x < x + w && y < Pos.y && Pos.y < y + h;
}

void ST_INPUT::EventMouseMove(int x, int y) { Post({EVENT_KIND::Move, x, y}); }
void ST_INPUT::EventMouseLkm(bool down) { Post({EVENT_KIND::Button, 0, down}); }
void ST_INPUT::EventMouseRkm(bool down) { Post({EVENT_KIND::Button, 1, down}); }
void ST_INPUT::EventMouseMkm(bool down) { Post({EVENT_KIND::Button, 2, down}); }
void ST_INPUT::EventKeyDown(int vk) { Post({EVENT_KIND::KeyDown, vk, 1}); }
void ST_INPUT::EventKeyUp(int vk) { Post({EVENT_KIND::KeyUp, vk, 0}); }
void ST_INPUT::EventChar(wchar_t c, bool fresh) { Post({EVENT_KIND::Char, static_cast<int>(c), fresh}); }

void ST_INPUT::Post(EVENT e)
{
    // Once one event waits, every later one waits behind it: the order is kept.
    if (!Held.empty() || MustWait(e)) {
        Held.push_back(e);
        return;
    }
    Apply(e);
}

int* ST_INPUT::ButtonCounter(int button)
{
    return button == 0 ? &LkmCount : button == 1 ? &RkmCount : &MkmCount;
}

bool ST_INPUT::KeyUnread(int except) const
{
    for (int i = 0; i < 256; ++i)
        if (i != except && i != JVK_CAPITAL && Keys[i] == JENUM::KEY_PRESSED) return true;
    return false;
}

// True when applying e now would hide something this frame's update has not read: a press
// or release of the same button or key, the text typed since the last ageing, or the press of
// another key (readers look at keys in an order of their own, not in the order they came).
bool ST_INPUT::MustWait(EVENT const& e) const
{
    switch (e.Kind) {
    case EVENT_KIND::Move:
        // A press or release is read where it happened, not where the pointer went next.
        for (int c : {LkmCount, RkmCount, MkmCount})
            if (c == JENUM::BUTTON_PRESSED || c == JENUM::BUTTON_RELEASED) return true;
        return false;
    case EVENT_KIND::Button: {
        const int c = e.A == 0 ? LkmCount : e.A == 1 ? RkmCount : MkmCount;
        return e.B ? c == JENUM::BUTTON_RELEASED : c == JENUM::BUTTON_PRESSED;
    }
    case EVENT_KIND::KeyDown: {
        const int vk = e.A & 0xFF;
        return Keys[vk] == JENUM::KEY_RELEASED || CharEvent || KeyUnread(vk);
    }
    case EVENT_KIND::KeyUp:
        return Keys[e.A & 0xFF] == JENUM::KEY_PRESSED;
    case EVENT_KIND::Char:
        // The text of the key-down just applied goes with it; a text of its own waits its turn.
        return e.B && (CharEvent || KeyUnread(-1));
    }
    return false;
}

static void ButtonEvent(int& counter, bool down)
{
    if (down) {
        counter += 1;
    } else if (counter > 0) {
        counter = -1;
    }
}

// Keys whose text never raises a character event.
static bool RaisesNoCharEvent(int vk)
{
    switch (vk) {
    case JVK_BACK: case JVK_RETURN: case JVK_CONTROL:
    case JVK_END: case JVK_HOME: case JVK_LEFT: case JVK_UP: case JVK_RIGHT: case JVK_DOWN:
    case JVK_INSERT: case JVK_DELETE: case JVK_ADD:
        return true;
    default:
        return false;
    }
}

void ST_INPUT::Apply(EVENT const& e)
{
    switch (e.Kind) {
    case EVENT_KIND::Move:
        PrevPos = Pos;
        Pos = ZRM::iPOINT(e.A, e.B);
        Offset = ZRM::iPOINT(Pos.x - PrevPos.x, Pos.y - PrevPos.y);
        return;
    case EVENT_KIND::Button:
        ButtonEvent(*ButtonCounter(e.A), e.B != 0);
        return;
    case EVENT_KIND::KeyDown:
        ApplyKeyDown(e.A);
        return;
    case EVENT_KIND::KeyUp:
        ApplyKeyUp(e.A);
        return;
    case EVENT_KIND::Char:
        ApplyChar(static_cast<wchar_t>(e.A), e.B != 0);
        return;
    }
}

void ST_INPUT::ApplyKeyDown(int vk)
{
    TranslateKey(vk);
    std::printf("%d\n", vk);
    vk &= 0xFF;
    if (vk == JVK_SHIFT) {
        // Shift lights the Caps Lock slot, so letters typed while it is held come out upper case.
        if (Keys[JVK_CAPITAL] == 1) {
            Keys[JVK_SHIFT] += 1;
        } else {
            Keys[JVK_SHIFT] = 1;
            Keys[JVK_CAPITAL] = 1;
        }
        return;
    }
    Keys[vk] += 1;
    LastChar = static_cast<uint8_t>(vk);
    if (RaisesNoCharEvent(vk)) return;
    if (Text[0] != 0) CharEvent = true;
}

void ST_INPUT::ApplyChar(wchar_t c, bool fresh)
{
    constexpr int kRoom = 15;
    if (fresh) {
        for (wchar_t& t : Text) t = 0;
    }
    int n = 0;
    while (n < kRoom && Text[n] != 0) ++n;
    if (n == kRoom) return;
    Text[n] = c;
    Text[n + 1] = 0;
    if (!fresh && RaisesNoCharEvent(LastChar)) return;
    CharEvent = true;
}

void ST_INPUT::ApplyKeyUp(int vk)
{
    vk &= 0xFF;
    if (vk == JVK_SHIFT) {
        Keys[JVK_CAPITAL] = 0;
        std::printf("shift unlock\n");
    }
    if (Keys[vk] != 0) Keys[vk] = 255;
}

int ST_INPUT::Update(int)
{
    for (int* b : {&LkmCount, &RkmCount, &MkmCount}) {
        if (*b > 127) *b = 2;
        if (*b != 0) *b += 1;
    }
    for (int i = 0; i < 256; ++i) {
        if (i == JVK_CAPITAL || Keys[i] == 0) continue;
        uint8_t v = static_cast<uint8_t>(Keys[i] + 1);
        Keys[i] = (v & 0x80) ? 2 : v;
    }
    LastChar = 0;
    CharEvent = false;
    Offset = ZRM::iPOINT(0, 0);
    while (!Held.empty() && !MustWait(Held.front())) {
        const EVENT e = Held.front();
        Held.pop_front();
        Apply(e);
    }
    return 1;
}

} // namespace QOR
