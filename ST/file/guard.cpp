// The one guard of the player files: below the guarded folder (the game's profile folder) a
// path is walked folder by folder without following a symbolic link, and only a regular file
// is read. Every reader, lister, writer and deleter of the file service opens its folder here,
// so a link planted in a player folder, or a player folder that is a link, leads nowhere.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace QOR {

namespace {

std::string& Guarded()
{
    static std::string folder;
    return folder;
}

std::string WithoutTrailingSlashes(std::string p)
{
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Opens each component of rest below the open folder fd, never through a link; closes fd.
int WalkDown(int fd, std::string const& rest)
{
    size_t at = 0;
    while (fd >= 0 && at < rest.size()) {
        size_t end = rest.find('/', at);
        if (end == std::string::npos) end = rest.size();
        const std::string part = rest.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        int next = -1;
        // NOTE: ".." would climb out of the guarded folder.
        if (part != "..") next = openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    return fd;
}

} // namespace

namespace filedetail {

int OpenFolder(std::string const& path)
{
    const std::string p = WithoutTrailingSlashes(path.empty() ? "." : path);
    const std::string& root = Guarded();
    const bool below = !root.empty() && (p == root || (p.compare(0, root.size(), root) == 0 && p[root.size()] == '/'));
    if (!below) return open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The guarded folder itself may be reached through links (a documents folder elsewhere).
    return WalkDown(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), p.substr(root.size()));
}

int OpenParent(std::string const& path, std::string* leaf)
{
    const std::string p = WithoutTrailingSlashes(path);
    const size_t slash = p.rfind('/');
    *leaf = slash == std::string::npos ? p : p.substr(slash + 1);
    if (leaf->empty() || *leaf == "." || *leaf == ".." || p == "/") {
        errno = EINVAL;
        return -1;
    }
    if (slash == std::string::npos) return OpenFolder(".");
    return OpenFolder(slash == 0 ? "/" : p.substr(0, slash));
}

} // namespace filedetail

using filedetail::OpenParent;
using filedetail::ToPath;

void SetGuardedFolder(char const* folder)
{
    Guarded() = folder && *folder ? WithoutTrailingSlashes(ToPath(folder)) : std::string();
}

PATH_KIND GetPathKind(char const* path)
{
    if (!path || !*path) return PATH_NONE;
    std::string leaf;
    const int dir = OpenParent(ToPath(path), &leaf);
    if (dir < 0) return errno == ENOENT ? PATH_NONE : PATH_OTHER;
    struct stat st;
    const int r = fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW);
    close(dir);
    if (r != 0) return errno == ENOENT ? PATH_NONE : PATH_OTHER;
    if (S_ISREG(st.st_mode)) return PATH_FILE;
    if (S_ISDIR(st.st_mode)) return PATH_FOLDER;
    if (S_ISLNK(st.st_mode)) return PATH_LINK;
    return PATH_OTHER;
}

int ReadRegularFile(char const* path, size_t limit, std::string* out, uint64_t* fileSize)
{
    if (out) out->clear();
    if (fileSize) *fileSize = 0;
    if (!path || !out) return READ_MISSING;
    std::string leaf;
    const int dir = OpenParent(ToPath(path), &leaf);
    if (dir < 0) return errno == ENOENT ? READ_MISSING : READ_NOT_PLAIN;
    // NOTE: O_NONBLOCK keeps a FIFO planted in a player folder from stalling the game.
    const int fd = openat(dir, leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    close(dir);
    if (fd < 0) return openError == ENOENT ? READ_MISSING : openError == ELOOP ? READ_NOT_PLAIN : READ_FAILED;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return READ_NOT_PLAIN;
    }
    if (fileSize) *fileSize = static_cast<uint64_t>(st.st_size);
    int result = READ_OK;
    char buf[16384];
    while (true) {
        // One byte past the limit tells a longer file from one of exactly the limit.
        const size_t room = limit + 1 - out->size();
        const ssize_t n = read(fd, buf, room < sizeof buf ? room : sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = READ_FAILED;
        if (n <= 0) break;
        out->append(buf, static_cast<size_t>(n));
        if (out->size() > limit) {
            out->resize(limit);
            result = READ_TOO_LONG;
            break;
        }
    }
    close(fd);
    return result;
}

bool RegularFileStamp(char const* path, int64_t* size, int64_t* stamp)
{
    if (!path) return false;
    std::string leaf;
    const int dir = OpenParent(ToPath(path), &leaf);
    if (dir < 0) return false;
    struct stat st;
    const bool ok = fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    close(dir);
    if (!ok) return false;
    if (size) *size = static_cast<int64_t>(st.st_size);
    if (stamp) *stamp = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

bool IsTemporaryName(char const* name)
{
    // "<name>.tmp.XXXXXX": what ReplaceFileAtomic writes before its rename.
    static constexpr char kMark[] = ".tmp.";
    const size_t n = name ? std::strlen(name) : 0;
    const size_t mark = sizeof kMark - 1;
    if (n < 1 + mark + 6 || std::memcmp(name + n - 6 - mark, kMark, mark) != 0) return false;
    for (size_t i = n - 6; i < n; ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

int RemoveStaleTemporaries(char const* folder)
{
    if (!folder) return 0;
    const int fd = filedetail::OpenFolder(ToPath(folder));
    if (fd < 0) return 0;
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return 0;
    }
    int removed = 0;
    while (dirent* e = readdir(d)) {
        if (!IsTemporaryName(e->d_name)) continue;
        struct stat st;
        // Only plain files: a link or a folder of that name is not one of ours.
        if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (unlinkat(fd, e->d_name, 0) == 0) ++removed;
    }
    closedir(d);
    return removed;
}

} // namespace QOR
