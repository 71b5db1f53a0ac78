// Key-to-text translation for the keys whose character is a control code, read from the
// counters in Keys the way the system's translation reads key states: a key counts as held
// down only while its counter has the high bit set (released this frame). Printable
// characters follow the keyboard layout and arrive as text (ST_INPUT::EventChar).
#include "ST/input/input.h"

namespace QOR {

namespace {

// The control character of vk, or 0 when the key gives none.
wchar_t ControlChar(int vk, bool ctrl)
{
    if (vk >= 'A' && vk <= 'Z') return ctrl ? static_cast<wchar_t>(vk - 'A' + 1) : 0;
    switch (vk) {
    case JVK_BACK: return 8;
    case JVK_TAB: return 9;
    case JVK_RETURN: return 13;
    case JVK_ESCAPE: return 27;
    default: return 0;
    }
}

} // namespace

int ST_INPUT::TranslateKey(int vk)
{
    for (wchar_t& c : Text) c = 0;
    bool ctrl = (Keys[JVK_CONTROL] & 0x80) != 0;
    wchar_t c = ControlChar(vk & 0xFF, ctrl);
    if (c == 0) return 0;
    Text[0] = c;
    return 1;
}

} // namespace QOR
