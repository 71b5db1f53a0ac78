// The renderer (QOR::QORGFX): frame passes (the scene drawn into a texture, then a post pass
// that copies it to the back buffer and draws overlays), the logical screen letterboxed into
// the back buffer, the pixel-exact perspective view, quads, lines, boxes, point sprites,
// blend modes and the texture store. Textures are uint32 handles into a table; each keeps
// its 0xAARRGGBB pixels in memory (rows without gaps), so creating, loading, locking and
// freeing work without a window; GL copies are made on the main thread when next drawn.
// Textures made together (TextureCreateMany) share one GL texture and draw in one call; a
// texture handed its pixels on the main thread (TextureWrite) may keep them in GL only.
// Depends on the platform GL and image layer, the file service (packs) and the window.
#pragma once

#include <cstdint>
#include <vector>

#include "ST/base/base.h"
#include "ST/render/particle_block.h"
#include "ST/window/window.h"

namespace QOR {

// What an upload learns of a texture's pixels: whether every one is opaque, and the box of
// those with any alpha ([X0, X1) x [Y0, Y1), empty when all are transparent). Any thread may
// work it out (SurveyInk), so the GL thread need not read the pixels once more.
struct TEXTURE_INK {
    bool Opaque = false;
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
void SurveyInk(const uint32_t* pixels, int w, int h, TEXTURE_INK& out);

namespace JENUM {

enum BLEND_MODE {
    BLEND_OPAQUE = 0,
    BLEND_ALPHA = 1,
    BLEND_ADD = 2,
    BLEND_ADD_COLOR = 3,
    BLEND_POINT_ALPHA = 4,
    BLEND_POINT_ADD = 5,
    BLEND_NONE = 8,       // nothing applied yet
};

} // namespace JENUM

// Row-vector 4 x 4 matrix: a point p maps to p * M.
struct JMATRIX {
    float m[4][4];
};

struct JVECTOR3 {
    float x, y, z;
};

// One textured quad: corners top-left, bottom-left, bottom-right, top-right in the quad's
// own pixels, texture coordinates per corner.
struct QOR4 {
    struct VERTEX {
        float x, y, u, v;
    };
    VERTEX V[4];
    uint32_t Texture;
    int Blend;
    int Layer;
    uint32_t Color;
};

struct QORGFX_LOCAL;
class TEXTURE_STORE;

class QORGFX {
public:
    // Vertex of quads, lines and boxes: position, diffuse 0xAARRGGBB, texture coordinates.
    struct JCUSTOMVERTEX {
        float x, y, z;
        uint32_t color;
        float u, v;
    };
    // Vertex of point sprites.
    struct JCUSTOMPARTIC {
        float x, y, z;
        uint32_t color;
    };
    // What the device was created with.
    struct JPRESENT {
        int BackBufferWidth;
        int BackBufferHeight;
        int MultiSampleType;     // 0 none, 4 samples
        int PresentationInterval;
    };

    void* Device;                // the GL context; none before Init
    JCUSTOMVERTEX QuadVerts[4];
    JPRESENT Params;
    uint32_t LastTexture;
    JMATRIX World, View, Projection;
    JVECTOR3 Eye, At, Up;
    uint32_t ScreenTex;          // the scene render target; a texture handle
    unsigned CreateFlags;
    int DeviceType;              // which context of the fallback chain was made (1 = the first)
    JHWND DeviceWindow;
    int BlendMode;
    int FrameState;              // 0 idle, 1 scene pass open, 2 scene ended, 3 post pass open
    uint32_t ClearColor;
    int LastTexW, LastTexH;
    uint32_t DefaultTexture;
    int AdaptW, AdaptH;
    int AdaptOffX, AdaptOffY;
    float AdaptScaleX, AdaptScaleY;
    int ScaledW, ScaledH;
    int ModeW, ModeH;
    bool ModeFull;
    int Quality;                 // multisampling asked for by SetQuality
    bool Anisotropic;            // filtering of stage 0 as last set
    int MaxAnisotropy;

    QORGFX();
    ~QORGFX();
    QORGFX(const QORGFX&) = delete;
    QORGFX& operator=(const QORGFX&) = delete;

    // Device and frame passes.
    int Init(JHWND hwnd);
    void SetQuality(int q);
    int BeginFrame();
    int EndFrame();
    int BeginPostFrame();
    int EndPostFrame();
    void ResetDevice();
    void ChangeVideoMode(int w, int h, bool full);
    void SetDefaultView();
    void SetWorldScale(float sx, float sy, bool keep);
    void SetWorldPosition(float x, float y, float z);
    void SetAdaptScreen(int w, int h);
    int GetBackWidth() const;
    int GetBackHeight() const;
    uint32_t GetScreen() const { return ScreenTex; }
    void SetAnisotropic(bool on);
    void fGetAvailableResolution(std::vector<ZRM::iPOINT>& list);
    // Window client pixel to logical pixel, as the window procedure maps the mouse.
    void WindowToLogical(int px, int py, int* x, int* y) const;

