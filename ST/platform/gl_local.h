// Inside the platform layer's OpenGL device: the one context's state and the shader
// programs, shared by the device (context, textures, targets), the programs and the drawing.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstddef>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ST/platform/gl_device.h"

namespace platform::gl {

struct Program {
    GLuint id = 0;
    GLint uMvp = -1, uHalfPixel = -1, uFlip = -1, uPointSize = -1;
    unsigned targetGen = 0;   // target uniforms last uploaded for this generation
    bool failed = false;      // could not be built: never tried again
};

// Variants: bit 0 ADD, bit 1 MULTI, bit 2 POINT, bit 3 CLAMP (atlas cells kept as windows).
constexpr int kVariants = 16;

// Samples closer than this to the edge of an atlas cell's window read as transparent.
constexpr int kAtlasInset = 1;

// Where an atlas keeps its cells: a grid of cols columns, each cell w x h texels inside a
// border of one texel that holds copies of the opposite edges; or, where windows is not
// empty, only a window of each cell (texels [x0, x1) x [y0, y1) of it, whose outer
// 2 * kAtlasInset rows and columns are transparent, as is all of the cell outside it), at
// (ax, ay) of the atlas. A side at the cell's edge (x0 = -1, x1 = w + 1, the same for y) is
// the one-texel border a whole cell has there.
struct AtlasWindow {
    int ax, ay, x0, y0, x1, y1;
};
struct Atlas {
    int w = 0, h = 0, cols = 1, width = 0, height = 0;
    std::vector<AtlasWindow> windows;
};

struct State {
    SDL_GLContext context = nullptr;
    int tryIndex = 0;
    char const* glsl = nullptr;   // the context's GLSL version line
    Program programs[kVariants];
    GLuint vao = 0, vbo = 0, ibo = 0, white = 0;
    std::vector<uint32_t> indices;
    // Scratch: a batch's vertices with atlas coordinates, a border column of an atlas cell.
    std::vector<Vertex> placed;
    std::vector<uint32_t> framed;
    // Scratch: by command, whether it samples through the clamp; by vertex, its cell's window
    // as texture coordinates the samples are clamped to (left, top, right, bottom).
    std::vector<char> clamped;
    std::vector<float> clamps;
    GLuint clampVbo = 0;
    size_t clampBytes = 0;
    // By filter; the second three clamp to the edge (for atlases).
    GLuint samplers[6] = {0, 0, 0, 0, 0, 0};
    bool haveSamplers = false;
    int maxAniso = 1;
    int maxTextureSize = 2048;
    std::unordered_map<GLuint, Atlas> atlases;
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
    // Whether part of the window can be presented: 0 not yet known, 1 yes (on xDisplay), -1 no.
    int subBuffer = 0;
    void* xDisplay = nullptr;
    // The window size the driver's back buffer was last made to take, where the back buffer
    // keeps the frame; 0 x 0 before.
    int backW = 0, backH = 0;
};

// The one context's state; made, used and destroyed on the thread that draws.
extern State g;

// A new texture name, bound, with one level, point filtering and the wrap on both axes.
GLuint NewTexture(GLint wrap);

// An atlas that keeps windows of its cells keeps whole cells from now on, with what was
// written into them; false when it cannot (it is then as it was).
bool AtlasToWholeCells(GLuint texture, Atlas& a);

// The shader variants for a GLSL version line: the plain one now, false (after a console
// line) when it fails; the others are built when first used.
bool BuildPrograms(char const* version);
// The variant's program, built now if it was not yet; false when it cannot be.
bool ProgramReady(int variant);
void DeletePrograms();
// Sampler objects for the filter settings, where the driver has them.
void SetupSamplers();
// Without sampler objects the filter is written into the texture itself.
void ApplyTextureFilter(int filter, GLenum target = GL_TEXTURE_2D);
void ApplyBlend(int mode);

// Clip y is turned over when the raster origin is the top row: framebuffers (stored top-down)
// and the back buffer under a top-left clip origin.
inline bool FlipY() { return g.framebuffer != 0 || g.haveClipControl; }

} // namespace platform::gl
