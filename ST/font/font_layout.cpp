// Reading the .fnt layout and the anchor offsets of a draw; no renderer involved.
#include "ST/font/font_local.h"

#include <pugixml.hpp>

namespace QOR {

namespace {
pugi::xml_node FirstElement(pugi::xml_node parent)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return n;
    return {};
}

FNT_GLYPH ReadGlyph(pugi::xml_node n)
{
    // A missing attribute reads 0.
    return FNT_GLYPH{n.attribute("id").as_int(),     n.attribute("x").as_int(),
                     n.attribute("y").as_int(),      n.attribute("width").as_int(),
                     n.attribute("height").as_int(), n.attribute("xoffset").as_int(),
                     n.attribute("yoffset").as_int()};
}

// Page coordinates and glyph sizes stay within the largest texture, offsets and the font
// size well below it, so no sum the font makes while drawing or measuring can overflow.
constexpr int kMaxPagePixels = 16384;
constexpr int kMaxFontSize = 4096;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool GlyphFits(FNT_GLYPH const& g)
{
    return Within(g.X, 0, kMaxPagePixels) && Within(g.Y, 0, kMaxPagePixels) && Within(g.Width, 0, kMaxPagePixels) &&
           Within(g.Height, 0, kMaxPagePixels) && Within(g.XOffset, -kMaxPagePixels, kMaxPagePixels) &&
           Within(g.YOffset, -kMaxPagePixels, kMaxPagePixels);
}
} // namespace

FNT_LAYOUT ReadFntLayout(char const* path)
{
    FNT_LAYOUT out;
    pugi::xml_document doc;
    // A damaged file leaves half a document behind: nothing of it is used.
    if (!path || !doc.load_file(path)) return out;
    out.Parsed = true;
    pugi::xml_node root = doc.document_element();

    // The size sits on the first child of the root whatever its name; in these files <info>.
    out.Size = FirstElement(root).attribute("size").as_int();
    out.PageFile = FirstElement(root.child("pages")).attribute("file").value();
    pugi::xml_node chars = root.child("chars");
    out.CountAttr = chars.attribute("count").as_int();

    pugi::xml_node first = FirstElement(chars);
    if (first) {
        out.Glyphs.push_back(ReadGlyph(first));
        for (pugi::xml_node n = first.next_sibling("char"); n; n = n.next_sibling("char"))
            out.Glyphs.push_back(ReadGlyph(n));
    }
    bool fits = Within(out.Size, -kMaxFontSize, kMaxFontSize);
    for (FNT_GLYPH const& g : out.Glyphs) fits = fits && GlyphFits(g);
    if (!fits) return FNT_LAYOUT{};
    return out;
}

void AlignOffset(int align, int len, int lineHeight, float sx, float sy, int* dx, int* dy)
{
    // NOTE: the right anchors subtract the unscaled length while the centre halves the scaled
    // one, and the right-top anchor lifts the text by trunc(sy); screens are laid out on that.
    int ox = 0, oy = 0;
    switch (align) {
    case 0:
        ox = static_cast<int>((len / 2) * sx);
        oy = static_cast<int>(lineHeight * 0.5f * sy);
        break;
    case 2:
        ox = len;
        oy = static_cast<int>(sy);
        break;
    case 4:
        ox = len;
        oy = static_cast<int>(lineHeight * sy);
        break;
    case 7:
        oy = static_cast<int>(lineHeight * 0.5f * sy);
        break;
    case 8:
        ox = len;
        oy = static_cast<int>(lineHeight * 0.5f * sy);
        break;
    default:
        break;
    }
    *dx = ox;
    *dy = oy;
}

} // namespace QOR
