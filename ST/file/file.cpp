// The global file object and the whole-file helpers: existence, reads, line prepend and
// append, raw record save and load, the working folder.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <string>

namespace QOR {

iFile ifile;

using filedetail::ToPath;

iFile::iFile()
    : LogOpen(false), LogName(nullptr), LogFolder(nullptr), CurrentPack(nullptr), CurrentPass(nullptr),
      ZipData(nullptr), ZipFileInfo{0, 0, 0}, Pack(nullptr), ZipEntry(-1)
{
    WorkBuf[0] = 0;
    EntryName[0] = 0;
}

iFile::~iFile()
{
    delete[] LogName;
    delete[] LogFolder;
    ZipClearData();
    ZipCloze();
}

bool iFile::CheckFileExist(char const* path)
{
    if (!path) return false;
    struct stat st;
    return stat(ToPath(path).c_str(), &st) == 0;
}

int iFile::CreateNewEmptyFile(char const* path)
{
    if (!path) return 1;
    // No O_CREAT: a missing file stays missing.
    int fd = open(ToPath(path).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return 1;
    close(fd);
    return 0;
}

// Reads a whole file; false when it cannot be opened or read.
static bool ReadAll(const std::string& path, std::string& out)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

char* iFile::FileRead(char const* path)
{
    if (!path) return nullptr;
    if (GetPathKind(path) == PATH_NONE && ReplaceFileAtomic(path, "", 0) != 0) return nullptr;
    std::string text;
    // Whole-file reads are for small texts; more than this is not one of them.
    constexpr size_t kMaxText = 64u << 20;
    if (ReadRegularFile(path, kMaxText, &text) != READ_OK) return nullptr;
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = 0;
    return out;
}

int iFile::FileDel(char const* path)
{
    if (!path) return 1;
    std::string leaf;
    const int dir = filedetail::OpenParent(ToPath(path), &leaf);
    if (dir < 0) return 1;
    // A link goes as a link; what it points to is left alone.
    struct stat st;
    const bool ok = fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode) &&
                    unlinkat(dir, leaf.c_str(), 0) == 0;
    close(dir);
    return ok ? 0 : 1;
}

int iFile::WriteInFileBack(char const* path, char const* text)
{
    if (!path) return 1;
    FILE* f = std::fopen(ToPath(path).c_str(), "ab");
    if (!f) return 1;
    std::fseek(f, 0, SEEK_END);
    bool ok = true;
    if (std::ftell(f) > 0) ok = std::fputc('\n', f) != EOF;
    if (ok && text) ok = std::fputs(text, f) >= 0;
    ok = std::fclose(f) == 0 && ok;
    return ok ? 0 : 1;
}

int iFile::WriteInFileFirst(char const* path, char const* text)
{
    if (!path) return 1;
    std::string p = ToPath(path);
    std::string old;
    // An existing file that cannot be read is left alone rather than overwritten.
    if (CheckFileExist(path) && !ReadAll(p, old)) return 1;
    std::string out = text ? text : "";
    if (!old.empty()) {
        out += '\n';
        out += old;
    }
    return ReplaceFileAtomic(p.c_str(), out.data(), out.size());
}

std::string CurrentDirPath()
{
    std::error_code ec;
    std::string dir = std::filesystem::current_path(ec).string();
    return ec ? std::string() : dir;
}

char* iFile::GetCurrentDir()
{
    // NOTE: a working folder longer than WorkBuf gives an empty text, never a cut path.
    if (!getcwd(WorkBuf, sizeof WorkBuf)) WorkBuf[0] = 0;
    return WorkBuf;
}

int iFile::SetCurrentDir(char const* path)
{
    // The result is 0 either way; a failed change leaves the working folder as it was.
    if (path) [[maybe_unused]] int r = chdir(ToPath(path).c_str());
    return 0;
}

int iFile::SaveData(char const* path, void* data, int size)
{
    if (!path || size < 0 || (size > 0 && !data)) return 1;
    return ReplaceFileAtomic(path, data, (size_t)size);
}

int iFile::LoadData(char const* path, void* data, int size)
{
    if (!path || size < 0 || (size > 0 && !data)) return 1;
    std::string bytes;
    const int r = ReadRegularFile(path, (size_t)size, &bytes);
    if (r != READ_OK && r != READ_TOO_LONG) return 1;
    // A shorter file leaves the rest of the record as it was.
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    return 0;
}

bool MoveFileAside(char const* path, std::string* moved)
{
    if (!path || !*path) return false;
    std::string leaf;
    const std::string from = ToPath(path);
    const int dir = filedetail::OpenParent(from, &leaf);
    if (dir < 0) return false;
    bool done = false;
    for (int n = 1; n < 1000 && !done; ++n) {
        std::string name = leaf + ".unreadable";
        if (n > 1) name += "-" + std::to_string(n);
        struct stat st;
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (renameat(dir, leaf.c_str(), dir, name.c_str()) != 0) break;
        if (moved) *moved = from.substr(0, from.size() - leaf.size()) + name;
        done = true;
    }
    close(dir);
    return done;
}

} // namespace QOR
