// OpenGL device of the renderer: one context, its textures and render targets, clears and
// read-back. The shader programs are in gl_programs.cpp, the drawing in gl_draw.cpp. Depends
// on SDL2 (context, swap) and libepoxy (GL functions).
#include "ST/platform/gl_device.h"
#include "ST/platform/gl_local.h"

#include <SDL_syswm.h>
#include <epoxy/glx.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace platform::gl {

namespace {

struct ContextTry {
    int major, minor;
    bool core;
    char const* glsl;
};

constexpr ContextTry kTries[] = {
    {3, 3, true, "#version 330 core\n"},
    {3, 2, true, "#version 150\n"},
    {3, 1, false, "#version 140\n"},
    {3, 0, false, "#version 130\n"},
};

} // namespace

State g;

int CreateContext(void* window)
{
    SDL_Window* w = static_cast<SDL_Window*>(window);
    for (int i = 0; i < 4 && !g.context; ++i) {
        const ContextTry& t = kTries[i];
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, t.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, t.minor);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, t.core ? SDL_GL_CONTEXT_PROFILE_CORE : 0);
        SDL_GLContext c = SDL_GL_CreateContext(w);
        if (!c) continue;
        SDL_GL_MakeCurrent(w, c);
        g.context = c;
        if (!BuildPrograms(t.glsl)) {
            DeletePrograms();
            SDL_GL_DeleteContext(c);
            g.context = nullptr;
            continue;
        }
        g.tryIndex = i + 1;
    }
    if (!g.context) return 0;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glGenBuffers(1, &g.clampVbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribIPointer(3, 1, GL_INT, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, slot)));
    glDisable(GL_DEPTH_TEST);
    // Nothing keeps depth: sprites at the near or far plane (or a rounding step past it) are
    // drawn, not cut, and software GL need not send them through its clipper.
    if (epoxy_gl_version() >= 32 || epoxy_has_gl_extension("GL_ARB_depth_clamp")) glEnable(GL_DEPTH_CLAMP);
    glDisable(GL_CULL_FACE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    if (g.tryIndex > 2) glEnable(0x8861);   // GL_POINT_SPRITE: needed before core profiles
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    SetupSamplers();
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    if (size > 0) g.maxTextureSize = size;
    g.haveClipControl = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    g.haveResetStatus = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_KHR_robustness");
    g.thread = std::this_thread::get_id();
    uint32_t white[64];
    for (uint32_t& p : white) p = 0xFFFFFFFFu;
    g.white = CreateTexture(8, 8, white);
    return g.tryIndex;
}

void DestroyContext()
{
    if (!g.context) return;
    glDeleteTextures(1, &g.white);
    if (g.readFramebuffer) glDeleteFramebuffers(1, &g.readFramebuffer);
    if (g.haveSamplers) glDeleteSamplers(6, g.samplers);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    glDeleteBuffers(1, &g.clampVbo);
    glDeleteVertexArrays(1, &g.vao);
    DeletePrograms();
    SDL_GL_DeleteContext(g.context);
    g = State();
}

bool OnContextThread() { return g.context != nullptr && g.thread == std::this_thread::get_id(); }
bool ContextLost()
{
    if (!g.context || !g.haveResetStatus) return false;
    return glGetGraphicsResetStatus() != GL_NO_ERROR;
}

int MaxAnisotropy() { return g.maxAniso; }

bool SetSwapInterval(int interval)
{
    return g.context && SDL_GL_SetSwapInterval(interval) == 0;
}

void Present(void* window)
{
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
}

namespace {

// The X display, when the context is GLX's and the display can present part of a window.
Display* SubBufferDisplay(SDL_Window* window)
{
    if (g.subBuffer == 0) {
        g.subBuffer = -1;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && glXGetCurrentDrawable() != 0 &&
            epoxy_has_glx_extension(info.info.x11.display, 0, "GLX_MESA_copy_sub_buffer")) {
            g.subBuffer = 1;
            g.xDisplay = info.info.x11.display;
        }
    }
    return g.subBuffer > 0 ? static_cast<Display*>(g.xDisplay) : nullptr;
}

} // namespace

