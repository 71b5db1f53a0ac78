// A picture's size read from its header, for checks that need the size of a picture before
// (or instead of) loading it: the bytes come from the current pack or a file as a texture's
// would, and decoding stops before any pixel is made.
#include "ST/file/file.h"
#include "ST/platform/image_sdl.h"
#include "ST/render/render_local.h"

namespace QOR {

namespace {

struct SIZE_ONLY {
    int W = 0, H = 0;
};

uint32_t* KeepSize(int w, int h, void* ctx)
{
    auto& s = *static_cast<SIZE_ONLY*>(ctx);
    s.W = w;
    s.H = h;
    // No room: the decoder stops here, with the header read.
    return nullptr;
}

} // namespace

bool QORGFX::PictureSize(char const* name, int* w, int* h)
{
    SIZE_ONLY size;
    const char* entry = name ? name : "";
    if (!ifile.CurrentPack) {
        platform::DecodeImageFileInto(entry, KeepSize, &size);
    } else if (ifile.ZipOpen(ifile.CurrentPack) == 1) {
        if (ifile.ZipFindFile(entry) == 1 && ifile.ZipReadFile(ifile.CurrentPass) == 1)
            platform::DecodeImageInto(ifile.ZipData, static_cast<size_t>(ifile.ZipFileInfo.uncompressed_size), KeepSize,
                                      &size, entry);
        ifile.ZipClearData();
        ifile.ZipCloze();
    }
    if (size.W <= 0 || size.H <= 0) return false;
    *w = size.W;
    *h = size.H;
    return true;
}

} // namespace QOR
