// Conversion of the float colour to and from packed 0xAARRGGBB integers.
#include "ST/base/base.h"

namespace QOR {

namespace {
const float kInv255 = 1.0f / 255.0f;

uint32_t PackChannel(float c)
{
    if (c >= 1.0f) return 255;
    if (c <= 0.0f) return 0;
    return static_cast<uint32_t>(c * 255.0f + 0.5f);
}
} // namespace

QORCOLORRGBA::QORCOLORRGBA(uint32_t c)
    : r(((c >> 16) & 0xFF) * kInv255),
      g(((c >> 8) & 0xFF) * kInv255),
      b((c & 0xFF) * kInv255),
      a(((c >> 24) & 0xFF) * kInv255)
{
}

QORCOLORRGBA::operator uint32_t() const
{
    return (PackChannel(a) << 24) | (PackChannel(r) << 16) | (PackChannel(g) << 8) | PackChannel(b);
}

} // namespace QOR
