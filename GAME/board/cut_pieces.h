// The pixel work of a cut, free of the renderer: the flood copy of each piece out of the
// picture, the bevel (light from the top left) and the soft anti-aliased edge. Pieces are
// independent once the mask is drawn, so they are built in parallel; the source picture and
// the mask are only read, which keeps the result identical for any number of threads.
#pragma once

#include <cstdint>
#include <vector>

#include "ST/base/base.h"

namespace GAME {

struct CUT_SOURCE {
    const uint32_t* Picture;  // the picture, read only
    const uint32_t* Mask;     // opaque except on the cut lines (alpha 0)
    ZRM::iPOINT Size;         // picture and mask size
};

struct PIECE_JOB {
    ZRM::iPOINT Seed;    // flood start, in picture pixels
    ZRM::iPOINT Centre;  // nominal cell centre: the texture is centred on it
    uint32_t* Pixels;    // zero-filled piece texture of the job's size
};

// Bevel width and its strongest step for a piece texture tw pixels wide.
void BevelWidth(int tw, int& bw, int& top);

// box (left, top, right, bottom, inclusive), when given, holds every pixel that is not 0:
// the work skips what lies around it, with the same result.
void DrawBeautyBuffer(uint32_t* pixels, ZRM::iPOINT size, const int* box = nullptr);
// list is scratch space kept between calls; box as above.
void SmoothAlphaBuffer(uint32_t* pixels, ZRM::iPOINT size, std::vector<int>& list, const int* box = nullptr);
// Neighbours (left, right, up, down, inside only) of (x, y) whose alpha equals the value.
int GetPowerPixelBuffer(const uint32_t* pixels, ZRM::iPOINT size, int y, int x, unsigned char alpha);
// The last of the neighbours left, right, up, down whose alpha is 255, or 0.
uint32_t GetAnyPixBuffer(const uint32_t* pixels, ZRM::iPOINT size, int y, int x);

// Flood, bevel and soft edge of every job; size is the piece texture size (with its extra pixel).
// threads 0 means one per hardware thread.
void BuildPieceTextures(const CUT_SOURCE& source, const std::vector<PIECE_JOB>& jobs, ZRM::iPOINT size,
                        int threads);
// The same into buffers of the build's own, each finished piece handed to deliver(i, pixels,
// ctx) once, in the order the pieces are finished (the jobs' Pixels are not used; the buffer
// is valid during the call only). Build runs the builders on threads - 1 threads, the calling
// one among them (first(firstCtx), when given, runs on it before it joins in), and returns
// once every piece is claimed; Deliver hands the pieces over on the thread that calls it, and
// builds them itself when threads is 1 (Build then only runs first). With more threads each is
// called once, on two threads, and the source must be ready when Build starts. A few buffers
// go round, so memory stays small whatever the count. finish(i, pixels, ctx), when given, runs
// on the builder as soon as piece i is built.
class PIECE_BUILD {
public:
    PIECE_BUILD(const CUT_SOURCE& source, const std::vector<PIECE_JOB>& jobs, ZRM::iPOINT size, int threads,
                void (*finish)(int, const uint32_t*, void*), void (*deliver)(int, const uint32_t*, void*), void* ctx);
    ~PIECE_BUILD();
    PIECE_BUILD(const PIECE_BUILD&) = delete;
    PIECE_BUILD& operator=(const PIECE_BUILD&) = delete;
    void Build(void (*first)(void*) = nullptr, void* firstCtx = nullptr);
    void Deliver();
    // Threads the build uses, the delivering one included.
    int Threads() const;
    struct STATE;

private:
    STATE* S;
};

// Runs fn(i) for i in [0, count) on up to `threads` threads (0: one per hardware thread).
// first(ctx), when given, runs on the calling thread before it joins in.
void ParallelFor(int count, int threads, void (*fn)(int, void*), void* ctx, void (*first)(void*) = nullptr);

} // namespace GAME
