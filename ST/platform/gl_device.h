// The device layer of the renderer on OpenGL 3.x (core where possible) through SDL2, with
// functions loaded by libepoxy. This is every device operation the renderer needs:
// context, textures, render targets (the scene, the frame shown), clearing, batched drawing
// of a recorded command list, read-back and presentation. Coordinates follow the renderer's
// conventions: matrices are row-vector (p * M) with Direct3D clip space, screen y points
// down, pixel centres lie on integer coordinates and row 0 of every image is its top row; the
// layer hides GL's bottom-up origin and half-pixel centres.
#pragma once

#include <cstdint>

namespace platform::gl {

struct Vertex {
    float x, y, z;
    uint32_t color;   // 0xAARRGGBB
    float u, v;
    int32_t slot;     // which of the command's textures
};

// Textures one command may use at once (one texture unit each).
constexpr int kMaxTextures = 8;

// PRIM_QUADS: every four vertices are corners 0..3 of a quad, drawn as triangles 0, 2, 1 and
// 0, 3, 2.
enum Prim { PRIM_QUADS = 0, PRIM_LINES = 1, PRIM_POINTS = 2 };
enum Filter { FILTER_POINT = 0, FILTER_LINEAR = 1, FILTER_ANISOTROPIC = 2 };

struct DrawCmd {
    int prim;
    int first;        // first vertex in the uploaded array
    int count;        // vertices
    int textureCount;
    uint32_t textures[kMaxTextures]; // GL texture names by slot; 0 draws untextured (white)
    int atlas;        // textures[0], the only one, is an atlas and each vertex's slot is its cell
    int blend;        // the renderer's blend mode 0..5 (anything else: opaque)
    int filter;
    float pointSize;  // pixels, points only
    int matrix;       // index into the matrix array
};

// Makes a context on the window, trying 3.3 core, 3.2 core, 3.1 and 3.0 in that order.
// Returns the try that worked (1..4) or 0 when none did.
int CreateContext(void* window);
void DestroyContext();
// True on the thread that made the context, while it exists: GL may be called here.
bool OnContextThread();
// True when the driver reports that the context was lost (a GPU reset); drivers that cannot
// lose a context never do.
bool ContextLost();
int MaxAnisotropy();
// Vertical sync; false (and the driver left as it is) when the display cannot do it.
bool SetSwapInterval(int interval);
void Present(void* window);
// Pixels (x, y) to (x + w, y + h), top-left origin.
struct Box {
    int x, y, w, h;
};
// Copies the w x h framebuffer (row 0 on top) onto the window's back buffer and presents it;
// with boxes, only those need to be (the rest of the window shows it already): where the
// display can present part of a window, only they are copied and presented.
void PresentTarget(void* window, uint32_t framebuffer, int w, int h, const Box* boxes, int count);
// True when the window's back buffer keeps what was drawn into it once presented, and draws
// into it as into a framebuffer: the display presents part or all of a window by copying
// (no vertical sync asked for), and the window origin can be put at the top.
bool BackBufferKeepsFrame(void* window);
// Where the back buffer keeps the frame: makes the driver's back buffer take the window's
// size when that changed since it last did; true then, and the back buffer holds nothing.
bool FitBackBuffer(void* window);
// Presents the boxes of the back buffer (all of it without boxes), leaving it as it is where
// BackBufferKeepsFrame holds; elsewhere swaps.
void PresentBack(void* window, const Box* boxes, int count);

// Textures of w x h 0xAARRGGBB pixels, row 0 on top.
uint32_t CreateTexture(int w, int h, const uint32_t* pixels);
void UpdateTexture(uint32_t texture, int w, int h, const uint32_t* pixels);
void DeleteTexture(uint32_t texture);
// An atlas: `cells` textures of w x h each in one 2D texture, drawn with one binding. A cell's
// texture coordinates run 0..1 over its own texels, and filtering at its edges reads the
// opposite edge, as a texture of its own that repeats would; coordinates outside 0..1 do not
// repeat. A cell's pixels are undefined until written. 0 on failure.
// windows, when given, holds four ints per cell: the texels [x0, x1) x [y0, y1) of the cell
// that may have any alpha (none when empty). Where that saves room, the atlas keeps only
// those of each cell, with two transparent texels around them; a cell draws the same.
uint32_t CreateAtlas(int w, int h, int cells, const int* windows = nullptr);
// ink, when given, is the box [x0, x1) x [y0, y1) of the pixels with any alpha; a cell whose
// pixels do not keep to its window (or come without ink) makes the atlas keep whole cells.
void UpdateAtlasCell(uint32_t texture, int cell, int w, int h, const uint32_t* pixels, const int* ink = nullptr);
// Cells of w x h an atlas may have (the driver's texture size limit; 2048 x 2048 texels before
// a context exists).
int MaxAtlasCells(int w, int h);
// Reads a texture (cell < 0) or one cell of an atlas back as w x h 0xAARRGGBB rows, row 0 on
// top; the bound target is left as it was.
bool ReadTexture(uint32_t texture, int cell, int w, int h, uint32_t* out);

// A render target: a framebuffer with a colour texture; 0 on failure.
uint32_t CreateTarget(int w, int h, uint32_t* texture);
void DeleteTarget(uint32_t framebuffer, uint32_t texture);
// Draws from now on go to the framebuffer (0 = the window's back buffer) of w x h pixels.
void BindTarget(void* window, uint32_t framebuffer, int w, int h);
void Clear(uint32_t argb);
// Clears w x h pixels at (x, y) of the bound target, top-left origin.
void ClearRect(int x, int y, int w, int h, uint32_t argb);
// Draws and clears from now on touch only w x h pixels at (x, y), top-left origin, of the
// bound target, until NoScissor.
void Scissor(int x, int y, int w, int h);
void NoScissor();

// Uploads the vertices once and runs the commands in order; matrices are 16 floats each.
void Draw(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices);

// As Draw, but for each box in turn: the box is cleared to argb, then the commands that reach it
// run cut to it. The vertices go to the device once for all the boxes. Returns the commands run.
int DrawInBoxes(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices,
                const Box* boxes, int boxCount, uint32_t argb);

// w x h pixels at (x, y), top-left origin, of the bound target, as 0xAARRGGBB rows.
bool ReadPixels(int x, int y, int w, int h, uint32_t* out);

} // namespace platform::gl
