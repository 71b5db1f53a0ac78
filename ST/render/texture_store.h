// The texture table of the renderer (local header). A handle is a uint32 index into the
// table, never reused; each texture keeps its 0xAARRGGBB pixels in memory, rows without gaps.
// GL copies are made and refreshed by the main thread when a changed texture is drawn, and GL
// names of freed textures wait in a list until the main thread deletes them.
// Textures made together as a set share one GL atlas (a cell each), so quads on any
// of them go out in one draw call; their pixels are allocated when first used. A texture may
// also give up its pixels once its GL copy is made; they are read back from GL when locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace QOR {

// Pixel memory of textures. Large buffers are mapped straight from the system: they start as
// zero pages, so a blank texture costs nothing until it is written (and then on the thread
// that writes it), and they go back to the system when they are freed, however the heap
// stands (the largest a moment later, from a thread of their own). Small buffers are cleared
// when allocated; the container never writes elements it only makes room for.
void* AllocatePixelMemory(size_t bytes);   // zeroed; throws std::bad_alloc on failure
void FreePixelMemory(void* p, size_t bytes) noexcept;

template <class T>
struct PIXEL_ALLOCATOR {
    using value_type = T;
    PIXEL_ALLOCATOR() = default;
    template <class U>
    PIXEL_ALLOCATOR(const PIXEL_ALLOCATOR<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(AllocatePixelMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { FreePixelMemory(p, n * sizeof(T)); }
    // Room made by resize keeps the zeros the memory came with.
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U>
    bool operator==(const PIXEL_ALLOCATOR<U>&) const noexcept
    {
        return true;
    }
};

using PIXELS = std::vector<uint32_t, PIXEL_ALLOCATOR<uint32_t>>;

// n zero pixels in fresh memory; false when out of memory (pixels then empty).
bool ZeroPixels(PIXELS& pixels, size_t n);

// One GL atlas shared by the textures of a set.
struct TEXTURE_SET {
    int W = 0, H = 0, Cells = 0;
    // Four ints per cell, the box [x0, x1) x [y0, y1) its member's texels with alpha keep to;
    // empty when nothing is known.
    std::vector<int> Windows;
    uint32_t GlName = 0;    // 0 until a member is first uploaded
    int Members = 0;        // members not yet freed
};

struct TEXTURE {
    int W = 0, H = 0;
    PIXELS Pixels;
    uint32_t GlName = 0;    // GL texture; 0 until first drawn (for set members: the set's)
    bool Dirty = true;      // pixels changed since the GL copy was made
    bool Target = false;    // the scene render target: no pixels in memory
    bool Permanent = false; // never freed (the default texture, the scene target)
    bool Lazy = false;      // pixels not allocated yet: they read as zero
    bool Released = false;  // pixels given up: the GL copy is the only one
    bool Packed = false;    // pixels given up before any GL copy: decoded again from Encoded
    bool Opaque = false;    // every pixel of the GL copy has alpha 255
    bool Locked = false;    // locked since it was made: its pixels stay in memory
    uint64_t Version = 0;   // serial of the upload that made the GL copy; 0 before any
    // Texels of the GL copy with any alpha lie in [InkX0, InkX1) x [InkY0, InkY1); empty when
    // every texel is transparent.
    int InkX0 = 0, InkY0 = 0, InkX1 = 0, InkY1 = 0;
    uint64_t UsedInBatch = 0;
    std::shared_ptr<TEXTURE_SET> Set;   // null for a texture of its own
    int Cell = 0;                       // its cell in the set's atlas
    // The picture file the pixels were decoded from, while they are as decoded and it is much
    // smaller than they are: a picture that is not drawn keeps only it (menu pages not shown).
    std::vector<uint8_t> Encoded;
};

class TEXTURE_STORE {
public:
    // A new texture of w x h pixels, all 0; 0 on bad sizes.
    uint32_t Create(int w, int h);
    uint32_t Adopt(int w, int h, PIXELS&& pixels);
    // count textures of w x h with lazily allocated pixels, in sets of at most maxCells that
    // share one GL atlas each; handles go to out. Returns how many were made. windows, when
    // given, holds four ints per texture as TEXTURE_SET keeps them.
    int CreateSet(int w, int h, int count, int maxCells, uint32_t* out, const int* windows = nullptr);
    // The texture of a handle, or null. The pointer stays valid until the handle is freed.
    TEXTURE* Get(uint32_t handle);
    // 0 freed; -1 unknown or permanent.
    int Free(uint32_t handle);
    // A texture of its own gives up its pixels and its GL copy (the name waits with those of
    // freed textures) and reads as zero until written. False for set members, the scene
    // target, permanent and unknown handles.
    bool Empty(uint32_t handle);
    // GL names of freed textures, handed over once.
    std::vector<uint32_t> TakeDeadGl();
    // Bytes of the textures freed since the last call (their pixels or GL copies).
    size_t TakeFreedBytes();
    // Every GL name in use (for tearing the device down) and forgetting them.
    std::vector<uint32_t> ForgetAllGl();
    size_t Count();
    // Handles given out so far (the highest handle).
    size_t Handles();

private:
    std::mutex Lock;
    std::vector<std::unique_ptr<TEXTURE>> Table;   // handle h at index h - 1
    std::vector<uint32_t> DeadGl;
    size_t FreedBytes = 0;
};

// Valid checks of a size: 1..16384 on each side.
bool TextureSizeOk(int w, int h);

} // namespace QOR
