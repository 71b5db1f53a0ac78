// Reading addons/toolbar.ini: a numbered line table, read whole.
#include "launcher/settings.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

namespace LAUNCHER {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the run of digits at pos; false when there is none or it does not fit an int.
bool ReadNumber(const std::string& line, size_t& pos, int& value)
{
    if (pos >= line.size() || !IsDigit(line[pos])) return false;
    long long v = 0;
    for (; pos < line.size() && IsDigit(line[pos]); ++pos) {
        v = v * 10 + (line[pos] - '0');
        if (v > INT_MAX) return false;
    }
    value = static_cast<int>(v);
    return true;
}

// At most max bytes of the line, cut before a UTF-8 sequence rather than inside one.
std::string Bounded(const std::string& line, size_t max)
{
    if (line.size() <= max) return line;
    size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return line.substr(0, end);
}

} // namespace

bool ParseNumbers(const std::string& line, int* out, int count)
{
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            while (pos < line.size() && !IsDigit(line[pos])) ++pos;
        if (!ReadNumber(line, pos, out[i])) return false;
    }
    return true;
}

bool ParsePoint(const std::string& line, TPoint& p)
{
    int v[2];
    if (!ParseNumbers(line, v, 2)) return false;
    p = {v[0], v[1]};
    return true;
}

bool ParseRect(const std::string& line, TRect& r)
{
    int v[4];
    if (!ParseNumbers(line, v, 4)) return false;
    r = {v[0], v[1], v[2], v[3]};
    return true;
}

std::vector<std::string> SplitLines(const std::string& text, size_t max_lines)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < text.size() && lines.size() < max_lines) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(Bounded(text.substr(pos, kMaxLineBytes + 1), kMaxLineBytes));
            break;
        }
        lines.push_back(Bounded(text.substr(pos, std::min(end - pos, kMaxLineBytes + 1)), kMaxLineBytes));
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

bool ReadSettings(const std::string& text, TOpt& opt, std::string& sidekick_param)
{
    const std::vector<std::string> lines = SplitLines(text, kSettingsLines);
    bool ok = true;
    auto text_line = [&](int n, std::string& field, size_t max = kMaxLineBytes) {
        if (n < static_cast<int>(lines.size())) field = Bounded(lines[n], max);
        else ok = false;
    };
    auto point_line = [&](int n, TPoint& field) {
        if (n >= static_cast<int>(lines.size()) || !ParsePoint(lines[n], field)) ok = false;
    };
    auto rect_line = [&](int n, TRect& field) {
        if (n >= static_cast<int>(lines.size()) || !ParseRect(lines[n], field)) ok = false;
    };
    text_line(0, opt.path_execute);
    text_line(1, opt.caption, kMaxCaptionBytes);
    text_line(2, opt.path_icon);
    point_line(3, opt.client_size);
    point_line(4, opt.cat_pos);
    point_line(5, opt.play_actv_pos);
    rect_line(6, opt.play_regeon);
    point_line(7, opt.chk1);
    point_line(8, opt.chk1_pos);
    text_line(9, opt.chk1_text, kMaxCaptionBytes);
    point_line(10, opt.chk2);
    point_line(11, opt.chk2_pos);
    text_line(12, opt.chk2_text, kMaxCaptionBytes);
    rect_line(13, opt.privacy_regeon);
    text_line(14, opt.privacy_url);
    rect_line(15, opt.eula_regeon);
    text_line(16, opt.eula_url);
    text_line(17, sidekick_param);
    text_line(19, opt.site_name, kMaxCaptionBytes);
    point_line(28, opt.play_dsbl_pos);
    return ok;
}

bool LoadSettingsFile(const std::string& path, TOpt& opt, std::string& sidekick_param)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The table's lines at their longest fit many times over; the rest of a huge file is
    // never read.
    std::string text(kMaxFileBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return false;
    text.resize(static_cast<size_t>(in.gcount()));
    return ReadSettings(text, opt, sidekick_param);
}

} // namespace LAUNCHER
