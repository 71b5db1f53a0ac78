// game.xml on pugixml and the small name checks of the shell (profile folders, window title,
// files opened at exit). Depends on pugixml and the file service's atomic replace.
#include <cstring>
#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "ST/file/file.h"
#include "ST/platform/path.h"
#include "ST/shell/shell_local.h"

namespace QOR::shell {

bool WriteGameXml(const char* path, const GAME_XML& v)
{
    pugi::xml_document doc;
    pugi::xml_node main = doc.append_child("Config").append_child("Main");
    main.append_attribute("resX") = v.resX;
    main.append_attribute("resY") = v.resY;
    main.append_attribute("support1024") = v.support1024;
    main.append_attribute("FullScreen") = v.FullScreen;
    main.append_attribute("Log") = v.Log;
    // Only the byte-order mark flag: one element per line and no indentation. The file is
    // replaced whole, so a crash while writing leaves the old settings.
    std::ostringstream out;
    doc.save(out, "", pugi::format_write_bom, pugi::encoding_utf8);
    const std::string bytes = out.str();
    return ReplaceFileAtomic(path, bytes.data(), bytes.size()) == 0;
}

bool ReadGameXml(const char* path, GAME_XML& v)
{
    v = GAME_XML{};
    // A few hundred bytes when written here; a link or a FIFO in the profile folder is not read.
    constexpr size_t kMaxGameXmlBytes = 64 * 1024;
    std::string bytes;
    pugi::xml_document doc;
    bool ok = ReadRegularFile(path, kMaxGameXmlBytes, &bytes) == READ_OK &&
              static_cast<bool>(doc.load_buffer(bytes.data(), bytes.size()));
    pugi::xml_node main = doc.first_child().first_child();
    v.resX = main.attribute("resX").as_int();
    v.resY = main.attribute("resY").as_int();
    v.support1024 = main.attribute("support1024").as_bool();
    v.FullScreen = main.attribute("FullScreen").as_bool();
    return ok;
}

void ClampToDesktop(int& w, int& h, ZRM::iPOINT desktop)
{
    if (desktop.x < w || desktop.y < h) {
        w = desktop.x;
        h = desktop.y;
    }
}

std::string SafeFolderName(const std::string& name)
{
    // NOTE: an empty name or "." would put the profile straight into the documents folder,
    // and a separator or ".." would put it somewhere else entirely.
    if (name.empty() || name == "." || name.find("..") != std::string::npos ||
        name.find_first_of("/\\") != std::string::npos)
        return kFallbackFolder;
    return name;
}

void CopyGameName(char* dst, const char* src)
{
    size_t n = src ? std::strlen(src) : 0;
    if (n > static_cast<size_t>(kGameNameMax)) {
        n = kGameNameMax;
        // Back up over continuation bytes so the last character stays whole.
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
    }
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
}

bool IsWorkFolderFile(const std::string& name)
{
    if (name.empty() || name == "." || name[0] == '/' || name[0] == '\\') return false;
    // Any ".." step, whichever separator surrounds it.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string> ExitPaths(const std::string& dir, const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    // Without the working folder's path nothing is opened: never a name joined to "/".
    if (dir.empty()) return out;
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::canonical(dir, ec);
    if (ec) return out;
    for (const std::string& name : names) {
        if (!IsWorkFolderFile(name)) continue;
        std::string path = dir + "/" + platform::NativePath(name.c_str());
        // Only a regular file that really lies inside the folder (links followed).
        const std::filesystem::path real = std::filesystem::canonical(path, ec);
        if (ec || !std::filesystem::is_regular_file(real, ec)) continue;
        const std::filesystem::path rel = real.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..") continue;
        out.push_back(path);
    }
    return out;
}

} // namespace QOR::shell
