// The pictures' read-ahead: helper threads read the picture entries of the packs a start
// needs and decode them while the program opens its window and builds its first objects, so
// the loader, which still creates every object in its own order, finds them ready. Each
// helper opens the packs itself: the file service's own pack is never touched from here.
// Depends on libzip, the pack reader's internals and the platform's picture decoder.
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "ST/file/file.h"
#include "ST/file/file_local.h"
#include "ST/file/read_ahead.h"
#include "ST/platform/image_sdl.h"
#include "ST/platform/memory.h"
#include "ST/platform/thread.h"

namespace QOR {

namespace {

using filedetail::PACK_FILE;

// More helpers than this only share the same few pictures.
constexpr unsigned kMaxHelpers = 4;

// Pictures handed over between two returns of free memory to the system (see TakeReadAhead).
constexpr size_t kReturnBytes = size_t{2} << 20;

struct ENTRY {
    PACK_FILE File;
    std::string Password;
    int64_t Index = 0;
    uint64_t Size = 0;
    bool Begun = false;
    bool Done = false;
    // Both empty when the entry could not be read or decoded, or has been taken.
    std::unique_ptr<uint8_t[]> Bytes;
    std::shared_ptr<const platform::DECODED_PICTURE> Picture;
};

struct READ_AHEAD {
    std::mutex Lock;
    std::condition_variable Ready;
    std::vector<std::shared_ptr<ENTRY>> Entries;
    size_t Next = 0;
    bool Stopping = false;
    std::vector<PACK_KEY> Packs;
    std::vector<std::string> Names;   // the packs' paths and passwords, owned
    std::vector<std::thread> Helpers;
    size_t Handed = 0;   // bytes of the pictures handed over since memory last went back
};

READ_AHEAD* g_ahead = nullptr;
std::mutex g_aheadLife;

bool PictureName(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    if (!dot) return false;
    std::string ext(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "png" || ext == "jpg" || ext == "jpeg";
}

// The picture entries of every pack, in pack order and then entry order.
void List(READ_AHEAD& a)
{
    std::vector<std::shared_ptr<ENTRY>> found;
    for (size_t p = 0; p < a.Packs.size(); ++p) {
        PACK_FILE file;
        const std::string path = filedetail::ToPath(a.Packs[p].Pack);
        if (!filedetail::StatPack(path, &file)) continue;
        int err = 0;
        zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
        if (!z) continue;
        const zip_int64_t count = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0) continue;
            if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) || !PictureName(st.name)) continue;
            auto e = std::make_shared<ENTRY>();
            e->File = file;
            e->Password = a.Packs[p].Password;
            e->Index = i;
            e->Size = st.size;
            found.push_back(std::move(e));
        }
        zip_discard(z);
    }
    std::lock_guard<std::mutex> lock(a.Lock);
    a.Entries = std::move(found);
}

void ReadOne(ENTRY& e, std::map<std::string, zip_t*>& open)
{
    zip_t*& z = open[e.File.Path];
    int err = 0;
    if (!z) z = zip_open(e.File.Path.c_str(), ZIP_RDONLY, &err);
    if (!z) return;
    // NOTE: a pack changed since it was listed gives nothing; its readers find it changed too.
    PACK_FILE now;
    if (!filedetail::StatPack(e.File.Path, &now) || !now.Same(e.File)) return;
    std::unique_ptr<uint8_t[]> bytes(filedetail::ReadWholeEntry(z, e.Index, e.Size, e.Password.c_str(), false));
    if (!bytes) return;
    auto picture = std::make_shared<platform::DECODED_PICTURE>();
    if (!platform::DecodeImage(bytes.get(), static_cast<size_t>(e.Size), &picture->W, &picture->H, &picture->Pixels))
        return;
    e.Bytes = std::move(bytes);
    e.Picture = std::move(picture);
}

