// OpenGL device of the renderer: one context, its textures and render targets, clears and
// read-back. The atlases are in gl_atlas.cpp, the shader programs in gl_programs.cpp, the
// drawing in gl_draw.cpp. Depends
// on SDL2 (context, swap) and libepoxy (GL functions).
#include "ST/platform/gl_device.h"
#include "ST/platform/gl_local.h"

#include <SDL_syswm.h>
#include <epoxy/glx.h>

#include <algorithm>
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
        for (int i = 0; i < count; ++i) {
            const Box& b = boxes[i];
            glBlitFramebuffer(b.x, b.y, b.x + b.w, b.y + b.h, b.x, dh - b.y, b.x + b.w, dh - b.y - b.h,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        CopyBoxes(x, dw, dh, boxes, count);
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
    if (count > 0) CopyBoxes(x, g.backW, g.backH, boxes, count);
    else CopyBoxes(x, g.backW, g.backH, &whole, 1);
}

GLuint NewTexture(GLint wrap)
{
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    ApplyTextureFilter(FILTER_POINT);
    return t;
}

uint32_t CreateTexture(int w, int h, const uint32_t* pixels)
{
    const GLuint t = NewTexture(GL_REPEAT);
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
