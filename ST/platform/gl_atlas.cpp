// The renderer's atlases: textures made together as a set share one GL texture, as whole
// cells in a grid or, where the caller knows where each can have ink, only those windows
// packed on shelves; and reading a texture or a cell back.
#include "ST/platform/gl_device.h"
#include "ST/platform/gl_local.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::gl {

namespace {

// Columns for n cells of cw x ch texels within the size limit: the fewest cells left over
// (software GL clears and keeps every texel), then the squarest; 0 when they do not fit.
int AtlasColumns(int cw, int ch, int n, int limit)
{
    if (cw > limit || ch > limit || n <= 0) return 0;
    int best = 0;
    long long bestWaste = 0, bestSkew = 0;
    for (int cols = 1; cols <= std::min(n, limit / cw); ++cols) {
        const long long rows = (n + cols - 1) / cols;
        if (rows * ch > limit) continue;
        const long long waste = cols * rows - n, skew = std::llabs(static_cast<long long>(cols) * cw - rows * ch);
        if (best == 0 || waste < bestWaste || (waste == bestWaste && skew < bestSkew)) {
            best = cols;
            bestWaste = waste;
            bestSkew = skew;
        }
    }
    return best;
}

} // namespace

namespace {

// Transparent texels kept around a window. A point sample within kAtlasInset of its edge
// reads as transparent, which it is on a cell of its own; a sample further in, point or
// linear, reads no neighbour's texels, whatever the rounding of its coordinate. A window
// that reaches the edge of its cell has the border of a whole cell on that side instead.
constexpr int kRim = 2 * kAtlasInset;

// Whole cells in a grid, each inside its border; false when they do not fit.
bool LayWholeCells(Atlas& a, int cells)
{
    a.windows.clear();
    a.cols = AtlasColumns(a.w + 2, a.h + 2, cells, g.maxTextureSize);
    if (a.cols <= 0) return false;
    a.width = a.cols * (a.w + 2);
    a.height = (cells + a.cols - 1) / a.cols * (a.h + 2);
    return true;
}

// The windows (with their rim) on shelves of an atlas width wide, tallest first; the height
// they take, or more than the limit when they do not fit.
long long PackShelves(std::vector<AtlasWindow>& win, const std::vector<int>& order, int width)
{
    long long y = 0;
    int x = 0, shelf = 0;
    for (int i : order) {
        AtlasWindow& o = win[static_cast<size_t>(i)];
        const int ww = o.x1 - o.x0, wh = o.y1 - o.y0;
        if (ww > width) return 1LL << 40;
        if (x + ww > width) {
            y += shelf;
            x = 0;
            shelf = 0;
        }
        if (shelf == 0) shelf = wh;
        o.ax = x;
        o.ay = static_cast<int>(std::min<long long>(y, 1 << 30));
        x += ww;
    }
    return y + shelf;
}

// Only the cells' windows, packed, where they fit and take less room than whole cells.
bool LayWindows(Atlas& a, int cells, const int* windows)
{
    std::vector<AtlasWindow> win(static_cast<size_t>(cells));
    long long area = 0;
    int widest = 1;
    for (int i = 0; i < cells; ++i) {
        const int* b = windows + 4 * static_cast<size_t>(i);
        AtlasWindow& o = win[static_cast<size_t>(i)];
        if (b[2] > b[0] && b[3] > b[1]) o = {0, 0, b[0] - kRim, b[1] - kRim, b[2] + kRim, b[3] + kRim};
        else o = {0, 0, a.w / 2 - kRim, a.h / 2 - kRim, a.w / 2 + kRim, a.h / 2 + kRim};
        // A window that reaches the cell's edge stops there, with the border a whole cell has.
        o.x0 = std::max(o.x0, -1);
        o.y0 = std::max(o.y0, -1);
        o.x1 = std::min(o.x1, a.w + 1);
        o.y1 = std::min(o.y1, a.h + 1);
        area += static_cast<long long>(o.x1 - o.x0) * (o.y1 - o.y0);
        widest = std::max(widest, o.x1 - o.x0);
    }
    std::vector<int> order(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
        return win[static_cast<size_t>(p)].y1 - win[static_cast<size_t>(p)].y0 >
               win[static_cast<size_t>(q)].y1 - win[static_cast<size_t>(q)].y0;
    });
    const long long whole = static_cast<long long>(a.width) * a.height;
    int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.05)));
    width = std::min(std::max(width, widest), g.maxTextureSize);
    long long height = PackShelves(win, order, width);
    if (height > g.maxTextureSize) {
        width = g.maxTextureSize;
        height = PackShelves(win, order, width);
    }
    if (height > g.maxTextureSize || static_cast<long long>(width) * height >= whole) return false;
    a.windows = std::move(win);
    a.width = width;
    a.height = static_cast<int>(height);
    return true;
}

