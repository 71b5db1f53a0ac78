// The renderer's texture table; see texture_store.h.
#include "ST/render/texture_store.h"

#include <new>

namespace QOR {

uint32_t TEXTURE_STORE::Create(int w, int h)
{
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 0;
    std::vector<uint32_t> px;
    try {
        px.assign(static_cast<size_t>(w) * h, 0u);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return Adopt(w, h, std::move(px));
}

uint32_t TEXTURE_STORE::Adopt(int w, int h, std::vector<uint32_t>&& pixels)
{
    auto t = std::make_unique<TEXTURE>();
    t->W = w;
    t->H = h;
    t->Pixels = std::move(pixels);
    std::lock_guard<std::mutex> g(Lock);
    Table.push_back(std::move(t));
    return static_cast<uint32_t>(Table.size());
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
    if (t->GlName) DeadGl.push_back(t->GlName);
    t.reset();
    return 0;
}

std::vector<uint32_t> TEXTURE_STORE::TakeDeadGl()
{
    std::lock_guard<std::mutex> g(Lock);
    std::vector<uint32_t> out;
    out.swap(DeadGl);
    return out;
}

std::vector<uint32_t> TEXTURE_STORE::ForgetAllGl()
{
    std::lock_guard<std::mutex> g(Lock);
    std::vector<uint32_t> out;
    out.swap(DeadGl);
    for (auto& t : Table) {
        if (t && t->GlName && !t->Target) out.push_back(t->GlName);
        if (t && !t->Target) {
            t->GlName = 0;
            t->Dirty = true;
        }
    }
    return out;
}

size_t TEXTURE_STORE::Count()
{
    std::lock_guard<std::mutex> g(Lock);
    size_t n = 0;
    for (auto& t : Table) n += t ? 1 : 0;
    return n;
}

} // namespace QOR
