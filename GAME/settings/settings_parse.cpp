// Text copies, number rules and the printf format check of the settings readers.
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "GAME/settings/settings_local.h"

namespace GAME {

char* CopySettingText(const char* text)
{
    // NOTE: the registry keeps every copy reachable for the life of the process.
    static std::vector<char*>* copies = new std::vector<char*>;
    if (!text) text = "";
    const size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    copies->push_back(copy);
    return copy;
}

namespace {

const char* SkipBlanks(const char* s)
{
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\v' || *s == '\f') ++s;
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Widest field width or precision a format text may ask for: a wider one only pads, and a
// huge one makes every formatting of the text slow.
constexpr int kMaxFieldWidth = 99;

// Skips the digits at s; false when they give a number above kMaxFieldWidth.
bool SkipFieldNumber(const char*& s)
{
    int value = 0;
    for (; IsDigit(*s); ++s) {
        value = value * 10 + (*s - '0');
        if (value > kMaxFieldWidth) return false;
    }
    return true;
}

} // namespace

int ParseSettingInt(const char* text)
{
    if (!text) return 0;
    const char* s = SkipBlanks(text);
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    const long long limit = negative ? -(long long)INT_MIN : INT_MAX;
    long long value = 0;
    for (; IsDigit(*s); ++s) {
        value = value * 10 + (*s - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return (int)(negative ? -value : value);
}

float ParseSettingFloat(const char* text)
{
    if (!text) return 0.0f;
    const char* s = SkipBlanks(text);
    bool negative = false;
    if (*s == '+' || *s == '-') negative = *s++ == '-';
    // Only a plain decimal starts a number; this also keeps out "inf", "nan" and hexadecimal.
    if (!IsDigit(s[0]) && !(s[0] == '.' && IsDigit(s[1]))) return 0.0f;
    const char* end = s + std::strlen(s);
    double value = 0.0;
    auto [stop, ec] = std::from_chars(s, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the exponent's sign tells which.
        const char* e = s;
        while (e < stop && *e != 'e' && *e != 'E') ++e;
        value = (e < stop && e[1] == '-') ? 0.0 : (double)FLT_MAX;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    if (value > FLT_MAX) value = FLT_MAX;
    return negative ? -(float)value : (float)value;
}

std::string FormatSettingNumber(const SettingRow& row)
{
    char buf[64];
    if (row.kind == SettingKind::Float)
        std::snprintf(buf, sizeof buf, "%g", row.number);
    else
        std::snprintf(buf, sizeof buf, "%d", (int)row.number);
    return buf;
}

namespace {

// The printf arguments a format text reads, one letter each: 'i' an int (also the '*' of a
// width or precision), 'd' a double, 's' a string, 'p' a pointer. False for anything that
// cannot be matched safely against the arguments the program passes, and for a width or
// precision above kMaxFieldWidth.
bool ArgumentKinds(const char* s, std::string& kinds)
{
    for (; *s; ++s) {
        if (*s != '%') continue;
        ++s;
        if (*s == '%') continue;
        while (*s && std::strchr("-+ #0", *s)) ++s;
        if (*s == '*') {
            kinds += 'i';
            ++s;
        } else if (!SkipFieldNumber(s)) {
            return false;
        }
        if (*s == '.') {
            ++s;
            if (*s == '*') {
                kinds += 'i';
                ++s;
            } else if (!SkipFieldNumber(s)) {
                return false;
            }
        }
        switch (*s) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
            kinds += 'i';
            break;
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            kinds += 'd';
            break;
        case 's':
            kinds += 's';
            break;
        case 'p':
            kinds += 'p';
            break;
        default:
            // %n, "%1$i", length modifiers, unknown letters and a lone '%' at the end.
            return false;
        }
    }
    return true;
}

} // namespace

bool FormatReadsOnlyGivenArguments(const char* text, const char* reference)
{
    std::string mine, theirs;
    if (!text || !reference) return false;
    if (!ArgumentKinds(text, mine) || !ArgumentKinds(reference, theirs)) return false;
    return mine.size() <= theirs.size() && theirs.compare(0, mine.size(), mine) == 0;
}

} // namespace GAME
