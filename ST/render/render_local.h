// Internals of the renderer shared by its source files: matrix helpers and the pending
// command list that batches consecutive draws with the same texture and state.
#pragma once

#include <cstdint>
#include <vector>

#include "ST/platform/gl_device.h"
#include "ST/render/render.h"

namespace QOR {

JMATRIX MatIdentity();
JMATRIX MatMultiply(const JMATRIX& a, const JMATRIX& b);
JMATRIX MatRotationYawPitchRoll(float yaw, float pitch, float roll);
JMATRIX MatLookAtLH(const JVECTOR3& eye, const JVECTOR3& at, const JVECTOR3& up);
JMATRIX MatPerspectiveFovLH(float fovy, float aspect, float zn, float zf);
JMATRIX MatScaling(float sx, float sy, float sz);
JMATRIX MatTranslation(float x, float y, float z);

struct QORGFX_LOCAL {
    std::vector<platform::gl::Vertex> Verts;
    std::vector<platform::gl::DrawCmd> Cmds;
    std::vector<float> Matrices;     // 16 floats per transform in use by pending commands
    bool MatrixChanged = true;       // World/View/Projection changed since the last push
    uint64_t Batch = 1;              // serial of the pending command list
    uint64_t DrawCalls = 0;
    uint64_t Uploads = 0;
    int Filter = platform::gl::FILTER_POINT;
    uint32_t SceneFramebuffer = 0;
    // The scene target holds nothing but SceneClearColor: cleared, and not drawn into since.
    bool SceneClear = false;
    uint32_t SceneClearColor = 0;
    // The bound target (the scene or the back buffer) is still to be cleared: done with the
    // first drawing of its pass, except where that drawing writes every pixel anyway.
    bool ClearPending = false;
    bool OnBackBuffer = false;
    // Quads are cut down to the part of their texture that has any alpha (off only to compare).
    bool TrimTransparent = true;
    // Quads reaching past the target's edges are cut to it (off only to compare).
    bool ClipToTarget = true;
};

struct TEXTURE;

// Sends the pending commands to the device and deletes GL copies of freed textures.
void RenderFlush(QORGFX& g);
// Makes or refreshes the GL copy of the texture from the pixels (its own when null); draws
// already recorded with the texture are sent first so they keep its old pixels. GL thread only.
void RenderUpload(QORGFX& g, TEXTURE* t, const uint32_t* pixels = nullptr);
// The texture's pixels in memory, allocated (zero) or read back from GL first when it has
// none; null when that fails (out of memory, or GL copy only and not on the GL thread).
uint32_t* RenderPixels(QORGFX& g, TEXTURE* t);
// Records n vertices of a primitive with texture tex under the current blend mode, filter
// and transform; separate keeps it out of the previous command.
void RenderEmit(QORGFX& g, int prim, const QORGFX::JCUSTOMVERTEX* v, int n, uint32_t tex, float pointSize,
                bool separate);
// Records QuadVerts as two triangles (0, 2, 1 and 0, 3, 2).
void RenderQuadVerts(QORGFX& g, uint32_t tex);

// A quad's four corners through the row-vector transform m on a w x h target: pixels from
// the target's centre, y up, and each corner's w; false when a corner is not in front.
bool ProjectQuad(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, float px[4][2], float depth[4]);
// Quad cuts (render_quad_cut.cpp); v and out hold four corners, the result says 0: draw
// nothing, 1: draw out instead, 2: draw v as it is.
int TrimToInk(const QORGFX::JCUSTOMVERTEX* v, const TEXTURE& t, QORGFX::JCUSTOMVERTEX* out);
int ClipToTarget(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, QORGFX::JCUSTOMVERTEX* out);
bool EmitRepeats(QORGFX& g, const QORGFX::JCUSTOMVERTEX* v, uint32_t tex);

} // namespace QOR
