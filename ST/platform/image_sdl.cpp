// Picture decoding with libpng and libjpeg, and PNG saving on SDL2_image. Only the two formats
// the game ships are decoded, recognised by their signature; the size in the header is checked
// before any pixel is allocated, and every error (a damaged or cut file included) ends the
// decode at once.
#include "ST/platform/image_sdl.h"
#include "ST/platform/file_bytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

// Picture files are well below this; a larger file is not read at all.
constexpr long kMaxFileBytes = 64L << 20;
// A progressive JPEG may split its data into very many scans, each a pass over the picture.
constexpr int kMaxJpegScans = 256;

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const unsigned char* d, size_t n) { return n >= 8 && std::memcmp(d, kPngSignature, 8) == 0; }
bool IsJpeg(const unsigned char* d, size_t n) { return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

bool SizeOk(unsigned w, unsigned h) { return w >= 1 && h >= 1 && w <= kMaxImageSide && h <= kMaxImageSide; }

uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The chunk structure, walked before the decoder sees the file: IHDR first, every chunk
// inside the file, and IEND at the end. A chunk that claims more bytes than remain makes
// the decoder hunt for them (slowly, or for ever); such a file never reaches it.
bool PngChunksWhole(const unsigned char* data, size_t size)
{
    size_t at = 8;
    for (bool first = true;; first = false) {
        if (size - at < 12) return false;
        const uint32_t length = BigEndian32(data + at);
        const unsigned char* type = data + at + 4;
        if (length > size - at - 12) return false;
        for (int i = 0; i < 4; ++i)
            if (!IsLetter(type[i])) return false;
        if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != 13)) return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
}

bool DecodePng(const unsigned char* data, size_t size, PixelAlloc alloc, void* ctx)
{
    if (!PngChunksWhole(data, size)) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (!SizeOk(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // Bytes B, G, R, A: 0xAARRGGBB words on this little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    uint32_t* out = alloc(static_cast<int>(image.width), static_cast<int>(image.height), ctx);
    if (!out) {
        png_image_free(&image);
        return false;
    }
    int ok = png_image_finish_read(&image, nullptr, out, 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

struct JPEG_ERROR {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegFail(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<JPEG_ERROR*>(c->err)->jump, 1);
}

// A warning is damaged data (a file that ends early, a segment cut short, a bad code): an
// error here, where libjpeg would fill the rest of a picture that may be 16384 pixels square
// with grey. Trace messages stay quiet.
void JpegMessage(j_common_ptr c, int level)
{
    if (level < 0) JpegFail(c);
}

void JpegProgress(j_common_ptr c)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (d->input_scan_number > kMaxJpegScans) JpegFail(c);
}

bool DecodeJpeg(const unsigned char* data, size_t size, PixelAlloc alloc, void* ctx)
{
    jpeg_decompress_struct cinfo;
    JPEG_ERROR err;
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    progress.progress_monitor = JpegProgress;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    err.mgr.emit_message = JpegMessage;
    // Everything the jump may skip over is set up before it can happen.
    volatile bool ok = false;
    jpeg_create_decompress(&cinfo);
    if (setjmp(err.jump) == 0) {
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
        if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK && SizeOk(cinfo.image_width, cinfo.image_height)) {
            cinfo.out_color_space = JCS_EXT_BGRA;
            jpeg_start_decompress(&cinfo);
            uint32_t* out = alloc(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), ctx);
            if (out) {
                while (cinfo.output_scanline < cinfo.output_height) {
                    JSAMPROW row = reinterpret_cast<JSAMPROW>(out + static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width);
                    jpeg_read_scanlines(&cinfo, &row, 1);
                }
                jpeg_finish_decompress(&cinfo);
                ok = true;
            }
        }
    }
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

bool Decode(const unsigned char* data, size_t size, PixelAlloc alloc, void* ctx)
{
    if (IsPng(data, size)) return DecodePng(data, size, alloc, ctx);
    if (IsJpeg(data, size)) return DecodeJpeg(data, size, alloc, ctx);
    return false;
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
    v.pixels->assign(static_cast<size_t>(w) * h, 0);
    return v.pixels->data();
}

} // namespace

bool DecodeImageFileInto(char const* path, PixelAlloc alloc, void* ctx)
{
    const std::vector<unsigned char> bytes = ReadFileBytes(path, kMaxFileBytes);
    return !bytes.empty() && Decode(bytes.data(), bytes.size(), alloc, ctx);
}

namespace {

struct LENT {
    size_t Size;
    std::shared_ptr<const DECODED_PICTURE> Picture;
};

struct LENT_PICTURES {
    std::mutex Lock;
    std::unordered_map<const void*, LENT> ByData;
};

LENT_PICTURES& Lent()
{
    // NOTE: never destroyed, so a lender that forgets at exit finds it still there.
    static LENT_PICTURES* lent = new LENT_PICTURES;
    return *lent;
}

// The picture lent for exactly these bytes; null when none is.
std::shared_ptr<const DECODED_PICTURE> LentFor(const void* data, size_t size)
{
    LENT_PICTURES& l = Lent();
    std::lock_guard<std::mutex> lock(l.Lock);
    auto it = l.ByData.find(data);
    if (it == l.ByData.end() || it->second.Size != size) return nullptr;
    return it->second.Picture;
}

} // namespace

void LendDecoded(const void* data, size_t size, std::shared_ptr<const DECODED_PICTURE> picture)
{
    if (!data || !picture) return;
    LENT_PICTURES& l = Lent();
    std::lock_guard<std::mutex> lock(l.Lock);
    l.ByData[data] = LENT{size, std::move(picture)};
}

void ForgetDecoded(const void* data)
{
    if (!data) return;
    LENT_PICTURES& l = Lent();
    std::lock_guard<std::mutex> lock(l.Lock);
    l.ByData.erase(data);
}

bool DecodeImageInto(const void* data, size_t size, PixelAlloc alloc, void* ctx, char const*)
{
    if (!data || size == 0) return false;
    if (std::shared_ptr<const DECODED_PICTURE> p = LentFor(data, size)) {
        uint32_t* out = alloc(p->W, p->H, ctx);
        if (!out) return false;
        std::memcpy(out, p->Pixels.data(), p->Pixels.size() * sizeof(uint32_t));
        return true;
    }
    return Decode(static_cast<const unsigned char*>(data), size, alloc, ctx);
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
