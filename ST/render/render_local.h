// Internals of the renderer shared by its source files: matrix helpers and the pending
// command list that batches consecutive draws with the same texture and state.
#pragma once

#include <algorithm>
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
// A recorded vertex through the row-vector transform m onto a w x h target: pixels with their
// centres on integers, y down. False when it is not in front of the eye.
bool TargetPixel(const platform::gl::Vertex& v, const float* m, int w, int h, float out[2]);

// A primitive drawn in a pass: its vertices and transform in the pending lists, and the
// state that decides its pixels besides them (texture by GL name, atlas cell or -1, and the
// upload that made its texels, or for the scene target the scene pass that drew it). Copy is
// the post pass's copy of the scene, whose changes are known by the box they were drawn in.
struct SCENE_ITEM {
    int First, Count, Matrix;
    int Prim, Blend, Filter;
    float PointSize;
    uint32_t Name;
    int Cell;
    uint64_t Version;
    bool Copy;
};

// Target pixels (x, y) to (x + W, y + H), top-left origin.
struct DIRTY_BOX {
    int X, Y, W, H;
};

// The box around both.
inline DIRTY_BOX BoxAround(const DIRTY_BOX& a, const DIRTY_BOX& b)
{
    const int x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
    return {x0, y0, std::max(a.X + a.W, b.X + b.W) - x0, std::max(a.Y + a.H, b.Y + b.H) - y0};
}

// A pass's primitives over the lists that hold their vertices and transforms.
struct PASS_LISTS {
    const std::vector<SCENE_ITEM>& Items;
    const std::vector<platform::gl::Vertex>& Verts;
    const std::vector<float>& Matrices;
};

struct QORGFX_LOCAL {
    std::vector<platform::gl::Vertex> Verts;
    std::vector<platform::gl::DrawCmd> Cmds;
    std::vector<float> Matrices;     // 16 floats per transform in use by pending commands
    bool MatrixChanged = true;       // World/View/Projection changed since the last push
    uint64_t Batch = 1;              // serial of the pending command list
    uint64_t DrawCalls = 0;
    uint64_t Uploads = 0;
    // Textures that were never locked give up their pixels once uploaded (see KeepGlCopiesOnly).
    bool GlCopiesOnly = false;
    int Filter = platform::gl::FILTER_POINT;
    // The scene target's storage; 0 while it holds nothing but SceneClearColor (SceneClear),
    // made when the scene is drawn into, sampled or read.
    uint32_t SceneFramebuffer = 0;
    // The post pass draws where the frame on screen is kept: a frame the same as it is neither
    // drawn nor presented, and read-backs see what is shown. That is the back buffer itself
    // where the display presents it without a swap (DirectPost), elsewhere the frame target.
    bool DirectPost = false;
    bool KeepFrameTarget = false;         // the frame target even so (on only to compare)
    uint32_t FrameFramebuffer = 0, FrameTexture = 0;
    size_t FrameBytes = 0;
    // The scene target holds nothing but SceneClearColor: cleared, and not drawn into since.
    bool SceneClear = false;
    uint32_t SceneClearColor = 0;
    // The bound target (the scene or the back buffer) is still to be cleared: done with the
    // first drawing of its pass, except where that drawing writes every pixel anyway.
    bool ClearPending = false;
    bool OnBackBuffer = false;           // the post pass's target (the frame target) is bound
    // Quads are cut down to the part of their texture that has any alpha (off only to compare).
    bool TrimTransparent = true;
    // Quads reaching past the target's edges are cut to it (off only to compare).
    bool ClipToTarget = true;
    // The scene target keeps what the last scene pass drew: ShownItems in order over
    // ShownClear. A pass that draws the same again is not drawn; one that differs in a few
    // primitives is drawn only on the tiles where they were and are (off only to compare).
    bool ReuseScene = true;
    std::vector<SCENE_ITEM> SceneItems;   // this scene pass's primitives so far
    std::vector<SCENE_ITEM> ShownItems;   // and the shown pass's, over its own lists:
    std::vector<platform::gl::Vertex> ShownVerts;
    std::vector<float> ShownMatrices;
    uint32_t ShownClear = 0;
    bool ShownValid = false;              // ShownItems describe the scene target
    bool SceneItemsExact = true;          // no primitive of this pass reads the scene target
    bool ScenePassSent = false;           // this pass already went to the device (mid-pass)
    uint64_t ScenePassesSkipped = 0;
    uint64_t ScenePassesCut = 0;          // drawn on part of the target only
    uint64_t SceneSerial = 0;             // scene passes that drew anything
    // Where the scene target changed since the frame target last took its copy: 0 nowhere,
    // 1 within SceneBox, 2 anywhere.
    int SceneChanged = 2;
    DIRTY_BOX SceneBox = {0, 0, 0, 0};
    std::vector<DIRTY_BOX> Boxes;         // scratch: where a pass is drawn again
    std::vector<platform::gl::Box> DeviceBoxes; // scratch: boxes in the device's terms
    std::vector<DIRTY_BOX> PresentParts;        // scratch: the parts of the window presented
    // The frame target keeps what the last post pass drew, as the scene target does (off only
    // to compare).
    bool ReusePost = true;
    // A pass that differs is drawn again only on the boxes where it does (off only to compare).
    bool CutPasses = true;
    bool RecordingCopy = false;           // the next primitive is the scene's copy
    std::vector<SCENE_ITEM> PostItems;
    std::vector<SCENE_ITEM> ShownPostItems;
    std::vector<platform::gl::Vertex> ShownPostVerts;
    std::vector<float> ShownPostMatrices;
    uint32_t ShownPostClear = 0;
    bool ShownPostValid = false;
    // This post pass was compared and drawn up to PostSent commands before its end (a read-back
    // or a texture refresh in the middle): what follows is drawn over it as it comes.
    bool PostResolved = false;
    size_t PostSent = 0;
    bool PostDrew = false;                // this post pass changed the frame target
    bool PostWhole = false;               // anywhere, or only within PostBoxes
    std::vector<DIRTY_BOX> PostBoxes;
    uint64_t PresentedPixels = 0;         // of the frames presented, the pixels drawn again
    uint64_t PostPassesSkipped = 0;       // frames neither drawn nor presented
    uint64_t PostPassesCut = 0;
    uint64_t Presents = 0;
    // Bytes of textures and targets given up since the C library's heaps last gave their free
    // pages back.
    size_t FreedBytes = 0;
    bool ReturnAtRest = false;            // and again at the next frame at rest
    // While frames of many draws go on, the heaps keep the driver's scene memory for the next
    // one; it goes back once they have stopped for a while.
    uint64_t DrawCallsBefore = 0;         // at the end of the last frame
    int QuietFrames = -1;                 // since the last busy frame; -1: none since the last give-back
};

