// Replacing a whole file so that a crash or a full disk leaves the old content or the new,
// never a mix: write a temporary file beside the target, flush it to disk, rename it over.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

std::string FolderOf(std::string const& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The rename is durable only once the folder's entry is on disk too.
void SyncFolder(std::string const& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

int ReplaceFileAtomic(char const* path, void const* data, size_t size)
{
    if (!path || !*path || (size > 0 && !data)) return 1;
    std::string target = filedetail::ToPath(path);
    std::string temp = target + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return 1;
    bool ok = WriteAll(fd, static_cast<char const*>(data), size);
    // mkstemp makes the file private; a replaced file gets the usual mode.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ok = ok && ::fchmod(fd, 0666 & ~mask) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return 1;
    }
    SyncFolder(FolderOf(target));
    return 0;
}

} // namespace QOR
