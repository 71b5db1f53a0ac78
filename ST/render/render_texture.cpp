// Texture operations of the renderer: loading pictures from files and from zip packs (through
// the file service), blank textures alone or as a set, handing pixels over, locking, freeing
// and sizes. None of them needs a device and all may be called from the loader thread, except
// that pixels kept only in GL are read back on the GL thread alone.
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "ST/file/file.h"
#include "ST/platform/image_sdl.h"
#include "ST/platform/memory.h"
#include "ST/render/render_local.h"
#include "ST/render/texture_store.h"

namespace QOR {

namespace gl = platform::gl;

namespace {

// A picture file is kept beside its pixels when it takes at most this share of their bytes.
constexpr size_t kEncodedShare = 8;

// Decoded pictures land straight in texture memory.
struct DECODED {
    int W = 0, H = 0;
    PIXELS Pixels;
};

uint32_t* IntoPixels(int w, int h, void* ctx)
{
    DECODED& d = *static_cast<DECODED*>(ctx);
    if (w <= 0 || h <= 0) return nullptr;
    d.W = w;
    d.H = h;
    try {
        d.Pixels.resize(static_cast<size_t>(w) * h);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return d.Pixels.data();
}

} // namespace

uint32_t QORGFX::TextureLoad(char const* path)
{
    DECODED px;
    int& w = px.W;
    int& h = px.H;
    if (!platform::DecodeImageFileInto(path, IntoPixels, &px)) {
        std::printf("\n\nTextue not load %s\n", path ? path : "");
        return DefaultTexture;
    }
    uint32_t t = Store->Adopt(w, h, std::move(px.Pixels));
    LastTexture = t;
    LastTexW = w;
    LastTexH = h;
    return t;
}

uint32_t QORGFX::TextureLoadZip(char* pack, char* name, char const* password)
{
    char const* entry = name ? name : "";
    if (ifile.ZipOpen(pack) != 1) {
        std::printf("Zip open failed zip %s ! name %s\n", pack ? pack : "", entry);
        std::printf("Zip textue not load 1 %s\n", entry);
        return DefaultTexture;
    }
    if (ifile.ZipFindFile(entry) != 1) {
        std::printf("\n\n\nZip find fail %s %s\n", pack ? pack : "", entry);
        ifile.ZipCloze();
        std::printf("Zip textue not load 3 %s\n", entry);
        return DefaultTexture;
    }
    if (ifile.ZipReadFile(password) != 1) {
        ifile.ZipClearData();
        ifile.ZipCloze();
        std::printf("Zip textue not load 3 %s\n", entry);
        return DefaultTexture;
    }
    DECODED px;
    bool ok = platform::DecodeImageInto(ifile.ZipData, static_cast<size_t>(ifile.ZipFileInfo.uncompressed_size),
                                        IntoPixels, &px, entry);
    const int w = px.W, h = px.H;
    if (!ok) {
        ifile.ZipClearData();
        ifile.ZipCloze();
        std::printf("Zip textue not load 2 %s\n", entry);
        return DefaultTexture;
    }
    LastTexW = w;
    LastTexH = h;
    std::vector<uint8_t> encoded;
    // NOTE: a photograph takes a tenth or less of its pixels as a file; kept, it lets a picture
    // that is never drawn give its pixels up (the thumbnails of menu pages not shown).
    const size_t size = static_cast<size_t>(ifile.ZipFileInfo.uncompressed_size);
    if (ok && size * kEncodedShare <= px.Pixels.size() * 4) {
        try {
            const uint8_t* bytes = static_cast<const uint8_t*>(ifile.ZipData);
            encoded.assign(bytes, bytes + size);
        } catch (const std::bad_alloc&) {
            encoded.clear();
        }
    }
    ifile.ZipClearData();
    ifile.ZipCloze();
    uint32_t t = Store->Adopt(w, h, std::move(px.Pixels));
    if (TEXTURE* made = Store->Get(t)) made->Encoded.swap(encoded);
    LastTexture = t;
    return t;
}

// Decodes a packed texture's file again into its pixels.
static bool Unpack(TEXTURE* t)
{
    DECODED px;
    if (!platform::DecodeImageInto(t->Encoded.data(), t->Encoded.size(), IntoPixels, &px) || px.W != t->W ||
        px.H != t->H)
        return false;
    t->Pixels = std::move(px.Pixels);
    t->Packed = false;
    return true;
}

uint32_t* RenderPixels(QORGFX& g, TEXTURE* t)
{
    (void)g;
    if (t->Packed) return Unpack(t) ? t->Pixels.data() : nullptr;
    if (!t->Lazy && !t->Released) return t->Pixels.data();
    if (t->Released && !(t->GlName && gl::OnContextThread())) return nullptr;
    if (!ZeroPixels(t->Pixels, static_cast<size_t>(t->W) * t->H)) return nullptr;
    if (t->Released && !gl::ReadTexture(t->GlName, t->Set ? t->Cell : -1, t->W, t->H, t->Pixels.data())) {
        PIXELS().swap(t->Pixels);
        return nullptr;
    }
    t->Lazy = t->Released = false;
    return t->Pixels.data();
}

void RenderKeepOnlyGl(TEXTURE* t)
{
    PIXELS().swap(t->Pixels);
    std::vector<uint8_t>().swap(t->Encoded);
    t->Lazy = false;
    t->Released = true;
}

uint32_t QORGFX::TextureCreate(int w, int h)
{
    uint32_t t = Store->Create(w, h);
    if (!t) return 0;
    LastTexture = t;
    LastTexW = w;
    LastTexH = h;
    return t;
}

int QORGFX::TextureCreateMany(int w, int h, int count, uint32_t* out, const TEXTURE_INK* inks)
{
    std::vector<int> windows;
    try {
        for (int i = 0; inks && i < count; ++i)
            windows.insert(windows.end(), {inks[i].X0, inks[i].Y0, inks[i].X1, inks[i].Y1});
    } catch (const std::bad_alloc&) {
        windows.clear();
    }
    int made = Store->CreateSet(w, h, count, gl::MaxAtlasCells(w, h), out, windows.empty() ? nullptr : windows.data());
    if (made <= 0) return 0;
    // On the GL thread the first GL atlas is made now, before anyone waits for the first
    // upload; the others at their first upload, so that the first set's pieces can go to GL
    // (and the ones after them be built) while they are made.
    if (Device && gl::OnContextThread()) {
        TEXTURE* t = Store->Get(out[0]);
        if (t && t->Set && !t->Set->GlName) t->Set->GlName = RenderCreateAtlas(*t->Set);
    }
    LastTexture = out[made - 1];
    LastTexW = w;
    LastTexH = h;
    return made;
}

int QORGFX::TextureWrite(uint32_t tex, const uint32_t* pixels, bool keepInMemory, const TEXTURE_INK* ink)
{
    TEXTURE* t = Store->Get(tex);
    if (!t || t->Target || !pixels) return -1;
    const size_t n = static_cast<size_t>(t->W) * t->H;
    if (Device && gl::OnContextThread()) {
        RenderUpload(*this, t, pixels, ink);
        if (!t->Dirty && !keepInMemory) {
            RenderKeepOnlyGl(t);
            return 0;
        }
    } else {
        t->Dirty = true;
    }
    try {
        t->Pixels.assign(pixels, pixels + n);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    t->Lazy = t->Released = t->Packed = false;
    std::vector<uint8_t>().swap(t->Encoded);
    return 0;
}

uint32_t* QORGFX::TextureLock(uint32_t tex)
{
    TEXTURE* t = Store->Get(tex);
    if (!t || t->Target) return nullptr;
    uint32_t* px = RenderPixels(*this, t);
    if (!px) return nullptr;
    t->Locked = true;
    LastTexW = t->W;
    LastTexH = t->H;
    t->Dirty = true;
    // The writer may change the pixels: the file no longer says what they are.
    std::vector<uint8_t>().swap(t->Encoded);
    return px;
}

const uint32_t* QORGFX::TextureLockRead(uint32_t tex)
{
    TEXTURE* t = Store->Get(tex);
    if (!t || t->Target) return nullptr;
    const uint32_t* px = RenderPixels(*this, t);
    // A reader may keep the pointer as long as the texture lives.
    if (px) t->Locked = true;
    return px;
}

int QORGFX::TextureUnlock(uint32_t tex)
{
    TEXTURE* t = Store->Get(tex);
    if (!t || t->Target) return -1;
    t->Dirty = true;
    return 0;
}

int QORGFX::TextureFree(uint32_t tex)
{
    return Store->Free(tex);
}

int QORGFX::TextureEmpty(uint32_t tex) { return Store->Empty(tex) ? 0 : -1; }

int QORGFX::TextureKeepOnlyCopy(uint32_t tex, const TEXTURE_INK* ink)
{
    TEXTURE* t = Store->Get(tex);
    if (!t || t->Target || t->Set || t->Released || !Device || !gl::OnContextThread()) return -1;
    if (t->Dirty || !t->GlName) RenderUpload(*this, t, nullptr, ink);
    if (t->Dirty || !t->GlName) return -1;
    RenderKeepOnlyGl(t);
    return 0;
}

void QORGFX::KeepGlCopiesOnly()
{
    if (!Device || !gl::OnContextThread()) return;
    Local->GlCopiesOnly = true;
    const size_t handles = Store->Handles();
    for (uint32_t h = 1; h <= handles; ++h) {
        TEXTURE* t = Store->Get(h);
        if (!t || t->Locked || t->Set || t->Target || t->Permanent || t->Released || t->Lazy || t->Packed) continue;
        if (!t->Dirty && t->GlName) {
            RenderKeepOnlyGl(t);
        } else if (!t->GlName && !t->Encoded.empty()) {
            // Never drawn yet: decoded again if it ever is.
            PIXELS().swap(t->Pixels);
            t->Packed = true;
        }
    }
    // What was given up goes back to the system, also from the loader's heap.
    platform::ReturnFreeMemory();
}

int QORGFX::GetTextureW(uint32_t tex)
{
    TEXTURE* t = Store->Get(tex);
    return t ? t->W : -1;
}

int QORGFX::GetTextureH(uint32_t tex)
{
    TEXTURE* t = Store->Get(tex);
    return t ? t->H : -1;
}

ZRM::iPOINT QORGFX::GetTextureWH(uint32_t tex)
{
    TEXTURE* t = Store->Get(tex);
    return t ? ZRM::iPOINT(t->W, t->H) : ZRM::iPOINT(-1, -1);
}

} // namespace QOR