namespace {

long long BoxArea(const Box& b) { return static_cast<long long>(b.w) * b.h; }

Box BoxAround(const Box& a, const Box& b)
{
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Each part presented is a round trip to the display server; a few more pixels copied in one
// part cost less than that.
std::vector<Box>& FewerParts(const Box* boxes, int count)
{
    constexpr long long kPartPixels = 32768;
    std::vector<Box>& b = g.presentParts;
    b.assign(boxes, boxes + count);
    while (b.size() > 1) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j) {
                const long long extra = BoxArea(BoxAround(b[i], b[j])) - BoxArea(b[i]) - BoxArea(b[j]);
                if (best < 0 || extra < best) {
                    best = extra;
                    bi = i;
                    bj = j;
                }
            }
        if (best > kPartPixels) break;
        b[bi] = BoxAround(b[bi], b[bj]);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return b;
}

// Presents the boxes of the back buffer, row 0 on top, on a display that presents parts.
void CopyBoxes(Display* x, int dw, int dh, const Box* boxes, int count)
{
    const GLXDrawable drawable = glXGetCurrentDrawable();
    for (int i = 0; i < count; ++i) {
        const Box& b = boxes[i];
        const int x0 = std::max(0, b.x), y0 = std::max(0, dh - b.y - b.h);
        const int x1 = std::min(dw, b.x + b.w), y1 = std::min(dh, dh - b.y);
        if (x1 > x0 && y1 > y0) glXCopySubBufferMESA(x, drawable, x0, y0, x1 - x0, y1 - y0);
    }
}

} // namespace