// Storage of the atlas's size for the bound texture; false when the driver refuses it.
bool AllocateAtlas(const Atlas& a)
{
    while (glGetError() != GL_NO_ERROR) {}
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, a.width, a.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    return glGetError() == GL_NO_ERROR;
}

// One whole cell with its border: each border texel repeats the opposite edge. The pixels go
// straight from the caller's rows; only the two border columns are gathered.
void UploadWholeCell(const Atlas& a, int cell, const uint32_t* pixels)
{
    const int w = a.w, h = a.h, cw = w + 2, ch = h + 2;
    const int x0 = cell % a.cols * cw, y0 = cell / a.cols * ch;
    if (y0 + ch > a.height) return;
    const GLenum f = GL_BGRA, type = GL_UNSIGNED_INT_8_8_8_8_REV;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0 + 1, y0 + 1, w, h, f, type, pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0 + 1, y0, w, 1, f, type, pixels + static_cast<size_t>(h - 1) * w);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x0 + 1, y0 + h + 1, w, 1, f, type, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    std::vector<uint32_t>& column = g.framed;
    column.resize(static_cast<size_t>(ch));
    for (int side = 0; side < 2; ++side) {
        const int sx = side == 0 ? w - 1 : 0;
        for (int y = 0; y < ch; ++y) column[y] = pixels[static_cast<size_t>((y + h - 1) % h) * w + sx];
        glTexSubImage2D(GL_TEXTURE_2D, 0, side == 0 ? x0 : x0 + cw - 1, y0, 1, ch, f, type, column.data());
    }
}

