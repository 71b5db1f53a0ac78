// The board of one puzzle (GAME::PUZZLE_PIECES_SYSTEM): the picture, the cut-grid mask, the
// pieces in drawing and grid order, the play rectangle and the cut options. This header holds
// what the cutter and the pieces work with; the cut itself lives in board_cut.cpp.
// Depends on the sprite, the renderer (global qor), the pixel tools, the cut geometry and the
// shell (random generator, screen centre through the global Game).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "ST/base/base.h"
#include "GAME/board/cut_geometry.h"
#include "GAME/board/piece.h"

class JSPRITE;

namespace GAME {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// final: deleted through its own type, its destructor is not virtual.
class PUZZLE_PIECES_SYSTEM final : public ZRM::ST {
public:
    int32_t MinCount;      // pieces along the shorter side of the picture
    float Distortion;      // grid-node jitter 0..1
    bool Rotation;         // pieces may be turned
    int32_t TypeBorder;
    std::deque<PUZZLE_PIECES*> ZOrder;        // drawing order, index 0 on top; owns the pieces
    std::vector<PUZZLE_PIECES*> Grid;         // row * Cols + column; borrowed from ZOrder
    std::vector<PUZZLE_PIECES*> BorderRing;   // border pieces clockwise from the top-left
    JSPRITE* Picture;                         // the whole picture, owned
    JSPRITE* GridMask;                        // cut-grid mask of the picture's size, owned
    int32_t ClipLeft, ClipTop, ClipRight, ClipBottom;   // play rectangle
    ZRM::iPOINT* Outlines;                    // Cols * Rows * 24 outline points, owned (array)
    int32_t Cols, Rows;
    float WaveStep;        // seconds per piece of the border wave
    int32_t FlashesLeft;   // win flashes still to show

    PUZZLE_PIECES_SYSTEM();
    ~PUZZLE_PIECES_SYSTEM();
    PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
    PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

    int Update(int, float) override;
    int Render(int) override;
    virtual int Message(int) { return 0; }

    void SetOptions(int count, float distortion, bool rotation, int typeborder);
    void SetClip(int width, int height);

    // The cut: pieces with textures, outlines, scatter and start points and quarter turns.
    // Seeds the game's random generator with 0 first, so the same picture and options always
    // give the same cut. Returns 0.
    int32_t Narezator();
    // Computes Cols, Rows and the nodes, draws every inner edge into the texture (0: the mask,
    // first filled with 0x00FFFFFF and, with thick 1, widened) and rebuilds Outlines.
    void DrawGrid(uint32_t colour, int thick, uint32_t texture);

    uint32_t CutGrid(int x, int y, uint32_t source, ZRM::iPOINT size, ZRM::iPOINT cell, int col, int row);
    void ChangeCoordFromVector(int x1, int y1, int x2, int y2, ZRM::iPOINT* p, bool flip);
    void InitPuzzleEar(ZRM::iPOINT* p);
    void DrawGrid3px(uint32_t key);
    void DrawBeauty(uint32_t texture, ZRM::iPOINT size);
    void SmoothAlpha(uint32_t texture);
    int GetPowerPixel(uint32_t* pixels, ZRM::iPOINT size, int y, int x, unsigned char alpha);
    uint32_t GetAnyPix(uint32_t* pixels, ZRM::iPOINT size, int y, int x);

    // Bookkeeping after a cut: the join counters are reset and the border ring collected.
    void ResetRegistr();
    void CompleteVectorBorder();

private:
    // Draws the grid into locked pixels of the given size and rebuilds Outlines.
    CUT_LAYOUT DrawGridInto(uint32_t colour, uint32_t* pixels, ZRM::iPOINT size, std::vector<ZRM::iPOINT>* nodes);
    // Makes GridMask a texture of exactly the picture's size.
    void FitMaskToPicture(ZRM::iPOINT size);
    void DeletePieces();
};

#pragma GCC diagnostic pop

// Threads that build piece textures during a cut; 0 (the default) means one per hardware thread.
void SetCutThreads(int threads);
int GetCutThreads();

} // namespace GAME
