// The OpenGL device's drawing: a batch of quads, triangles, points and lines in one streaming
// vertex buffer, each command with its texture, filter, blend and matrix; lines go out as
// thin quads so every driver lights the same pixels.
#include "ST/platform/gl_local.h"

#include <cmath>
#include <vector>

namespace platform::gl {

namespace {

int DrawBatch(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices,
              const Box* boxes, int boxCount, uint32_t clear);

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

// Where v lands in clip space under m, a row-vector matrix.
void ToClip(const Vertex& v, const float* m, float c[4])
{
    for (int k = 0; k < 4; ++k) c[k] = v.x * m[k] + v.y * m[4 + k] + v.z * m[8 + k] + m[12 + k];
}

void LineQuad(const Vertex& a, const Vertex& b, const float* m, Vertex* out)
{
    float p[2][2];
    const Vertex* ends[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        float c[4];
        ToClip(*ends[i], m, c);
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
    DrawInBoxes(vertices, vertexCount, cmds, cmdCount, matrices, nullptr, 0, 0);
}

int DrawInBoxes(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices,
                const Box* boxes, int boxCount, uint32_t clear)
{
    if (vertexCount <= 0 || cmdCount <= 0) {
        for (int b = 0; b < boxCount; ++b) ClearRect(boxes[b].x, boxes[b].y, boxes[b].w, boxes[b].h, clear);
        return 0;
    }
    int matrixCount = 0;
    bool lines = false;
    for (int i = 0; i < cmdCount; ++i) {
        if (cmds[i].matrix + 1 > matrixCount) matrixCount = cmds[i].matrix + 1;
        lines = lines || cmds[i].prim == PRIM_LINES;
    }
    if (!lines) return DrawBatch(vertices, vertexCount, cmds, cmdCount, matrices, boxes, boxCount, clear);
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
    return DrawBatch(lw.verts.data(), static_cast<int>(lw.verts.size()), lw.cmds.data(),
                     static_cast<int>(lw.cmds.size()), lw.matrices.data(), boxes, boxCount, clear);
}

namespace {

// The window of a vertex's cell, on an atlas that keeps windows.
const AtlasWindow& WindowOf(const Atlas& a, const Vertex& v)
{
    const int cells = static_cast<int>(a.windows.size());
    return a.windows[static_cast<size_t>(v.slot >= 0 && v.slot < cells ? v.slot : 0)];
}

// Texel coordinates in the atlas of a vertex on its cell's window.
void WindowTexel(const Atlas& a, const Vertex& v, float out[2])
{
    const AtlasWindow& o = WindowOf(a, v);
    out[0] = static_cast<float>(o.ax - o.x0) + v.u * a.w;
    out[1] = static_cast<float>(o.ay - o.y0) + v.v * a.h;
}

// Atlas texels (left, top, right, bottom) within which a sample on the window reads its own
// texels: kAtlasInset inside a rim, and up to the cell's edge where a border lies beyond it.
void InsideWindow(const Atlas& a, const AtlasWindow& o, float out[4])
{
    const float in = static_cast<float>(kAtlasInset);
    out[0] = static_cast<float>(o.ax) + (o.x0 < 0 ? 1.0f : in);
    out[1] = static_cast<float>(o.ay) + (o.y0 < 0 ? 1.0f : in);
    out[2] = static_cast<float>(o.ax + o.x1 - o.x0) - (o.x1 > a.w ? 1.0f : in);
    out[3] = static_cast<float>(o.ay + o.y1 - o.y0) - (o.y1 > a.h ? 1.0f : in);
}

// Whether any primitive of the command samples near or past the edge of its cell's window.
bool ReachesPastWindows(const Atlas& a, const Vertex* vertices, const DrawCmd& c)
{
    if (c.prim == PRIM_POINTS) return true;
    const int per = c.prim == PRIM_QUADS ? 4 : 2;
    for (int first = c.first; first + per <= c.first + c.count; first += per) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = first; k < first + per; ++k) {
            float t[2];
            WindowTexel(a, vertices[k], t);
            for (int e = 0; e < 2; ++e) {
                lo[e] = std::fmin(lo[e], t[e]);
                hi[e] = std::fmax(hi[e], t[e]);
            }
        }
        float inner[4];
        InsideWindow(a, WindowOf(a, vertices[first]), inner);
        if (lo[0] < inner[0] || lo[1] < inner[1] || hi[0] > inner[2] || hi[1] > inner[3]) return true;
    }
    return false;
}

// Atlas cells' coordinates (0..1 over the cell) made atlas coordinates, in a copy. Where an
// atlas keeps only windows of its cells, a command any of whose primitives reaches past the
// inside of its window (where a whole cell is transparent) draws with the program that makes
// that transparent; the others keep the plain program, which software GL runs much faster.
const Vertex* PlaceInAtlases(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount)
{
    std::vector<Vertex>& placed = g.placed;
    g.clamped.assign(static_cast<size_t>(cmdCount), 0);
    g.clamps.clear();
    bool any = false;
    for (int i = 0; i < cmdCount && !any; ++i) any = cmds[i].atlas != 0;
    if (!any) return vertices;
    // NOTE: software GL filters on its fast path for the plain program only, and its other
    // path gives other colours: a filtered draw past the windows makes the atlas keep whole
    // cells again, which draw as before. Done first, for every command of the batch.
    for (int i = 0; i < cmdCount; ++i) {
        const DrawCmd& c = cmds[i];
        if (!c.atlas || c.filter == FILTER_POINT) continue;
        auto it = g.atlases.find(c.textures[0]);
        if (it != g.atlases.end() && !it->second.windows.empty() && ReachesPastWindows(it->second, vertices, c))
            AtlasToWholeCells(c.textures[0], it->second);
    }
    placed.assign(vertices, vertices + vertexCount);
    for (int i = 0; i < cmdCount; ++i) {
        const DrawCmd& c = cmds[i];
        if (!c.atlas) continue;
        auto it = g.atlases.find(c.textures[0]);
        if (it == g.atlases.end()) continue;
        const Atlas& a = it->second;
        const float sw = 1.0f / a.width, sh = 1.0f / a.height;
        if (a.windows.empty()) {
            for (int k = c.first; k < c.first + c.count; ++k) {
                Vertex& v = placed[k];
                const int x0 = v.slot % a.cols * (a.w + 2) + 1, y0 = v.slot / a.cols * (a.h + 2) + 1;
                v.u = (static_cast<float>(x0) + v.u * a.w) * sw;
                v.v = (static_cast<float>(y0) + v.v * a.h) * sh;
                v.slot = 0;
            }
            continue;
        }
        const bool reach = ReachesPastWindows(a, vertices, c);
        if (reach) {
            g.clamped[static_cast<size_t>(i)] = 1;
            if (g.clamps.empty()) g.clamps.assign(static_cast<size_t>(vertexCount) * 4, 0.0f);
        }
        for (int k = c.first; k < c.first + c.count; ++k) {
            Vertex& v = placed[k];
            const AtlasWindow& o = WindowOf(a, v);
            float t[2];
            WindowTexel(a, v, t);
            v.u = t[0] * sw;
            v.v = t[1] * sh;
            v.slot = 0;
            if (!reach) continue;
            // Where a sample reads as transparent; beyond a border, nowhere.
            float inner[4];
            InsideWindow(a, o, inner);
            if (o.x0 < 0) inner[0] = -1e30f;
            if (o.y0 < 0) inner[1] = -1e30f;
            if (o.x1 > a.w) inner[2] = 1e30f;
            if (o.y1 > a.h) inner[3] = 1e30f;
            float* q = &g.clamps[static_cast<size_t>(k) * 4];
            q[0] = inner[0] * sw;
            q[1] = inner[1] * sh;
            q[2] = inner[2] * sw;
            q[3] = inner[3] * sh;
        }
    }
    return placed.data();
}

int RunCommands(const DrawCmd* cmds, int cmdCount, const float* matrices, const Box* box);

// Where each primitive can reach in target pixels (top-left origin, as the boxes are): the box
// around its vertices, widened by the point size and the bilinear taps; and each command, the
// box around its primitives. A vertex behind the eye can put it anywhere.
struct Reach {
    float x0, y0, x1, y1;
};
std::vector<Reach> reaches;     // by command
std::vector<Reach> primReaches; // by primitive, the commands' in order
std::vector<size_t> primAt;     // a command's first in primReaches

void FindReaches(const Vertex* vertices, const DrawCmd* cmds, int cmdCount, const float* matrices)
{
    reaches.resize(static_cast<size_t>(cmdCount));
    primAt.resize(static_cast<size_t>(cmdCount));
    primReaches.clear();
    const float w = static_cast<float>(g.targetW), h = static_cast<float>(g.targetH);
    for (int i = 0; i < cmdCount; ++i) {
        const DrawCmd& c = cmds[i];
        const float* m = matrices + 16 * c.matrix;
        const int per = c.prim == PRIM_POINTS ? 1 : 4;
        const float more = 2.0f + (c.prim == PRIM_POINTS ? c.pointSize * 0.5f : 0.0f);
        primAt[static_cast<size_t>(i)] = primReaches.size();
        Reach all{1e30f, 1e30f, -1e30f, -1e30f};
        for (int first = c.first; first + per <= c.first + c.count; first += per) {
            Reach r{1e30f, 1e30f, -1e30f, -1e30f};
            for (int k = first; k < first + per; ++k) {
                float p[4];
                ToClip(vertices[k], m, p);
                if (!(p[3] > 0)) {
                    r = {-1e30f, -1e30f, 1e30f, 1e30f};
                    break;
                }
                const float x = (p[0] / p[3] + 1) * 0.5f * w, y = (1 - p[1] / p[3]) * 0.5f * h;
                r = {std::fmin(r.x0, x - more), std::fmin(r.y0, y - more), std::fmax(r.x1, x + more),
                     std::fmax(r.y1, y + more)};
            }
            primReaches.push_back(r);
            all = {std::fmin(all.x0, r.x0), std::fmin(all.y0, r.y0), std::fmax(all.x1, r.x1), std::fmax(all.y1, r.y1)};
        }
        reaches[static_cast<size_t>(i)] = all;
    }
}

bool Reaches(const Reach& r, const Box& b)
{
    return r.x0 < static_cast<float>(b.x + b.w) && r.x1 > static_cast<float>(b.x) && r.y0 < static_cast<float>(b.y + b.h) &&
           r.y1 > static_cast<float>(b.y);
}

// The vertices and indices go to the device once; the commands then run once over the whole
// target, or once for each box after clearing it, cut to it. Returns the commands run.
int DrawBatch(const Vertex* vertices, int vertexCount, const DrawCmd* cmds, int cmdCount, const float* matrices,
              const Box* boxes, int boxCount, uint32_t clear)
{
    vertices = PlaceInAtlases(vertices, vertexCount, cmds, cmdCount);
    if (!g.clamps.empty()) {
        const size_t cb = g.clamps.size() * sizeof(float);
        glBindBuffer(GL_ARRAY_BUFFER, g.clampVbo);
        if (cb > g.clampBytes) g.clampBytes = cb * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.clampBytes), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(cb), g.clamps.data());
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glEnableVertexAttribArray(4);
    } else {
        glDisableVertexAttribArray(4);
    }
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
    int ran = 0;
    if (!boxes) {
        ran = RunCommands(cmds, cmdCount, matrices, nullptr);
    } else {
        // Each box runs only the commands that reach it: the others cannot touch its pixels.
        FindReaches(vertices, cmds, cmdCount, matrices);
        for (int b = 0; b < boxCount; ++b) {
            ClearRect(boxes[b].x, boxes[b].y, boxes[b].w, boxes[b].h, clear);
            Scissor(boxes[b].x, boxes[b].y, boxes[b].w, boxes[b].h);
            ran += RunCommands(cmds, cmdCount, matrices, &boxes[b]);
        }
        NoScissor();
    }
    return ran;
}

