// Internals shared by the pack reader and the pictures' read-ahead: which file a pack was
// opened from, a whole-entry read, and the read-ahead's hand-over of an entry.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>

struct zip;

namespace QOR::filedetail {

// A pack's file as it was when it was opened: a rewrite, replacement or touch changes its
// identity or times, and any other content its directory (which holds every entry's CRC),
// even where the file system's clock is too coarse to tell two writes apart.
struct PACK_FILE {
    std::string Path;
    dev_t Dev = 0;
    ino_t Ino = 0;
    off_t Size = 0;
    timespec Mtime{}, Ctime{};
    std::string Directory;   // the central directory and its end record, as bytes

    bool Same(const PACK_FILE& o) const
    {
        return Path == o.Path && Dev == o.Dev && Ino == o.Ino && Size == o.Size && Mtime.tv_sec == o.Mtime.tv_sec &&
               Mtime.tv_nsec == o.Mtime.tv_nsec && Ctime.tv_sec == o.Ctime.tv_sec && Ctime.tv_nsec == o.Ctime.tv_nsec &&
               Directory == o.Directory;
    }
};

// False when path names no regular file, or one whose zip directory cannot be found.
bool StatPack(const std::string& path, PACK_FILE* f);

// Entry index of the open pack whole, as a new[] array of size + 1 bytes (the last one not
// written); null on failure, after "ReadError" when say is set and the entry itself is at fault.
uint8_t* ReadWholeEntry(struct zip* pack, int64_t index, uint64_t size, char const* password, bool say);

// When the read-ahead has read entry index of that pack file with that password, a new[]
// copy of its size bytes in *out, its decoded picture lent for them (platform::LendDecoded),
// and true. An entry still being read is waited for; one not yet begun is left to the caller.
bool TakeReadAhead(const PACK_FILE& file, int64_t index, char const* password, uint64_t size, uint8_t** out);

} // namespace QOR::filedetail
