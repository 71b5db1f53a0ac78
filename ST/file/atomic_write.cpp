// Replacing a whole file so that a crash or a full disk leaves the old content or the new,
// never a mix: write a temporary file beside the target, flush it to disk, rename it over.
// The folder is opened through the file service's guard, so no link is followed on the way.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace QOR {

namespace {

bool WriteAll(int fd, char const* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= (size_t)n;
    }
    return true;
}

// A free temporary name beside the target, created here: "<leaf>.tmp.XXXXXX".
int CreateTemporary(int dir, std::string const& leaf, std::string* name)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
        *name = leaf + ".tmp.";
        for (unsigned char r : random) *name += kLetters[r % (sizeof kLetters - 1)];
        // The usual mode less the umask, as any new file gets.
        const int fd = ::openat(dir, name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

int ReplaceFileAtomic(char const* path, void const* data, size_t size)
{
    if (!path || !*path || (size > 0 && !data)) return 1;
    std::string leaf;
    const int dir = filedetail::OpenParent(filedetail::ToPath(path), &leaf);
    if (dir < 0) return 1;
    // NOTE: a link in the target's place is replaced as a link; what it points at is kept.
    std::string temp;
    const int fd = CreateTemporary(dir, leaf, &temp);
    if (fd < 0) {
        ::close(dir);
        return 1;
    }
    bool ok = WriteAll(fd, static_cast<char const*>(data), size);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::renameat(dir, temp.c_str(), dir, leaf.c_str()) == 0;
    if (ok) {
        // The rename is durable only once the folder's entry is on disk too.
        (void)::fsync(dir);
    } else {
        ::unlinkat(dir, temp.c_str(), 0);
    }
    ::close(dir);
    return ok ? 0 : 1;
}

} // namespace QOR
