// Folder helpers: creation, recursive deletion that never leaves the folder through a
// symbolic link (and reaches it through none below the guarded folder), listing with Windows-style masks in a fixed order, and the user's
// documents folder from the XDG user-dirs file.
#include "ST/file/file.h"
#include "ST/file/file_local.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace QOR {

using filedetail::ToPath;

int iFile::CreateDir(char const* path)
{
    if (!path) return 2;
    if (CheckFileExist(path)) return 1;
    std::string leaf;
    const int dir = filedetail::OpenParent(ToPath(path), &leaf);
    if (dir < 0) return 2;
    const int r = mkdirat(dir, leaf.c_str(), 0777);
    close(dir);
    return r == 0 ? 0 : 2;
}

// Deletes everything inside the folder open as fd, then closes fd. Works relative to the
// folder's descriptor and opens subfolders with O_NOFOLLOW, so a symbolic link is removed
// as a link and its target is never entered, even if the tree changes meanwhile.
static bool DeleteContents(int fd)
{
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return false;
    }
    bool ok = true;
    while (ok) {
        dirent* e = readdir(d);
        if (!e) break;
        const char* name = e->d_name;
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) continue;
        struct stat st;
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            break;
        }
        if (S_ISDIR(st.st_mode)) {
            int sub = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ok = sub >= 0 && DeleteContents(sub) && unlinkat(fd, name, AT_REMOVEDIR) == 0;
        } else {
            // NOTE: a read-only file needs no mode change here; removal depends on the folder.
            ok = unlinkat(fd, name, 0) == 0;
        }
    }
    closedir(d);
    return ok;
}

int iFile::DirDel(char const* path)
{
    if (!path) return 0;
    std::string leaf;
    const int dir = filedetail::OpenParent(ToPath(path), &leaf);
    if (dir < 0) return 0;
    const int fd = openat(dir, leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const bool ok = fd >= 0 && DeleteContents(fd) && unlinkat(dir, leaf.c_str(), AT_REMOVEDIR) == 0;
    close(dir);
    return ok ? 1 : 0;
}

// Windows-style mask: '*' any run, '?' one character; "*.*" also takes names without a dot.
static bool MaskMatch(const char* m, const char* s)
{
    if (!std::strcmp(m, "*.*")) return true;
    const char* star = nullptr;
    const char* back = nullptr;
    while (*s) {
        if (*m == '?' || *m == *s) {
            ++m;
            ++s;
        } else if (*m == '*') {
            star = m++;
            back = s;
        } else if (star) {
            m = star + 1;
            s = ++back;
        } else {
            return false;
        }
    }
    while (*m == '*') ++m;
    return *m == 0;
}

QORVECPTR<char*>* iFile::FindDir(char const* dir, char const* mask, int mode)
{
    if (!dir || !mask) return nullptr;
    std::string d = ToPath(dir);
    std::string m = ToPath(mask);
    if (!d.empty() && d.back() != '/') d += '/';
    // The joined path keeps the old length limit; a longer one lists nothing.
    if (d.size() + m.size() > 259) return nullptr;
    // A mask with a folder part lists that folder.
    size_t slash = m.rfind('/');
    if (slash != std::string::npos) {
        d += m.substr(0, slash + 1);
        m = m.substr(slash + 1);
    }
    if (mode != 0 && mode != 1) return nullptr;
    const int fd = filedetail::OpenFolder(d);
    if (fd < 0) return nullptr;
    DIR* h = fdopendir(fd);
    if (!h) {
        close(fd);
        return nullptr;
    }
    std::vector<std::string> names;
    while (dirent* e = readdir(h)) {
        const char* name = e->d_name;
        if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) continue;
        if (!MaskMatch(m.c_str(), name)) continue;
        if (mode == 1) {
            // NOTE: a link to a folder is listed as a folder; the player list leaves it out.
            struct stat st;
            if (fstatat(fd, name, &st, 0) != 0 || !S_ISDIR(st.st_mode)) continue;
        }
        names.push_back(name);
    }
    closedir(h);
    // readdir's order is arbitrary on Linux: sort first, then put each name in front, so the
    // list comes out last name first with Index counting in sorted order.
    std::sort(names.begin(), names.end());
    QORVECPTR<char*>* head = nullptr;
    for (size_t i = 0; i < names.size(); ++i) {
        auto* node = new QORVECPTR<char*>;
        node->Index = (int)i;
        node->Value = new char[names[i].size() + 1];
        std::memcpy(node->Value, names[i].c_str(), names[i].size() + 1);
        node->Next = head;
        head = node;
    }
    return head;
}

// Value of XDG_DOCUMENTS_DIR in a user-dirs file: "$HOME/..." or an absolute path.
static bool ReadDocumentsDir(const std::string& file, const std::string& home, std::string& out)
{
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line.compare(b, key.size(), key) != 0) continue;
        std::string v = line.substr(b + key.size());
        if (v.empty() || v.front() != '"') continue;
        std::string val;
        bool closed = false;
        for (size_t i = 1; i < v.size() && !closed; ++i) {
            if (v[i] == '"') closed = true;
            else val += (v[i] == '\\' && i + 1 < v.size()) ? v[++i] : v[i];
        }
        if (!closed) continue;
        if (val.compare(0, 5, "$HOME") == 0 && (val.size() == 5 || val[5] == '/'))
            val = home + val.substr(5);
        else if (val.empty() || val[0] != '/')
            continue;
        out = val;
    }
    return !out.empty();
}

std::string DocumentsPath()
{
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::string();
    std::string h = home;
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    std::string conf = (cfg && cfg[0] == '/') ? std::string(cfg) : h + "/.config";
    std::string docs;
    if (!ReadDocumentsDir(conf + "/user-dirs.dirs", h, docs)) docs = h + "/Documents";
    while (docs.size() > 1 && docs.back() == '/') docs.pop_back();
    return docs;
}

char* iFile::GetFolderPath()
{
    std::string docs = DocumentsPath();
    // The caller gets a 260-byte array; a longer folder name is a failure, not a cut path.
    if (docs.empty() || docs.size() > 259) return nullptr;
    char* out = new char[260]();
    std::memcpy(out, docs.c_str(), docs.size());
    return out;
}

} // namespace QOR
