// How well a text colour reads on its background: the ratio of the two colours' relative
// luminances (sRGB), from 1 (the same) to 21 (black on white); plain text reads from 4.5 up.
// Colours are 0xAARRGGBB; alpha is ignored (blend first where it matters).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace testsupport {

inline double Luminance(uint32_t argb)
{
    auto channel = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((argb >> 16) & 0xFF) + 0.7152 * channel((argb >> 8) & 0xFF) + 0.0722 * channel(argb & 0xFF);
}

inline double ContrastRatio(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace testsupport
