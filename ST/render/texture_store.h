// The texture table of the renderer (local header). A handle is a uint32 index into the
// table, never reused; each texture keeps its 0xAARRGGBB pixels in memory, rows without gaps.
// GL copies are made and refreshed by the main thread when a changed texture is drawn, and GL
// names of freed textures wait in a list until the main thread deletes them.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace QOR {

struct TEXTURE {
    int W = 0, H = 0;
    std::vector<uint32_t> Pixels;
    uint32_t GlName = 0;    // GL texture; 0 until first drawn
    bool Dirty = true;      // pixels changed since the GL copy was made
    bool Target = false;    // the scene render target: no pixels in memory
    bool Permanent = false; // never freed (the default texture, the scene target)
    uint64_t UsedInBatch = 0;
};

class TEXTURE_STORE {
public:
    // A new texture of w x h pixels, all 0; 0 on bad sizes.
    uint32_t Create(int w, int h);
    uint32_t Adopt(int w, int h, std::vector<uint32_t>&& pixels);
    // The texture of a handle, or null. The pointer stays valid until the handle is freed.
    TEXTURE* Get(uint32_t handle);
    // 0 freed; -1 unknown or permanent.
    int Free(uint32_t handle);
    // GL names of freed textures, handed over once.
    std::vector<uint32_t> TakeDeadGl();
    // Every GL name in use (for tearing the device down) and forgetting them.
    std::vector<uint32_t> ForgetAllGl();
    size_t Count();

private:
    std::mutex Lock;
    std::vector<std::unique_ptr<TEXTURE>> Table;   // handle h at index h - 1
    std::vector<uint32_t> DeadGl;
};

} // namespace QOR