// Reads the bound read framebuffer's w x h texels at (x, y) into rows of `row` pixels.
void ReadInto(int x, int y, int w, int h, int row, uint32_t* out)
{
    glPixelStorei(GL_PACK_ROW_LENGTH, row);
    glReadPixels(x, y, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

// The atlas's texture as the read framebuffer (the bound one comes back with EndRead).
bool BeginRead(GLuint texture)
{
    if (!g.readFramebuffer) glGenFramebuffers(1, &g.readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void EndRead()
{
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.framebuffer);
}

} // namespace

// Each cell's window is written into its whole cell with zeros around, so that nothing
// written before is lost.
bool AtlasToWholeCells(GLuint texture, Atlas& a)
{
    if (a.windows.empty()) return false;
    const int cells = static_cast<int>(a.windows.size());
    std::vector<uint32_t> old(static_cast<size_t>(a.width) * a.height);
    const bool read = BeginRead(texture);
    if (read) ReadInto(0, 0, a.width, a.height, a.width, old.data());
    EndRead();
    if (!read) return false;
    Atlas whole = a;
    if (!LayWholeCells(whole, cells)) return false;
    glBindTexture(GL_TEXTURE_2D, texture);
    if (!AllocateAtlas(whole)) return false;
    std::vector<uint32_t> cell(static_cast<size_t>(a.w) * a.h);
    for (int i = 0; i < cells; ++i) {
        const AtlasWindow& o = a.windows[static_cast<size_t>(i)];
        std::fill(cell.begin(), cell.end(), 0u);
        const int cx0 = std::max(o.x0, 0), cx1 = std::min(o.x1, a.w);
        for (int y = std::max(o.y0, 0); y < std::min(o.y1, a.h); ++y)
            std::copy_n(old.data() + static_cast<size_t>(o.ay + y - o.y0) * a.width + o.ax + cx0 - o.x0, cx1 - cx0,
                        cell.data() + static_cast<size_t>(y) * a.w + cx0);
        UploadWholeCell(whole, i, cell.data());
    }
    a = std::move(whole);
    return true;
}

uint32_t CreateAtlas(int w, int h, int cells, const int* windows)
{
    if (w <= 0 || h <= 0) return 0;
    Atlas a;
    a.w = w;
    a.h = h;
    if (!LayWholeCells(a, cells)) return 0;
    if (windows && !LayWindows(a, cells, windows)) a.windows.clear();
    // Coordinates never leave the cells: clamping keeps software GL on its fast path.
    const GLuint t = NewTexture(GL_CLAMP_TO_EDGE);
    if (!AllocateAtlas(a)) {
        glDeleteTextures(1, &t);
        return 0;
    }
    g.atlases[t] = std::move(a);
    return t;
}

void UpdateAtlasCell(uint32_t texture, int cell, int w, int h, const uint32_t* pixels, const int* ink)
{
    auto it = g.atlases.find(texture);
    if (it == g.atlases.end() || cell < 0 || !pixels) return;
    Atlas& a = it->second;
    if (w != a.w || h != a.h) return;
    if (!a.windows.empty()) {
        if (cell >= static_cast<int>(a.windows.size())) return;
        const AtlasWindow& o = a.windows[static_cast<size_t>(cell)];
        // A side at the cell's edge has a border, not a rim.
        const bool inside = ink && (ink[2] <= ink[0] || ink[3] <= ink[1] ||
                                    ((o.x0 < 0 || ink[0] >= o.x0 + kRim) && (o.y0 < 0 || ink[1] >= o.y0 + kRim) &&
                                     (o.x1 > w || ink[2] <= o.x1 - kRim) && (o.y1 > h || ink[3] <= o.y1 - kRim)));
        if (inside) {
            glBindTexture(GL_TEXTURE_2D, texture);
            const int ww = o.x1 - o.x0, wh = o.y1 - o.y0;
            if (o.x0 >= 0 && o.y0 >= 0 && o.x1 <= w && o.y1 <= h) {
                glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
                glTexSubImage2D(GL_TEXTURE_2D, 0, o.ax, o.ay, ww, wh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                                pixels + static_cast<size_t>(o.y0) * w + o.x0);
                glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                return;
            }
            // Border texels repeat the opposite edge, as a cell of its own that repeats reads.
            std::vector<uint32_t>& framed = g.framed;
            framed.resize(static_cast<size_t>(ww) * wh);
            for (int y = 0; y < wh; ++y) {
                const int sy = (o.y0 + y + h) % h;
                for (int x = 0; x < ww; ++x)
                    framed[static_cast<size_t>(y) * ww + x] = pixels[static_cast<size_t>(sy) * w + (o.x0 + x + w) % w];
            }
            glTexSubImage2D(GL_TEXTURE_2D, 0, o.ax, o.ay, ww, wh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, framed.data());
            return;
        }
        // A cell whose pixels reach past its window (or are not known to keep to it).
        std::fprintf(stderr, "atlas: a cell's pixels reach past its window; whole cells are kept\n");
        if (!AtlasToWholeCells(texture, a)) return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    UploadWholeCell(a, cell, pixels);
}

int MaxAtlasCells(int w, int h)
{
    const long long cols = g.maxTextureSize / (w + 2), rows = g.maxTextureSize / (h + 2);
    return static_cast<int>(std::min<long long>(cols * rows, 1 << 20));
}

bool ReadTexture(uint32_t texture, int cell, int w, int h, uint32_t* out)
{
    if (!g.context || !texture || w <= 0 || h <= 0) return false;
    int x = 0, y = 0, rw = w, rh = h;
    uint32_t* into = out;
    if (cell >= 0) {
        auto it = g.atlases.find(texture);
        if (it == g.atlases.end() || it->second.w != w || it->second.h != h) return false;
        const Atlas& a = it->second;
        if (!a.windows.empty()) {
            if (cell >= static_cast<int>(a.windows.size())) return false;
            // Outside its window a cell is transparent.
            const AtlasWindow& o = a.windows[static_cast<size_t>(cell)];
            std::fill(out, out + static_cast<size_t>(w) * h, 0u);
            // Its texels in the cell, borders left out.
            const int cx0 = std::max(o.x0, 0), cy0 = std::max(o.y0, 0);
            x = o.ax + cx0 - o.x0;
            y = o.ay + cy0 - o.y0;
            rw = std::min(o.x1, w) - cx0;
            rh = std::min(o.y1, h) - cy0;
            into = out + static_cast<size_t>(cy0) * w + cx0;
        } else {
            x = cell % a.cols * (w + 2) + 1;
            y = cell / a.cols * (h + 2) + 1;
            if (y + h + 1 > a.height) return false;
        }
    }
    bool ok = BeginRead(texture);
    // Framebuffer rows are texture rows: row 0 is the first row uploaded, the top.
    if (ok) ReadInto(x, y, rw, rh, w, into);
    EndRead();
    return ok && glGetError() == GL_NO_ERROR;
}

} // namespace platform::gl
