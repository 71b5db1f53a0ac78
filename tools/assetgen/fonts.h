// Bitmap fonts in the XML .fnt layout the game's font loader reads: every glyph rasterised
// with FreeType into one page picture, light on transparent so that the font colour tints it.
// Each glyph cell is the line height tall (y offset 0) and as wide as the pen advance plus the
// padding that the font's negative letter spacing takes back, so that text advances by
// exactly the glyph's own advance. Depends on FreeType and paint.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct FontSpec {
    std::string fntName;   // e.g. "Font_big.fnt"
    std::string pageName;  // e.g. "Font_big.png"
    std::string ttf;       // path of the outline font
    int lineHeight;        // pixels; written as the size
    int pad;               // pixels each cell is wider than the advance (minus the spacing)
    int outline;           // radius of the soft dark shadow in pixels, 0 for none
    bool gold;             // a warm light fill instead of white
    int pageWidth;
};

struct FontFiles {
    std::vector<uint8_t> fnt;
    std::vector<uint8_t> page;
};

// Fails (false, reason in *error) when the outline font is missing or lacks a character.
bool MakeFont(const FontSpec& spec, const std::vector<char16_t>& chars, FontFiles* out, std::string* error);

// The characters every font holds: printable ASCII, tab, the Russian alphabet with Ё and ё,
// and the punctuation that texts use (№, dashes, quotes, ellipsis), plus `extra`.
std::vector<char16_t> FontCharset(const std::u16string& extra);

// UTF-8 to UTF-16 code units (the font loader looks up 16-bit units).
std::u16string Utf16(const std::string& utf8);

} // namespace assetgen
