// Whole-entry reads from zip packs through libzip: traditional (PKWARE) encrypted entries
// are opened with the password and every read is checked against the entry's CRC.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <zip.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace QOR {

// No game entry comes near this; a larger declared size is a damaged or hostile pack, refused
// before anything is allocated for it.
constexpr uint64_t kMaxEntrySize = 64u << 20;

int iFile::ZipOpen(char const* path)
{
    // A pack left open by an earlier caller is closed rather than leaked.
    ZipCloze();
    if (!path) return -1;
    std::string p = filedetail::ToPath(path);
    int err = 0;
    Pack = zip_open(p.c_str(), ZIP_RDONLY, &err);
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

int iFile::ZipReadFile(char const* password)
{
    // The previous entry is freed first so that a second read never leaks.
    ZipClearData();
    if (!Pack || ZipEntry < 0) return -1;
    uint64_t size = ZipFileInfo.uncompressed_size;
    // Only plain and traditionally encrypted entries are packs of ours; libzip also leaks what
    // it set up when it fails to open an entry of another (strong) encryption or method.
    zip_stat_t st;
    zip_stat_init(&st);
    bool usable = zip_stat_index(Pack, (zip_uint64_t)ZipEntry, ZIP_FL_ENC_RAW, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
                  (st.encryption_method == ZIP_EM_NONE || st.encryption_method == ZIP_EM_TRAD_PKWARE) && (st.valid & ZIP_STAT_COMP_METHOD) &&
                  zip_compression_method_supported((zip_int32_t)st.comp_method, 0);
    if (!usable || size > kMaxEntrySize) {
        std::printf("ReadError\n");
        std::fflush(stdout);
        return -1;
    }
    zip_file_t* f = zip_fopen_index_encrypted(Pack, (zip_uint64_t)ZipEntry, 0, password);
    if (!f) return -1;
    ZipData = new (std::nothrow) uint8_t[size + 1];
    if (!ZipData) {
        zip_fclose(f);
        return -1;
    }
    // Read until libzip reports the end: only there does it compare the CRC, so a wrong
    // password that slipped past the one-byte header check, or a damaged entry, fails here.
    // One byte more than the entry should hold is room enough to notice an overlong entry.
    uint64_t got = 0;
    zip_int64_t n = 0;
    while (got <= size && (n = zip_fread(f, ZipData + got, size + 1 - got)) > 0) got += (uint64_t)n;
    zip_fclose(f);
    if (n < 0 || got != size) {
        std::printf("ReadError\n");
        std::fflush(stdout);
        ZipClearData();
        return -1;
    }
    return 1;
}

int iFile::ZipClearData()
{
    delete[] ZipData;
    ZipData = nullptr;
    return 1;
}

int iFile::ZipCloze()
{
    if (Pack) zip_discard(Pack);
    Pack = nullptr;
    ZipEntry = -1;
    return 1;
}

} // namespace QOR
