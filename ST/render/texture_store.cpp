// The renderer's texture table; see texture_store.h.
#include "ST/render/texture_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <thread>

namespace QOR {

namespace {

// From this size on, pixel memory is mapped pages of its own.
constexpr size_t kMapBytes = size_t{256} << 10;
// From this size on, the pages go back to the system on a thread of their own: unmapping
// written megabytes takes about a millisecond per 8 MB, which the freeing thread (the one
// that draws, at the end of a cut) would otherwise wait for.
constexpr size_t kUnmapAsideBytes = size_t{4} << 20;

bool UnmapAside(void* p, size_t bytes) noexcept
{
    try {
        std::thread([p, bytes] { munmap(p, bytes); }).detach();
        return true;
    } catch (...) {
        // No thread (or no memory for one): the caller unmaps them itself.
        return false;
    }
}

} // namespace

void* AllocatePixelMemory(size_t bytes)
{
    if (bytes >= kMapBytes) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return p;
    }
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void FreePixelMemory(void* p, size_t bytes) noexcept
{
    if (!p) return;
    if (bytes < kMapBytes) std::free(p);
    else if (bytes < kUnmapAsideBytes || !UnmapAside(p, bytes)) munmap(p, bytes);
}

bool ZeroPixels(PIXELS& pixels, size_t n)
{
    PIXELS fresh;
    try {
        fresh.resize(n);
    } catch (const std::bad_alloc&) {
        PIXELS().swap(pixels);
        return false;
    }
    pixels.swap(fresh);
    return true;
}

bool TextureSizeOk(int w, int h) { return w > 0 && h > 0 && w <= 16384 && h <= 16384; }

uint32_t TEXTURE_STORE::Create(int w, int h)
{
    if (!TextureSizeOk(w, h)) return 0;
    PIXELS px;
    if (!ZeroPixels(px, static_cast<size_t>(w) * h)) return 0;
    return Adopt(w, h, std::move(px));
}

uint32_t TEXTURE_STORE::Adopt(int w, int h, PIXELS&& pixels)
{
    auto t = std::make_unique<TEXTURE>();
    t->W = w;
    t->H = h;
    t->Pixels = std::move(pixels);
    std::lock_guard<std::mutex> g(Lock);
    Table.push_back(std::move(t));
    return static_cast<uint32_t>(Table.size());
}

int TEXTURE_STORE::CreateSet(int w, int h, int count, int maxCells, uint32_t* out, const int* windows)
{
    if (!TextureSizeOk(w, h) || count <= 0 || !out) return 0;
    // A set's GL atlas is allocated whole: sets stay below 64 MB each, counted by the texels
    // the atlas keeps of each (all of it, or its window with a rim).
    const size_t budget = size_t{64} << 20, most = static_cast<size_t>(maxCells > 0 ? maxCells : 1);
    auto bytesOf = [&](int i) {
        if (!windows) return static_cast<size_t>(w) * h * 4;
        const int* b = windows + 4 * static_cast<size_t>(i);
        const size_t bw = static_cast<size_t>(std::max(0, b[2] - b[0])) + 4, bh = static_cast<size_t>(std::max(0, b[3] - b[1])) + 4;
        return std::min(bw * bh, static_cast<size_t>(w) * h) * 4;
    };
    // Where each set starts.
    std::vector<int> starts;
    size_t bytes = 0;
    for (int i = 0; i < count; ++i) {
        const size_t b = bytesOf(i);
        if (starts.empty() || static_cast<size_t>(i - starts.back()) >= most || bytes + b > budget) {
            starts.push_back(i);
            bytes = 0;
        }
        bytes += b;
    }
    starts.push_back(count);
    std::lock_guard<std::mutex> g(Lock);
    for (size_t s = 0; s + 1 < starts.size(); ++s) {
        auto set = std::make_shared<TEXTURE_SET>();
        set->W = w;
        set->H = h;
        set->Cells = starts[s + 1] - starts[s];
        if (windows) set->Windows.assign(windows + 4 * static_cast<size_t>(starts[s]), windows + 4 * static_cast<size_t>(starts[s + 1]));
        for (int i = starts[s]; i < starts[s + 1]; ++i) {
            auto t = std::make_unique<TEXTURE>();
            t->W = w;
            t->H = h;
            t->Lazy = true;
            t->Set = set;
            t->Cell = i - starts[s];
            set->Members += 1;
            Table.push_back(std::move(t));
            out[i] = static_cast<uint32_t>(Table.size());
        }
    }
    return count;
}

TEXTURE* TEXTURE_STORE::Get(uint32_t handle)
{
    std::lock_guard<std::mutex> g(Lock);
    if (handle == 0 || handle > Table.size()) return nullptr;
    return Table[handle - 1].get();
}

int TEXTURE_STORE::Free(uint32_t handle)
{
    std::lock_guard<std::mutex> g(Lock);
    if (handle == 0 || handle > Table.size()) return -1;
    std::unique_ptr<TEXTURE>& t = Table[handle - 1];
    if (!t || t->Permanent) return -1;
    FreedBytes += static_cast<size_t>(t->W) * static_cast<size_t>(t->H) * 4;
    if (t->Set) {
        // The array goes with the last of its members.
        if (--t->Set->Members == 0 && t->Set->GlName) DeadGl.push_back(t->Set->GlName);
    } else if (t->GlName) {
        DeadGl.push_back(t->GlName);
    }
    t.reset();
    return 0;
}

bool TEXTURE_STORE::Empty(uint32_t handle)
{
    std::lock_guard<std::mutex> g(Lock);
    if (handle == 0 || handle > Table.size()) return false;
    TEXTURE* t = Table[handle - 1].get();
    if (!t || t->Set || t->Target || t->Permanent) return false;
    if (t->GlName) DeadGl.push_back(t->GlName);
    t->GlName = 0;
    PIXELS().swap(t->Pixels);
    std::vector<uint8_t>().swap(t->Encoded);
    t->Lazy = true;
    t->Released = false;
    t->Packed = false;
    t->Locked = false;
    t->Dirty = true;
    t->Opaque = false;
    t->InkX0 = t->InkY0 = t->InkX1 = t->InkY1 = 0;
    return true;
}

std::vector<uint32_t> TEXTURE_STORE::TakeDeadGl()
{
    std::lock_guard<std::mutex> g(Lock);
    std::vector<uint32_t> out;
    out.swap(DeadGl);
    return out;
}

size_t TEXTURE_STORE::TakeFreedBytes()
{
    std::lock_guard<std::mutex> g(Lock);
    const size_t n = FreedBytes;
    FreedBytes = 0;
    return n;
}

std::vector<uint32_t> TEXTURE_STORE::ForgetAllGl()
{
    std::lock_guard<std::mutex> g(Lock);
    std::vector<uint32_t> out;
    out.swap(DeadGl);
    // NOTE: textures that gave up their pixels lose them here; this only runs when the
    // renderer itself goes.
    for (auto& t : Table) {
        if (!t || t->Target) continue;
        if (t->Set) {
            if (t->Set->GlName) out.push_back(t->Set->GlName);
            t->Set->GlName = 0;
        } else if (t->GlName) {
            out.push_back(t->GlName);
        }
        t->GlName = 0;
        t->Dirty = true;
    }
    return out;
}

size_t TEXTURE_STORE::Handles()
{
    std::lock_guard<std::mutex> g(Lock);
    return Table.size();
}

size_t TEXTURE_STORE::Count()
{
    std::lock_guard<std::mutex> g(Lock);
    size_t n = 0;
    for (auto& t : Table) n += t ? 1 : 0;
    return n;
}

} // namespace QOR
