// Key-to-text translation on a US keyboard layout, read from the counters in Keys the way the
// system's translation reads key states: a key counts as held down only while its counter has
// the high bit set (released this frame) and Caps Lock counts as on while its slot is odd.
// Shift lights the Caps Lock slot while held, so only letters follow it.
#include "ST/input/input.h"

namespace QOR {

namespace {

struct OemKey {
    int vk;
    char plain, shifted;
};

constexpr OemKey kOemKeys[] = {
    {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'}, {190, '.', '>'},
    {191, '/', '?'}, {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'},
    {222, '\'', '"'},
};

constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The character of vk, or 0 when the key gives none.
wchar_t KeyChar(int vk, bool shift, bool caps, bool ctrl)
{
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) return static_cast<wchar_t>(vk - 'A' + 1);
        bool upper = shift != caps;
        return static_cast<wchar_t>(upper ? vk : vk - 'A' + 'a');
    }
    if (ctrl) return 0;
    if (vk >= '0' && vk <= '9') return static_cast<wchar_t>(shift ? kShiftedDigits[vk - '0'] : vk);
    if (vk >= JVK_NUMPAD0 && vk <= JVK_NUMPAD0 + 9) return static_cast<wchar_t>('0' + vk - JVK_NUMPAD0);
    switch (vk) {
    case JVK_BACK: return 8;
    case JVK_TAB: return 9;
    case JVK_RETURN: return 13;
    case JVK_ESCAPE: return 27;
    case JVK_SPACE: return ' ';
    case 106: return '*';
    case JVK_ADD: return '+';
    case 109: return '-';
    case 110: return '.';
    case 111: return '/';
    default: break;
    }
    for (const OemKey& k : kOemKeys) {
        if (k.vk == vk) return static_cast<wchar_t>(shift ? k.shifted : k.plain);
    }
    return 0;
}

} // namespace

int ST_INPUT::TranslateKey(int vk)
{
    for (wchar_t& c : Text) c = 0;
    bool shift = (Keys[JVK_SHIFT] & 0x80) != 0;
    bool ctrl = (Keys[JVK_CONTROL] & 0x80) != 0;
    bool caps = (Keys[JVK_CAPITAL] & 1) != 0;
    wchar_t c = KeyChar(vk & 0xFF, shift, caps, ctrl);
    if (c == 0) return 0;
    Text[0] = c;
    return 1;
}

} // namespace QOR