void PresentTarget(void* window, uint32_t framebuffer, int w, int h, const Box* boxes, int count)
{
    SDL_Window* win = static_cast<SDL_Window*>(window);
    int dw = w, dh = h;
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The framebuffer keeps its top row first, the back buffer its bottom row: turned over.
    Display* x = count > 0 ? SubBufferDisplay(win) : nullptr;
    if (x) {
        // NOTE: presenting the whole window costs as much as drawing it on a software
        // rasteriser's display; the pointer and its trail change a few tiles of it.
        const std::vector<Box>& parts = FewerParts(boxes, count);
        for (const Box& b : parts)
            glBlitFramebuffer(b.x, b.y, b.x + b.w, b.y + b.h, b.x, dh - b.y, b.x + b.w, dh - b.y - b.h,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        CopyBoxes(x, dw, dh, parts.data(), static_cast<int>(parts.size()));
    } else {
        glBlitFramebuffer(0, 0, w, h, 0, dh, w, dh - h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SDL_GL_SwapWindow(win);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
}

bool BackBufferKeepsFrame(void* window)
{
    // NOTE: without clip control the back buffer decides pixels on an edge the other way up
    // from a framebuffer, and a swap (needed for the vertical retrace) leaves it undefined.
    return g.context && g.haveClipControl && SDL_GL_GetSwapInterval() == 0 &&
           SubBufferDisplay(static_cast<SDL_Window*>(window)) != nullptr;
}

bool FitBackBuffer(void* window)
{
    SDL_Window* win = static_cast<SDL_Window*>(window);
    Display* x = SubBufferDisplay(win);
    if (!x) return false;
    // The size the display server gives the window now, which is what the driver takes.
    unsigned w = 0, h = 0;
    const GLXDrawable drawable = glXGetCurrentDrawable();
    glXQueryDrawable(x, drawable, GLX_WIDTH, &w);
    glXQueryDrawable(x, drawable, GLX_HEIGHT, &h);
    if (w == 0 || h == 0) return false;
    if (static_cast<int>(w) == g.backW && static_cast<int>(h) == g.backH) return false;
    g.backW = static_cast<int>(w);
    g.backH = static_cast<int>(h);
    // NOTE: the driver learns a window's new size only at a swap: copying part of a window
    // never asks, and would copy outside the old back buffer.
    SDL_GL_SwapWindow(win);
    return true;
}

void PresentBack(void* window, const Box* boxes, int count)
{
    SDL_Window* win = static_cast<SDL_Window*>(window);
    Display* x = SubBufferDisplay(win);
    if (!x || g.backW <= 0) {
        SDL_GL_SwapWindow(win);
        return;
    }
    const Box whole = {0, 0, g.backW, g.backH};
    if (count > 0) {
        const std::vector<Box>& parts = FewerParts(boxes, count);
        CopyBoxes(x, g.backW, g.backH, parts.data(), static_cast<int>(parts.size()));
    } else {
        CopyBoxes(x, g.backW, g.backH, &whole, 1);
    }
}

uint32_t CreateTexture(int w, int h, const uint32_t* pixels)
{
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ApplyTextureFilter(FILTER_POINT);
    // NOTE: the unsized internal format lets the driver store the texture in the layout of the
    // pixels handed over (BGRA bytes, 0xAARRGGBB words), so uploads are plain copies; a sized
    // GL_RGBA8 makes software drivers swizzle every pixel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
    return t;
}

void UpdateTexture(uint32_t texture, int w, int h, const uint32_t* pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

void DeleteTexture(uint32_t texture)
{
    GLuint t = texture;
    if (!t) return;
    g.atlases.erase(t);
    glDeleteTextures(1, &t);
}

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
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Coordinates never leave the cells: clamping keeps software GL on its fast path.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ApplyTextureFilter(FILTER_POINT);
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

uint32_t CreateTarget(int w, int h, uint32_t* texture)
{
    *texture = CreateTexture(w, h, nullptr);
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
    if (!ok) {
        glDeleteFramebuffers(1, &fb);
        DeleteTexture(*texture);
        *texture = 0;
        return 0;
    }
    return fb;
}

void DeleteTarget(uint32_t framebuffer, uint32_t texture)
{
    GLuint fb = framebuffer;
    if (fb == g.framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        g.framebuffer = 0;
    }
    if (fb) glDeleteFramebuffers(1, &fb);
    DeleteTexture(texture);
}

void BindTarget(void* window, uint32_t framebuffer, int w, int h)
{
    g.framebuffer = framebuffer;
    g.targetW = w > 0 ? w : 1;
    g.targetH = h > 0 ? h : 1;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    int dh = g.targetH;
    if (framebuffer == 0 && g.backH > 0) {
        // The back buffer as the driver last took it.
        dh = g.backH;
    } else if (framebuffer == 0 && window) {
        int dw = 0;
        SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window), &dw, &dh);
    }
    g.drawableH = dh;
    // The back buffer's top-left pixel is the window's top-left, whatever its height.
    glViewport(0, framebuffer ? 0 : dh - g.targetH, g.targetW, g.targetH);
    // Programs pick up the target's half pixel and flip when next used.
    g.targetGen += 1;
    // GL decides which pixels on an edge are drawn by its origin: right for framebuffers,
    // whose rows are stored top-down, upside down for the back buffer (its top row lost).
    // With the origin at the top the back buffer is drawn like a framebuffer, y flipped the
    // same way; the viewport stays where it is.
    if (g.haveClipControl) glClipControl(framebuffer ? GL_LOWER_LEFT : GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    // The sprite origin follows where rows are stored, not the clip origin.
    glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, framebuffer ? GL_LOWER_LEFT : GL_UPPER_LEFT);
}

void Clear(uint32_t argb)
{
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f,
                 ((argb >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearRect(int x, int y, int w, int h, uint32_t argb)
{
    if (w <= 0 || h <= 0) return;
    // Scissor boxes count rows from the bottom of the drawable; framebuffers keep row 0 on top.
    const int glY = g.framebuffer ? y : g.drawableH - (y + h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, glY, w, h);
    Clear(argb);
    glDisable(GL_SCISSOR_TEST);
}

void Scissor(int x, int y, int w, int h)
{
    const int glY = g.framebuffer ? y : g.drawableH - (y + h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, glY, w < 0 ? 0 : w, h < 0 ? 0 : h);
}

void NoScissor() { glDisable(GL_SCISSOR_TEST); }

bool ReadPixels(int x, int y, int w, int h, uint32_t* out)
{
    if (!g.context || w <= 0 || h <= 0) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.framebuffer);
    if (g.framebuffer == 0) glReadBuffer(GL_BACK);
    int glY = g.framebuffer ? y : g.drawableH - (y + h);
    glReadPixels(x, glY, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
    if (g.framebuffer == 0) {
        // The back buffer is stored bottom-up.
        std::vector<uint32_t> row(static_cast<size_t>(w));
        for (int r = 0; r < h / 2; ++r) {
            uint32_t* a = out + static_cast<size_t>(r) * w;
            uint32_t* b = out + static_cast<size_t>(h - 1 - r) * w;
            std::memcpy(row.data(), a, w * 4u);
            std::memcpy(a, b, w * 4u);
            std::memcpy(b, row.data(), w * 4u);
        }
    }
    return glGetError() == GL_NO_ERROR;
}

} // namespace platform::gl
