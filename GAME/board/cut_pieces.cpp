// Flood copy, bevel and soft edge of the piece textures, run on a few worker threads.
#include "GAME/board/cut_pieces.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <cstdlib>
#include <thread>

#include "ST/pixel/pixel.h"

namespace GAME {

namespace {

inline bool Solid(uint32_t p) { return p != 0; }

struct BuildCtx {
    const CUT_SOURCE* source;
    const std::vector<PIECE_JOB>* jobs;
    ZRM::iPOINT size;
};

// Flood, bevel and soft edge of one piece into zero-filled pixels of the piece size.
void BuildInto(const CUT_SOURCE& source, const PIECE_JOB& job, ZRM::iPOINT size, uint32_t* pixels)
{
    // Scratch lives per thread and is reused across its pieces: no allocation per pixel.
    thread_local GAMETOOLS::FLOOD_SCRATCH scratch;
    thread_local std::vector<int> smooth;
    // The flood only reads the picture (markSource is false), so it can be shared.
    int box[4];
    GAMETOOLS::CopyPieceBuffer(job.Seed.x, job.Seed.y, const_cast<uint32_t*>(source.Picture), source.Mask,
                               source.Size, pixels, size, job.Centre.x, job.Centre.y, false, scratch, box);
    DrawBeautyBuffer(pixels, size, box);
    SmoothAlphaBuffer(pixels, size, smooth, box);
}

void BuildOne(int i, void* arg)
{
    const BuildCtx& ctx = *static_cast<const BuildCtx*>(arg);
    const PIECE_JOB& job = (*ctx.jobs)[i];
    if (job.Pixels) BuildInto(*ctx.source, job, ctx.size, job.Pixels);
}

} // namespace

void BevelWidth(int tw, int& bw, int& top)
{
    // NOTE: the single-precision 0.02 is multiplied in double: a 150-pixel texture gets width 2.
    bw = static_cast<int>(tw * static_cast<double>(0.02f));
    top = 6 * bw;
    if (bw <= 1) {
        bw = 2;
        top = 20;
    }
    if (bw > 5) {
        bw = 5;
        top = 30;
    }
}

void DrawBeautyBuffer(uint32_t* px, ZRM::iPOINT size, const int* box)
{
    const int tw = size.x, th = size.y;
    if (tw <= 0 || th <= 0) return;
    int bw, top;
    BevelWidth(tw, bw, top);
    // Scanned rectangle: the solid pixels and the row and column after them, where a run ends.
    int sx0 = 0, sy0 = 0, sx1 = tw - 1, sy1 = th - 1;
    if (box) {
        if (box[0] < 0) return;
        sx0 = box[0];
        sy0 = box[1];
        sx1 = std::min(box[2] + 1, tw - 1);
        sy1 = std::min(box[3] + 1, th - 1);
    }

    // Column passes: each column is scanned top to bottom and touches only itself, so the
    // columns are walked side by side, row by row, with one inside flag per column.
    std::vector<uint8_t> inside(static_cast<size_t>(tw), 0);
    for (int y = sy0; y <= sy1 && y < th - 1; ++y) {
        uint32_t* row = px + static_cast<size_t>(y) * tw;
        for (int x = sx0; x <= sx1 && x < tw - 1; ++x) {
            uint32_t& p = row[x];
            if (Solid(p)) {
                // Cut-line pixels arrive with alpha 0: the piece keeps its line.
                if ((p >> 24) == 0) p |= 0xFF000000u;
                if (!inside[x]) {
                    for (int t = 0; t < bw; ++t) GAMETOOLS::DrawPointInTex(x, y + t, px, size, std::abs(top - t * bw));
                    inside[x] = 1;
                }
            } else if (inside[x]) {
                for (int t = 1; t <= bw; ++t)
                    GAMETOOLS::DrawPointInTex(x, y - t, px, size, -std::abs(top + (1 - bw) * t));
                inside[x] = 0;
            }
        }
    }
    for (int y = sy0; y <= sy1; ++y) {
        uint32_t* row = px + static_cast<size_t>(y) * tw;
        bool in = false;
        for (int x = sx0; x <= sx1 && x < tw - 1; ++x) {
            uint32_t& p = row[x];
            if (Solid(p)) {
                if ((p >> 24) == 0) p |= 0xFF000000u;
                if (!in) {
                    for (int t = 0; t < bw; ++t) GAMETOOLS::DrawPointInTex(x + t, y, px, size, std::abs(top - t * bw));
                    in = true;
                }
            } else if (in) {
                for (int t = 1; t <= bw; ++t)
                    GAMETOOLS::DrawPointInTex(x - t, y, px, size, -std::abs(top + (1 - bw) * t));
                in = false;
            }
        }
    }
}

int GetPowerPixelBuffer(const uint32_t* px, ZRM::iPOINT size, int y, int x, unsigned char alpha)
{
    int n = 0;
    auto test = [&](int xx, int yy) {
        if (xx >= 0 && yy >= 0 && xx < size.x && yy < size.y &&
            (px[static_cast<size_t>(yy) * size.x + xx] >> 24) == alpha)
            ++n;
    };
    test(x - 1, y);
    test(x + 1, y);
    test(x, y - 1);
    test(x, y + 1);
    return n;
}

uint32_t GetAnyPixBuffer(const uint32_t* px, ZRM::iPOINT size, int y, int x)
{
    uint32_t found = 0;
    auto test = [&](int xx, int yy) {
        if (xx < 0 || yy < 0 || xx >= size.x || yy >= size.y) return;
        uint32_t p = px[static_cast<size_t>(yy) * size.x + xx];
        if ((p >> 24) == 0xFF) found = p;
    };
    test(x - 1, y);
    test(x + 1, y);
    test(x, y - 1);
    test(x, y + 1);
    return found;
}

void SmoothAlphaBuffer(uint32_t* px, ZRM::iPOINT size, std::vector<int>& list, const int* box)
{
    const int tw = size.x, th = size.y;
    list.clear();
    // Only pixels next to an opaque one change: the box grown by one.
    int sx0 = 0, sy0 = 0, sx1 = tw - 1, sy1 = th - 1;
    if (box) {
        if (box[0] < 0) return;
        sx0 = std::max(box[0] - 1, 0);
        sy0 = std::max(box[1] - 1, 0);
        sx1 = std::min(box[2] + 1, tw - 1);
        sy1 = std::min(box[3] + 1, th - 1);
    }
    auto opaque = [px](size_t i) { return static_cast<int>((px[i] >> 24) == 0xFF); };
    for (int y = sy0; y <= sy1; ++y) {
        const bool innerRow = y > 0 && y < th - 1;
        for (int x = sx0; x <= sx1; ++x) {
            const size_t i = static_cast<size_t>(y) * tw + x;
            if ((px[i] >> 24) != 0) continue;
            const int n = innerRow && x > 0 && x < tw - 1
                              ? opaque(i - 1) + opaque(i + 1) + opaque(i - tw) + opaque(i + tw)
                              : GetPowerPixelBuffer(px, size, y, x, 255);
            if (n == 0) continue;
            if (n == 1) list.push_back(static_cast<int>(i));
            else if (n == 2) px[i] = (GetAnyPixBuffer(px, size, y, x) & 0x00FFFFFFu) | 0xE6000000u;
            else px[i] = GetAnyPixBuffer(px, size, y, x);
        }
    }
    for (int level = 210; level >= 30; level -= 20) {
        for (int i : list) {
            if ((px[i] >> 24) != 0) continue;
            const int x = i % tw, y = i / tw;
            if (GetPowerPixelBuffer(px, size, y, x, static_cast<unsigned char>(level + 20)) == 0) continue;
            px[i] = (GetAnyPixBuffer(px, size, y, x) & 0x00FFFFFFu) | (static_cast<uint32_t>(level) << 24);
        }
    }
}

namespace {

// A few worker threads kept for the whole program: a cut hands them several short jobs in a
// row, and starting threads for each would cost more than the jobs themselves.
class WorkerPool {
public:
    ~WorkerPool()
    {
        {
            std::lock_guard<std::mutex> lock(Mutex);
            Stop = true;
        }
        Wake.notify_all();
        for (std::thread& t : Workers) t.join();
    }