void Work(READ_AHEAD& a)
{
    std::map<std::string, zip_t*> open;
    for (;;) {
        std::shared_ptr<ENTRY> e;
        {
            std::lock_guard<std::mutex> lock(a.Lock);
            while (a.Next < a.Entries.size() && a.Entries[a.Next]->Begun) ++a.Next;
            if (a.Stopping || a.Next >= a.Entries.size()) break;
            e = a.Entries[a.Next++];
            e->Begun = true;
        }
        ReadOne(*e, open);
        {
            std::lock_guard<std::mutex> lock(a.Lock);
            e->Done = true;
        }
        a.Ready.notify_all();
    }
    for (auto& [path, z] : open)
        if (z) zip_discard(z);
}

void First(READ_AHEAD* a)
{
    List(*a);
    size_t helpers = 0;
    {
        std::lock_guard<std::mutex> lock(a->Lock);
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        helpers = std::min<size_t>({a->Entries.size(), kMaxHelpers, cores - 1});
    }
    std::vector<std::thread> more;
    try {
        for (size_t i = 1; i < helpers; ++i)
            more.emplace_back([a] {
                Work(*a);
                platform::EndForeignThread();
            });
    } catch (const std::system_error&) {
    }
    Work(*a);
    for (std::thread& t : more) t.join();
    platform::EndForeignThread();
}

} // namespace

void ReadAheadPictures(const PACK_KEY* packs, int count)
{
    std::lock_guard<std::mutex> life(g_aheadLife);
    if (g_ahead || count <= 0) return;
    auto a = std::make_unique<READ_AHEAD>();
    a->Names.reserve(2 * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!packs[i].Pack || !*packs[i].Pack) continue;
        a->Names.emplace_back(packs[i].Pack);
        a->Names.emplace_back(packs[i].Password ? packs[i].Password : "");
    }
    for (size_t i = 0; i < a->Names.size(); i += 2) a->Packs.push_back({a->Names[i].c_str(), a->Names[i + 1].c_str()});
    try {
        READ_AHEAD* raw = a.get();
        a->Helpers.emplace_back([raw] { First(raw); });
    } catch (const std::system_error&) {
        return;
    }
    g_ahead = a.release();
}

void EndReadAhead()
{
    std::lock_guard<std::mutex> life(g_aheadLife);
    if (!g_ahead) return;
    {
        std::lock_guard<std::mutex> lock(g_ahead->Lock);
        g_ahead->Stopping = true;
    }
    for (std::thread& t : g_ahead->Helpers) t.join();
    delete g_ahead;
    g_ahead = nullptr;
}

namespace filedetail {

bool TakeReadAhead(const PACK_FILE& file, int64_t index, char const* password, uint64_t size, uint8_t** out)
{
    std::unique_lock<std::mutex> life(g_aheadLife);
    if (!g_ahead) return false;
    READ_AHEAD& a = *g_ahead;
    std::unique_lock<std::mutex> lock(a.Lock);
    std::shared_ptr<ENTRY> e;
    for (const auto& c : a.Entries)
        if (c->Index == index && c->Size == size && c->File.Same(file) && c->Password == (password ? password : "")) {
            e = c;
            break;
        }
    if (!e) return false;
    // Not begun: this reader reads it itself, and no helper takes it any more.
    if (!e->Begun) {
        e->Begun = true;
        e->Done = true;
        return false;
    }
    a.Ready.wait(lock, [&] { return e->Done; });
    if (!e->Picture) return false;
    uint8_t* copy = new (std::nothrow) uint8_t[size + 1];
    if (!copy) return false;
    std::memcpy(copy, e->Bytes.get(), static_cast<size_t>(size));
    a.Handed += e->Picture->Pixels.size() * sizeof(uint32_t);
    const bool giveBack = a.Handed >= kReturnBytes;
    if (giveBack) a.Handed = 0;
    // Taken once: the pixels go with these bytes, and a picture loaded again is read anew,
    // so the read-ahead holds no second copy of what is already in textures.
    platform::LendDecoded(copy, static_cast<size_t>(size), std::move(e->Picture));
    e->Bytes.reset();
    *out = copy;
    lock.unlock();
    life.unlock();
    // NOTE: the pictures taken before were copied into textures and freed, but in the
    // helpers' heaps, where they would stay counted to the process beside their copies until
    // the menu is drawn: the start's highest memory.
    if (giveBack) platform::ReturnFreeMemory();
    return true;
}

} // namespace filedetail

} // namespace QOR
