// The .pzl document: written with pugixml exactly as older saves are (24 attributes in order,
// "%g" doubles, tab indentation) and read back with every value checked, so a damaged or
// hostile file is refused with a reason instead of indexing past the board's arrays.
#include "GAME/board/save_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <pugixml.hpp>

#include "ST/file/file.h"

namespace GAME {

namespace {

// Times above this (about three years of play) are not a game's.
constexpr double kMaxSeconds = 1e8;
// Positions further out than this lie on no screen.
constexpr double kMaxPosition = 1e5;
// Far more than the largest cut writes (some 70 bytes a piece).
constexpr size_t kMaxSaveBytes = 64u << 20;

std::string LocalPath(char const* path)
{
    std::string s = path ? path : "";
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string Double(double v)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

struct StringWriter : pugi::xml_writer {
    std::string Text;
    void write(const void* data, size_t size) override { Text.append(static_cast<const char*>(data), size); }
};

// The reading side: each getter fails the whole read on the first bad attribute.
class AttrReader {
public:
    AttrReader(pugi::xml_node node, std::string* why) : Node(node), Why(why) {}
    bool Ok = true;

    std::string Text(const char* name)
    {
        pugi::xml_attribute a = Find(name);
        return a ? a.value() : "";
    }
    int32_t Int(const char* name)
    {
        pugi::xml_attribute a = Find(name);
        if (!a) return 0;
        const char* s = a.value();
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(s, &end, 10);
        if (end == s || *end || errno || v < INT32_MIN || v > INT32_MAX) return Fail(name, "is not an integer"), 0;
        return static_cast<int32_t>(v);
    }
    double Real(const char* name)
    {
        pugi::xml_attribute a = Find(name);
        if (!a) return 0;
        const char* s = a.value();
        char* end = nullptr;
        double v = std::strtod(s, &end);
        if (end == s || *end || !std::isfinite(v)) return Fail(name, "is not a finite number"), 0;
        return v;
    }
    bool Bool(const char* name)
    {
        pugi::xml_attribute a = Find(name);
        return a && a.as_bool();
    }
    void Fail(const char* name, const char* what)
    {
        if (Ok && Why) *Why = std::string(name) + " " + what;
        Ok = false;
    }

private:
    pugi::xml_node Node;
    std::string* Why;

    pugi::xml_attribute Find(const char* name)
    {
        pugi::xml_attribute a = Node.attribute(name);
        if (!a) Fail(name, "is missing");
        return a;
    }
};

int Refuse(std::string* why, int code, const std::string& reason)
{
    if (why) *why = reason;
    return code;
}

} // namespace

int32_t DistortPercent(float distortion)
{
    double p = std::lround(static_cast<double>(distortion) * 100.0);
    if (!(p >= 0)) p = 0;
    if (p > 100) p = 100;
    return static_cast<int32_t>(p);
}

std::string FormatSave(const PZL_DOC& d)
{
    pugi::xml_document doc;
    pugi::xml_node s = doc.append_child("Save");
    s.append_attribute("ImgAdr") = d.ImgAdr.c_str();
    s.append_attribute("ImgSmAdr") = d.ImgSmAdr.c_str();
    s.append_attribute("ImgPkAdr") = d.ImgPkAdr.c_str();
    // NOTE: older readers expect this fixed text; it is no secret and never read back.
    s.append_attribute("ImgPss") = "6047";
    s.append_attribute("Min") = d.Min;
    s.append_attribute("distort") = d.Distort;
    s.append_attribute("typeborder") = d.TypeBorder;
    s.append_attribute("fly") = d.Fly;
    s.append_attribute("frame") = d.Frame;
    s.append_attribute("regT") = Double(d.RegT).c_str();
    s.append_attribute("regTa") = Double(d.RegTa).c_str();
    s.append_attribute("regH") = d.RegH;
    s.append_attribute("regCg") = d.RegCg;
    s.append_attribute("regSc") = d.RegSc;
    s.append_attribute("regPf") = d.RegPf;
    s.append_attribute("regBr") = d.RegBr;
    s.append_attribute("regF") = d.RegF;
    s.append_attribute("rt") = d.Rt;
    s.append_attribute("regGVN") = d.RegGVN;
    s.append_attribute("regGVN2") = d.RegGVN2;
    s.append_attribute("regFastGlue") = d.RegFastGlue;
    s.append_attribute("regFinishP") = d.RegFinishP;
    s.append_attribute("regRes") = d.RegRes;
    s.append_attribute("cstr") = d.Cstr;
    for (const PZL_PIECE& p : d.Pieces) {
        pugi::xml_node e = s.append_child("Piece");
        e.append_attribute("posx") = Double(p.X).c_str();
        e.append_attribute("posy") = Double(p.Y).c_str();
        e.append_attribute("trt") = p.Quarter;
        e.append_attribute("nstr") = p.Group;
        e.append_attribute("BK") = p.Pocket;
    }
    StringWriter out;
    doc.save(out, "\t", pugi::format_indent);
    return out.Text;
}

int WriteSaveFile(char const* path, const PZL_DOC& doc)
{
    const std::string text = FormatSave(doc);
    return QOR::ReplaceFileAtomic(LocalPath(path).c_str(), text.data(), text.size());
}

int ParseSave(void const* data, size_t size, PZL_DOC* out, std::string* why)
{
    *out = PZL_DOC();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(data, size);
    if (!parsed) return Refuse(why, SAVE_ERR_READ, std::string("not readable XML: ") + parsed.description());
    pugi::xml_node s = doc.document_element();
    if (!s) return Refuse(why, SAVE_ERR_READ, "no document element");

    AttrReader r(s, why);
    PZL_DOC& d = *out;
    d.ImgAdr = r.Text("ImgAdr");
    d.ImgSmAdr = r.Text("ImgSmAdr");
    d.ImgPkAdr = r.Text("ImgPkAdr");
    r.Text("ImgPss");
    d.Min = r.Int("Min");
    d.Distort = r.Int("distort");
    d.TypeBorder = r.Int("typeborder");
    d.Fly = r.Bool("fly");
    d.Frame = r.Bool("frame");
    d.RegT = r.Real("regT");
    d.RegTa = r.Real("regTa");
    d.RegH = r.Int("regH");
    d.RegCg = r.Int("regCg");
    d.RegSc = r.Int("regSc");
    d.RegPf = r.Int("regPf");
    d.RegBr = r.Int("regBr");
    d.RegF = r.Int("regF");
    d.Rt = r.Bool("rt");
    d.RegGVN = r.Int("regGVN");
    d.RegGVN2 = r.Int("regGVN2");
    d.RegFastGlue = r.Int("regFastGlue");
    d.RegFinishP = r.Int("regFinishP");
    d.RegRes = r.Int("regRes");
    d.Cstr = r.Int("cstr");
    if (!r.Ok) return SAVE_ERR_FORMAT;

    for (pugi::xml_node e = s.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        AttrReader pr(e, why);
        PZL_PIECE p;
        p.X = pr.Real("posx");
        p.Y = pr.Real("posy");
        p.Quarter = pr.Int("trt");
        p.Group = pr.Int("nstr");
        p.Pocket = pr.Int("BK");
        if (!pr.Ok) return SAVE_ERR_FORMAT;
        if (std::fabs(p.X) > kMaxPosition || std::fabs(p.Y) > kMaxPosition)
            return Refuse(why, SAVE_ERR_VALUE, "a piece lies off every screen");
        if (p.Quarter < 0 || p.Quarter > 3) return Refuse(why, SAVE_ERR_VALUE, "trt outside 0..3");
        if (p.Pocket != 0 && p.Pocket != 1) return Refuse(why, SAVE_ERR_VALUE, "BK neither 0 nor 1");
        if (p.Group < 0 || p.Group > d.Cstr) return Refuse(why, SAVE_ERR_VALUE, "nstr outside 0..cstr");
        // The cut decides how many pieces there are; more than the largest cut is refused
        // before memory is spent on them.
        if (d.Pieces.size() > 100000) return Refuse(why, SAVE_ERR_PIECES, "too many pieces");
        d.Pieces.push_back(p);
    }

    if (d.Min < kSaveMinCountLow || d.Min > kSaveMinCountHigh)
        return Refuse(why, SAVE_ERR_VALUE, "Min outside " + std::to_string(kSaveMinCountLow) + ".." +
                                               std::to_string(kSaveMinCountHigh));
    if (d.Distort < 0 || d.Distort > 100) return Refuse(why, SAVE_ERR_VALUE, "distort outside 0..100");
    if (!(d.RegT >= 0 && d.RegT <= kMaxSeconds) || !(d.RegTa >= 0 && d.RegTa <= kMaxSeconds))
        return Refuse(why, SAVE_ERR_VALUE, "a time outside what a game can last");
    if (d.RegH < 0 || d.RegCg < 0 || d.RegSc < 0 || d.RegPf < 0 || d.RegFastGlue < 0 || d.Cstr < 0)
        return Refuse(why, SAVE_ERR_VALUE, "a negative counter");
    if (!IsPlainEntryName(d.ImgAdr.c_str()) || !IsPlainEntryName(d.ImgSmAdr.c_str()))
        return Refuse(why, SAVE_ERR_NAME, "a picture name with a path in it");
    return SAVE_OK;
}

int ReadSaveFile(char const* path, PZL_DOC* out, std::string* why)
{
    std::string bytes;
    const int read = QOR::ReadRegularFile(LocalPath(path).c_str(), kMaxSaveBytes, &bytes);
    if (read != QOR::READ_OK) {
        *out = PZL_DOC();
        return Refuse(why, SAVE_ERR_READ, read == QOR::READ_TOO_LONG ? "is larger than any game" : "cannot be opened");
    }
    return ParseSave(bytes.data(), bytes.size(), out, why);
}

int CheckSaveFitsCut(const PZL_DOC& d, int cols, int rows, std::string* why)
{
    const int64_t count = static_cast<int64_t>(cols) * rows;
    const int64_t ring = 2 * (static_cast<int64_t>(cols) + rows - 2);
    // A board saved before it was cut (the piece-count preview) holds no pieces: it loads as
    // a fresh cut of its picture and options.
    if (d.Pieces.empty() && d.RegCg == 0 && count >= 1) return SAVE_OK;
    if (count < 1 || static_cast<int64_t>(d.Pieces.size()) != count)
        return Refuse(why, SAVE_ERR_PIECES, std::to_string(d.Pieces.size()) + " pieces where the cut makes " +
                                                std::to_string(count));
    if (d.RegF < 1 || d.RegF > count) return Refuse(why, SAVE_ERR_PIECES, "regF does not fit the piece count");
    if (d.RegBr < 1 || d.RegBr > ring) return Refuse(why, SAVE_ERR_PIECES, "regBr does not fit the border");
    if (d.RegFinishP < 0 || d.RegFinishP > count)
        return Refuse(why, SAVE_ERR_PIECES, "regFinishP does not fit the piece count");
    if (d.RegCg > count || d.Cstr > count) return Refuse(why, SAVE_ERR_PIECES, "more joins than pieces");
    return SAVE_OK;
}

int CheckSaveNames(const PZL_DOC& d, const std::vector<CATALOGUE_CATEGORY>& catalogue, char const* picturePack,
                   std::string* why)
{
    if (!d.ImgPkAdr.empty() && d.ImgPkAdr != (picturePack ? picturePack : ""))
        return Refuse(why, SAVE_ERR_NAME, "ImgPkAdr is not the picture pack");
    for (const CATALOGUE_CATEGORY& category : catalogue)
        for (const CATALOGUE_PICTURE& p : category)
            if (p.Image == d.ImgAdr && p.Thumb == d.ImgSmAdr) return SAVE_OK;
    return Refuse(why, SAVE_ERR_NAME, "the picture is not in the catalogue");
}

std::string NewSavePath(char const* folder, int maxSaves)
{
    const std::string base = folder ? folder : "";
    const int last = maxSaves - 1 > 1 ? maxSaves - 1 : 1;
    for (int i = 1; i < last; ++i) {
        std::string path = base + std::to_string(i) + ".pzl";
        if (!QOR::ifile.CheckFileExist(path.c_str())) return path;
    }
    return base + std::to_string(last) + ".pzl";
}

bool ReadSaveHeader(char const* path, SAVE_HEADER* out)
{
    PZL_DOC doc;
    std::string why;
    if (ReadSaveFile(path, &doc, &why) != SAVE_OK) {
        std::printf("Save %s is skipped: %s\n", path ? path : "", why.c_str());
        return false;
    }
    out->ImgAdr = doc.ImgAdr;
    out->ImgSmAdr = doc.ImgSmAdr;
    out->Rt = doc.Rt;
    out->Min = doc.Min;
    out->RegCg = doc.RegCg;
    return true;
}

} // namespace GAME
