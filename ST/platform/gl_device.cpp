// OpenGL device of the renderer: one context, a small shader in a few variants, one streaming
// vertex buffer, sampler objects for the global filter state, and the scene framebuffer. Depends on SDL2 (context, swap) and libepoxy (GL functions).
#include "ST/platform/gl_device.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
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

// Shader variants, chosen by #define lines: MULTI (several textures, picked per vertex),
// ADD (colour = texture + diffuse), POINT (texture coordinates from the point sprite), ARRAY
// (one texture array, the layer picked per vertex: no branch per pixel).
char const* const kVertexShader = R"(
uniform mat4 uMvp;
uniform vec2 uHalfPixel;
uniform float uFlip;
uniform float uPointSize;
in vec3 aPos;
in vec4 aColor;
in vec2 aUv;
in int aSlot;
out vec4 vColor;
out vec2 vUv;
flat out int vSlot;
void main()
{
    vec4 c = uMvp * vec4(aPos, 1.0);
    // Pixel centres on integer coordinates, y down, Direct3D depth range.
    c.xy += uHalfPixel * c.w;
    c.y *= uFlip;
    c.z = 2.0 * c.z - c.w;
    gl_Position = c;
    gl_PointSize = uPointSize;
    vColor = aColor.zyxw;
    vUv = aUv;
    vSlot = aSlot;
}
)";

char const* const kFragmentShader = R"(
#if ARRAY
uniform sampler2DArray uArr;
#elif MULTI
uniform sampler2D uTex[TEXTURES];
#else
uniform sampler2D uTex[1];
#endif
in vec4 vColor;
in vec2 vUv;
flat in int vSlot;
out vec4 oColor;
vec4 Fetch(vec2 uv)
{
#if ARRAY && POINT
    return texture(uArr, vec3(gl_PointCoord, float(vSlot)));
#elif ARRAY
    return texture(uArr, vec3(uv, float(vSlot)));
#elif MULTI
    // Derivatives are taken outside the branch, where every pixel of a block runs.
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    // Sampler arrays take constant indices only, hence one case per slot.
    switch (vSlot) {
    CASES
    }
#elif POINT
    return texture(uTex[0], gl_PointCoord);
#else
    return texture(uTex[0], uv);
#endif
}
void main()
{
    vec4 t = Fetch(vUv);
#if ADD
    oColor = vec4(min(t.rgb + vColor.rgb, vec3(1.0)), t.a * vColor.a);
#else
    oColor = t * vColor;
#endif
}
)";


struct Program {
    GLuint id = 0;
    GLint uMvp = -1, uHalfPixel = -1, uFlip = -1, uPointSize = -1;
    unsigned targetGen = 0;   // target uniforms last uploaded for this generation
};

// Variants: bit 0 ADD, bit 1 MULTI, bit 2 POINT, bit 3 ARRAY.
constexpr int kVariants = 16;

struct State {
    SDL_GLContext context = nullptr;
    int tryIndex = 0;
    Program programs[kVariants];
    GLuint vao = 0, vbo = 0, ibo = 0, white = 0;
    std::vector<uint32_t> indices;
    GLuint samplers[3] = {0, 0, 0};
    bool haveSamplers = false;
    int maxAniso = 1;
    int maxLayers = 256;
    // The driver can put the window origin at the top (clip control): the back buffer then
    // follows the same rules for pixels on an edge as framebuffers do.
    bool haveClipControl = false;
    // The driver can tell whether the context was lost.
    bool haveResetStatus = false;
    std::thread::id thread;
    GLuint readFramebuffer = 0;
    size_t vboBytes = 0, iboBytes = 0;
    // Bound target.
    GLuint framebuffer = 0;
    int targetW = 1, targetH = 1, drawableH = 1;
    unsigned targetGen = 1;
    std::string renderer;
};

State g;

