// Picture decoding and PNG saving on SDL2_image.
#include "ST/platform/image_sdl.h"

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

bool FromRw(SDL_RWops* rw, char const* type, int* w, int* h, std::vector<uint32_t>* pixels)
{
    if (!rw) return false;
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, type);
    if (!s) return false;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    *w = c->w;
    *h = c->h;
    pixels->resize(static_cast<size_t>(c->w) * c->h);
    SDL_LockSurface(c);
    for (int y = 0; y < c->h; ++y) {
        std::memcpy(pixels->data() + static_cast<size_t>(y) * c->w,
                    static_cast<const uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch, c->w * 4u);
    }
    SDL_UnlockSurface(c);
    SDL_FreeSurface(c);
    return true;
}

} // namespace

bool DecodeImageFile(char const* path, int* w, int* h, std::vector<uint32_t>* pixels)
{
    return path && FromRw(SDL_RWFromFile(path, "rb"), Extension(path), w, h, pixels);
}

bool DecodeImage(const void* data, size_t size, int* w, int* h, std::vector<uint32_t>* pixels, char const* name)
{
    if (!data || size == 0) return false;
    return FromRw(SDL_RWFromConstMem(data, static_cast<int>(size)), Extension(name), w, h, pixels);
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
