// Pack writer on libzip: the archive is built in memory by libzip and written to a
// temporary file that replaces the pack only when everything succeeded.
#include "tools/packgen/pack_writer.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>

namespace packgen {

namespace {

bool Fail(std::string* error, const std::string& why)
{
    if (error) *error = why;
    return false;
}

// Noon on 1 January 2020 in local time: the zip time fields are local, so building the
// value from local fields gives the same stored date whatever the time zone.
time_t FixedTime()
{
    std::tm t{};
    t.tm_year = 2020 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// A read-only source over an entry's bytes that reports the fixed time as its
// modification time.
// WARNING: libzip 1.7 derives the password check byte of an encrypted entry from the
// source's time, not from a time set later with zip_file_set_mtime; setting it there gives
// entries that no reader accepts. Giving the source the time keeps both in step.
struct MemorySource {
    const PackEntry* entry;
    time_t when;
    zip_uint64_t pos;
    zip_error_t error;
};

zip_int64_t MemoryCallback(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* m = (MemorySource*)user;
    const zip_uint64_t size = m->entry->data.size();
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        m->pos = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        zip_uint64_t n = std::min<zip_uint64_t>(len, size - m->pos);
        if (n > 0) std::memcpy(data, m->entry->data.data() + m->pos, n);
        m->pos += n;
        return (zip_int64_t)n;
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = (zip_stat_t*)data;
        zip_stat_init(st);
        st->size = size;
        st->mtime = m->when;
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m->error, data, len);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&m->error);
        delete m;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&m->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

bool AddEntry(zip_t* za, const PackEntry& e, const std::string& password, time_t when, std::string* error)
{
    auto* m = new MemorySource{&e, when, 0, {}};
    zip_error_init(&m->error);
    zip_source_t* src = zip_source_function(za, MemoryCallback, m);
    if (!src) {
        zip_error_fini(&m->error);
        delete m;
        return Fail(error, "out of memory for entry " + e.name);
    }
    zip_int64_t idx = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (idx < 0) {
        zip_source_free(src);
        return Fail(error, "cannot add entry " + e.name + ": " + zip_strerror(za));
    }
    auto i = (zip_uint64_t)idx;
    if (zip_set_file_compression(za, i, ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_encryption(za, i, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0)
        return Fail(error, "cannot set up entry " + e.name + ": " + zip_strerror(za));
    return true;
}

} // namespace

bool WritePack(const std::string& path, const std::vector<PackEntry>& entries, const std::string& password,
               std::string* error)
{
    if (password.empty()) return Fail(error, "empty password");
    if (entries.empty()) return Fail(error, "no entries");
    std::set<std::string> seen;
    for (const PackEntry& e : entries) {
        if (e.name.empty() || e.name.size() > 249) return Fail(error, "entry name must be 1 to 249 bytes: " + e.name);
        if (!seen.insert(e.name).second) return Fail(error, "repeated entry name " + e.name);
    }
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return Fail(error, "cannot open " + path + ": " + why);
    }
    time_t when = FixedTime();
    for (const PackEntry& e : entries) {
        if (!AddEntry(za, e, password, when, error)) {
            zip_discard(za);
            return false;
        }
    }
    if (zip_close(za) != 0) {
        std::string why = zip_strerror(za);
        zip_discard(za);
        return Fail(error, "cannot write " + path + ": " + why);
    }
    return true;
}

} // namespace packgen
