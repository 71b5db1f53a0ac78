// Path and link checks of the launcher.
#include "launcher/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

namespace LAUNCHER {

std::string ExeFolder()
{
    std::string buf(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return {};
    buf.resize(static_cast<size_t>(n));
    size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return {};
    return buf.substr(0, slash + 1);
}

std::string RelativeInside(const std::string& path)
{
    std::string p = path;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty() || p[0] == '/') return {};
    if (p.size() >= 2 && p[1] == ':') return {};
    size_t start = 0;
    bool named = false;
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string::npos) end = p.size();
        const std::string part = p.substr(start, end - start);
        if (part == "..") return {};
        if (!part.empty() && part != ".") named = true;
        start = end + 1;
    }
    return named ? p : std::string();
}

std::string FileInside(const std::string& folder, const std::string& path)
{
    const std::string rel = RelativeInside(path);
    if (rel.empty()) return {};
    const std::string full = folder + rel;
    struct stat st;
    if (stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return full;
}

bool IsWebLink(const std::string& url)
{
    auto starts = [&](const char* scheme) {
        size_t n = 0;
        for (; scheme[n]; ++n)
            if (n >= url.size() || std::tolower(static_cast<unsigned char>(url[n])) != scheme[n]) return false;
        // Something must follow the scheme.
        return url.size() > n;
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace LAUNCHER
