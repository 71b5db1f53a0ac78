// The progress file and the leader board order. The progress file is XML: a declaration, the
// element "root" and one tab-indented "element" per finished game with the attributes face,
// score, count, rotata and time, in that order.
#include "GAME/records/records.h"

#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include "ST/file/file.h"

namespace GAME {

namespace {

// Paths may come with backslash separators.
std::string LocalPath(char const* path)
{
    std::string s = path ? path : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// A progress file grows by some 80 bytes a game; far more than any player finishes.
constexpr size_t kMaxProgressBytes = 64u << 20;

struct StringWriter : pugi::xml_writer {
    std::string Text;
    void write(const void* data, size_t size) override { Text.append(static_cast<const char*>(data), size); }
};

void CollectEntries(const pugi::xml_document& doc, std::vector<PROGRESS_ENTRY>* out)
{
    for (pugi::xml_node e : doc.child("root").children()) {
        if (e.type() != pugi::node_element) continue;
        PROGRESS_ENTRY p;
        p.Face = e.attribute("face").as_string();
        p.Score = e.attribute("score").as_int();
        p.Count = e.attribute("count").as_int();
        p.Rotation = e.attribute("rotata").as_bool();
        p.Time = e.attribute("time").as_double();
        out->push_back(std::move(p));
    }
}

} // namespace

int AppendProgress(char const* path, PROGRESS_ENTRY const& entry)
{
    const std::string file = LocalPath(path);
    pugi::xml_document doc;
    std::string old;
    const int read = QOR::ReadRegularFile(file.c_str(), kMaxProgressBytes, &old);
    // Only a missing file is started anew: one that is there and cannot be read is not ours
    // to replace.
    if (read != QOR::READ_OK && read != QOR::READ_MISSING) {
        std::printf("Progress file %s cannot be read; the game is not recorded\n", file.c_str());
        return 1;
    }
    if (read == QOR::READ_OK) {
        pugi::xml_parse_result parsed = doc.load_buffer(old.data(), old.size());
        if (!parsed) {
            std::string moved;
            if (!QOR::MoveFileAside(file.c_str(), &moved)) {
                std::printf("Progress file %s cannot be read or moved aside; the game is not recorded\n", file.c_str());
                return 1;
            }
            std::printf("Progress file %s cannot be read; it is kept as %s and a new one is started\n", file.c_str(),
                        moved.c_str());
            doc.reset();
        }
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        root = doc.append_child("root");
    } else if (std::string(root.name()) != "root") {
        // Not a file of ours: left as it is.
        std::printf("Progress file %s has no root element; the game is not recorded\n", file.c_str());
        return 1;
    }
    pugi::xml_node e = root.append_child("element");
    e.append_attribute("face") = entry.Face.c_str();
    e.append_attribute("score") = entry.Score;
    e.append_attribute("count") = entry.Count;
    e.append_attribute("rotata") = entry.Rotation;
    char time[32];
    std::snprintf(time, sizeof time, "%g", entry.Time);
    e.append_attribute("time") = time;

    StringWriter out;
    doc.save(out, "\t", pugi::format_indent);
    if (QOR::ReplaceFileAtomic(file.c_str(), out.Text.data(), out.Text.size()) != 0) {
        std::printf("Progress file %s cannot be written\n", file.c_str());
        return 1;
    }
    return 0;
}

bool ParseProgress(void const* data, size_t size, std::vector<PROGRESS_ENTRY>* out)
{
    out->clear();
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return false;
    CollectEntries(doc, out);
    return true;
}

bool ReadProgress(char const* path, std::vector<PROGRESS_ENTRY>* out)
{
    out->clear();
    std::string bytes;
    if (QOR::ReadRegularFile(LocalPath(path).c_str(), kMaxProgressBytes, &bytes) != QOR::READ_OK) return false;
    return ParseProgress(bytes.data(), bytes.size(), out);
}

int IsThisPuzzleWasCollected(char const* path, char const* face)
{
    std::vector<PROGRESS_ENTRY> entries;
    ReadProgress(path, &entries);
    const std::string wanted = face ? face : "";
    for (const PROGRESS_ENTRY& e : entries)
        if (e.Face == wanted) return 1;
    std::printf("%s not detected \n", wanted.c_str());
    return -1;
}

REG* RegFromProgress(PROGRESS_ENTRY const& entry)
{
    REG* r = new REG;
    r->Score = entry.Score;
    r->Pieces = entry.Count;
    // NOTE: a hostile time must not overflow the conversion; clamp to what a game can last.
    double t = entry.Time;
    if (!(t >= 0)) t = 0;
    if (t > 2147483647.0) t = 2147483647.0;
    const int32_t whole = static_cast<int32_t>(t);
    r->Minutes = whole / 60;
    r->Seconds = whole % 60;
    return r;
}

void SortVect(std::vector<LIDER_OPT>& entries)
{
    // One exchange pass: on a list that was ordered before the append it yields every entry
    // once, highest first, and fixes the order of equal scores.
    for (size_t i = 0; i < entries.size(); ++i) {
        const LIDER_OPT k = entries[i];
        for (size_t j = i + 1; j < entries.size(); ++j) {
            if (k.Score < entries[j].Score) {
                entries[i] = entries[j];
                entries[j] = k;
            }
        }
    }
}

} // namespace GAME