    void Run(int count, int threads, void (*fn)(int, void*), void* ctx, void (*first)(void*))
    {
        std::lock_guard<std::mutex> one(RunMutex);
        std::unique_lock<std::mutex> lock(Mutex);
        while (static_cast<int>(Workers.size()) < threads - 1) {
            const int index = static_cast<int>(Workers.size());
            Workers.emplace_back([this, index] { Work(index); });
        }
        Fn = fn;
        Ctx = ctx;
        Count = count;
        Next.store(0);
        Helpers = threads - 1;
        Busy.store(Helpers);
        Generation.fetch_add(1, std::memory_order_release);
        lock.unlock();
        Wake.notify_all();
        if (first) first(ctx);
        Drain();
        SpinUntil([this] { return Busy.load(std::memory_order_acquire) == 0; });
        lock.lock();
        Done.wait(lock, [this] { return Busy.load() == 0; });
    }

private:
    std::mutex RunMutex, Mutex;
    std::condition_variable Wake, Done;
    std::vector<std::thread> Workers;
    void (*Fn)(int, void*) = nullptr;
    void* Ctx = nullptr;
    int Count = 0;
    std::atomic<int> Next{0};
    int Helpers = 0;
    std::atomic<int> Busy{0};
    std::atomic<uint64_t> Generation{0};
    std::atomic<bool> Stop{false};

