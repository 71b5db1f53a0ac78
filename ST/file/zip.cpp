// Whole-entry reads from zip packs through libzip: traditional (PKWARE) encrypted entries
// are opened with the password and every read is checked against the entry's CRC. A closed
// pack's directory is kept, so the next open of the same unchanged file does not read it again.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "ST/file/read_ahead.h"
#include "ST/platform/image_sdl.h"

namespace QOR {

// No game entry comes near this; a larger declared size is a damaged or hostile pack, refused
// before anything is allocated for it.
constexpr uint64_t kMaxEntrySize = 64u << 20;

namespace {

using filedetail::PACK_FILE;
using filedetail::StatPack;

// Opened packs: those an iFile holds now (each by one holder only), and closed ones kept for
// the next open, most recently closed last.
struct PACKS {
    std::mutex Lock;
    std::unordered_map<zip_t*, PACK_FILE> Held;
    std::vector<std::pair<PACK_FILE, zip_t*>> Kept;
};

// The game opens about a dozen packs over and over.
constexpr size_t kKeptPacks = 16;

PACKS& Packs()
{
    // NOTE: never destroyed: the global file service closes its pack at exit, after other
    // translation units' statics may be gone.
    static PACKS* packs = new PACKS;
    return *packs;
}

// A kept pack of that file, taken out of the kept ones; null when there is none. Kept packs
// of the same path whose file has changed are discarded.
zip_t* TakeKept(PACKS& packs, const PACK_FILE& file)
{
    zip_t* found = nullptr;
    std::vector<zip_t*> stale;
    for (size_t i = packs.Kept.size(); i-- > 0;) {
        if (packs.Kept[i].first.Path != file.Path) continue;
        if (!found && packs.Kept[i].first.Same(file))
            found = packs.Kept[i].second;
        else
            stale.push_back(packs.Kept[i].second);
        packs.Kept.erase(packs.Kept.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (zip_t* z : stale) zip_discard(z);
    return found;
}

} // namespace

int iFile::ZipOpen(char const* path)
{
    // A pack left open by an earlier caller is closed rather than leaked.
    ZipCloze();
    if (!path) return -1;
    std::string p = filedetail::ToPath(path);
    PACK_FILE file;
    const bool known = StatPack(p, &file);
    PACKS& packs = Packs();
    if (known) {
        std::lock_guard<std::mutex> lock(packs.Lock);
        Pack = TakeKept(packs, file);
        if (Pack) packs.Held.emplace(Pack, file);
    }
    if (Pack) return 1;
    int err = 0;
    Pack = zip_open(p.c_str(), ZIP_RDONLY, &err);
    if (Pack && known) {
        std::lock_guard<std::mutex> lock(packs.Lock);
        packs.Held.emplace(Pack, file);
    }
    return Pack ? 1 : -1;
}

// Reads the information and the name of entry i; false when it cannot be read.
static bool ReadEntry(zip_t* pack, zip_int64_t i, ZIPFILEINFO& info, char* entryName, std::string& full)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(pack, (zip_uint64_t)i, ZIP_FL_ENC_RAW, &st) != 0) return false;
    if (!(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) return false;
    info.uncompressed_size = st.size;
    info.compressed_size = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    info.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
    full = st.name;
    // NOTE: EntryName keeps at most 249 characters; the match itself uses the full name.
    size_t n = full.size() < 249 ? full.size() : 249;
    std::memcpy(entryName, full.data(), n);
    entryName[n] = 0;
    return true;
}

int iFile::ZipFindFile(char const* name)
{
    ZipEntry = -1;
    if (!Pack || !name) return -1;
    zip_int64_t count = zip_get_num_entries(Pack, 0);
    if (count <= 0) return -1;
    std::string full;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (!ReadEntry(Pack, i, ZipFileInfo, EntryName, full)) return -1;
        if (full == name) {
            ZipEntry = i;
            return 1;
        }
    }
    std::printf("Zip not find %s\n", name);
    std::fflush(stdout);
    return -1;
}

namespace filedetail {

namespace {

uint32_t Le32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool ReadAt(int fd, std::string* out, size_t size, off_t at)
{
    out->resize(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = pread(fd, out->data() + got, size - got, at + static_cast<off_t>(got));
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// The central directory and the end record of the open zip file fd of size bytes.
bool ReadDirectory(int fd, off_t size, std::string* out)
{
    // The end record (22 bytes) closes the file, after a comment of at most 65535 bytes.
    const size_t tailSize = static_cast<size_t>(std::min<off_t>(size, 22 + 65535));
    std::string tail;
    if (tailSize < 22 || !ReadAt(fd, &tail, tailSize, size - static_cast<off_t>(tailSize))) return false;
    const auto* t = reinterpret_cast<const unsigned char*>(tail.data());
    for (size_t at = tailSize - 22 + 1; at-- > 0;) {
        if (Le32(t + at) != 0x06054b50u) continue;
        const uint32_t cdSize = Le32(t + at + 12), cdOffset = Le32(t + at + 16);
        if (static_cast<uint64_t>(cdOffset) + cdSize > static_cast<uint64_t>(size)) return false;
        std::string directory;
        if (!ReadAt(fd, &directory, cdSize, static_cast<off_t>(cdOffset))) return false;
        *out = directory + tail.substr(at);
        return true;
    }
    return false;
}

} // namespace

bool StatPack(const std::string& path, PACK_FILE* f)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadDirectory(fd, st.st_size, &f->Directory);
    close(fd);
    if (!ok) return false;
    f->Path = path;
    f->Dev = st.st_dev;
    f->Ino = st.st_ino;
    f->Size = st.st_size;
    f->Mtime = st.st_mtim;
    f->Ctime = st.st_ctim;
    return true;
}

uint8_t* ReadWholeEntry(zip_t* pack, int64_t index, uint64_t size, char const* password, bool say)
{
    const auto readError = [say] {
        if (!say) return;
        std::printf("ReadError\n");
        std::fflush(stdout);
    };
    // Only plain and traditionally encrypted entries are packs of ours; libzip also leaks what
    // it set up when it fails to open an entry of another (strong) encryption or method.
    zip_stat_t st;
    zip_stat_init(&st);
    bool usable = zip_stat_index(pack, (zip_uint64_t)index, ZIP_FL_ENC_RAW, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                  (st.encryption_method == ZIP_EM_NONE || st.encryption_method == ZIP_EM_TRAD_PKWARE) && (st.valid & ZIP_STAT_COMP_METHOD) &&
                  zip_compression_method_supported((zip_int32_t)st.comp_method, 0);
    if (!usable || size > kMaxEntrySize) {
        readError();
        return nullptr;
    }
    zip_file_t* f = zip_fopen_index_encrypted(pack, (zip_uint64_t)index, 0, password);
    if (!f) return nullptr;
    uint8_t* data = new (std::nothrow) uint8_t[size + 1];
    if (!data) {
        zip_fclose(f);
        return nullptr;
    }
    // Read until libzip reports the end: only there does it compare the CRC, so a wrong
    // password that slipped past the one-byte header check, or a damaged entry, fails here.
    // One byte more than the entry should hold is room enough to notice an overlong entry.
    uint64_t got = 0;
    zip_int64_t n = 0;
    while (got <= size && (n = zip_fread(f, data + got, size + 1 - got)) > 0) got += (uint64_t)n;
    zip_fclose(f);
    if (n < 0 || got != size) {
        readError();
        delete[] data;
        return nullptr;
    }
    return data;
}

} // namespace filedetail

int iFile::ZipReadFile(char const* password)
{
    // The previous entry is freed first so that a second read never leaks.
    ZipClearData();
    if (!Pack || ZipEntry < 0) return -1;
    const uint64_t size = ZipFileInfo.uncompressed_size;
    PACK_FILE file;
    bool known = false;
    {
        PACKS& packs = Packs();
        std::lock_guard<std::mutex> lock(packs.Lock);
        auto held = packs.Held.find(Pack);
        if (held != packs.Held.end()) {
            file = held->second;
            known = true;
        }
    }
    if (known && size <= kMaxEntrySize && filedetail::TakeReadAhead(file, ZipEntry, password, size, &ZipData)) return 1;
    ZipData = filedetail::ReadWholeEntry(Pack, ZipEntry, size, password, true);
    return ZipData ? 1 : -1;
}

int iFile::ZipClearData()
{
    platform::ForgetDecoded(ZipData);
    delete[] ZipData;
    ZipData = nullptr;
    return 1;
}

int iFile::ZipCloze()
{
    if (Pack) {
        PACKS& packs = Packs();
        zip_t* discard = Pack;
        {
            std::lock_guard<std::mutex> lock(packs.Lock);
            auto held = packs.Held.find(Pack);
            if (held != packs.Held.end()) {
                // Reading leaves nothing behind in the handle: the next holder starts afresh.
                packs.Kept.emplace_back(held->second, Pack);
                packs.Held.erase(held);
                discard = nullptr;
                if (packs.Kept.size() > kKeptPacks) {
                    discard = packs.Kept.front().second;
                    packs.Kept.erase(packs.Kept.begin());
                }
            }
        }
        if (discard) zip_discard(discard);
    }
    Pack = nullptr;
    ZipEntry = -1;
    return 1;
}

} // namespace QOR