    // Drawing.
    void RenderQOR4(QOR4* q, float x, float y, float sx, float sy, float angle, int hotX, int hotY);
    void RenderLine(float x1, float y1, float x2, float y2, uint32_t colour);
    void RenderBox(float x1, float y1, float x2, float y2, uint32_t lineColour, uint32_t fillColour);
    int RenderJPARTIC(QORPARTICSYS* sys);
    int SetBlendMode(int mode);
    int GetBlendMode() const { return BlendMode; }
    static float ConvertLayer(int layer);
    static uint32_t FlToDw(float f);

    // Textures (thread-safe; callable without Init).
    uint32_t TextureLoad(char const* path);
    uint32_t TextureLoadZip(char* pack, char* name, char const* password);
    // The size of a picture of the current pack (of the file system when none is set) as its
    // header gives it, without decoding its pixels; false when it cannot be read.
    bool PictureSize(char const* name, int* w, int* h);
    uint32_t TextureCreate(int w, int h);
    // count blank w x h textures at once, their handles in out[0..count-1]: textures meant to
    // be drawn together, which share GL textures so that quads on any of them go out in one
    // draw call. Each behaves as one from TextureCreate (reads as zero until written, locks and
    // frees on its own), but its pixels are allocated when first used. Sets LastTexture,
    // LastTexW and LastTexH as TextureCreate of the last would. Returns the number made, 0 on
    // bad sizes. inks, when given, bound beforehand where each one's texels with any alpha
    // will lie (X0..Y1; Opaque unused): GL then keeps only that part of each, which costs
    // less memory; a texture written with alpha outside its box still shows whole.
    int TextureCreateMany(int w, int h, int count, uint32_t* out, const TEXTURE_INK* inks = nullptr);
    // Replaces every pixel by pixels[0..w*h-1] (rows without gaps). On the GL thread with a
    // device the GL copy is made at once and, unless keepInMemory, the texture keeps no copy in
    // memory: a later lock reads it back from GL, which only the GL thread can do (a lock
    // elsewhere then fails). On other threads the pixels are copied and go to GL when next
    // drawn. Leaves LastTexW, LastTexH alone. 0, or -1 on failure.
    // ink, when given, is SurveyInk of the same pixels, worked out beforehand.
    int TextureWrite(uint32_t tex, const uint32_t* pixels, bool keepInMemory, const TEXTURE_INK* ink = nullptr);
    uint32_t* TextureLock(uint32_t tex);
    // The pixels for reading only: the GL copy stays as it is (nothing is uploaded again) and
    // LastTexW, LastTexH are left alone, so any thread may call it (pixels that live only in
    // GL, see TextureWrite, are read back on the GL thread only). Needs no unlock; null on
    // failure.
    const uint32_t* TextureLockRead(uint32_t tex);
    int TextureUnlock(uint32_t tex);
    int TextureFree(uint32_t tex);
    // Gives up both the pixels and the GL copy of a texture of its own whose content is no
    // longer needed (it is drawn again before it is shown); until written it reads and draws
    // as all zero, as a new one does. Draws already recorded keep the old copy. 0, or -1 for
    // set members, the scene target and permanent textures.
    int TextureEmpty(uint32_t tex);
    // Gives up the pixels in memory of a texture of its own once its GL copy is current (made
    // now if needed), as TextureWrite without keepInMemory leaves it. GL thread only; 0, or -1.
    // ink as for TextureWrite, of the texture's own pixels.
    int TextureKeepOnlyCopy(uint32_t tex, const TEXTURE_INK* ink = nullptr);
    // From now on a texture of its own that was never locked keeps only its GL copy once it
    // is uploaded (those uploaded already give up their pixels now): a texture only drawn is
    // not held twice. A later lock reads it back from GL, and a texture once locked keeps its
    // pixels in memory; what was freed goes back to the system. For when the GL thread is the
    // only one left using textures: on another thread such a lock fails. GL thread only.
    void KeepGlCopiesOnly();
    int GetTextureW(uint32_t tex);
    int GetTextureH(uint32_t tex);
    ZRM::iPOINT GetTextureWH(uint32_t tex);

    // Reads back w x h pixels at (x, y) (top-left origin) of the back buffer (scene false) or
    // of the scene texture (scene true) as 0xAARRGGBB rows; false without a device. Pending
    // drawing is finished first.
    bool ReadPixels(bool scene, int x, int y, int w, int h, uint32_t* out);
    // Draw calls sent to the device since construction (for tests and benchmarks).
    uint64_t DrawCalls() const;
    // Textures copied to GL (made or refreshed) since construction (for tests and benchmarks).
    uint64_t TextureUploads() const;

    QORGFX_LOCAL* Local;
    TEXTURE_STORE* Store;
};

} // namespace QOR
