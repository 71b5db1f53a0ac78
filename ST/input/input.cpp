// Counters of keys and mouse buttons: event entry points of the window procedure and the
// ageing the shell runs once per loop iteration.
#include "ST/input/input.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace QOR {

ST_INPUT::ST_INPUT()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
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

void ST_INPUT::EventMouseMove(int x, int y)
{
    PrevPos = Pos;
    Pos = ZRM::iPOINT(x, y);
    Offset = ZRM::iPOINT(Pos.x - PrevPos.x, Pos.y - PrevPos.y);
}

static void ButtonEvent(int& counter, bool down)
{
    if (down) {
        counter += 1;
    } else if (counter > 0) {
        counter = -1;
    }
}

void ST_INPUT::EventMouseLkm(bool down) { ButtonEvent(LkmCount, down); }
void ST_INPUT::EventMouseRkm(bool down) { ButtonEvent(RkmCount, down); }
void ST_INPUT::EventMouseMkm(bool down) { ButtonEvent(MkmCount, down); }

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

void ST_INPUT::EventKeyDown(int vk)
{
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

void ST_INPUT::EventChar(wchar_t c, bool fresh)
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

void ST_INPUT::EventKeyUp(int vk)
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
    return 1;
}

} // namespace QOR
