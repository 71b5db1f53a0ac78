// Pictures: decoding PNG and JPEG (recognised by their signature, whatever the name says)
// into exact 0xAARRGGBB pixels at the picture's own size (opaque formats get alpha 255), and
// saving pixels as PNG. A picture larger than kMaxImageSide on a side, or damaged, fails
// before its pixels are allocated or as soon as the damage is met.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The renderer's largest texture side.
constexpr unsigned kMaxImageSide = 16384;

bool DecodeImageFile(char const* path, int* w, int* h, std::vector<uint32_t>* pixels);
// name is not looked at: the bytes say what they are.
bool DecodeImage(const void* data, size_t size, int* w, int* h, std::vector<uint32_t>* pixels,
                 char const* name = nullptr);
// The same into memory of the caller's: alloc(w, h, ctx), called once the header has been
// read and before any pixel is decoded, hands out room for w * h pixels (rows without gaps);
// false when decoding fails or alloc gives null.
using PixelAlloc = uint32_t* (*)(int w, int h, void* ctx);
bool DecodeImageFileInto(char const* path, PixelAlloc alloc, void* ctx);
bool DecodeImageInto(const void* data, size_t size, PixelAlloc alloc, void* ctx, char const* name = nullptr);
bool SavePng(char const* path, int w, int h, const uint32_t* pixels);

// A picture decoded ahead of its use.
struct DECODED_PICTURE {
    int W = 0, H = 0;
    std::vector<uint32_t> Pixels;
};
// Until ForgetDecoded(data), a decode of exactly these bytes (this address and size) gives
// the pixels of picture instead of decoding again. The lender keeps the bytes unchanged
// meanwhile and forgets them before it frees them.
void LendDecoded(const void* data, size_t size, std::shared_ptr<const DECODED_PICTURE> picture);
void ForgetDecoded(const void* data);

} // namespace platform
