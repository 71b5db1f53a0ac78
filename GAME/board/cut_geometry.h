// The geometry of a cut, free of the renderer: grid size and cell size from the picture size
// and the options, the jittered node grid, the tab template placed on each inner edge, the
// drawing of every edge into a pixel buffer and the 24-point outline of every piece.
// Node jitter and tab directions come from the stateless hashes of ST/timer, so the same
// picture size and options always give the same shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "ST/base/base.h"

namespace GAME {

// Points per piece outline: four corners and five tab points on each side.
constexpr int kOutlinePoints = 24;
// Pieces along the shorter side never go below this: fewer leave the outer outline sides unset.
constexpr int kMinPieceCount = 2;
// Cells are never made smaller than this on a side while the count can still go down: the
// memory of a cut stays a small multiple of the picture's, whatever its proportions.
constexpr int kMinCellPixels = 4;

struct CUT_LAYOUT {
    int MinCount;        // pieces along the shorter side, after clamping
    int Cols, Rows;
    int CellW, CellH;    // nominal cell size
    float D;             // node jitter as a fraction of the cell width, 0..0.2
    ZRM::iPOINT TexSize; // piece texture size without its extra pixel
    int W, H;            // picture size
};

// The layout for minCount pieces along the shorter side (at least kMinPieceCount), with the
// count lowered, and a console line saying so, where cells would be under kMinCellPixels.
CUT_LAYOUT ComputeCutLayout(int w, int h, int minCount, float distortion);

// Nominal centre of the cell in column c, row r.
ZRM::iPOINT CellCentre(const CUT_LAYOUT& layout, int c, int r);

// (Cols + 1) x (Rows + 1) nodes, numbered row line by row line.
std::vector<ZRM::iPOINT> ComputeCutNodes(const CUT_LAYOUT& layout);

// The seven tab points in percent of the edge: x along it, y across it.
void InitEarTemplate(ZRM::iPOINT* p);
// Places the template on the edge (x1, y1) -> (x2, y2); flip puts the knob on the other side.
void PlaceEarOnEdge(int x1, int y1, int x2, int y2, ZRM::iPOINT* p, bool flip);

// Draws every inner edge in the colour into the buffer (size as locked) and, when outlines is
// not null, fills Cols * Rows * 24 outline points relative to each piece's cell centre.
// threads: 1 draws on the calling thread, 0 on one per hardware thread; the drawing is the same.
void DrawCutGrid(const CUT_LAYOUT& layout, const std::vector<ZRM::iPOINT>& nodes, uint32_t colour,
                 uint32_t* pixels, ZRM::iPOINT size, ZRM::iPOINT* outlines, int threads = 1);

// Flood seed of a piece: between the necks of its opposite edges, inside the piece.
ZRM::iPOINT PieceSeed(const CUT_LAYOUT& layout, const ZRM::iPOINT* outline, int c, int r);

// The seed checked against the drawn mask (cut lines have alpha 0): on tiny cells the neck
// midpoint can fall on a line or outside the outline; then the nearest pixel that is neither
// is taken, searched ring by ring, so the flood cannot start on a line and run into a neighbour.
ZRM::iPOINT CheckedPieceSeed(const CUT_LAYOUT& layout, const ZRM::iPOINT* outline, int c, int r,
                             const uint32_t* mask, ZRM::iPOINT size);

// A box around a piece: in picture pixels (inclusive) from PieceReaches, in texels of its
// texture ([X0, X1) x [Y0, Y1)) from PieceTexelBoxes.
struct PIECE_REACH {
    int X0, Y0, X1, Y1;
};
// Of every piece in grid order, the box of the points of its outline as the grid draws it.
std::vector<PIECE_REACH> PieceReaches(const CUT_LAYOUT& layout, const std::vector<ZRM::iPOINT>& nodes);
// Of every piece in grid order, the texels of its texture (pieceSize with the extra pixel) that
// can have any alpha once it is built: its reach, the cut lines and the soft edge.
std::vector<PIECE_REACH> PieceTexelBoxes(const CUT_LAYOUT& layout, const std::vector<ZRM::iPOINT>& nodes,
                                         ZRM::iPOINT pieceSize);

// The piece texture size (without its extra pixel) that holds every piece: the nominal size,
// grown only where the last column or row or a tab reaches past it (extreme picture shapes).
ZRM::iPOINT FitTextureSize(const CUT_LAYOUT& layout, const std::vector<ZRM::iPOINT>& nodes);

} // namespace GAME
