// Pictures through the renderer's texture loader (no device needed): decoded into texture
// memory or refused with the default texture.
#include "ST/render/render.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QOR::QORGFX* gfx = new QOR::QORGFX;
    static const std::string path = fuzzutil::ScratchPath("picture.png");
    if (!fuzzutil::WriteScratch(path, data, size)) return 0;
    uint32_t t = gfx->TextureLoad(path.c_str());
    if (t != gfx->DefaultTexture) gfx->TextureFree(t);
    return 0;
}