int RunCommands(const DrawCmd* cmds, int cmdCount, const float* matrices, const Box* box)
{
    size_t indexAt = 0;
    int ran = 0;

    int blend = -1, sampler = -1, variant = -1;
    int matrixOf[kVariants];
    float sizeOf[kVariants];
    for (int v = 0; v < kVariants; ++v) {
        matrixOf[v] = -1;
        sizeOf[v] = -1;
    }
    GLuint bound[kMaxTextures];
    for (GLuint& b : bound) b = ~0u;
    for (int i = 0; i < cmdCount; ++i) {
        const DrawCmd& c = cmds[i];
        int v = (c.blend == 3 ? 1 : 0) | (c.prim == PRIM_POINTS ? 4 : (c.textureCount > 1 ? 2 : 0)) |
                (g.clamped[static_cast<size_t>(i)] ? 8 : 0);
        if ((box && !Reaches(reaches[static_cast<size_t>(i)], *box)) || !ProgramReady(v)) {
            if (c.prim == PRIM_QUADS) indexAt += static_cast<size_t>(c.count / 4 * 6);
            continue;
        }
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
        // Atlases clamp at their edges.
        const int s = c.filter + (c.atlas ? 3 : 0);
        bool samplerChanged = s != sampler;
        if (samplerChanged && g.haveSamplers) {
            for (int u = 0; u < kMaxTextures; ++u) glBindSampler(u, g.samplers[s]);
        }
        sampler = s;
        for (int u = 0; u < c.textureCount; ++u) {
            GLuint t = c.textures[u] ? c.textures[u] : g.white;
            if (t == bound[u] && !(samplerChanged && !g.haveSamplers)) continue;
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
        // In a box, only the run from the first primitive that reaches it to the last.
        int p0 = 0, p1 = c.prim == PRIM_POINTS ? c.count - 1 : c.count / 4 - 1;
        if (box && c.prim != PRIM_LINES) {
            const Reach* r = primReaches.data() + primAt[static_cast<size_t>(i)];
            while (p0 < p1 && !Reaches(r[p0], *box)) ++p0;
            while (p1 > p0 && !Reaches(r[p1], *box)) --p1;
        }
        if (c.prim == PRIM_QUADS) {
            // NOTE: software GL cuts longer draws into runs of 1023 indices; a run that is not
            // whole quads sends every triangle of it down the slow path instead of the span
            // path for screen-aligned quads.
            constexpr GLsizei kRun = 1020;
            size_t at = indexAt + static_cast<size_t>(p0) * 6;
            for (GLsizei n = (p1 - p0 + 1) * 6; n > 0;) {
                const GLsizei run = n < kRun ? n : kRun;
                glDrawElements(GL_TRIANGLES, run, GL_UNSIGNED_INT, reinterpret_cast<void*>(at * sizeof(uint32_t)));
                at += static_cast<size_t>(run);
                n -= run;
            }
            indexAt += static_cast<size_t>(c.count / 4 * 6);
        } else if (c.prim == PRIM_POINTS) {
            glDrawArrays(GL_POINTS, c.first + p0, p1 - p0 + 1);
        } else {
            glDrawArrays(GL_LINES, c.first, c.count);
        }
        ++ran;
    }
    glActiveTexture(GL_TEXTURE0);
    return ran;
}

} // namespace

} // namespace platform::gl
