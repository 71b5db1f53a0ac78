// Pictures through SDL2_image: decoding any supported format into exact 0xAARRGGBB pixels
// at the picture's own size (opaque formats get alpha 255), and saving pixels as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

bool DecodeImageFile(char const* path, int* w, int* h, std::vector<uint32_t>* pixels);
// name, when given, lends its extension as a format hint (for formats without a signature).
bool DecodeImage(const void* data, size_t size, int* w, int* h, std::vector<uint32_t>* pixels,
                 char const* name = nullptr);
// The same into memory of the caller's: alloc(w, h, ctx) hands out room for w * h pixels
// (rows without gaps); false when decoding fails or alloc gives null.
using PixelAlloc = uint32_t* (*)(int w, int h, void* ctx);
bool DecodeImageFileInto(char const* path, PixelAlloc alloc, void* ctx);
bool DecodeImageInto(const void* data, size_t size, PixelAlloc alloc, void* ctx, char const* name = nullptr);
bool SavePng(char const* path, int w, int h, const uint32_t* pixels);

} // namespace platform
