// Pixel tools for cutting pictures: curves and lines drawn into 32-bit pixel buffers, the
// flood copy of one piece, the bevel step, whole-texture fills, and the outline chain that a
// piece keeps for hit tests. Buffers are row-major 0xAARRGGBB, exactly width pixels per row.
// The functions that take a texture handle lock it through the renderer (global `qor`);
// everything else works on memory the caller owns and is safe to run on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ST/base/base.h"

namespace QOR {

// One node of a piece outline. An outline is a sentinel whose Next chain holds the points;
// the owner of the sentinel owns every node.
struct QORCUTVECTOR {
    int32_t Index;
    float X;
    float Y;
    QORCUTVECTOR* Next;
};

} // namespace QOR

namespace GAMETOOLS {

ZRM::iPOINT Bezier3(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, double t);
// One segment of the uniform quadratic B-spline guided by p0, p1, p2.
ZRM::iPOINT Bezier3ex(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, double t);

void DrawLineInTex(int x1, int y1, int x2, int y2, ZRM::iPOINT size, uint32_t* pixels, uint32_t colour);
void DrawBezier3(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, ZRM::iPOINT size, uint32_t* pixels,
                 uint32_t colour);
void DrawBezier3ex(ZRM::iPOINT p0, ZRM::iPOINT p1, ZRM::iPOINT p2, ZRM::iPOINT size, uint32_t* pixels,
                   uint32_t colour);
// One cut edge from a to b through the seven tab points p[0..6]; n (pieces along the shorter
// side) coarsens the sampling of the tab for smaller pieces.
void DrawBezier7(ZRM::iPOINT a, ZRM::iPOINT b, const ZRM::iPOINT* p, ZRM::iPOINT size, uint32_t* pixels,
                 uint32_t colour, int n);

// Brightens (d > 0) or darkens (d < 0) one non-transparent pixel; outside coordinates are ignored.
void DrawPointInTex(int x, int y, uint32_t* pixels, ZRM::iPOINT size, int d);

int MaxInt(int a, int b);
int MinInt(int a, int b);

// Appends count nodes after the sentinel, each inserted first: the chain runs last to first.
void IpointToCutVector(const ZRM::iPOINT* points, QOR::QORCUTVECTOR* sentinel, int count);
// Deletes every node after the sentinel (not the sentinel itself).
void FreeCutVector(QOR::QORCUTVECTOR* sentinel);
// Even-odd test of (x - x0, y - y0) against the outline.
bool InsideObj(const QOR::QORCUTVECTOR* sentinel, int x0, int y0, int x, int y);

// Flood copy of one piece, on buffers. The source is the picture; the mask marks cut lines
// with alpha 0, and its outermost rows and columns count as lines too. Interior pixels go to
// the piece with alpha 255, line pixels with alpha 0. The piece covers the source rectangle
// centred on (cx, cy) as the cutter lays it out. A pixel counts as taken when the piece holds
// it with alpha 255, or when markSource is set and the source alpha is 0 (the source alpha is
// then cleared for every pixel taken). The scratch holds the fill's stack, which grows as needed.
// When box is given it receives the rectangle of piece pixels written, as left, top, right,
// bottom (inclusive), or -1s when nothing was written.
struct FLOOD_SCRATCH {
    std::vector<ZRM::iPOINT> Stack;
};
void CopyPieceBuffer(int x, int y, uint32_t* source, const uint32_t* mask, ZRM::iPOINT sourceSize,
                     uint32_t* piece, ZRM::iPOINT pieceSize, int cx, int cy, bool markSource,
                     FLOOD_SCRATCH& scratch, int* box = nullptr);

// Texture forms: they lock and unlock through the renderer.
// The source texture's alpha is consumed as the visited mark; the mask's outer frame becomes a line.
void CopyPiece(int x, int y, uint32_t source, uint32_t piece, uint32_t mask, ZRM::iPOINT size, int cx, int cy);
void PillAll(uint32_t colour, uint32_t texture);

} // namespace GAMETOOLS
