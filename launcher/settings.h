// The launcher's settings: the record that addons/toolbar.ini fills line by line, and the
// readers of its number lines. Pure: works on strings, no window, no process.
#pragma once

#include <string>
#include <vector>

namespace LAUNCHER {

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Every field starts with the value the window was designed with, so a missing or short
// settings file still gives a usable window.
struct TOpt {
    std::string path_execute = "jigsaw";
    std::string caption = "Tovrina";
    std::string path_icon;
    TPoint client_size{478, 288};
    TPoint play_actv_pos{171, 204};
    TPoint play_dsbl_pos{171, 204};
    TRect play_regeon{171, 204, 310, 256};
    TPoint cat_pos{296, 0};
    // Hidden and unticked: without settings nothing offers to change the browser.
    TPoint chk1{0, 0};
    TPoint chk1_pos{20, 170};
    std::string chk1_text;
    TPoint chk2{0, 0};
    TPoint chk2_pos{20, 190};
    std::string chk2_text;
    TRect privacy_regeon{12, 357, 85, 374};
    std::string privacy_url;
    TRect eula_regeon{12, 271, 85, 288};
    std::string eula_url;
    std::string site_name;
};

// Longest line kept (paths, addresses, the sidekick's parameter); a longer one is cut.
constexpr size_t kMaxLineBytes = 4096;
// Longest caption, check-box text and site name: the window shows a few words of them, and
// the wrapping of a check-box text costs the square of its length.
constexpr size_t kMaxCaptionBytes = 256;
// Most of the settings file that is read.
constexpr size_t kMaxFileBytes = 1 << 20;

// Lines the settings file must have (0..28).
constexpr int kSettingsLines = 29;

// Reads count unsigned decimal numbers: the first starts at the line's first character, each
// further one is the next run of digits after a run of other characters. False when the line
// does not start with a digit, holds fewer numbers or a number does not fit an int.
bool ParseNumbers(const std::string& line, int* out, int count);
bool ParsePoint(const std::string& line, TPoint& p);
bool ParseRect(const std::string& line, TRect& r);

// Splits text into lines at LF, CRLF or a lone CR; a last line without an end counts, an
// end at the very end adds no empty line. A UTF-8 byte order mark in front is dropped. Stops
// after max_lines lines (the rest of a huge file is never copied); each line is cut to at
// most kMaxLineBytes, before a UTF-8 sequence rather than inside one.
std::vector<std::string> SplitLines(const std::string& text, size_t max_lines);

// Fills opt and sidekick_param from the lines of the settings file. Lines that are missing
// or do not read leave their fields at the defaults; false when any line was missing or bad.
bool ReadSettings(const std::string& text, TOpt& opt, std::string& sidekick_param);

// ReadSettings on a whole file; false (everything at the defaults) when it cannot be read.
bool LoadSettingsFile(const std::string& path, TOpt& opt, std::string& sidekick_param);

} // namespace LAUNCHER