struct TEXTURE;
struct TEXTURE_SET;

// The GL atlas of a set, keeping only the windows of its cells where they are known; 0 on
// failure.
uint32_t RenderCreateAtlas(const TEXTURE_SET& set);

// Sends the pending commands to the device and deletes GL copies of freed textures.
void RenderFlush(QORGFX& g);
// The end of the scene pass: drawn whole, on the boxes where it differs, or not at all.
void RenderFlushScenePass(QORGFX& g);
// The post pass so far goes to the frame shown, where it differs from it.
void RenderFlushPost(QORGFX& g);
// Starts a new pending list; GL copies of freed textures go, and freed memory goes back.
void RenderDropPending(QORGFX& g);
// The scene target was drawn on, in the boxes or anywhere (null).
void RenderSceneChanged(QORGFX& g, const std::vector<DIRTY_BOX>* boxes);
// The scene target's storage goes; the scene stands for its clear colour.
void RenderDropSceneStorage(QORGFX& g);
// The boxes in the device's terms, in a list kept from frame to frame.
const std::vector<platform::gl::Box>& RenderDeviceBoxes(QORGFX_LOCAL& l, const std::vector<DIRTY_BOX>& boxes);
// Makes the scene target's storage if it has none, holding what the scene stands for (its
// clear colour); the bound target stays bound. False when it cannot be made.
bool RenderSceneStorage(QORGFX& g);
// Makes or refreshes the GL copy of the texture from the pixels (its own when null); draws
// already recorded with the texture are sent first so they keep its old pixels; ink, when
// given, is what SurveyInk gives for those pixels. GL thread only.
void RenderUpload(QORGFX& g, TEXTURE* t, const uint32_t* pixels = nullptr, const TEXTURE_INK* ink = nullptr);
// The texture's pixels in memory, allocated (zero) or read back from GL first when it has
// none; null when that fails (out of memory, or GL copy only and not on the GL thread).
uint32_t* RenderPixels(QORGFX& g, TEXTURE* t);
// The texture keeps only its current GL copy; a lock reads the pixels back from it.
void RenderKeepOnlyGl(TEXTURE* t);
// Records n vertices of a primitive with texture tex under the current blend mode, filter
// and transform; separate keeps it out of the previous command.
void RenderEmit(QORGFX& g, int prim, const QORGFX::JCUSTOMVERTEX* v, int n, uint32_t tex, float pointSize,
                bool separate);
// Pass reuse (render_scene_reuse.cpp): where the pass now differs from the pass was that its
// w x h target shows, in whole 8 x 8 tiles: 0 nowhere, 1 in the boxes, 2 in too much of it
// to cut. The scene's copies are compared without their serials; changed (0, 1
// within changedBox, 2 anywhere) says where the scene under them changed.
int PassDirtyBoxes(const PASS_LISTS& was, const PASS_LISTS& now, int w, int h, int changed,
                   const DIRTY_BOX& changedBox, std::vector<DIRTY_BOX>* boxes);
// The boxes drawn again as the parts of the window to present: joined where that adds few
// pixels.
void JoinPresentedParts(std::vector<DIRTY_BOX>* boxes);

// Records QuadVerts as two triangles (0, 2, 1 and 0, 3, 2).
void RenderQuadVerts(QORGFX& g, uint32_t tex);

// A quad's four corners through the row-vector transform m on a w x h target: pixels from
// the target's centre, y up, and each corner's w; false when a corner is not in front.
bool ProjectQuad(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, float px[4][2], float depth[4]);
// Corners 0..3 go round a parallelogram in x and y, within rounding of the quad's size.
bool ParallelogramXY(const QORGFX::JCUSTOMVERTEX* v);
// Quad cuts (render_quad_cut.cpp); v and out hold four corners, the result says 0: draw
// nothing, 1: draw out instead, 2: draw v as it is.
int TrimToInk(const QORGFX::JCUSTOMVERTEX* v, const TEXTURE& t, QORGFX::JCUSTOMVERTEX* out);
int ClipToTarget(const QORGFX::JCUSTOMVERTEX* v, const float* m, int w, int h, QORGFX::JCUSTOMVERTEX* out);
bool EmitRepeats(QORGFX& g, const QORGFX::JCUSTOMVERTEX* v, uint32_t tex);

} // namespace QOR
