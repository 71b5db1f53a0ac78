// Picture decoding and PNG saving on SDL2_image.
#include "ST/platform/image_sdl.h"
#include "ST/platform/path.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

namespace {

char const* Extension(char const* name)
{
    char const* dot = name ? std::strrchr(name, '.') : nullptr;
    return dot ? dot + 1 : nullptr;
}

bool FromRw(SDL_RWops* rw, char const* type, PixelAlloc alloc, void* ctx)
{
    if (!rw) return false;
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, type);
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    uint32_t* out = alloc(c->w, c->h, ctx);
    if (out) {
        SDL_LockSurface(c);
        for (int y = 0; y < c->h; ++y) {
            std::memcpy(out + static_cast<size_t>(y) * c->w,
                        static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch, c->w * 4u);
        }
        SDL_UnlockSurface(c);
    }
    SDL_FreeSurface(c);
    return out != nullptr;
}

struct VECTOR_SINK {
    int* w;
    int* h;
    std::vector<uint32_t>* pixels;
};

uint32_t* IntoVector(int w, int h, void* ctx)
{
    VECTOR_SINK& v = *static_cast<VECTOR_SINK*>(ctx);
    *v.w = w;
    *v.h = h;
    v.pixels->resize(static_cast<size_t>(w) * h);
    return v.pixels->data();
}

} // namespace

bool DecodeImageFileInto(char const* path, PixelAlloc alloc, void* ctx)
{
    return path && FromRw(SDL_RWFromFile(NativePath(path).c_str(), "rb"), Extension(path), alloc, ctx);
}

bool DecodeImageInto(const void* data, size_t size, PixelAlloc alloc, void* ctx, char const* name)
{
    if (!data || size == 0) return false;
    return FromRw(SDL_RWFromConstMem(data, static_cast<int>(size)), Extension(name), alloc, ctx);
}

bool DecodeImageFile(char const* path, int* w, int* h, std::vector<uint32_t>* pixels)
{
    VECTOR_SINK v{w, h, pixels};
    return DecodeImageFileInto(path, IntoVector, &v);
}

bool DecodeImage(const void* data, size_t size, int* w, int* h, std::vector<uint32_t>* pixels, char const* name)
{
    VECTOR_SINK v{w, h, pixels};
    return DecodeImageInto(data, size, IntoVector, &v, name);
}

bool SavePng(char const* path, int w, int h, const uint32_t* pixels)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    int r = IMG_SavePNG(s, path);
    SDL_FreeSurface(s);
    return r == 0;
}

} // namespace platform
