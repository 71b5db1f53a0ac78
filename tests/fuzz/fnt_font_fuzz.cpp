// .fnt font layouts as the font reads them from disk.
#include "ST/font/font_local.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzzutil::ScratchPath("font.fnt");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    QOR::FNT_LAYOUT l = QOR::ReadFntLayout(path.c_str());
    // What the font does with the numbers: texel rectangles, the measuring sums.
    long sum = 0;
    for (const QOR::FNT_GLYPH& g : l.Glyphs) sum += (g.X + g.Width) + (g.Y + g.Height) + g.YOffset + g.Width + l.Size / 4;
    return sum == 1 ? 0 : 0;
}