    // A cut runs several short parallel steps in a row: waiting threads look for the next one
    // for a few tens of microseconds before they sleep, which saves a wake-up per thread and
    // step.
    template <class Pred>
    static void SpinUntil(Pred done)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
        for (int i = 1; !done(); ++i) {
            if (i % 64 == 0 && std::chrono::steady_clock::now() > until) return;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#else
            std::this_thread::yield();
#endif
        }
    }

    void Drain()
    {
        for (int i = Next.fetch_add(1); i < Count; i = Next.fetch_add(1)) Fn(i, Ctx);
    }

    void Work(int index)
    {
        uint64_t seen = 0;
        for (;;) {
            SpinUntil([&] { return Stop.load() || Generation.load(std::memory_order_acquire) != seen; });
            std::unique_lock<std::mutex> lock(Mutex);
            Wake.wait(lock, [&] { return Stop.load() || Generation.load() != seen; });
            if (Stop) return;
            seen = Generation.load();
            if (index >= Helpers) continue;
            lock.unlock();
            Drain();
            if (Busy.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                // Under the lock, so the caller cannot miss it between its test and its wait.
                std::lock_guard<std::mutex> g(Mutex);
                Done.notify_all();
            }
        }
    }
};

WorkerPool& Pool()
{
    static WorkerPool pool;
    return pool;
}

} // namespace

void ParallelFor(int count, int threads, void (*fn)(int, void*), void* ctx, void (*first)(void*))
{
    if (count <= 0) {
        if (first) first(ctx);
        return;
    }
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    if (threads <= 0) threads = 1;
    if (threads > count) threads = count;
    if (threads == 1) {
        if (first) first(ctx);
        for (int i = 0; i < count; ++i) fn(i, ctx);
        return;
    }
    Pool().Run(count, threads, fn, ctx, first);
}

void BuildPieceTextures(const CUT_SOURCE& source, const std::vector<PIECE_JOB>& jobs, ZRM::iPOINT size,
                        int threads)
{
    if (!source.Picture || !source.Mask || size.x <= 0 || size.y <= 0) return;
    BuildCtx ctx;
    ctx.source = &source;
    ctx.jobs = &jobs;
    ctx.size = size;
    ParallelFor(static_cast<int>(jobs.size()), threads, BuildOne, &ctx);
}

// The delivered build: jobs are claimed in order by whoever holds a free buffer; finished
// pieces wait in their buffers until the delivering thread has handed them over, in the order
// they were finished (a slow piece holds up nobody).
struct PIECE_BUILD::STATE {
    const CUT_SOURCE* Source;
    const std::vector<PIECE_JOB>* Jobs;
    ZRM::iPOINT Size;
    int Count = 0;
    int Threads = 1;
    void (*Finish)(int, const uint32_t*, void*) = nullptr;
    void (*Deliver)(int, const uint32_t*, void*) = nullptr;
    void* Ctx = nullptr;
    // Allocated by the calling thread but first written by the builders: the memory comes
    // from one place and is used again by the next cut, while the pages are touched in
    // parallel.
    std::vector<std::unique_ptr<uint32_t[]>> Buffers;
    std::vector<int> Free;                   // buffers nobody holds
    std::vector<std::pair<int, int>> Ready;  // (job, buffer) built and not yet delivered
    int Next = 0;                            // next job to claim
    std::mutex Mutex;
    std::condition_variable BufferFree, PieceReady;

    // No other thread builds: the delivering thread builds every piece.
    bool Alone() const { return Threads == 1; }

    // Claims the next job with a buffer for it (lock held); false when none can start now.
    bool Claim(int& job, int& buffer)
    {
        if (Free.empty() || Next >= Count) return false;
        buffer = Free.back();
        Free.pop_back();
        job = Next++;
        return true;
    }

    void Build(int job, int buffer)
    {
        uint32_t* px = Buffers[buffer].get();
        std::fill(px, px + static_cast<size_t>(Size.x) * Size.y, 0u);
        BuildInto(*Source, (*Jobs)[job], Size, px);
        if (Finish) Finish(job, px, Ctx);
        std::lock_guard<std::mutex> lock(Mutex);
        Ready.emplace_back(job, buffer);
        // Only the delivering thread waits for pieces, and only when none were ready.
        if (Ready.size() == 1) PieceReady.notify_one();
    }
};