GLuint Compile(GLenum kind, char const* version, char const* defines, char const* body)
{
    GLuint s = glCreateShader(kind);
    char const* parts[] = {version, defines, body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "shader: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool BuildProgram(Program& p, char const* version, int variant)
{
    std::string defines = "#define ADD " + std::to_string(variant & 1) + "\n#define MULTI " +
                          std::to_string((variant >> 1) & 1) + "\n#define POINT " + std::to_string((variant >> 2) & 1) +
                          "\n#define ARRAY " + std::to_string((variant >> 3) & 1) + "\n#define TEXTURES " +
                          std::to_string(kMaxTextures) + "\n#define CASES";
    for (int i = 0; i < kMaxTextures; ++i) {
        defines += i + 1 < kMaxTextures ? " case " + std::to_string(i) + ":" : " default:";
        defines += " return textureGrad(uTex[" + std::to_string(i) + "], uv, dx, dy);";
    }
    defines += "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, version, defines.c_str(), kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, version, defines.c_str(), kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glBindAttribLocation(p.id, 0, "aPos");
    glBindAttribLocation(p.id, 1, "aColor");
    glBindAttribLocation(p.id, 2, "aUv");
    glBindAttribLocation(p.id, 3, "aSlot");
    glBindFragDataLocation(p.id, 0, "oColor");
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) return false;
    glUseProgram(p.id);
    p.uMvp = glGetUniformLocation(p.id, "uMvp");
    p.uHalfPixel = glGetUniformLocation(p.id, "uHalfPixel");
    p.uFlip = glGetUniformLocation(p.id, "uFlip");
    p.uPointSize = glGetUniformLocation(p.id, "uPointSize");
    GLint units[kMaxTextures];
    for (int i = 0; i < kMaxTextures; ++i) units[i] = i;
    if (variant & 8) glUniform1i(glGetUniformLocation(p.id, "uArr"), 0);
    else glUniform1iv(glGetUniformLocation(p.id, "uTex"), (variant & 2) ? kMaxTextures : 1, units);
    return true;
}

bool BuildPrograms(char const* version)
{
    for (int v = 0; v < kVariants; ++v) {
        // Points and arrays use one texture only.
        if ((v & 6) == 6 || (v & 10) == 10) continue;
        if (!BuildProgram(g.programs[v], version, v)) return false;
    }
    return true;
}

void DeletePrograms()
{
    for (Program& p : g.programs) {
        if (p.id) glDeleteProgram(p.id);
        p = Program();
    }
}

void SetupSamplers()
{
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")) {
        GLfloat m = 1;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &m);
        g.maxAniso = m < 1 ? 1 : static_cast<int>(m);
    }
    g.haveSamplers = epoxy_gl_version() >= 33 || epoxy_has_gl_extension("GL_ARB_sampler_objects");
    if (!g.haveSamplers) return;
    glGenSamplers(3, g.samplers);
    for (int i = 0; i < 3; ++i) {
        GLuint s = g.samplers[i];
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_REPEAT);
        GLint f = i == FILTER_POINT ? GL_NEAREST : GL_LINEAR;
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, f);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, f);
        if (i == FILTER_ANISOTROPIC && g.maxAniso > 1)
            glSamplerParameterf(s, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(g.maxAniso));
    }
}

// Without sampler objects the filter is written into the texture itself.
void ApplyTextureFilter(int filter, GLenum target = GL_TEXTURE_2D)
{
    GLint f = filter == FILTER_POINT ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, f);
}

// Clip y is turned over when the raster origin is the top row: framebuffers (stored top-down)
// and the back buffer under a top-left clip origin.
bool FlipY() { return g.framebuffer != 0 || g.haveClipControl; }

void ApplyBlend(int mode)
{
    switch (mode) {
    case 1: case 4:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case 2: case 3: case 5:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    default:
        glDisable(GL_BLEND);
        break;
    }
}

} // namespace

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
    char const* r = reinterpret_cast<char const*>(glGetString(GL_RENDERER));
    g.renderer = r ? r : "";
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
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
    glDisable(GL_CULL_FACE);
    glEnable(GL_PROGRAM_POINT_SIZE);
    if (g.tryIndex > 2) glEnable(0x8861);   // GL_POINT_SPRITE: needed before core profiles
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    SetupSamplers();
    GLint layers = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &layers);
    if (layers > 0) g.maxLayers = layers;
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
    if (g.haveSamplers) glDeleteSamplers(3, g.samplers);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    glDeleteVertexArrays(1, &g.vao);
    DeletePrograms();
    SDL_GL_DeleteContext(g.context);
    g = State();
}

bool HasContext() { return g.context != nullptr; }
bool OnContextThread() { return g.context != nullptr && g.thread == std::this_thread::get_id(); }
bool ContextLost()
{
    if (!g.context || !g.haveResetStatus) return false;
    return glGetGraphicsResetStatus() != GL_NO_ERROR;
}

char const* RendererName() { return g.renderer.c_str(); }
int MaxAnisotropy() { return g.maxAniso; }

bool SetSwapInterval(int interval)
{
    return g.context && SDL_GL_SetSwapInterval(interval) == 0;
}

void Present(void* window)
{
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window));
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
    if (t) glDeleteTextures(1, &t);
}

