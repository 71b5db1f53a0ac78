// Construction and destruction of the board, its cut options and play rectangle.
#include "GAME/board/board.h"

#include "ST/base/globals.h"
#include "ST/shell/shell.h"
#include "ST/sprite/sprite.h"

namespace GAME {

PUZZLE_PIECES_SYSTEM::PUZZLE_PIECES_SYSTEM()
    : MinCount(0), Distortion(0), Rotation(false), TypeBorder(0), Picture(nullptr), GridMask(nullptr),
      ClipLeft(0), ClipTop(0), ClipRight(0), ClipBottom(0), Outlines(nullptr), Cols(0), Rows(0), WaveStep(0),
      FlashesLeft(0)
{
    if (Game) SetClip(Game->GetScreenWidth(), Game->GetScreenHeight());
}

PUZZLE_PIECES_SYSTEM::~PUZZLE_PIECES_SYSTEM()
{
    delete Picture;
    delete GridMask;
    delete[] Outlines;
    DeletePieces();
}

void PUZZLE_PIECES_SYSTEM::DeletePieces()
{
    for (PUZZLE_PIECES* p : ZOrder) delete p;
    ZOrder.clear();
    Grid.clear();
    BorderRing.clear();
}

int PUZZLE_PIECES_SYSTEM::Update(int, float) { return 0; }

int PUZZLE_PIECES_SYSTEM::Render(int) { return 0; }

void PUZZLE_PIECES_SYSTEM::SetOptions(int count, float distortion, bool rotation, int typeborder)
{
    MinCount = count;
    Distortion = distortion;
    Rotation = rotation;
    TypeBorder = typeborder;
}

void PUZZLE_PIECES_SYSTEM::SetClip(int width, int height)
{
    ClipLeft = 50;
    ClipTop = 50;
    ClipRight = width - 50;
    ClipBottom = height - 50;
}

} // namespace GAME