namespace {

void BuildLoop(int, void* arg)
{
    PIECE_BUILD::STATE& d = *static_cast<PIECE_BUILD::STATE*>(arg);
    for (;;) {
        int job = 0, buffer = 0;
        {
            std::unique_lock<std::mutex> lock(d.Mutex);
            d.BufferFree.wait(lock, [&] { return d.Next >= d.Count || !d.Free.empty(); });
            if (!d.Claim(job, buffer)) return;
        }
        d.Build(job, buffer);
    }
}

} // namespace

PIECE_BUILD::PIECE_BUILD(const CUT_SOURCE& source, const std::vector<PIECE_JOB>& jobs, ZRM::iPOINT size, int threads,
                         void (*finish)(int, const uint32_t*, void*), void (*deliver)(int, const uint32_t*, void*),
                         void* ctx)
    : S(new STATE)
{
    STATE& d = *S;
    const int count = static_cast<int>(jobs.size());
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    if (threads <= 0) threads = 1;
    // One thread delivers; the others build, no more of them than there are pieces.
    threads = std::max(1, std::min(threads, count + 1));
    d.Source = &source;
    d.Jobs = &jobs;
    d.Size = size;
    d.Threads = threads;
    d.Finish = finish;
    d.Deliver = deliver;
    d.Ctx = ctx;
    if (!source.Picture || !source.Mask || size.x <= 0 || size.y <= 0 || count <= 0 || !deliver) return;
    // Two buffers per builder keep everyone busy while the pieces are delivered; large pieces
    // get fewer, down to one per builder, so the buffers stay within a few megabytes.
    const int builders = std::max(1, threads - 1);
    const size_t bytes = static_cast<size_t>(size.x) * size.y * 4;
    const int byMemory = static_cast<int>(std::max<size_t>(static_cast<size_t>(builders), (size_t{4} << 20) / bytes));
    const int buffers = std::min({count, 2 * builders, byMemory});
    for (int b = 0; b < buffers; ++b) {
        uint32_t* px = new (std::nothrow) uint32_t[bytes / 4];
        if (!px) break;
        d.Buffers.emplace_back(px);
    }
    // Without a buffer nothing is built: the textures stay blank.
    if (d.Buffers.empty()) return;
    for (int b = static_cast<int>(d.Buffers.size()) - 1; b >= 0; --b) d.Free.push_back(b);
    d.Ready.reserve(d.Buffers.size());
    d.Count = count;
}

PIECE_BUILD::~PIECE_BUILD() { delete S; }

int PIECE_BUILD::Threads() const { return S->Threads; }

void PIECE_BUILD::Build(void (*first)(void*), void* firstCtx)
{
    STATE& d = *S;
    if (d.Alone() || d.Count == 0) {
        if (first) first(firstCtx);
        return;
    }
    struct LEAD {
        void (*First)(void*);
        void* Ctx;
        STATE* D;
    } lead{first, firstCtx, S};
    auto fn = [](int i, void* arg) { BuildLoop(i, static_cast<LEAD*>(arg)->D); };
    auto before = [](void* arg) {
        const LEAD& l = *static_cast<LEAD*>(arg);
        if (l.First) l.First(l.Ctx);
    };
    const int builders = d.Threads - 1;
    ParallelFor(builders, builders, fn, &lead, first ? +before : nullptr);
}

void PIECE_BUILD::Deliver()
{
    STATE& d = *S;
    std::vector<std::pair<int, int>> batch;
    std::unique_lock<std::mutex> lock(d.Mutex);
    // A batch at a time, so that the threads meet at the lock once per batch rather than once
    // per piece.
    for (int done = 0; done < d.Count;) {
        if (!d.Ready.empty()) {
            batch.swap(d.Ready);
            lock.unlock();
            for (const std::pair<int, int>& piece : batch) d.Deliver(piece.first, d.Buffers[piece.second].get(), d.Ctx);
            lock.lock();
            for (const std::pair<int, int>& piece : batch) d.Free.push_back(piece.second);
            done += static_cast<int>(batch.size());
            batch.clear();
            d.BufferFree.notify_all();
            continue;
        }
        int job = 0, buffer = 0;
        if (d.Alone() && d.Claim(job, buffer)) {
            lock.unlock();
            d.Build(job, buffer);
            lock.lock();
            continue;
        }
        d.PieceReady.wait(lock, [&] { return !d.Ready.empty(); });
    }
    // Build loops still waiting for a buffer see that nothing is left.
    d.BufferFree.notify_all();
}

} // namespace GAME