uint32_t CreateTextureArray(int w, int h, int layers)
{
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D_ARRAY, t);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    ApplyTextureFilter(FILTER_POINT, GL_TEXTURE_2D_ARRAY);
    while (glGetError() != GL_NO_ERROR) {}
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA, w, h, layers, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t);
        return 0;
    }
    return t;
}

void UpdateTextureLayer(uint32_t texture, int layer, int w, int h, const uint32_t* pixels)
{
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, w, h, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

int MaxTextureLayers() { return g.maxLayers; }

bool ReadTexture(uint32_t texture, int layer, int w, int h, uint32_t* out)
{
    if (!g.context || !texture || w <= 0 || h <= 0) return false;
    if (!g.readFramebuffer) glGenFramebuffers(1, &g.readFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.readFramebuffer);
    if (layer < 0) glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, layer);
    bool ok = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Framebuffer rows are texture rows: row 0 is the first row uploaded, the top.
    if (ok) glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, out);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.framebuffer);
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
    if (framebuffer == 0 && window) {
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

namespace {

void DrawBatch(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices);

// Lines go out as thin quads in target pixels, so that every driver lights the pixels of the
// one-pixel (diamond-exit) rule, pixel centres on integers: across its major axis a line
// covers the pixel whose centre lies within half a pixel of it; along it both ends move back
// half a pixel, so a pixel is lit when the line leaves its centre's diamond: the pixel where
// a line starts is lit, the one where it ends is not. (Software GL lights the start pixel
// only when the line starts before its centre.)
struct LineWork {
    std::vector<Vertex> verts;
    std::vector<DrawCmd> cmds;
    std::vector<float> matrices;
} lw;

void LineQuad(const Vertex& a, const Vertex& b, const float* m, Vertex* out)
{
    float p[2][2];
    const Vertex* ends[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        const Vertex& v = *ends[i];
        float c[4];
        for (int k = 0; k < 4; ++k) c[k] = v.x * m[k] + v.y * m[4 + k] + v.z * m[8 + k] + m[12 + k];
        if (c[3] <= 0) c[3] = 1e-6f;
        p[i][0] = (c[0] / c[3] + 1) * 0.5f * g.targetW;
        p[i][1] = (1 - c[1] / c[3]) * 0.5f * g.targetH;
    }
    float dx = p[1][0] - p[0][0], dy = p[1][1] - p[0][1];
    int major = std::fabs(dx) >= std::fabs(dy) ? 0 : 1;
    float d = major == 0 ? dx : dy;
    float back[2] = {0, 0}, side[2] = {0, 0};
    if (d != 0) {
        float step = d > 0 ? -0.5f : 0.5f;
        back[major] = step;
        back[1 - major] = step * (major == 0 ? dy : dx) / d;
    }
    side[1 - major] = 0.5f;
    const float sign[4] = {-1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = i < 2 ? a : b;
        const float* e = p[i < 2 ? 0 : 1];
        // A line of no length lights nothing.
        float s = d != 0 ? sign[i] : 0;
        out[i] = Vertex{e[0] + back[0] + s * side[0], e[1] + back[1] + s * side[1], 0.5f, v.color, v.u, v.v, v.slot};
    }
}

} // namespace

void Draw(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices)
{
    if (vertexCount <= 0 || cmdCount <= 0) return;
    int matrixCount = 0;
    bool lines = false;
    for (int i = 0; i < cmdCount; ++i) {
        if (cmds[i].matrix + 1 > matrixCount) matrixCount = cmds[i].matrix + 1;
        lines = lines || cmds[i].prim == PRIM_LINES;
    }
    if (!lines) {
        DrawBatch(vertices, vertexCount, cmds, cmdCount, matrices);
        return;
    }
    lw.verts.assign(vertices, vertices + vertexCount);
    lw.cmds.assign(cmds, cmds + cmdCount);
    lw.matrices.assign(matrices, matrices + 16 * matrixCount);
    // Target pixels (centres on integers, y down) to clip space, as a row-vector matrix.
    const float pixel[16] = {2.0f / g.targetW, 0, 0, 0, 0, -2.0f / g.targetH, 0, 0, 0, 0, 1, 0, -1, 1, 0, 1};
    lw.matrices.insert(lw.matrices.end(), pixel, pixel + 16);
    for (DrawCmd& c : lw.cmds) {
        if (c.prim != PRIM_LINES) continue;
        const float* m = matrices + 16 * c.matrix;
        int first = static_cast<int>(lw.verts.size());
        for (int v = c.first; v + 1 < c.first + c.count; v += 2) {
            Vertex q[4];
            LineQuad(vertices[v], vertices[v + 1], m, q);
            lw.verts.insert(lw.verts.end(), q, q + 4);
        }
        c.prim = PRIM_QUADS;
        c.first = first;
        c.count = static_cast<int>(lw.verts.size()) - first;
        c.matrix = matrixCount;
    }
    DrawBatch(lw.verts.data(), static_cast<int>(lw.verts.size()), lw.cmds.data(), static_cast<int>(lw.cmds.size()),
              lw.matrices.data());
}

namespace {

void DrawBatch(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices)
{
    size_t bytes = static_cast<size_t>(vertexCount) * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // A fresh store each time lets the driver keep drawing from the old one.
    if (bytes > g.vboBytes) g.vboBytes = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vboBytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices);
    // Quads share corners: six indices, four vertices each.
    g.indices.clear();
    for (int i = 0; i < cmdCount; ++i) {
        if (cmds[i].prim != PRIM_QUADS) continue;
        for (uint32_t v = static_cast<uint32_t>(cmds[i].first), end = v + static_cast<uint32_t>(cmds[i].count); v < end;
             v += 4) {
            const uint32_t q[6] = {v, v + 2, v + 1, v, v + 3, v + 2};
            g.indices.insert(g.indices.end(), q, q + 6);
        }
    }
    if (!g.indices.empty()) {
        size_t ib = g.indices.size() * sizeof(uint32_t);
        if (ib > g.iboBytes) g.iboBytes = ib * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.iboBytes), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), g.indices.data());
    }
    size_t indexAt = 0;

    int blend = -1, filter = -1, variant = -1;
    int matrixOf[kVariants];
    float sizeOf[kVariants];
    for (int v = 0; v < kVariants; ++v) {
        matrixOf[v] = -1;
        sizeOf[v] = -1;
    }
    GLuint bound[kMaxTextures];
    for (GLuint& b : bound) b = ~0u;
    GLuint boundArray = ~0u;
    for (int i = 0; i < cmdCount; ++i) {
        const DrawCmd& c = cmds[i];
        int v = (c.blend == 3 ? 1 : 0) | (c.prim == PRIM_POINTS ? 4 : (c.textureCount > 1 ? 2 : 0)) |
                (c.layered ? 8 : 0);
        Program& p = g.programs[v];
        if (v != variant) {
            glUseProgram(p.id);
            variant = v;
            if (p.targetGen != g.targetGen) {
                glUniform2f(p.uHalfPixel, 1.0f / g.targetW, -1.0f / g.targetH);
                // Framebuffers keep row 0 on top so their texture reads top-down.
                glUniform1f(p.uFlip, FlipY() ? -1.0f : 1.0f);
                p.targetGen = g.targetGen;
            }
        }
        bool filterChanged = c.filter != filter;
        if (filterChanged && g.haveSamplers) {
            for (int u = 0; u < kMaxTextures; ++u) glBindSampler(u, g.samplers[c.filter]);
        }
        filter = c.filter;
        if (c.layered) {
            if (c.textures[0] != boundArray || (filterChanged && !g.haveSamplers)) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D_ARRAY, c.textures[0]);
                if (!g.haveSamplers) ApplyTextureFilter(c.filter, GL_TEXTURE_2D_ARRAY);
                boundArray = c.textures[0];
            }
        }
        for (int u = 0; u < (c.layered ? 0 : c.textureCount); ++u) {
            GLuint t = c.textures[u] ? c.textures[u] : g.white;
            if (t == bound[u] && !(filterChanged && !g.haveSamplers)) continue;
            glActiveTexture(GL_TEXTURE0 + u);
            glBindTexture(GL_TEXTURE_2D, t);
            if (!g.haveSamplers) ApplyTextureFilter(c.filter);
            bound[u] = t;
        }
        if (c.blend != blend) {
            ApplyBlend(c.blend);
            blend = c.blend;
        }
        if (c.matrix != matrixOf[v]) {
            glUniformMatrix4fv(p.uMvp, 1, GL_FALSE, matrices + 16 * c.matrix);
            matrixOf[v] = c.matrix;
        }
        if (c.prim == PRIM_POINTS && c.pointSize != sizeOf[v]) {
            glUniform1f(p.uPointSize, c.pointSize);
            sizeOf[v] = c.pointSize;
        }
        if (c.prim == PRIM_QUADS) {
            GLsizei n = c.count / 4 * 6;
            glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, reinterpret_cast<void*>(indexAt * sizeof(uint32_t)));
            indexAt += static_cast<size_t>(n);
        } else {
            glDrawArrays(c.prim == PRIM_LINES ? GL_LINES : GL_POINTS, c.first, c.count);
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace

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
